/*
 * Separates a text from its tags. Both entry points walk the bytes from the front and first offer
 * the rest to OpenTags, which either consumes a tag and updates its stacks or leaves the text
 * alone. What it leaves is taken as ordinary text, and Parse stores with it the markup open at
 * that point.
 */
#include "host/text/rich_text.h"

#include <charconv>
#include <cstdint>

#include "host/text/utf8.h"

namespace marivole {
namespace {

constexpr unsigned kLargestTagSize = 500;

// The number must fill the rest of the tag: "size=30px" stops at the p and gives nothing, as do a
// missing number and one too large for 32 bits.
std::optional<std::uint32_t> NumberAfter(std::string_view prefix, std::string_view tag, int base) {
    if (!tag.starts_with(prefix)) return {};
    std::uint32_t number = 0;
    const char* end = tag.data() + tag.size();
    const auto [stop, error] = std::from_chars(tag.data() + prefix.size(), end, number, base);
    if (error != std::errc() || stop != end) return {};
    return number;
}

std::optional<Color> ColorOfTag(std::string_view tag) {
    constexpr std::string_view kPrefix = "color=#";
    const auto number = NumberAfter(kPrefix, tag, 16);
    // Counted from the tag because leading zeros vanish from the number. For a tag shorter than
    // the prefix this wraps round, but `number` is empty then and is tested first.
    const size_t digits = tag.size() - kPrefix.size();
    if (!number || (digits != 6 && digits != 8)) return {};
    // With eight digits the last two are the alpha: FF800080 gives the colour FF8000 and 128 /
    // 255, about 0.5.
    return digits == 6 ? Color::Hex(*number) : Color::Hex(*number >> 8, static_cast<float>(*number & 0xFF) / 255);
}

/// The tags that are open at a point of a text.
class OpenTags {
public:
    /// Consumes the tag that `text` begins with, if it begins with one.
    bool Take(std::string_view& text) {
        const size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        if (end == std::string_view::npos || !Obey(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    Markup markup() const {
        Markup markup;
        markup.italic = _italics > 0;
        if (!_colors.empty()) markup.color = _colors.back();
        if (!_sizes.empty()) markup.size = _sizes.back();
        return markup;
    }

private:
    // Each kind of tag nests by itself. A closing tag with nothing to close is still consumed,
    // while a size above the limit is refused and stays visible as text.
    bool Obey(std::string_view tag) {
        if (tag == "i") {
            ++_italics;
        } else if (tag == "/i") {
            if (_italics > 0) --_italics;
        } else if (const auto color = ColorOfTag(tag)) {
            _colors.push_back(*color);
        } else if (tag == "/color") {
            if (!_colors.empty()) _colors.pop_back();
        } else if (const auto size = NumberAfter("size=", tag, 10); size && *size <= kLargestTagSize) {
            _sizes.push_back(static_cast<float>(*size));
        } else if (tag == "/size") {
            if (!_sizes.empty()) _sizes.pop_back();
        } else {
            return false;
        }
        return true;
    }

    std::vector<Color> _colors;
    std::vector<float> _sizes;
    int _italics = 0;
};

}  // namespace

// Adds one markup for each character, so the two vectors share their indices.
RichText RichText::Parse(std::string_view utf8, bool obeyTags) {
    RichText text;
    OpenTags tags;
    while (!utf8.empty()) {
        if (obeyTags && tags.Take(utf8)) continue;
        text.characters.push_back(TakeCharacter(utf8));
        text.markup.push_back(tags.markup());
    }
    return text;
}

// Copying single bytes cannot split a character wrongly, because the byte of '<' never occurs
// inside a longer UTF-8 sequence.
std::string WithoutTags(std::string_view utf8) {
    std::string plain;
    OpenTags tags;
    while (!utf8.empty()) {
        if (tags.Take(utf8)) continue;
        plain.push_back(utf8.front());
        utf8.remove_prefix(1);
    }
    return plain;
}

}  // namespace marivole
