#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Fields.h"

namespace game {

// The look of one page-index dot of the tutorial pages: its picture, tint and size.
struct TutorialPageIndexData {
  HF_DESIGNER_STRUCT(TutorialPageIndexData);

  engine::Sprite Sprite;
  engine::Color Color = engine::Color::White();
  engine::Vector2 Scale{1.0f, 1.0f};
};

inline void TutorialPageIndexData::DeclareFields(engine::Fields<TutorialPageIndexData>& fields) {
  HF_FIELD(Sprite);
  HF_FIELD(Color);
  HF_FIELD(Scale);
}

}  // namespace game
