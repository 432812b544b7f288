#pragma once

#include <string>

#include "platform/core/Component.h"

namespace engine {

// Marks an object that a designer file placed from a template, so the writer can write
// it back as the template with its overrides. Copies of the object keep the mark.
class TemplateInstance : public Cloneable<TemplateInstance, Component> {
 public:
  TemplateInstance() = default;
  explicit TemplateInstance(std::string templateName) : _templateName(std::move(templateName)) {}

  const std::string& TemplateName() const { return _templateName; }

 private:
  std::string _templateName;
};

}  // namespace engine
