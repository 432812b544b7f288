#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/ui/RichTextRun.h"

namespace engine {

// The rich-text tags of labels:
//   <#RRGGBBAA> ... </color>     also <#RRGGBB>, <#RGB>, <#RGBA>
//   <color=green> ... </color>   a colour name (red, green, blue, yellow, orange,
//                                purple, white, black, grey...) or <color=#FFC700>
//   <b> ... </b>                 bold
//   <size=N> ... </size>         N canvas units, or N% of the label's size, or +N / -N
// Tags nest; a tag left open lasts to the end. Anything that is not a well-formed tag
// of this list (a lone "<", "<color=nonsense>", a "</b>" with no <b> open) is text.
class RichText {
 public:
  // Splits `text` into runs of one style each (appended to `runs`, which is cleared
  // first); `baseSize` resolves relative sizes. Without rich text the whole text is
  // one run.
  static void Parse(std::string_view text, float baseSize, std::vector<RichTextRun>& runs, bool richText = true);
  // The text without its tags.
  static std::string StripTags(std::string_view text);
  // "#FFC700", "FFC700FF", "red"... as a colour; nullopt when it is none.
  static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine
