#pragma once

#include <algorithm>

#include "levels/grid/grid_rules.h"

namespace marivole::levels {

/// Works out what follows from one swipe or wait. A turn is a series of rounds: first the swipe's own glides, then
/// those out of portals. In each, cells are left before portals are touched, and centres are reached last.
class GridTurn {
public:
    GridTurn(const GridBoard& board, const GridState& state) : _board(board), _state(state) {}

    GridResult Start();
    GridResult Swipe(Direction direction);
    GridResult Wait(int ticks);

private:
    /// A walker or a box on its way to the next cell.
    struct Glide {
        Spot* mover;
        Spot from;
        int step;
        bool isBox;
        bool carried;  ///< A box behind the first of its row, whose goal no button knows in advance.

        int to() const { return from + step; }
    };

    /// A walker or a box that a portal has taken.
    struct Passage {
        Spot* mover;
        int portal;
        int step;
        bool isBox;
        bool bounced;
    };

    /// The solver plays millions of turns, so their short lists stay off the heap.
    template <class T, int Capacity = kMaxWalkers + kMaxBoxes>
    struct List {
        T items[Capacity];
        int size = 0;

        void Add(T item) { items[size++] = item; }
        const T* begin() const { return items; }
        const T* end() const { return items + size; }
    };

    // grid_rules.cpp
    /// Every walker's step, and the doubts that it raises. False when the swipe moves nobody.
    bool PlanSwipe(int step);
    /// The cat stands fast for whoever walks into it, but in a row that others push the game counts on it to move.
    bool CanEnter(int spot, int step, bool catMakesRoom = false);
    bool IsOpen(int spot) const;
    int PlanWalk(Spot& walker, int step);
    void DoubtRow(int end, int step);
    void RunGlides();
    void Land();
    void DropBoxes();
    bool IsWon();
    GridResult Finish();

    // grid_patrol.cpp
    int CellsApart(int a, int b) const;
    bool IsHeldByCat(int spot) const;
    bool AdvancePatrolPoint();
    void UpdatePatrol();
    int PatrolStep() const;
    bool GlideSwaysPatrol(int target) const;
    bool CatCanEnter(int spot);
    void NoteGlidingCat(int spot);
    bool CatIsHome();

    // grid_buttons.cpp
    void SwitchOnLeaving();
    void SwitchOnArriving();
    void PressInAnyOrder(const List<int>& buttons);
    void Press(int button);
    void PayPostponed();
    bool CanSwitch(int button) const;
    void SetState(int mechanism, bool on);
    void DriveTargets(int button);

    // grid_portals.cpp
    bool IsLivePortal(int spot) const;
    void EnterPortals(uint32_t onBefore);
    void RunPassages();
    void Emerge(const Passage& passage, const List<Passage>& round);
    void PlanWalkerExit(const Passage& passage);
    void PlanBoxExit(const Passage& passage);
    void Bounce(const Passage& passage, int exit);

    // grid_platforms.cpp
    void PassTime(int ticks);
    void Shove(const Platform& pusher, int walker);
    void NoteCloseCalls(int ticks);
    bool BoardRaft(int walker);

    Spot* WalkerAt(int spot) { return Find(_state.walkers, spot); }
    Spot* BoxAt(int spot) { return Find(_state.boxes, spot); }
    int IndexOf(const Spot* walker) const { return static_cast<int>(walker - _state.walkers.data()); }
    const Mechanism& MechanismAt(int index) const { return _board.mechanisms()[index]; }
    void DoubtIf(bool doubtful) { _uncertain |= doubtful; }

    template <size_t Size>
    static Spot* Find(std::array<Spot, Size>& spots, int spot) {
        const auto found = std::ranges::find(spots, spot);
        return spot == 0 || found == spots.end() ? nullptr : &*found;
    }

    const GridBoard& _board;
    GridState _state;
    List<Glide> _glides;
    List<Passage> _passages;
    Spot _justFallen = 0;
    int _ticks = 0;
    bool _pushedBox = false;
    bool _lost = false;
    bool _uncertain = false;
    bool _closeCall = false;
};

}  // namespace marivole::levels
