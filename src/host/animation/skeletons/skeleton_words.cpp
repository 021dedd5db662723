/*
 * Splits a line into words at once and then hands them out from the front. The constructor skips
 * blanks and cuts words until the text runs out or a `#` starts a comment; `Take`, `Accept` and
 * `Expect` then move `_next` over the stored words. The words are views into the given line, so
 * its text must outlive them.
 */
#include "host/animation/skeletons/skeleton_words.h"

#include <algorithm>

#include <fmt/format.h>

#include "host/core/strings.h"

namespace marivole {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kWordEnds = " \t\r,:#";

/// Cuts the first word off a text that starts with one.
std::string_view CutWord(std::string_view& text) {
    const bool quoted = text.front() == '"';
    // The clamp covers both odd results of the search: 0, when the word is itself a comma or
    // colon, becomes 1, and no match becomes the whole rest. So `a:b` gives `a`, `:` and `b`.
    const size_t end = quoted ? text.find('"', 1) : std::clamp<size_t>(text.find_first_of(kWordEnds), 1, text.size());
    if (end == std::string_view::npos) throw SkeletonFault("a quote is not closed");

    const std::string_view word = quoted ? text.substr(1, end - 1) : text.substr(0, end);
    text.remove_prefix(quoted ? end + 1 : end);
    return word;
}

}  // namespace

SkeletonWords::SkeletonWords(std::string_view line) {
    while (true) {
        line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
        if (line.empty() || line.front() == '#') return;
        _words.push_back(CutWord(line));
    }
}

float SkeletonWords::ToNumber(std::string_view word) {
    const std::optional<float> number = ParseFloat(word);
    if (!number) throw SkeletonFault(fmt::format("\"{}\" is not a number", word));
    return *number;
}

std::string_view SkeletonWords::Take() {
    if (empty()) throw SkeletonFault("the line ends too early");
    return _words[_next++];
}

float SkeletonWords::TakePositiveNumber() {
    const float number = TakeNumber();
    if (number <= 0) throw SkeletonFault(fmt::format("{} is not above zero", number));
    return number;
}

bool SkeletonWords::Accept(std::string_view word) {
    if (empty() || _words[_next] != word) return false;
    ++_next;
    return true;
}

void SkeletonWords::Expect(std::string_view word) {
    if (!Accept(word)) throw SkeletonFault(fmt::format("\"{}\" is missing", word));
}

}  // namespace marivole
