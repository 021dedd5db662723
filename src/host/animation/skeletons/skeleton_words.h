#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

namespace marivole {

/// A fault in a skeleton file. It never leaves the reader, which logs it.
struct SkeletonFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words of one line of a skeleton file, taken from the front. A quoted name, a comma and a colon are each one
/// word. Asking for something that is not there throws a `SkeletonFault`.
class SkeletonWords {
public:
    explicit SkeletonWords(std::string_view line);

    static float ToNumber(std::string_view word);

    bool empty() const { return _next == _words.size(); }
    bool AtEndOfItem() const { return empty() || _words[_next] == ","; }

    std::string_view Take();
    float TakeNumber() { return ToNumber(Take()); }
    float TakePositiveNumber();
    /// Takes the next word only if it is this one.
    bool Accept(std::string_view word);
    void Expect(std::string_view word);
    std::string_view Peek() const { return empty() ? std::string_view() : _words[_next]; }

private:
    std::vector<std::string_view> _words;
    size_t _next = 0;
};

}  // namespace marivole
