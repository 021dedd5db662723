#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "session/chapter.h"

namespace marivole {

/// The content of the chapter list file: every chapter's shape and ingredients, with no progress yet.
struct ChapterList {
    int version = 0;
    std::vector<Chapter> chapters;

    /// Nothing when the text is malformed or lists no chapter. Ingredients that make no sense are logged and left out.
    static std::optional<ChapterList> Parse(std::string_view text);
};

}  // namespace marivole
