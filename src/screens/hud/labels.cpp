/*
 * Keeps text labels in step with the game by polling on each frame. Each label remembers the
 * number it last showed and writes its text only when that differs.
 */
#include "screens/hud/labels.h"

#include "rules/the_game.h"
#include "session/game_session.h"
#include "session/locale.h"
#include "ui/text/roman_numerals.h"

namespace marivole {
namespace {

/// Remembers `value` as the one that is shown.
bool Changes(int& shown, int value) {
    // The new value is stored even when it is equal, and the old one is compared.
    return std::exchange(shown, value) != value;
}

void Write(const Component& label, std::string text) {
    label.entity().Get<Text>()->text = std::move(text);
}

}  // namespace

void MovesIndicator::OnUpdate() {
    const TheGame* game = TheGame::Instance;
    if (!game) return;
    const bool movesChanged = Changes(prevCurrentMoves, game->moves);
    // Both checks run before either result is used; joined by `||`, the second would be skipped
    // and its number left out of date.
    const bool totalChanged = Changes(prevTotaltMoves, static_cast<int>(game->solution.size()));
    if (!movesChanged && !totalChanged) return;

    movesCaption->text = showCurrentMoves ? std::to_string(prevCurrentMoves) : "";
    if (showTotalMoves && game->isHintAvailable()) movesCaption->text += separator + std::to_string(prevTotaltMoves);
    if (titleCaption) titleCaption->text = Locale::GetString("MOVES_TITLE");
}

void ShowChapterNumber::OnUpdate() {
    const int number = GameSession::currentChapter + 1;
    if (!Changes(prevLevelChapter, number)) return;
    Write(*this, useRomanNumbers ? RomanNumerals::FromArabic(number) : std::to_string(number));
}

void ShowLevelNumber::OnUpdate() {
    // Watches the level number counted over all chapters, so moving to the same position in
    // another chapter is noticed too.
    if (!Changes(prevLevelNumber, GameSession::GetCurrentLevelNumber())) return;
    if (!showChapter) return Write(*this, prefix + std::to_string(prevLevelNumber));
    const std::string chapter = RomanNumerals::FromArabic(GameSession::currentChapter + 1);
    Write(*this, fmt::format("{} . {}", chapter, GameSession::currentPlaying + 1));
}

void ShowNumberOfMoves::OnUpdate() {
    const TheGame* game = TheGame::Instance;
    if (!game) {
        // Forgets the count, so that a new game with the same number of moves still replaces the
        // "NA".
        prevMovesNumber = -1;
        Write(*this, "NA");
    } else if (Changes(prevMovesNumber, game->moves)) {
        Write(*this, std::to_string(game->moves));
    }
}

}  // namespace marivole
