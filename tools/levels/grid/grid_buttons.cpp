#include <bit>

#include "levels/grid/grid_turn.h"

namespace marivole::levels {

void GridTurn::SwitchOnLeaving() {
    List<int> buttons;
    for (const Glide& glide : _glides) {
        if (_board.Holds(glide.from, Piece::PushButton)) buttons.Add(_board[glide.from].mechanism);
    }
    // A carried box is just half way onto its next cell when a button is left or pays what it owes.
    for (const Glide& glide : _glides) {
        if (!glide.carried || _board[glide.to()].mechanism < 0) continue;
        for (const int button : buttons) {
            DoubtIf(std::ranges::count(MechanismAt(button).targets, _board[glide.to()].mechanism) > 0);
        }
        DoubtIf(_state.postponed != 0);
    }
    PressInAnyOrder(buttons);
}

void GridTurn::SwitchOnArriving() {
    List<int> buttons;
    for (const Glide& glide : _glides) {
        const int spot = glide.to();
        if (_board.Holds(spot, Piece::Button) || _board.Holds(spot, Piece::PushButton)) {
            buttons.Add(_board[spot].mechanism);
        }
        if (!glide.isBox && _board.Holds(spot, Piece::StepTrap)) SetState(_board[spot].mechanism, true);
    }
    PressInAnyOrder(buttons);
}

/// Presses within one frame come in no promised order, so they count only if it makes no difference.
void GridTurn::PressInAnyOrder(const List<int>& buttons) {
    if (buttons.size == 0 && _state.postponed == 0) return;
    DoubtIf(std::popcount(_state.postponed) > 1);
    const GridState before = _state;
    PayPostponed();
    for (const int button : buttons) Press(button);
    PayPostponed();
    const GridState forwards = _state;

    _state = before;
    for (int i = buttons.size - 1; i >= 0; --i) Press(buttons.items[i]);
    PayPostponed();
    DoubtIf(_state != forwards);
}

void GridTurn::Press(int button) {
    if (CanSwitch(button)) {
        SetState(button, !IsOn(_board, _state, button));
    } else if (MechanismAt(button).piece == Piece::PushButton) {
        _state.postponed ^= 1u << button;
    }
}

void GridTurn::PayPostponed() {
    for (uint32_t owing = _state.postponed; owing != 0; owing &= owing - 1) {
        const int button = std::countr_zero(owing);
        if (!CanSwitch(button)) continue;
        _state.postponed ^= 1u << button;
        Press(button);
    }
}

/// A box or a walker holds any target as it is: nothing opens, closes or grows under either.
bool GridTurn::CanSwitch(int button) const {
    return std::ranges::none_of(MechanismAt(button).targets, [&](int index) {
        const int spot = MechanismAt(index).spot;
        return std::ranges::count(_state.boxes, spot) > 0 || std::ranges::count(_state.walkers, spot) > 0;
    });
}

void GridTurn::SetState(int mechanism, bool on) {
    if (IsOn(_board, _state, mechanism) == on) return;
    // A door that moves on the cat does what the model does not know.
    const Spot spot = MechanismAt(mechanism).spot;
    DoubtIf(_state.patrol.at != 0 && (_state.patrol.at == spot || _state.patrol.from == spot));
    _state.on ^= 1u << mechanism;
    DriveTargets(mechanism);
}

void GridTurn::DriveTargets(int button) {
    const Mechanism& source = MechanismAt(button);
    if (source.piece == Piece::Portal) return;
    for (const int target : source.targets) SetState(target, IsOn(_board, _state, button));
}

}  // namespace marivole::levels
