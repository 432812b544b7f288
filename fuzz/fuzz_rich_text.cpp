// Rich text: any bytes as a label's text, with a font size, alignment, wrapping, a
// rectangle and a scale taken from the first bytes; parsed, laid out and drawn into the
// offscreen picture.
#include "FuzzSupport.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"

namespace {

// Built on the first call and kept for the whole run, so an input meets the label as the one
// before left it, apart from what it sets itself. The engine has to come first, as the objects are
// created in its scene.
engine::Text* Label() {
  static engine::Text* label = [] {
    fuzz::HeadlessEngine(true);
    engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("Label", canvas->GetTransform());
    return object->AddComponent<engine::Text>();
  }();
  return label;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  // The settings below take twelve bytes and the text is what follows; a shorter input reads its
  // missing bytes as 0, giving each range's minimum and an empty text.
  fuzz::InputReader input(data, size);
  engine::Text* label = Label();
  auto* rect = static_cast<engine::RectTransform*>(label->GetTransform());
  label->SetFontSize(input.Between(0.5f, 120.0f));
  label->SetAlignment(static_cast<engine::TextAnchor>(input.Choice(9)));
  label->SetWordWrapping(input.Choice(2) == 0);
  label->SetRichText(input.Choice(4) != 0);
  label->SetLineSpacing(input.Between(0.0f, 3.0f));
  rect->SetSizeDelta({input.Between(0.0f, 2000.0f), input.Between(0.0f, 900.0f)});
  rect->SetAnchoredPosition({input.Between(-600.0f, 600.0f), input.Between(-1000.0f, 1000.0f)});
  // A first byte divisible by 8 picks the wide range: 8 then 255 gives scale 400, while 9 then 0
  // gives 0.2.
  const float scale = input.Choice(8) == 0 ? input.Between(0.0f, 400.0f) : input.Between(0.2f, 3.0f);
  rect->SetLocalScale({scale, scale, 1.0f});
  rect->SetLocalEulerAngles({0.0f, 0.0f, input.Between(-180.0f, 180.0f)});
  label->SetText(input.Rest());

  // Parsed directly as well, so the parser also runs for inputs that switched the label's rich
  // text off.
  std::vector<engine::RichTextRun> runs;
  engine::RichText::Parse(input.Rest(), label->FontSize(), runs);
  engine::Canvas::ForceUpdateCanvases();
  engine::Engine::Current().Module<engine::Renderer>().DrawFrame();
  return 0;
}
