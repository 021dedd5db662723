#pragma once

#include <string_view>

namespace marivole {

constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Removes the first character of a text that is not empty. A broken sequence yields the replacement character.
char32_t TakeCharacter(std::string_view& utf8);

size_t CharacterCount(std::string_view utf8);

/// The first `count` characters, or all if there are fewer.
std::string_view FirstCharacters(std::string_view utf8, size_t count);

}  // namespace marivole
