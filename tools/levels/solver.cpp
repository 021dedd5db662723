/*
 * Searches a board's states breadth-first by number of moves, to find a level's shortest solution,
 * its dead ends and the blocks it could do without. `Explorer` grows a list of nodes that point
 * back to their parents; `Solve` follows one such path back from a win, while `SurveyStates` goes
 * back along all the recorded edges. `Wins` does not search but replays given moves with the same
 * tick functions.
 */
#include "levels/solver.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace marivole::levels {
namespace {

/// The model's clock is coarser than the game's, so a window is tried with a tick to spare at each end.
constexpr int kMarginTicks = 1;
constexpr int kWindowTicks = static_cast<int>(kMoveWindowSeconds / kTickSeconds + 0.5f) + 2 * kMarginTicks;

/// The board takes no input while it slides in.
constexpr int kIntroTicks = 10;

// Hashes the raw bytes, which works only while equal states have equal bytes; the assertion rules
// out padding.
struct StateHash {
    static_assert(std::has_unique_object_representations_v<GridState>);

    size_t operator()(const GridState& state) const {
        return std::hash<std::string_view>{}({reinterpret_cast<const char*>(&state), sizeof state});
    }
};

using StateSet = std::unordered_set<GridState, StateHash>;

GridState Timeless(GridState state) {
    state.tick = 0;
    state.falling = {};
    return state;
}

// Steps one tick at a time, so that play stops on the tick at which the outcome changes. The ticks
// add to those already in `result`, and its `closeCall` is kept.
GridResult ThenWait(const GridBoard& board, GridResult result, int ticks) {
    for (; ticks > 0 && result.outcome == Outcome::Playing; --ticks) {
        const GridResult later = Wait(board, result.state, 1);
        result = {later.outcome, later.state, result.ticks + 1, result.closeCall};
    }
    return result;
}

/// Swipes at every tick of the window that opens now; `Refused` unless all of them come to the same.
GridResult SwipeInWindow(const GridBoard& board, const GridState& state, Direction direction) {
    GridResult agreed;
    // Starts with the latest swipe, so that the earlier ones can be waited up to its end before
    // states are compared. Say the window is 6 ticks and a swipe takes 3: `agreed.ticks` is 9, and
    // the swipe at delay 2 ends at 5 and waits 4 more.
    for (int delay = kWindowTicks; delay >= 0; --delay) {
        const GridResult before = ThenWait(board, {Outcome::Playing, state}, delay);
        if (before.outcome != Outcome::Playing) return {Outcome::Refused, state};
        GridResult result = Swipe(board, before.state, direction);
        result.ticks += delay;
        if (delay == kWindowTicks) agreed = result;
        result = ThenWait(board, result, agreed.ticks - result.ticks);
        const bool same =
            result.outcome == agreed.outcome && (result.outcome == Outcome::Won || result.state == agreed.state);
        if (!same || result.closeCall) return {Outcome::Refused, state};
    }
    return agreed;
}

/// The states of a board in order of the moves needed to reach them.
class Explorer {
public:
    struct Node {
        GridState state;
        int parent = -1;
        std::optional<Direction> move;  ///< None after a wait.
        int ticks = 0;                  ///< Since the start.
    };

    // Stands for every win in `onEdge`, as won states get no node. The start's `from` is -1 too,
    // but it is not reported, because `onEdge` is still empty during construction.
    static constexpr int kWon = -1;

    std::function<void(int from, int to)> onEdge;
    std::vector<Node> nodes;
    std::optional<Node> win;
    std::optional<Node> firstUncertain;
    int uncertainMoves = 0;

    Explorer(const GridBoard& board, Pace pace, const MoveFilter& allowed)
        : _board(board), _human(pace == Pace::Human && board.realTime()), _allowed(allowed) {
        Note(-1, {}, ThenWait(board, StartGame(board), _human ? kIntroTicks : 0));
    }

    void Run(bool stopAtWin) {
        const auto going = [&] { return !stopAtWin || !win; };
        // Nodes of one layer take equally many moves. Waiting costs none, so its nodes join the
        // current layer, whose bound is read afresh as it grows; only then do swipes begin the
        // next. If the loops were mixed, a path with more moves could claim a state first.
        for (size_t layer = 0; layer < nodes.size() && going();) {
            for (size_t i = layer; i < nodes.size() && _board.realTime() && going(); ++i) {
                Note(i, {}, Wait(_board, nodes[i].state, 1));
            }
            for (const size_t end = nodes.size(); layer < end && going(); ++layer) TrySwipes(layer);
        }
    }

    Solution PathTo(Node node) const {
        Solution path;
        for (; node.parent >= 0; node = nodes[node.parent]) {
            if (!node.move) continue;
            path.moves.push_back(*node.move);
            // The search swiped from the parent's tick onwards, so the stated window opens a
            // margin later. `Wins` takes the margin off again.
            if (_board.realTime()) path.timing.push_back((nodes[node.parent].ticks + kMarginTicks) * kTickSeconds);
        }
        std::ranges::reverse(path.moves);
        std::ranges::reverse(path.timing);
        return path;
    }

    int CountArrangements() const {
        StateSet arrangements;
        for (const Node& node : nodes) arrangements.insert(Timeless(node.state));
        return static_cast<int>(arrangements.size());
    }

private:
    void TrySwipes(int from) {
        // A copy, since `Note` may grow `nodes` and move its elements while later directions still
        // need the state.
        const GridState state = nodes[from].state;
        for (const Direction direction : kDirections) {
            Note(from, direction, (_human ? SwipeInWindow : Swipe)(_board, state, direction));
        }
    }

    // The first arrival at a state keeps the node, and so a parent with the fewest moves; later
    // arrivals only report an edge. Uncertain results are counted but not explored further.
    void Note(int from, std::optional<Direction> move, const GridResult& result) {
        if (result.outcome == Outcome::Refused || result.outcome == Outcome::Lost) return;
        if (move && _allowed && !_allowed(nodes[from].state, result.state)) return;
        const Node node{result.state, from, move, result.ticks + (from < 0 ? 0 : nodes[from].ticks)};
        if (result.outcome == Outcome::Uncertain) {
            if (uncertainMoves++ == 0) firstUncertain = node;
        } else if (result.outcome == Outcome::Won) {
            if (!win) win = node;
            if (onEdge) onEdge(from, kWon);
        } else {
            const auto [known, added] = _indexes.try_emplace(node.state, nodes.size());
            if (added) nodes.push_back(node);
            if (onEdge) onEdge(from, known->second);
        }
    }

    const GridBoard& _board;
    bool _human;
    MoveFilter _allowed;
    std::unordered_map<GridState, int, StateHash> _indexes;
};

std::optional<size_t> FewestMoves(const LevelSource& level) {
    const Search search = Solve(GridBoard(level));
    return search.solution ? std::optional(search.solution->moves.size()) : std::nullopt;
}

/// Moves the block to a stage that is never played. A portal's other end, left without a target, is plain floor.
LevelSource Without(LevelSource level, int block) {
    // The block stays in the list, because targets are indexes into it and erasing would shift the
    // later ones.
    level.blocks[block].stage = 1;
    for (BlockSource& other : level.blocks) std::erase(other.targets, block);
    return level;
}

}  // namespace

Search Solve(const GridBoard& board, Pace pace, const MoveFilter& allowed) {
    Explorer explorer(board, pace, allowed);
    explorer.Run(true);
    Search search;
    search.statesSearched = explorer.CountArrangements();
    if (explorer.win) search.solution = explorer.PathTo(*explorer.win);
    if (explorer.firstUncertain) search.doubt = explorer.PathTo(*explorer.firstUncertain);
    // With a solution of 5 moves, a doubt of 4 stays, but one of 5 could not lead to anything
    // shorter. Without a solution, the doubt stays.
    if (search.solution && search.doubt && search.doubt->moves.size() >= search.solution->moves.size()) {
        search.doubt.reset();
    }
    return search;
}

Survey SurveyStates(const GridBoard& board) {
    Explorer explorer(board, Pace::Perfect, {});
    std::unordered_map<int, std::vector<int>> sources;
    explorer.onEdge = [&](int from, int to) { sources[to].push_back(from); };
    explorer.Run(false);

    // Works back from the wins. An arrangement is hopeful if even one of its timed states can
    // still win, so 40 arrangements with 37 hopeful give 3 dead ends.
    StateSet hopeful;
    std::vector<bool> seen(explorer.nodes.size());
    for (std::vector<int> open{Explorer::kWon}; !open.empty();) {
        const int node = open.back();
        open.pop_back();
        for (const int source : sources[node]) {
            if (seen[source]) continue;
            seen[source] = true;
            hopeful.insert(Timeless(explorer.nodes[source].state));
            open.push_back(source);
        }
    }
    const int states = explorer.CountArrangements();
    return {states, states - static_cast<int>(hopeful.size()), explorer.uncertainMoves};
}

bool Wins(const GridBoard& board, const Solution& solution) {
    if (board.realTime() == solution.timing.empty()) return false;
    GridResult result = StartGame(board);
    for (size_t i = 0; i < solution.moves.size(); ++i) {
        if (board.realTime()) {
            const int opening = static_cast<int>(std::lround(solution.timing[i] / kTickSeconds)) - kMarginTicks;
            if (opening < result.ticks) return false;
            result = ThenWait(board, result, opening - result.ticks);
        }
        // This also rejects a solution with moves left over after a win.
        if (result.outcome != Outcome::Playing) return false;
        // A swipe's result counts ticks from the swipe, while `timing` counts from the start, so
        // the earlier ticks are added back.
        const int elapsed = result.ticks;
        result = (board.realTime() ? SwipeInWindow : Swipe)(board, result.state, solution.moves[i]);
        result.ticks += elapsed;
    }
    // A pusher may bring the last walker home.
    return ThenWait(board, result, board.period()).outcome == Outcome::Won;
}

std::vector<int> FindIdlePieces(const LevelSource& level) {
    const std::optional<size_t> moves = FewestMoves(level);
    std::vector<int> idle;
    for (int i = 0; i < std::ssize(level.blocks); ++i) {
        const BlockSource& block = level.blocks[i];
        const bool counts =
            block.piece == Piece::SpawnPatrol || (block.piece >= Piece::MovableBox && block.piece <= Piece::Pusher);
        if (block.stage != 0 || !counts) continue;
        // A block whose removal makes the level shorter is not idle either. If the level has no
        // solution, a block is listed when there is still none without it.
        if (FewestMoves(Without(level, i)) == moves) idle.push_back(i);
    }
    return idle;
}

}  // namespace marivole::levels
