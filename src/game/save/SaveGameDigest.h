#pragma once

#include <string>
#include <string_view>

namespace game {

// The save file's seal: the SHA-256 digest, as 64 lower-case hexadecimal digits, of the
// file's text up to and including the last "HashOfContents". The digest's own value lies
// after that cut, so the file can carry the digest of its own text.
class SaveGameDigest {
 public:
  static constexpr std::string_view kMemberName = "HashOfContents";

  static std::string Of(std::string_view text);
  // The same digest into `digest`, in the room it has: a save's seal asks nothing of the
  // heap once the record has held one.
  static void Into(std::string_view text, std::string& digest);
  // The part of the text the digest covers: all of it when the member name is missing
  // or opens the text.
  static std::string_view SealedPart(std::string_view text);
};

}  // namespace game
