#include <cstdlib>

#include "levels/grid/grid_turn.h"

namespace marivole::levels {
namespace {

/// Nearer than this a character makes the cat shy away, or keeps it from a cell.
constexpr int kShyCells = 1;

}  // namespace

int GridTurn::CellsApart(int a, int b) const {
    const Cell one = _board.CellOf(a), other = _board.CellOf(b);
    return std::abs(one.x - other.x) + std::abs(one.z - other.z);
}

/// On its way the cat holds both the cell that it leaves and the one that it glides into.
bool GridTurn::IsHeldByCat(int spot) const {
    const PatrolState& cat = _state.patrol;
    return spot != 0 && (cat.at == spot || (cat.gliding > 0 && cat.from == spot));
}

/// The game's bot moves on to the next point of its path once it stands on the one it walked to.
bool GridTurn::AdvancePatrolPoint() {
    PatrolState& cat = _state.patrol;
    const std::vector<Spot>& points = _board.patrol()->points;
    if (cat.at != points[cat.point]) return false;
    const int next = cat.point + cat.heading;
    if (next < 0 || next >= std::ssize(points)) cat.heading = static_cast<int16_t>(-cat.heading);
    cat.point = static_cast<int16_t>(cat.point + cat.heading);
    return true;
}

void GridTurn::UpdatePatrol() {
    PatrolState& cat = _state.patrol;
    if (cat.at == 0) return;
    if (cat.gliding > 0 && --cat.gliding == 0) cat.from = 0;
    if (--cat.clock > 0) return;
    const int target = cat.at + PatrolStep();
    _closeCall |= GlideSwaysPatrol(target);
    if (!CatCanEnter(target)) {
        cat.clock = 1;
        return;
    }
    const int reached = cat.point;
    cat.from = cat.at;
    cat.at = static_cast<Spot>(target);
    cat.gliding = kPatrolGlideTicks;
    cat.clock = kPatrolStepTicks;
    if (AdvancePatrolPoint()) cat.clock = static_cast<int16_t>(cat.clock + _board.patrol()->waitTicks[reached]);
}

/// The model sees whoever glides as arrived; the game sees them where the frame finds them. That matters to the cat
/// if one of them comes near it or the cell it would step to, or leaves them.
bool GridTurn::GlideSwaysPatrol(int target) const {
    for (const Glide& glide : _glides) {
        for (const int spot : {static_cast<int>(_state.patrol.at), target}) {
            const bool nearBefore = CellsApart(glide.from, spot) <= kShyCells;
            if (!glide.isBox && nearBefore != (CellsApart(glide.to(), spot) <= kShyCells)) return true;
        }
    }
    return false;
}

/// Away from the first child beside it, or else toward its point, along x before z.
int GridTurn::PatrolStep() const {
    const Cell here = _board.CellOf(_state.patrol.at);
    Cell wish = _board.CellOf(_board.patrol()->points[_state.patrol.point]);
    wish = {wish.x - here.x, wish.z - here.z};
    for (int i = 0; i < _board.walkerCount(); ++i) {
        if (_state.walkers[i] == 0 || CellsApart(_state.walkers[i], _state.patrol.at) > kShyCells) continue;
        const Cell child = _board.CellOf(_state.walkers[i]);
        wish = {here.x - child.x, here.z - child.z};
        break;
    }
    if (wish.x != 0) return wish.x > 0 ? 1 : -1;
    if (wish.z != 0) return (wish.z > 0 ? 1 : -1) * (_board.SpotOf({0, 1}) - _board.SpotOf({0, 0}));
    return 0;
}

/// A cell on the ground that is open, with no child on it or beside it. The model knows the cat among flowers and
/// doors only; what it does to a button or thorns is left open.
bool GridTurn::CatCanEnter(int spot) {
    if (spot == _state.patrol.at || !_board[spot].ground || !IsOpen(spot)) return false;
    for (int i = 0; i < _board.walkerCount(); ++i) {
        if (_state.walkers[i] != 0 && CellsApart(_state.walkers[i], spot) <= kShyCells) return false;
    }
    const int mechanism = _board[spot].mechanism;
    DoubtIf(mechanism >= 0 && !_board.Holds(spot, Piece::Finish) && !_board.Holds(spot, Piece::Door));
    return true;
}

/// The model's glide lasts a tick longer than the game's, and where the cat is on its way decides whom the game sees
/// standing in a row, so the frame decides what a step into either of its cells comes to.
void GridTurn::NoteGlidingCat(int spot) {
    const PatrolState& cat = _state.patrol;
    _closeCall |= cat.gliding > 0 && cat.at != 0 && (spot == cat.at || spot == cat.from);
}

/// The game looks for the win at every frame, so a cat gliding onto its flower wins on the way, but one gliding off
/// it may be gone before the last child arrives.
bool GridTurn::CatIsHome() {
    const PatrolState& cat = _state.patrol;
    if (!_board.patrol() || cat.at == 0) return true;
    const auto isLitFlower = [&](int spot) {
        return _board.Holds(spot, Piece::Finish) && IsOn(_board, _state, _board[spot].mechanism);
    };
    if (isLitFlower(cat.at)) return true;
    _closeCall |= cat.gliding > 0 && isLitFlower(cat.from);
    return false;
}

}  // namespace marivole::levels
