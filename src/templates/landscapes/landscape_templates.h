#pragma once

namespace marivole {

/// The five landscapes under "Landscapes/", their effects, the fallback background and "ChapterThemes".
void RegisterLandscapeTemplates();

}  // namespace marivole
