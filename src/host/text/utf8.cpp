/*
 * Decodes UTF-8 one character at a time. Counting and cutting step with the same decoder, so they
 * agree on the length of a broken text too.
 */
#include "host/text/utf8.h"

#include <bit>
#include <cstdint>

namespace marivole {
namespace {

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

/// Overlong forms, surrogates and numbers beyond Unicode are not characters.
bool IsCharacter(char32_t character, int length) {
    // Indexed by the sequence's length: the bytes C0 80 decode to 0 with length 2, which is below
    // 0x80, so they are refused.
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    return character >= kSmallestOfLength[length] && character <= 0x10FFFF &&
           (character < 0xD800 || character > 0xDFFF);
}

}  // namespace

char32_t TakeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<std::uint8_t>(utf8.front());
    utf8.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;

    // The lead byte keeps its payload bits only. E2 82 AC has length 3, so the mask is 0x0F and
    // leaves 2; the loop then makes 0x82 and 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The unfitting byte stays in the text, as it may begin the next character.
        if (utf8.empty() || !IsContinuation(utf8.front())) return kReplacementCharacter;
        character = character << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    return IsCharacter(character, length) ? character : kReplacementCharacter;
}

size_t CharacterCount(std::string_view utf8) {
    size_t count = 0;
    for (; !utf8.empty(); ++count) TakeCharacter(utf8);
    return count;
}

std::string_view FirstCharacters(std::string_view utf8, size_t count) {
    std::string_view rest = utf8;
    for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
    return utf8.substr(0, utf8.size() - rest.size());
}

}  // namespace marivole
