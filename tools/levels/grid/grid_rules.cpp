/*
 * Plays one turn of the game on the grid and tells how it ends. The free functions each build a
 * fresh GridTurn on a copy of the state, so the caller's state stays as it was. A swipe first
 * plans glides against the standing state, then RunGlides moves everybody at once, and further
 * rounds follow while portals still hold travellers. Doubts, losses and close calls gather in
 * flags on the way, and Finish turns them into the result.
 */
#include "levels/grid/grid_rules.h"

#include <functional>

#include "levels/grid/grid_turn.h"

namespace marivole::levels {
namespace {

constexpr int kGlideTicks = 3;
constexpr int kPushDelayTicks = 2;
constexpr int kMaxRounds = 8;

}  // namespace

GridResult StartGame(const GridBoard& board) {
    return GridTurn(board, board.layout()).Start();
}

GridResult Swipe(const GridBoard& board, const GridState& state, Direction direction) {
    return GridTurn(board, state).Swipe(direction);
}

GridResult Wait(const GridBoard& board, const GridState& state, int ticks) {
    return GridTurn(board, state).Wait(ticks);
}

bool IsOn(const GridBoard& board, const GridState& state, int mechanism) {
    const Mechanism& trap = board.mechanisms()[mechanism];
    // A timed trap follows the clock alone; any other mechanism has its bit in state.on. With 3
    // ticks on and 2 off, one that starts on is on at 0 to 2 of its cycle, and one that starts off
    // is on at 2 to 4.
    if (trap.piece != Piece::TimedTrap) return state.on >> mechanism & 1;
    const int along = state.tick % (trap.onTicks + trap.offTicks);
    return trap.startsOn ? along < trap.onTicks : along >= trap.offTicks;
}

GridResult GridTurn::Start() {
    for (int i = 0; i < std::ssize(_board.mechanisms()); ++i) DriveTargets(i);
    for (Spot& walker : _state.walkers) {
        if (walker) _glides.Add({&walker, walker, 0, false, false});
    }
    for (Spot& box : _state.boxes) {
        if (box) _glides.Add({&box, box, 0, true, false});
    }
    for (const Glide& glide : _glides) DoubtIf(IsLivePortal(glide.from));
    if (_board.patrol()) AdvancePatrolPoint();
    SwitchOnArriving();
    DropBoxes();
    return Finish();
}

GridResult GridTurn::Swipe(Direction direction) {
    const bool accepted = PlanSwipe(_board.Step(direction));
    // PlanSwipe still reads the shoves recorded before this swipe, so they are cleared only after
    // it. A refused swipe clears them too.
    _state.shoves = {};
    if (!accepted && !_uncertain) return {Outcome::Refused, _state};

    RunGlides();
    for (int round = 0; _passages.size > 0 && !_uncertain && !_lost; ++round) {
        DoubtIf(round == kMaxRounds);
        RunPassages();
    }
    // The box that fell in this swipe comes first and the one from the swipe before second; older
    // ones drop out. A swipe without a fall shifts in a 0.
    _state.falling = {_justFallen, _state.falling[0]};
    return Finish();
}

bool GridTurn::PlanSwipe(int step) {
    bool accepted = _board.characterCount() < 2;
    for (int i = 0; i < _board.walkerCount(); ++i) {
        Spot& walker = _state.walkers[i];
        // The game counts the swipe if the row ahead could move, though the cat at its end holds it back.
        accepted |= !IsHeldByCat(walker + step) && CanEnter(walker + step, step, true);
        if (!CanEnter(walker + step, step)) continue;
        if (_state.shoves[i] == -step) {
            // Whoever is behind counts on this walker to make room, and runs into him.
            const Spot* follower = WalkerAt(walker - step);
            _lost |= follower && _state.shoves[IndexOf(follower)] != -step;
            DoubtIf(BoxAt(walker - step));
        } else if (const int boxes = PlanWalk(walker, step); boxes > 0) {
            DoubtRow(walker + boxes * step, step);
        }
    }
    return accepted;
}

GridResult GridTurn::Wait(int ticks) {
    PassTime(ticks);
    return Finish();
}

/// Whoever or whatever stands there must be able to give way.
bool GridTurn::CanEnter(int spot, int step, bool catMakesRoom) {
    if (Find(_state.falling, spot)) {
        // A quick player finds the box still there; a walker who can push it follows it down all the same.
        DoubtIf(!WalkerAt(spot - step) || (_board[spot - step].ground && !CanEnter(spot + step, step)));
    }
    // The search follows the row cell by cell: a box or walker gives way only if the cell beyond
    // it can be entered in turn, until a free cell or a closed one ends it.
    if (BoxAt(spot)) return CanEnter(spot + step, step, catMakesRoom);
    const bool cat = IsHeldByCat(spot);
    NoteGlidingCat(spot);
    return IsOpen(spot) && (!cat || catMakesRoom) &&
           ((!WalkerAt(spot) && !cat) || CanEnter(spot + step, step, catMakesRoom));
}

bool GridTurn::IsOpen(int spot) const {
    for (const Platform& platform : _board.platforms()) {
        if (!platform.carries && platform.NearestSpot(_state.tick) == spot) return false;
    }
    const GridBoard::Square& square = _board[spot];
    if (square.mechanism < 0) return !square.solid;
    const Piece piece = MechanismAt(square.mechanism).piece;
    // The range test needs the traps from Trap to StepTrap to stay together in the enum.
    const bool blocks = piece == Piece::Door || (piece >= Piece::Trap && piece <= Piece::StepTrap);
    return !blocks || !IsOn(_board, _state, square.mechanism);
}

/// Plans one step of a walker and of the row of boxes ahead, and returns the row's length.
int GridTurn::PlanWalk(Spot& walker, int step) {
    // Boxes are looked up where they stand before anybody moves. A walker on 5 with boxes on 6 and
    // 7 and step 1 plans three glides and returns 2; only the box on 7 is carried.
    _glides.Add({&walker, walker, step, false, false});
    int boxes = 0;
    while (Spot* box = BoxAt(walker + (boxes + 1) * step)) {
        _glides.Add({box, *box, step, true, boxes++ > 0});
        _pushedBox = true;
    }
    // A rider stands between two cells, and would push askew.
    DoubtIf(_state.rafts[IndexOf(&walker)] && boxes > 0);
    return boxes;
}

/// A row of two or more sets off the walker at its end ahead of everybody else, into whatever is there.
void GridTurn::DoubtRow(int end, int step) {
    // For that walker and those boxes, end is 7: the box on 6 makes it a row of two, and only a
    // walker on 8 raises the question.
    if (!BoxAt(end - step) || !WalkerAt(end + step)) return;
    const int beyond = end + 2 * step;
    DoubtIf(WalkerAt(beyond) || BoxAt(beyond) || _board.Holds(beyond, Piece::Portal));
}

void GridTurn::RunGlides() {
    const int ticks = kGlideTicks + (_pushedBox ? kPushDelayTicks : 0);
    const uint32_t onBefore = _state.on;
    // All movers get their goal cells before anything reacts, and the list is emptied last because
    // Land still goes through it.
    for (const Glide& glide : _glides) {
        *glide.mover = static_cast<Spot>(glide.to());
        if (!glide.isBox) _state.rafts[IndexOf(glide.mover)] = 0;
    }
    SwitchOnLeaving();
    EnterPortals(onBefore);
    NoteCloseCalls(ticks);
    PassTime(ticks);
    SwitchOnArriving();
    Land();
    DropBoxes();
    _glides.size = 0;
}

void GridTurn::Land() {
    for (const Glide& glide : _glides) {
        if (!glide.isBox && !_board[*glide.mover].ground) _lost |= !BoardRaft(IndexOf(glide.mover));
    }
}

void GridTurn::DropBoxes() {
    for (Spot& box : _state.boxes) {
        if (!box) continue;
        DoubtIf(_board[box].lane);
        if (_board[box].ground) continue;
        if (_board.IsNarrowGap(box)) {
            DoubtIf(_justFallen != 0);
            _justFallen = box;
        }
        box = 0;
    }
}

bool GridTurn::IsWon() {
    // CatIsHome comes last because it may note a close call, which matters only once the children
    // all stand on lit flowers.
    return _board.walkerCount() > 0 &&
           std::ranges::all_of(_state.walkers,
                               [&](Spot walker) {
                                   return !walker || (_board.Holds(walker, Piece::Finish) &&
                                                      IsOn(_board, _state, _board[walker].mechanism));
                               }) &&
           CatIsHome();
}

GridResult GridTurn::Finish() {
    // Sorting makes states equal when boxes have merely swapped places. It waits until here
    // because glides and passages point into the array.
    if (_pushedBox || _ticks == 0) std::ranges::sort(_state.boxes, std::greater{});
    const bool won = !_lost && IsWon();
    const Outcome outcome = _uncertain ? Outcome::Uncertain
                            : _lost    ? Outcome::Lost
                            : won      ? Outcome::Won
                                       : Outcome::Playing;
    return {outcome, _state, _ticks, _closeCall};
}

}  // namespace marivole::levels
