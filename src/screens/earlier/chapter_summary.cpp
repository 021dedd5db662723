/*
 * Turns a chapter's index into the texts, icons and backdrop that screens show for it. The figures
 * are looked up in GameSession at each call, and an unknown chapter yields zeros or an empty list
 * instead of failing. Only the block icons are kept between calls, in a list filled on first need.
 */
#include "screens/earlier/chapter_summary.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "board/block.h"
#include "host/core/run_state.h"
#include "host/core/strings.h"
#include "host/graphics/camera.h"
#include "host/scene/templates.h"
#include "session/chapter_themes.h"
#include "session/game_session.h"
#include "session/locale.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

constexpr std::array kNotableTypes{BlockType::Default, BlockType::MovableBox, BlockType::Portal, BlockType::Button,
                                   BlockType::PushButton};
constexpr float kBackdropSeconds = 0.7f;

// Empty means not loaded yet; IconOf then fills it.
std::vector<Ref<IconRepresentation>> icons;

// Emptying the list makes the next lookup load the icons afresh.
const RunState::Resetter kReset([] { icons.clear(); });

void LoadIcons() {
    for (const Entity* block : Templates::FindAllIn("Blocks")) {
        // Both parts are required here, because IconOf reads the Block of an icon's entity without
        // testing it.
        if (block->Get<Block>() && block->Get<IconRepresentation>())
            icons.emplace_back(block->Get<IconRepresentation>());
    }
}

// The first icon with a matching type wins; null means that no block template offers one.
const IconRepresentation* IconOf(BlockType type) {
    if (icons.empty()) LoadIcons();
    for (const IconRepresentation* icon : icons) {
        if (icon && icon->entity().Get<Block>()->blockType == type) return icon;
    }
    return nullptr;
}

// Stops at the first level that has the type, and is false for a chapter without levels.
bool Holds(const Chapter& chapter, BlockType type) {
    for (int level = 0; level < chapter.levelCount; ++level) {
        if (std::ranges::count(chapter.GetLevelIngredients(level), type) > 0) return true;
    }
    return false;
}

/// Divides last, so that an exact half stays one.
double Finished(int index, double whole) {
    const Chapter* chapter = GameSession::FindChapter(index);
    // The count test also keeps a chapter without levels from dividing by zero. One level of
    // eight, with a whole of 100, gives 100 * 1 / 8 = 12.5.
    return chapter && chapter->levelCount > 0 ? whole * chapter->numLevelsFinished() / chapter->levelCount : 0;
}

}  // namespace

std::string ChapterSummary::Name(int chapter) {
    // The title cards put a numeral after the same text, so it need not have a place for the number.
    const std::string name = Locale::GetString("CHAPTER_NAME");
    // Indices count from 0, so chapter 1 is shown as 2, either in place of {0} or after a space.
    const std::string number = std::to_string(chapter + 1);
    return Contains(name, "{0}") ? ReplaceAll(name, "{0}", number) : name + " " + number;
}

std::string ChapterSummary::Stars(int chapter) {
    const Chapter* found = GameSession::FindChapter(chapter);
    return fmt::format("{}/{}", found ? found->totalStars() : 0, found ? found->maxStars() : 0);
}

float ChapterSummary::Progress(int chapter) {
    return static_cast<float>(Finished(chapter, 1));
}

std::string ChapterSummary::Percentage(int chapter) {
    // In the default rounding mode lrint takes a half to the even neighbour, so 12.5 shows as 12%
    // and 13.5 as 14%.
    return fmt::format("{}%", std::lrint(Finished(chapter, 100)));
}

std::vector<const IconRepresentation*> ChapterSummary::Ingredients(int chapter) {
    std::vector<const IconRepresentation*> held;
    const Chapter* found = GameSession::FindChapter(chapter);
    // The order of kNotableTypes sets the order of the icons, and a type appears once however many
    // levels hold it. A type without an icon is left out.
    for (const BlockType type : kNotableTypes) {
        if (const auto* icon = found && Holds(*found, type) ? IconOf(type) : nullptr) held.push_back(icon);
    }
    return held;
}

void ChapterSummary::ShowPicture(const Entity* pictures, int chapter) {
    if (!pictures) return;
    // The children must stand in chapter order. An index beyond them hides them all.
    for (Entity* picture : pictures->children()) picture->setActive(picture->siblingIndex() == chapter);
}

void ChapterSummary::ShowBackdrop() {
    const Entity* picture = ChapterThemes::GetChapterBackground(kBackdropTheme);
    Desktop::main()->SetBackground(picture ? picture->Get<UiRect>() : nullptr, kBackdropSeconds);
    if (Camera* camera = Camera::main())
        camera->backgroundColor = ChapterThemes::GetChapterBackgroundColor(kBackdropTheme);
}

}  // namespace marivole
