#pragma once

#include <string>
#include <vector>

#include "board/thumbnails/icon_representation.h"

namespace marivole {

/// What the earlier screens tell and show of a chapter. One that does not exist has no levels.
struct ChapterSummary {
    /// The chapter whose background these screens share.
    static constexpr int kBackdropTheme = 3;

    /// "Chapter 2".
    static std::string Name(int chapter);
    /// "41/75".
    static std::string Stars(int chapter);
    /// The share of its standard levels that is finished, and the same as "12%".
    static float Progress(int chapter);
    static std::string Percentage(int chapter);
    /// The icons of the notable pieces that its standard levels hold.
    static std::vector<const IconRepresentation*> Ingredients(int chapter);

    /// Of a holder with a child for each chapter, shows only that chapter's. A null one is ignored.
    static void ShowPicture(const Entity* pictures, int chapter);
    /// Gives the desktop that background.
    static void ShowBackdrop();
};

}  // namespace marivole
