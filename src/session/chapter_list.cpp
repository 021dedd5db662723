/*
 * Builds the chapters from the JSON chapter list. A bad ingredient is dropped, but a chapter with
 * unusable counts rejects the whole list, so a chapter's index always equals its position in the
 * file.
 */
#include "session/chapter_list.h"

#include <algorithm>

#include "host/core/log.h"
#include "host/files/json.h"

namespace marivole {
namespace {

std::vector<BlockType> ParseIngredients(const Json& names) {
    std::vector<BlockType> types;
    for (const Json& name : names) {
        if (const auto type = ParseBlockType(name.is_string() ? name.get<std::string>() : "")) {
            types.push_back(*type);
        } else {
            Log::Warning("[ChapterList] ignoring an ingredient that is no block type");
        }
    }
    return types;
}

std::optional<Chapter> ParseChapter(int index, const Json& data) {
    const int levels = IntMember(data, "levels").value_or(-1);
    const int bonus = IntMember(data, "bonus").value_or(-1);
    // A missing count has become -1 and fails here. Subtracting avoids an overflow in levels +
    // bonus: 250 levels with 6 bonus levels fail, as 250 > 249.
    if (levels < 0 || bonus < 0 || levels > Chapter::kMaxLevels - bonus) return std::nullopt;

    Chapter chapter(index, levels, bonus);
    if (const Json* details = ArrayMember(data, "leveldetails")) {
        // Details beyond the chapter's levels are ignored, and levels without details keep an
        // empty list.
        for (std::size_t level = 0; level < std::min(details->size(), chapter.levelIngredients.size()); ++level) {
            chapter.levelIngredients[level] = ParseIngredients((*details)[level]);
        }
    }
    return chapter;
}

}  // namespace

std::optional<ChapterList> ChapterList::Parse(std::string_view text) {
    // Malformed text becomes an empty value, which then fails for want of its members.
    const Json root = ParseJsonObject(text).value_or(Json());
    const auto version = IntMember(root, "version");
    const Json* entries = ArrayMember(root, "chapters");
    if (!version || !entries || entries->empty()) return std::nullopt;

    ChapterList list{*version, {}};
    for (const Json& entry : *entries) {
        auto chapter = ParseChapter(static_cast<int>(list.chapters.size()), entry);
        if (!chapter) return std::nullopt;
        list.chapters.push_back(std::move(*chapter));
    }
    return list;
}

}  // namespace marivole
