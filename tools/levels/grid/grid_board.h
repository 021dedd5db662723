#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "levels/level_source.h"

namespace marivole::levels {

/// A cell as one number, on the board grown by a ring of holes. 0 is a corner of that ring and stands for "nowhere".
using Spot = int16_t;

inline constexpr int kMaxWalkers = 3;
inline constexpr int kMaxBoxes = 6;

/// Real time passes in ticks.
inline constexpr float kTickSeconds = 0.1f;

/// The cat's rhythm as its template sets it: it first looks where to go a second into the level, and takes a step
/// each 0.8 s, of which it glides for 0.26 s. When its way is barred it looks again a tick later.
inline constexpr int kPatrolFirstTicks = 10;
inline constexpr int kPatrolStepTicks = 8;
inline constexpr int kPatrolGlideTicks = 3;

/// Where the patrolling cat is on its path and in its rhythm.
struct PatrolState {
    Spot at = 0;    ///< The cell it stands on or glides to.
    Spot from = 0;  ///< While it glides, the cell it left.
    int16_t gliding = 0;
    int16_t clock = 0;  ///< Ticks until it next looks where to go.
    int16_t point = 0;  ///< The waypoint it walks to.
    int16_t heading = 1;

    bool operator==(const PatrolState&) const = default;
};

/// All that can change on a board. A walker is a character that follows the swipes.
struct GridState {
    uint32_t on = 0;         ///< One bit per mechanism.
    uint32_t postponed = 0;  ///< The push buttons that owe a toggle.
    std::array<Spot, kMaxWalkers> walkers{};
    std::array<Spot, kMaxBoxes> boxes{};        ///< In falling order, since one box is as good as another.
    std::array<Spot, 2> falling{};              ///< The narrow gap that a box fell into one move ago, and two.
    std::array<int16_t, kMaxWalkers> rafts{};   ///< The platform that each walker rides, counted from 1.
    std::array<int16_t, kMaxWalkers> shoves{};  ///< The step of a pusher's last shove, until the walker's next move.
    int16_t tick = 0;                           ///< Within the board's period.
    PatrolState patrol;

    bool operator==(const GridState&) const = default;
};

/// A block that stays on its cell and has a state.
struct Mechanism {
    Piece piece = Piece::Finish;
    int block = 0;  ///< Its index in the source.
    Spot spot = 0;
    std::vector<int> targets;  ///< Mechanisms.
    int onTicks = 0;           ///< Timed trap.
    int offTicks = 0;
    bool startsOn = true;
};

/// A raft or a pusher, shuttling along its lane.
struct Platform {
    bool carries = false;
    Spot start = 0;
    int step = 0;
    int range = 0;
    int legTicks = 0;

    /// Cells from the start.
    float Offset(int tick) const;
    /// 1 if it came to this tick going out, -1 if coming back.
    int Heading(int tick) const;
    Spot NearestSpot(int tick) const;
};

/// A cat that walks a path of waypoints back and forth on its own.
struct Patrol {
    std::vector<Spot> points;
    std::vector<int> waitTicks;  ///< After reaching each point.
};

/// The unchanging part of a level's stage 0, arranged for quick questions.
class GridBoard {
public:
    struct Square {
        bool ground = false;
        bool solid = false;
        bool lane = false;  ///< A box here would get in a platform's way.
        int8_t mechanism = -1;
    };

    /// Throws `SourceError` for what the grid model does not cover, such as two patrols or two fixed pieces on a cell.
    explicit GridBoard(const LevelSource& level);

    Spot SpotOf(Cell cell) const { return static_cast<Spot>(cell.x + 1 + (cell.z + 1) * _stride); }
    Cell CellOf(int spot) const { return {spot % _stride - 1, spot / _stride - 1}; }
    int Step(Direction direction) const { return SpotOf(Neighbour({}, direction)) - SpotOf({}); }

    const Square& operator[](int spot) const { return _squares[spot]; }
    bool Holds(int spot, Piece piece) const;
    bool IsNarrowGap(int spot) const;

    const std::vector<Mechanism>& mechanisms() const { return _mechanisms; }
    const std::vector<Platform>& platforms() const { return _platforms; }
    int walkerCount() const { return _walkerCount; }
    const std::optional<Patrol>& patrol() const { return _patrol; }
    /// Everybody in the game's list of characters, the cat on patrol included, dead or alive.
    int characterCount() const { return _walkerCount + (_patrol ? 1 : 0); }

    /// The ticks after which everything that runs in real time is back where it began.
    int period() const { return _period; }
    bool realTime() const { return _period > 1; }

    /// The pieces as the source places them, before any has acted on another.
    const GridState& layout() const { return _layout; }

private:
    void Add(const LevelSource& level, int index);
    void AddMechanism(const LevelSource& level, int index);
    void AddPlatform(const LevelSource& level, const BlockSource& block);
    void Link(const LevelSource& level, Mechanism& mechanism) const;
    void MarkLane(const LevelSource& level, const BlockSource& block);
    void AddPatrol(const LevelSource& level, const BlockSource& cat);
    void PlacePatrol(const BlockSource& cat, const BlockSource& path);
    int PatrolCycle(const LevelSource& level, const BlockSource& path) const;

    int _stride;
    int _walkerCount = 0;
    int _boxCount = 0;
    int _period = 1;
    std::vector<Square> _squares;
    std::vector<Mechanism> _mechanisms;
    std::vector<Platform> _platforms;
    std::optional<Patrol> _patrol;
    GridState _layout;
};

}  // namespace marivole::levels
