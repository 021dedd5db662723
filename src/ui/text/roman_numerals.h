#pragma once

#include <string>

namespace marivole {

/// Spells the chapters' numbers.
struct RomanNumerals {
    /// Empty for 0. Throws `std::out_of_range` below that and from 4000 up.
    static std::string FromArabic(int number);
};

}  // namespace marivole
