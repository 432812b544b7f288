/*
 * Loads scenes, templates and data files from designer JSON, and writes live objects back to it. A
 * build parses the file, lets ObjectReader make the objects, then binds the deferred references,
 * and only then looks at the collected problems: if there are any, the new objects are destroyed
 * and the problems reported. Templates are built on first use and kept by name, with a second map
 * from object to name for writing. `_building` holds the names of templates under construction, to
 * catch one that places itself. Public calls report failure by throwing SceneFileError, except
 * Check, which returns the problems.
 */
#include "platform/scene/SceneFiles.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/scene/AssetResolver.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ObjectPath.h"
#include "platform/scene/ObjectReader.h"
#include "platform/scene/ObjectWriter.h"
#include "platform/services/AssetPaths.h"
#include "platform/services/FileSystem.h"
#include "platform/services/JsonText.h"

namespace engine {

namespace {
constexpr const char* TopMembers = "a scene file has \"children\" (its top objects) and may have \"about\"";

[[noreturn]] void Refuse(std::vector<SceneProblem> problems) { throw SceneFileError(std::move(problems)); }

std::string TemplateFile(std::string_view name) { return "prefabs/" + std::string(name) + ".json"; }

// Goes backwards, so the objects made last are destroyed first.
void DestroyAll(const std::vector<GameObject*>& objects) {
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) Engine::Current().DestroyImmediate(*it);
}
}  // namespace

SceneFiles::SceneFiles() : _assets(std::make_shared<AssetResolver>()) {}
SceneFiles::~SceneFiles() = default;

// Null brings back a plain AssetResolver, so `_assets` can be dereferenced without a test.
// Contexts hold a bare reference to the resolver, so it must not be replaced during a read.
void SceneFiles::SetAssets(std::shared_ptr<const AssetResolver> assets) {
  _assets = assets ? std::move(assets) : std::make_shared<AssetResolver>();
}

// Both failures concern the file as a whole, so their problems carry an empty place.
SceneJson SceneFiles::ReadFile(std::string_view file) {
  const std::filesystem::path path = AssetPaths::Resolve(file);
  const std::optional<std::string> text = FileSystem::ReadAllText(path);
  if (!text)
    Refuse({{std::string(file), "", "the file is missing (looked under " + AssetPaths::Root().string() + ")"}});
  try {
    return JsonText::Parse(*text);
  } catch (const JsonTextError& error) {
    // A fault of the text, nesting too deep, or a number too large to hold (1e400).
    Refuse({{std::string(file), "", std::string("not valid JSON: ") + error.what()}});
  }
}

void SceneFiles::BuildScene(std::string_view file) { BuildScene(ReadFile(file), std::string(file)); }

void SceneFiles::BuildScene(const SceneJson& scene, const std::string& fileName) {
  _builtScenes.insert(fileName);
  ReadContext::Shared shared;
  ReadContext context(fileName, *_assets, shared);
  context.SetTemplateSource([this](std::string_view name, ReadContext& asking) { return TemplateFor(name, asking); });
  // The scope starts empty and is shared: deferred references keep a pointer to this same object
  // and see the tops that AddTop puts in later.
  auto scope = std::make_shared<ObjectPath>(std::vector<GameObject*>{});
  context.SetScope(scope);
  std::vector<GameObject*> tops;
  if (!scene.is_object() || !scene.contains("children") || !scene["children"].is_array()) {
    context.Problem(TopMembers);
  } else {
    // An unknown member does not stop the build, so one attempt can report the problems of the
    // children as well.
    for (const auto& [key, _] : scene.items())
      if (key != "children" && key != "about") {
        PlaceGuard at(context, key);
        context.Problem(std::string("unknown member; ") + TopMembers);
      }
    ObjectReader reader(ComponentRegistry::Global(), context);
    const SceneJson& children = scene["children"];
    PlaceGuard at(context, "children");
    for (size_t i = 0; i < children.size(); ++i) {
      PlaceGuard atChild(context, i);
      if (GameObject* top = reader.Build(children[i], nullptr)) {
        tops.push_back(top);
        scope->AddTop(top);
      }
    }
  }
  // Has to wait until all tops exist, as the first may refer to a path under the last. The problem
  // test comes after it because an unresolved path is a problem too.
  ReadContext::ResolveReferences(shared);
  if (!shared.problems.empty()) {
    DestroyAll(tops);
    Refuse(std::move(shared.problems));
  }
}

// The context stands for the template's own file, so a missing file or a failed build is told
// under that name. Testing the problems is enough, because TemplateFor reports one whenever it
// returns null.
GameObject* SceneFiles::Template(std::string_view name) {
  ReadContext::Shared shared;
  ReadContext context(TemplateFile(name), *_assets, shared);
  GameObject* made = TemplateFor(name, context);
  if (!shared.problems.empty()) Refuse(std::move(shared.problems));
  return made;
}

// Looks among the kept templates first, then builds from the file. Failures become problems of
// `asking` instead of exceptions, so the file that places the template can go on and collect
// others.
GameObject* SceneFiles::TemplateFor(std::string_view name, ReadContext& asking) {
  if (auto found = _templates.find(name); found != _templates.end()) return found->second;
  // If A places B and B places A, `_building` is A, B when A is asked for again. That problem
  // refuses B, whose problems are passed on to A and refuse it as well.
  if (std::find(_building.begin(), _building.end(), name) != _building.end()) {
    asking.Problem("the template \"" + std::string(name) + "\" places itself");
    return nullptr;
  }
  const std::string file = TemplateFile(name);
  SceneJson json;
  try {
    // ReadFile throws, but here the fault belongs to the place that names the template, so it
    // becomes a single problem there.
    json = ReadFile(file);
  } catch (const SceneFileError& error) {
    asking.Problem("no template \"" + std::string(name) + "\": " + error.what());
    return nullptr;
  }
  // The template's own problems are told with its own file and places.
  ReadContext::Shared shared;
  _building.emplace_back(name);
  GameObject* root = BuildTemplateObject(json, file, shared);
  _building.pop_back();
  // Nothing is stored for a refused template, so the next request reads the file again.
  if (!root) {
    auto& problems = asking.Common().problems;
    problems.insert(problems.end(), shared.problems.begin(), shared.problems.end());
    // Keeps the rule that null comes with at least one problem, on which Template relies.
    if (shared.problems.empty()) asking.Problem("the template \"" + std::string(name) + "\" could not be built");
    return nullptr;
  }
  _templates.emplace(std::string(name), root);
  _templateNames[root] = std::string(name);
  return root;
}

// Builds from JSON already in memory and throws when refused. The result is not kept under a name;
// AddTemplate does that.
GameObject* SceneFiles::BuildTemplate(const SceneJson& json, const std::string& fileName) {
  ReadContext::Shared shared;
  GameObject* root = BuildTemplateObject(json, fileName, shared);
  if (!root) {
    if (shared.problems.empty()) shared.problems.push_back({fileName, "", "the template could not be built"});
    Refuse(std::move(shared.problems));
  }
  return root;
}

// Returns a root only when nothing was reported, and otherwise destroys what was made. The
// template's references are bound here, within its own scope, before a caller can use it.
GameObject* SceneFiles::BuildTemplateObject(const SceneJson& json, const std::string& fileName,
                                            ReadContext::Shared& shared) {
  ReadContext context(fileName, *_assets, shared);
  context.SetTemplateSource([this](std::string_view inner, ReadContext& from) { return TemplateFor(inner, from); });
  // The root does not exist yet, but references deferred during the build need a scope to hold.
  // Once the root is made, this same object is assigned in place, so they all see it; a new scope
  // object would not reach them.
  auto scope = std::make_shared<ObjectPath>(nullptr, nullptr);
  context.SetScope(scope);
  GameObject* root = Engine::Current().Scenes().BuildTemplate([&] {
    ObjectReader reader(ComponentRegistry::Global(), context);
    return reader.Build(json, nullptr);
  });
  if (root) *scope = ObjectPath(root, nullptr);
  ReadContext::ResolveReferences(shared);
  if (shared.problems.empty() && root) return root;
  if (root) Engine::Current().DestroyImmediate(root);
  return nullptr;
}

// Registers a ready object in both maps, as TemplateFor does after a build, so that placing `name`
// needs no file.
void SceneFiles::AddTemplate(const std::string& name, GameObject* root) {
  _templates[name] = root;
  _templateNames[root] = name;
}

// Empty for an object that is not a template's root. The lookup is by address, so a placed copy or
// a child inside the template gives an empty name.
std::string SceneFiles::TemplateNameOf(const GameObject* object) const {
  auto found = _templateNames.find(object);
  return found == _templateNames.end() ? std::string() : found->second;
}

// Applies `fields` to a live component, which must belong to an object. Paths start at the roots
// of that object's scene; without a scene there are no tops to start from.
void SceneFiles::ReadFields(Component& component, const SceneJson& fields, const std::string& origin) {
  ReadContext::Shared shared;
  ReadContext context(origin, *_assets, shared);
  context.SetTemplateSource([this](std::string_view name, ReadContext& asking) { return TemplateFor(name, asking); });
  std::vector<GameObject*> tops;
  if (const Scene* scene = component.GetGameObject()->GetScene())
    for (Transform* root : scene->Roots()) tops.push_back(root->GetGameObject());
  context.SetScope(std::make_shared<ObjectPath>(std::move(tops)));
  const ComponentType* type = ComponentRegistry::Global().TypeOf(component);
  if (!type) {
    context.Problem("the component's class is not registered for designer files");
  } else {
    // Read onto a scratch copy of the fields, so that a refusal changes nothing.
    std::unique_ptr<Component> scratch = type->makeDefault();
    type->fields.Copy(type->owner(scratch.get()), type->owner(&component));
    type->fields.ReadObject(fields, type->owner(scratch.get()), context, false);
    // Binders set fields of the scratch component, so they must run before its fields are copied
    // to the real one and while it is still alive.
    ReadContext::ResolveReferences(shared);
    if (shared.problems.empty()) {
      type->fields.Copy(type->owner(&component), type->owner(scratch.get()));
      std::string problem;
      component.OnFieldsRead(problem);
      if (!problem.empty()) context.Problem(problem);
    }
  }
  if (!shared.problems.empty()) Refuse(std::move(shared.problems));
}

// Does a real build, but into a scratch scene that lasts only for this call. A template that is
// already kept is answered from memory, without reading its file.
std::vector<SceneProblem> SceneFiles::Check(std::string_view file) {
  Scene scratch("Check");
  try {
    Engine::Current().Scenes().BuildInto(scratch, [&] {
      if (file.rfind("prefabs/", 0) == 0) {
        // Turns the path back into a template name by cutting the 8 characters of the folder and
        // the ending: "prefabs/UI/Button.json" gives "UI/Button".
        std::string name(file.substr(8));
        if (name.size() > 5 && name.ends_with(".json")) name.resize(name.size() - 5);
        Template(name);
      } else {
        BuildScene(file);
      }
    });
  } catch (const SceneFileError& error) {
    return error.Problems();
  }
  return {};
}

// Problems do not stop the writing: the JSON is returned either way, and `problems`, when given,
// is overwritten with this call's list.
SceneJson SceneFiles::WriteScene(const std::vector<GameObject*>& tops, const std::string& fileName,
                                 std::vector<SceneProblem>* problems) const {
  // Holds all tops at once, so an object under one top can refer by path to an object under
  // another.
  auto scope = std::make_shared<const ObjectPath>(tops);
  WriteContext context(fileName, scope.get(), *_assets, [this](const GameObject* o) { return TemplateNameOf(o); });
  ObjectWriter writer(ComponentRegistry::Global(), context, scope, [this](std::string_view name) -> const GameObject* {
    // Only templates already kept are found, and none is loaded here. For an unknown name the
    // writer gets null and writes the object out in full.
    auto found = _templates.find(name);
    return found == _templates.end() ? nullptr : found->second;
  });
  SceneJson children = SceneJson::array();
  for (const GameObject* top : tops) children.push_back(writer.Write(*top));
  if (problems) *problems = context.Problems();
  return SceneJson{{"children", std::move(children)}};
}

// Works like WriteScene with a single root, but paths start at that root and the result is the
// object itself, with no "children" wrapper around it.
SceneJson SceneFiles::WriteTemplate(const GameObject& root, const std::string& fileName,
                                    std::vector<SceneProblem>* problems) const {
  auto scope = std::make_shared<const ObjectPath>(const_cast<GameObject*>(&root), nullptr);
  // A reference to the template itself is a path, not its template name.
  WriteContext context(fileName, scope.get(), *_assets,
                       [this, &root](const GameObject* o) { return o == &root ? std::string() : TemplateNameOf(o); });
  ObjectWriter writer(ComponentRegistry::Global(), context, scope, [this](std::string_view name) -> const GameObject* {
    auto found = _templates.find(name);
    return found == _templates.end() ? nullptr : found->second;
  });
  // The template's own object is written as made, even if it was itself placed.
  SceneJson written = writer.Write(root);
  if (problems) *problems = context.Problems();
  return written;
}

// `read` turns the JSON into the caller's own data. References are bound after it returns, so the
// fields it filled must still exist then and cannot be locals of the callback.
void SceneFiles::ReadData(std::string_view file, const std::function<void(const SceneJson&, ReadContext&)>& read) {
  SceneJson json = ReadFile(file);
  // A note for the designers, as scenes have.
  if (json.is_object()) json.erase("about");
  ReadContext::Shared shared;
  ReadContext context(std::string(file), *_assets, shared);
  context.SetTemplateSource([this](std::string_view name, ReadContext& asking) { return TemplateFor(name, asking); });
  context.SetScope(std::make_shared<ObjectPath>(std::vector<GameObject*>{}));
  read(json, context);
  ReadContext::ResolveReferences(shared);
  if (!shared.problems.empty()) Refuse(std::move(shared.problems));
}

void SceneFiles::ForgetTemplates() { _templates.clear(); }

}  // namespace engine
