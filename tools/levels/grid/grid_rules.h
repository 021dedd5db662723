#pragma once

#include "levels/grid/grid_board.h"

/// The rules of the game on a plain grid, without frames or tweens. A test holds them against the real game.
namespace marivole::levels {

enum class Outcome {
    Playing,
    Refused,  ///< Nobody can move, and the game does not count the swipe.
    Won,
    Lost,
    Uncertain,  ///< What the game does hangs on the pace of swiping or on the order of events within a frame.
};

struct GridResult {
    Outcome outcome = Outcome::Playing;
    GridState state;
    int ticks = 0;           ///< How long it took.
    bool closeCall = false;  ///< Somebody moved within reach of a pusher or the cat: the result is only the likely one.
};

/// The board once every button has set its targets and felt what stands on it.
GridResult StartGame(const GridBoard& board);

/// One swipe, until everybody stands still again.
GridResult Swipe(const GridBoard& board, const GridState& state, Direction direction);

/// Lets real time pass.
GridResult Wait(const GridBoard& board, const GridState& state, int ticks);

bool IsOn(const GridBoard& board, const GridState& state, int mechanism);

}  // namespace marivole::levels
