/*
 * Builds the numeral greedily, from the largest symbol down.
 */
#include "ui/text/roman_numerals.h"

#include <stdexcept>
#include <string_view>
#include <utility>

namespace marivole {

std::string RomanNumerals::FromArabic(int number) {
    // From 4000 on, the loop would write M four times or more.
    constexpr int kLargest = 3999;
    constexpr std::pair<std::string_view, int> kSymbols[] = {
        {"M", 1000}, {"CM", 900}, {"D", 500}, {"CD", 400}, {"C", 100}, {"XC", 90}, {"L", 50},
        {"XL", 40},  {"X", 10},   {"IX", 9},  {"V", 5},    {"IV", 4},  {"I", 1}};

    if (number < 0 || number > kLargest) throw std::out_of_range("insert value betwheen 1 and 3999");
    std::string numeral;
    // The order must stay descending, with the subtractive pairs in place: 1994 gives M (994
    // left), CM (94), XC (4) and IV, so MCMXCIV.
    for (const auto& [symbol, value] : kSymbols) {
        for (; number >= value; number -= value) numeral += symbol;
    }
    return numeral;
}

}  // namespace marivole
