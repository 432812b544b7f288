/*
 * Both digest forms hash the same cut of the text, so they agree.
 */
#include "game/save/SaveGameDigest.h"

#include "platform/services/Sha256.h"

namespace game {

std::string_view SaveGameDigest::SealedPart(std::string_view text) {
  // The last occurrence counts: an earlier member's string value may hold the same word.
  const size_t at = text.rfind(kMemberName);
  if (at == std::string_view::npos || at == 0) return text;
  return text.substr(0, at + kMemberName.size());
}

std::string SaveGameDigest::Of(std::string_view text) { return engine::Sha256::Hex(SealedPart(text)); }

void SaveGameDigest::Into(std::string_view text, std::string& digest) {
  engine::Sha256::HexInto(SealedPart(text), digest);
}

}  // namespace game
