#pragma once

#include <functional>
#include <optional>

#include "levels/grid/grid_rules.h"

namespace marivole::levels {

/// The time that a real-time level must leave for each move.
inline constexpr float kMoveWindowSeconds = 0.4f;

enum class Pace {
    Perfect,  ///< Any swipe at any tick.
    Human,    ///< Only swipes that end the same wherever in their window they are made.
};

struct Solution {
    std::vector<Direction> moves;
    std::vector<float> timing;  ///< As in a source; empty on a turn-based board.
};

struct Search {
    std::optional<Solution> solution;
    int statesSearched = 0;  ///< Arrangements met on the way, whatever the time.
    /// Set if a move of uncertain outcome comes early enough to lead to a shorter solution: the moves up to it.
    std::optional<Solution> doubt;
};

struct Survey {
    int states = 0;    ///< Arrangements that can be reached, whatever the time.
    int deadEnds = 0;  ///< Those from which the level can no longer be won.
    int uncertainMoves = 0;
};

using MoveFilter = std::function<bool(const GridState& from, const GridState& to)>;

/// A breadth-first search for the fewest moves; waiting is free.
Search Solve(const GridBoard& board, Pace pace = Pace::Perfect, const MoveFilter& allowed = {});

Survey SurveyStates(const GridBoard& board);

/// Whether the last move wins, with every move certain and, in real time, good throughout its window.
bool Wins(const GridBoard& board, const Solution& solution);

/// The blocks without which the level takes just as many moves. Only the cat on patrol, boxes and what follows them
/// in `Piece` count.
std::vector<int> FindIdlePieces(const LevelSource& level);

}  // namespace marivole::levels
