#pragma once

#include <vector>

#include "host/core/color.h"
#include "host/scene/entity.h"

namespace marivole {

struct Sprite;

/// The look of each chapter, in chapter order. The table is the template "ChapterThemes"; a chapter outside it has
/// no theme.
class ChapterThemes : public Component {
public:
    /// The entities are templates.
    struct ChapterTheme {
        Ref<Entity> chapterIntro;
        /// A background for the desktop.
        Ref<Entity> chapterBackground;
        /// The landscape, behind the board and on the level screen.
        Ref<Entity> ingameBackground;
        Color backgroundColor = kBlack;
        const Sprite* banner = nullptr;
        /// The two colours of the checkered ground.
        Color groundTint1 = kWhite;
        Color groundTint2{0.5f, 0.5f, 0.5f, 1};
        Color groundShadow{0, 1, 1, 1};
    };

    std::vector<ChapterTheme> themes;

    /// Null until the first lookup.
    static ChapterThemes* main() { return themeLoaded; }

    static int ThemeCount();
    static const ChapterTheme* GetThemeForChapter(int index);
    static Entity* GetChapterIntro(int index) { return ThemeOrDefault(index).chapterIntro; }
    static Entity* GetChapterBackground(int index) { return ThemeOrDefault(index).chapterBackground; }
    static Entity* GetChapterInGameBackground(int index) { return ThemeOrDefault(index).ingameBackground; }
    static const Sprite* GetChapterBanner(int index) { return ThemeOrDefault(index).banner; }
    static Color GetChapterBackgroundColor(int index) { return ThemeOrDefault(index).backgroundColor; }

private:
    static ChapterTheme ThemeOrDefault(int index);

    static inline Ref<ChapterThemes> themeLoaded;
};

}  // namespace marivole
