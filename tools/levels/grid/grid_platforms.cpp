/*
 * Moves the board's clock forward and lets platforms act on the walkers. At each tick PassTime
 * first takes riders along with their rafts, then lets pushers shove walkers who stand on a lane,
 * then moves the cat. NoteCloseCalls looks ahead from the current tick, so it has to run before
 * the PassTime that plays those ticks. BoardRaft binds a walker to a raft, and PassTime carries
 * him from then on.
 */
#include <cmath>

#include "levels/grid/grid_turn.h"

namespace marivole::levels {
namespace {

constexpr float kOvershoot = 0.1f;
constexpr float kShoveReach = 1.5f;  // A shoved walker is a cell ahead of the pusher, and up to half off his own.

/// A place as seen from a platform's start: cells along its lane, and cells to the side.
struct LanePlace {
    float along;
    float aside;
};

// Along is the dot product with the lane's axis and aside the cross product, so 0 aside means on
// the lane's line. From a start at (2,3) with the axis (1,0), the cell (4,4) comes out as 2 along
// and -1 aside.
LanePlace PlaceOf(const GridBoard& board, const Platform& platform, int spot) {
    const Cell start = board.CellOf(platform.start);
    const Cell ahead = board.CellOf(platform.start + platform.step);
    const Cell cell = board.CellOf(spot);
    const Cell axis{ahead.x - start.x, ahead.z - start.z};
    const Cell offset{cell.x - start.x, cell.z - start.z};
    return {float(offset.x * axis.x + offset.z * axis.z), float(offset.x * axis.z - offset.z * axis.x)};
}

}  // namespace

void GridTurn::PassTime(int ticks) {
    _ticks += ticks;
    if (!_board.realTime()) return;
    // A loss ends the loop early, though _ticks has already taken the full count.
    for (; ticks > 0 && !_lost; --ticks) {
        _state.tick = static_cast<int16_t>((_state.tick + 1) % _board.period());
        for (int walker = 0; walker < _board.walkerCount(); ++walker) {
            // Raft numbers start at 1, since 0 means that the walker rides none.
            if (const int raft = _state.rafts[walker]) {
                _state.walkers[walker] = _board.platforms()[raft - 1].NearestSpot(_state.tick);
            }
            for (const Platform& platform : _board.platforms()) {
                if (!platform.carries && _board[_state.walkers[walker]].lane) Shove(platform, walker);
            }
        }
        if (_board.patrol()) UpdatePatrol();
    }
}

void GridTurn::Shove(const Platform& pusher, int walker) {
    Spot& spot = _state.walkers[walker];
    const LanePlace place = PlaceOf(_board, pusher, spot);
    const float offset = pusher.Offset(_state.tick);
    if (place.aside != 0 || std::abs(place.along - offset) >= 1) return;

    const int heading = pusher.Heading(_state.tick);
    const int step = heading * pusher.step;
    // With heading 1 and offset 0.6, a walker one cell along goes to lround(1.6) = 2; at offset
    // 0.4 he still stays on 1.
    spot = static_cast<Spot>(pusher.start + pusher.step * std::lround(offset + heading));
    _state.shoves[walker] = static_cast<int16_t>(step);
    // Contact is fatal already when the cell beyond him is closed, not only when his own is.
    _lost |= !_board[spot].ground || std::ranges::count(_state.walkers, spot) > 1 || BoxAt(spot + step) ||
             !CanEnter(spot + step, step);
}

void GridTurn::NoteCloseCalls(int ticks) {
    for (const Platform& pusher : _board.platforms()) {
        if (pusher.carries) continue;
        for (const Glide& glide : _glides) {
            const LanePlace from = PlaceOf(_board, pusher, glide.from);
            const LanePlace to = PlaceOf(_board, pusher, glide.to());
            // A glide from 2 to 3 along is taken to reach 3.1 at its furthest.
            const float furthestAlong = std::lerp(from.along, to.along, 1 + kOvershoot);
            const float furthestAside = std::lerp(from.aside, to.aside, 1 + kOvershoot);
            _closeCall |= from.aside == 0 && std::abs(from.along - pusher.Offset(_state.tick)) < kShoveReach;
            for (int tick = _state.tick; tick <= _state.tick + ticks; ++tick) {
                _closeCall |= std::hypot(furthestAlong - pusher.Offset(tick), furthestAside) < 1;
                _closeCall |= std::hypot(to.along - pusher.Offset(tick), to.aside) < 1;
            }
        }
    }
}

bool GridTurn::BoardRaft(int walker) {
    for (int16_t raft = 1; raft <= std::ssize(_board.platforms()); ++raft) {
        const Platform& platform = _board.platforms()[raft - 1];
        if (!platform.carries || platform.NearestSpot(_state.tick) != _state.walkers[walker]) continue;
        DoubtIf(std::ranges::count(_state.rafts, raft) > 0);
        _state.rafts[walker] = raft;
        return true;
    }
    return false;
}

}  // namespace marivole::levels
