/*
 * Splits, trims, replaces and parses text. The three number parsers share one template, which
 * accepts a text only when the number fills it, apart from spaces around it and one leading plus.
 */
#include "host/core/strings.h"

#include <charconv>
#include <cmath>

namespace marivole {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus. "+-5" keeps its plus and so fails, where stripping
    // it would give -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Rejects what is no number or out of range, leftovers as in "12px", and the "inf" and "nan"
    // that `from_chars` accepts for a float.
    if (error != std::errc() || stop != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const size_t end = text.find(separator);
        // Without a further separator `end` is `npos` and the rest is taken, so even an empty text
        // gives one piece.
        pieces.emplace_back(text.substr(0, end));
        if (end == text.npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string_view TrimLeft(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    return text;
}

std::string_view Trim(std::string_view text) {
    while (text.ends_with(' ')) text.remove_suffix(1);
    return TrimLeft(text);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` is found at every position, so the loop would never end.
    if (from.empty()) return text;
    // Goes on behind the inserted text, so a `to` that contains `from` is not replaced again.
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

}  // namespace marivole
