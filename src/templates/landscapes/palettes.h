/*
 * Keeps the colours of the five chapters as compile-time constants, one palette for each, and
 * gathers them in one array. Code that draws or tints picks a palette by chapter index and then a
 * colour by its role, such as a sky, a hill or a button. The index runs from 0 for denial to 4 for
 * acceptance, the order the level screen's headings follow too.
 */
#pragma once

#include <array>

#include "host/core/color.h"

namespace marivole {

/// The colours of a chapter.
struct ChapterPalette {
    /// From the top down to the horizon.
    std::array<Color, 3> sky;
    /// From far to near.
    std::array<Color, 5> hills;
    /// The board's checkers.
    std::array<Color, 2> ground;
    /// The round buttons that stand on its sky.
    Color button;
    Color accent;

    // The sky is listed downwards, so its last colour is the one at the horizon: 0xFCE3B6 for
    // denial.
    constexpr Color haze() const { return sky.back(); }
};

inline constexpr Color kCream = Color::Hex(0xFFF6E3);

// Filled by position: three skies, five hills, two grounds, then button and accent. The last two
// share a type, so swapping those members in ChapterPalette would still compile and quietly
// exchange their colours in all five palettes.
inline constexpr ChapterPalette kDenialPalette{
    {Color::Hex(0x5F959C), Color::Hex(0xBCCBB4), Color::Hex(0xFCE3B6)},
    {Color::Hex(0xEBC49B), Color::Hex(0xDFA06C), Color::Hex(0xC4724C), Color::Hex(0x8C4840), Color::Hex(0x43283A)},
    {Color::Hex(0xFDF3DC), Color::Hex(0xF1DDB6)},
    Color::Hex(0x3F747E),
    Color::Hex(0xF6A72B)};

inline constexpr ChapterPalette kAngerPalette{
    {Color::Hex(0x27102A), Color::Hex(0x96283A), Color::Hex(0xF6793F)},
    {Color::Hex(0xCE4A3A), Color::Hex(0x9A2A37), Color::Hex(0x661C34), Color::Hex(0x3D142B), Color::Hex(0x1A0B1C)},
    {Color::Hex(0xF8E2C8), Color::Hex(0xE7C3A6)},
    Color::Hex(0x5C1F3A),
    Color::Hex(0xFFB347)};

inline constexpr ChapterPalette kBargainingPalette{
    {Color::Hex(0x14344F), Color::Hex(0x5B8CA0), Color::Hex(0xF0CDB4)},
    {Color::Hex(0x93B0B6), Color::Hex(0x5A8E9D), Color::Hex(0x2F6A80), Color::Hex(0x17475F), Color::Hex(0x0A2438)},
    {Color::Hex(0xEAF3E4), Color::Hex(0xCDE3D6)},
    Color::Hex(0x2A5A76),
    Color::Hex(0xFFCF70)};

inline constexpr ChapterPalette kDepressionPalette{
    {Color::Hex(0x171B33), Color::Hex(0x444E78), Color::Hex(0x8490B0)},
    {Color::Hex(0x66729A), Color::Hex(0x4B557F), Color::Hex(0x353D65), Color::Hex(0x242A4B), Color::Hex(0x11142A)},
    {Color::Hex(0xCDD3E4), Color::Hex(0xB5BDD5)},
    Color::Hex(0x343C66),
    Color::Hex(0xFFDF8A)};

inline constexpr ChapterPalette kAcceptancePalette{
    {Color::Hex(0x559FC6), Color::Hex(0xC2D9DA), Color::Hex(0xFFE6CE)},
    {Color::Hex(0xBFD8C4), Color::Hex(0x8FC3A0), Color::Hex(0x5AA382), Color::Hex(0x33786A), Color::Hex(0x17454A)},
    {Color::Hex(0xFFFAEA), Color::Hex(0xEFE8C4)},
    Color::Hex(0x3A82AE),
    Color::Hex(0xF59FAE)};

// Element type and length are deduced from the list, so another palette lengthens the array by
// itself; kHeadings in the level screen has a fixed length of 5 and would need its own entry.
inline constexpr std::array kChapterPalettes{kDenialPalette, kAngerPalette, kBargainingPalette, kDepressionPalette,
                                             kAcceptancePalette};

}  // namespace marivole
