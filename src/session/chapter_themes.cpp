/*
 * Looks up chapter themes in a table that is loaded on first use and then kept; a failed load is
 * tried again at the next lookup.
 */
#include "session/chapter_themes.h"

#include "host/scene/templates.h"

namespace marivole {

int ChapterThemes::ThemeCount() {
    if (!themeLoaded) themeLoaded = Templates::Find<ChapterThemes>("ChapterThemes");
    return themeLoaded ? static_cast<int>(themeLoaded->themes.size()) : 0;
}

const ChapterThemes::ChapterTheme* ChapterThemes::GetThemeForChapter(int index) {
    // ThemeCount() also loads the table, so it must run before themeLoaded is dereferenced.
    return index < ThemeCount() && index >= 0 ? &themeLoaded->themes[index] : nullptr;
}

ChapterThemes::ChapterTheme ChapterThemes::ThemeOrDefault(int index) {
    const ChapterTheme* theme = GetThemeForChapter(index);
    return theme ? *theme : ChapterTheme();
}

}  // namespace marivole
