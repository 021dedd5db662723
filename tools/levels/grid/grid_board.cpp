/*
 * Turns stage 0 of a level source into numbered squares, lists of mechanisms and platforms, at
 * most one patrol, and the starting layout of what can change. The constructor's passes build on
 * each other: ground, pieces, links, lanes, then the patrol. What the grid model cannot hold is
 * refused through `Require`. Timed traps, platforms and the patrol each fold their cycle into
 * `_period`, so that one tick within it tells the phase of them all.
 */
#include "levels/grid/grid_board.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace marivole::levels {
namespace {

// `GridState` keeps one bit per mechanism in 32-bit fields, so a higher limit needs wider ones.
constexpr size_t kMaxMechanisms = 32;
// In ticks of a tenth of a second, which makes one minute.
constexpr int kMaxPeriod = 600;
constexpr float kFrameSeconds = 1.0f / 60;
constexpr int kFramesPerTick = 6;

void Require(bool covered, const LevelSource& level, const BlockSource& block, const char* what) {
    if (!covered) throw SourceError(level.file, block.line, std::string("the solver does not cover ") + what);
}

/// Counts as the game's timers do. Their rounding makes 1.5 s last a frame too long, so sources say 1.49.
int Ticks(float seconds, const LevelSource& level, const BlockSource& block) {
    int frames = 0;
    // 1.49 s takes 90 frames, or 15 ticks. The bound on the frames ends the loop for huge times at
    // 3601, which is no multiple of six and so is refused below, as are zero and negative times
    // with their 0 frames.
    for (float timer = 0; timer < seconds && frames <= kMaxPeriod * kFramesPerTick; timer += kFrameSeconds) ++frames;
    Require(frames > 0 && frames % kFramesPerTick == 0, level, block, "times that do not end just short of a tenth");
    return frames / kFramesPerTick;
}

bool IsPlatform(Piece piece) {
    return piece == Piece::Raft || piece == Piece::Pusher;
}

int CellsBetween(Cell a, Cell b) {
    return std::abs(a.x - b.x) + std::abs(a.z - b.z);
}

float SquaredDistance(Cell a, Cell b) {
    return float((a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z));
}

/// A wait at a waypoint, which the bot adds to its pause between steps, in whole ticks.
int WaitTicks(float seconds, const LevelSource& level, const BlockSource& block) {
    const float ticks = seconds / kTickSeconds;
    // The tolerance absorbs the rounding of the division, while 0.25 s, at 2.5 ticks, is refused.
    // Unlike in `Ticks`, zero is fine.
    Require(seconds >= 0 && std::abs(ticks - std::round(ticks)) < 0.01f, level, block, "waits other than tenths");
    return static_cast<int>(std::lround(ticks));
}

}  // namespace

float Platform::Offset(int tick) const {
    // The offset rises for one leg and falls for the next. With a range of 3 and 6 ticks a leg,
    // tick 4 gives 2 cells, tick 6 gives 3, and tick 8 gives 2 again.
    const int along = tick % (2 * legTicks);
    return static_cast<float>(range * std::min(along, 2 * legTicks - along)) / legTicks;
}

int Platform::Heading(int tick) const {
    // Judges by the tick before, since the heading is that of the movement that ended now. With 6
    // ticks a leg, tick 6 still gives 1, tick 7 gives -1, and so does tick 0, the end of the way
    // back. Adding a full cycle keeps the remainder from going negative at tick 0.
    return (tick + 2 * legTicks - 1) % (2 * legTicks) < legTicks ? 1 : -1;
}

Spot Platform::NearestSpot(int tick) const {
    // `lround` rounds halves up here, so an offset of 1.5 means the second cell from the start in
    // both directions.
    return static_cast<Spot>(start + step * std::lround(Offset(tick)));
}

// The ring adds 2 to each dimension: a level of 5 by 4 cells has 7 by 6 squares, and its cell (0,
// 0) is spot 8. Every neighbour of a cell on the board therefore has a square.
GridBoard::GridBoard(const LevelSource& level) : _stride(level.width + 2), _squares(_stride * (level.depth + 2)) {
    for (int z = 0; z < level.depth; ++z) {
        for (int x = 0; x < level.width; ++x) {
            const GroundCell ground = level.GroundAt({x, z});
            _squares[SpotOf({x, z})].ground = ground.present && ground.stage == 0;
        }
    }
    for (int i = 0; i < std::ssize(level.blocks); ++i) {
        if (level.blocks[i].stage == 0) Add(level, i);
    }
    // Links wait for all the pieces, since a target may come later in the source. Lanes are
    // checked against the fixed pieces, and the patrol against platforms, boxes and portals, so
    // they follow.
    for (Mechanism& mechanism : _mechanisms) Link(level, mechanism);
    for (const BlockSource& block : level.blocks) {
        if (block.stage == 0 && IsPlatform(block.piece)) MarkLane(level, block);
    }
    for (const BlockSource& block : level.blocks) {
        if (block.stage == 0 && block.piece == Piece::SpawnPatrol) AddPatrol(level, block);
    }
}

bool GridBoard::Holds(int spot, Piece piece) const {
    return _squares[spot].mechanism >= 0 && _mechanisms[_squares[spot].mechanism].piece == piece;
}

bool GridBoard::IsNarrowGap(int spot) const {
    // The bounds check allows questions about the outer ring, where a neighbour's index can fall
    // outside the array.
    const auto ground = [&](int at) { return at >= 0 && at < std::ssize(_squares) && _squares[at].ground; };
    return (ground(spot - 1) && ground(spot + 1)) || (ground(spot - _stride) && ground(spot + _stride));
}

void GridBoard::Add(const LevelSource& level, int index) {
    const BlockSource& block = level.blocks[index];
    // This method relies on the order of `Piece`: what comes before `SpawnPatrol` is a walker, and
    // from `Waypoints` on nothing is placed. A new value has to go on the right side of both.
    if (block.piece >= Piece::Waypoints) return;
    if (IsPlatform(block.piece)) return AddPlatform(level, block);

    const Spot spot = SpotOf(block.cell);
    Square& square = _squares[spot];
    Require(square.ground, level, block, "pieces over holes");
    if (block.piece == Piece::SpawnPatrol) return;
    if (block.piece < Piece::SpawnPatrol) {
        Require(_walkerCount < kMaxWalkers, level, block, "so many characters");
        _layout.walkers[_walkerCount++] = spot;
    } else if (block.piece == Piece::MovableBox) {
        Require(_boxCount < kMaxBoxes, level, block, "so many boxes");
        _layout.boxes[_boxCount++] = spot;
    } else {
        // Walkers and boxes have taken the branches above, so one of them may start on a button.
        Require(!square.solid && square.mechanism < 0, level, block, "two fixed pieces on one cell");
        square.solid = block.piece == Piece::Wall || block.piece == Piece::Obstacle;
        if (!square.solid) AddMechanism(level, index);
    }
}

void GridBoard::AddMechanism(const LevelSource& level, int index) {
    const BlockSource& block = level.blocks[index];
    Require(_mechanisms.size() < kMaxMechanisms, level, block, "so many pieces");
    // The delay must be above zero and shorter than one frame; exactly zero is refused too.
    Require(block.piece != Piece::StepTrap || (block.setsOn && block.delay > 0 && block.delay < kFrameSeconds), level,
            block, "step traps that do not rise at once");
    Mechanism mechanism{block.piece, index, SpotOf(block.cell), {}, 0, 0, block.on};
    if (block.piece == Piece::TimedTrap) {
        Require(block.loop, level, block, "timed traps that do not loop");
        mechanism.onTicks = Ticks(block.onDuration, level, block);
        mechanism.offTicks = Ticks(block.offDuration, level, block);
        // Cycles of 20 and 30 ticks repeat together after 60. The limit is checked after each
        // piece, which also keeps the next multiple small enough for an `int`.
        _period = std::lcm(_period, mechanism.onTicks + mechanism.offTicks);
        Require(_period <= kMaxPeriod, level, block, "rhythms that take over a minute to repeat");
    }
    // The size before `push_back` is the new mechanism's index, both for its square and for its
    // bit, so the push must stay last.
    _squares[mechanism.spot].mechanism = static_cast<int8_t>(_mechanisms.size());
    _layout.on |= uint32_t{block.on} << _mechanisms.size();
    _mechanisms.push_back(mechanism);
}

void GridBoard::AddPlatform(const LevelSource& level, const BlockSource& block) {
    Require(block.range >= 1 && block.range < _squares.size() && block.range == std::floor(block.range), level, block,
            "ranges other than whole cells");
    // `duration` is the time for one cell: 0.745 s over 2 cells make a leg of 1.49 s, or 15 ticks.
    const int legTicks = Ticks(block.duration * block.range, level, block);
    _platforms.push_back({block.navigable, SpotOf(block.cell), Step(block.facing), int(block.range), legTicks});
    _period = std::lcm(_period, 2 * legTicks);
    Require(_period <= kMaxPeriod, level, block, "rhythms that take over a minute to repeat");
}

void GridBoard::Link(const LevelSource& level, Mechanism& mechanism) const {
    const BlockSource& block = level.blocks[mechanism.block];
    for (const int target : block.targets) {
        // Targets are given as block indices and stored as mechanism indices. Walls, boxes and
        // pieces of other stages are not in the list, so a link to one is refused.
        const auto found = std::ranges::find(_mechanisms, target, &Mechanism::block);
        Require(found != _mechanisms.end() && found->piece != Piece::TimedTrap, level, block, "this link");
        mechanism.targets.push_back(static_cast<int>(found - _mechanisms.begin()));
    }
}

/// A platform also looks one cell past each end of its lane, and turns back early from whatever blocks that cell.
void GridBoard::MarkLane(const LevelSource& level, const BlockSource& block) {
    Cell cell = Neighbour(block.cell, Opposite(block.facing));
    // A range of 3 visits six cells, from -1 to 4, of which 0 to 3 are travelled.
    for (int along = -1; along <= block.range + 1; ++along, cell = Neighbour(cell, block.facing)) {
        const bool travelled = along >= 0 && along <= block.range;
        Require(!travelled || level.Contains(cell), level, block, "lanes that leave the board");
        const Spot spot = SpotOf(cell);
        Square& square = _squares[spot];
        // A raft needs holes all along its way and a pusher needs ground; the two cells beyond may
        // be either.
        Require(!travelled || square.ground != block.navigable, level, block, "rafts on land or pushers off it");
        // A finish is accepted in the cells past the ends, but not where the platform travels.
        const bool clear = !square.solid && (square.mechanism < 0 || (!travelled && Holds(spot, Piece::Finish)));
        Require(clear, level, block, "pieces in a platform's way");
        square.lane = true;
    }
}

}  // namespace marivole::levels

namespace marivole::levels {

/// The cat follows the path with an end nearest to it, within five cells, as the game's bot chooses it.
void GridBoard::AddPatrol(const LevelSource& level, const BlockSource& cat) {
    constexpr float kFarthestEnd = 5;
    Require(!_patrol && _platforms.empty() && _boxCount == 0, level, cat,
            "a patrol beside another patrol, a platform or a box");
    Require(std::ranges::none_of(_mechanisms, [](const Mechanism& m) { return m.piece == Piece::Portal; }), level, cat,
            "a patrol beside portals");
    const BlockSource* nearest = nullptr;
    float shortest = kFarthestEnd * kFarthestEnd;
    bool backwards = false;
    for (const BlockSource& path : level.blocks) {
        if (path.piece != Piece::Waypoints || path.waypoints.size() < 2) continue;
        for (const bool fromLast : {false, true}) {
            const Cell end = fromLast ? path.waypoints.back().cell : path.waypoints.front().cell;
            // The search starts from the limit itself, so an end exactly five cells away is not
            // taken. Between equally near ends the first found wins, and a path's front is tried
            // before its back.
            if (SquaredDistance(cat.cell, end) >= shortest) continue;
            shortest = SquaredDistance(cat.cell, end);
            nearest = &path;
            backwards = fromLast;
        }
    }
    Require(nearest != nullptr, level, cat, "a patrol without a path of two points or more within five cells");
    Require(_squares[SpotOf(cat.cell)].ground, level, cat, "pieces over holes");
    // Creates `_patrol`, which the lines below fill. `PatrolCycle` reads the waits, so it has to
    // come after the loop.
    PlacePatrol(cat, *nearest);
    // From the back of a path of 4 points, the cat starts with point 3 and heading -1.
    _layout.patrol.point = static_cast<int16_t>(backwards ? _patrol->points.size() - 1 : 0);
    _layout.patrol.heading = static_cast<int16_t>(backwards ? -1 : 1);
    for (const Waypoint& point : nearest->waypoints) {
        _patrol->waitTicks.push_back(WaitTicks(point.wait, level, *nearest));
        Require(level.Contains(point.cell), level, *nearest, "waypoints off the board");
    }
    _period = std::lcm(_period, PatrolCycle(level, *nearest));
    Require(_period <= kMaxPeriod, level, cat, "rhythms that take over a minute to repeat");
}

void GridBoard::PlacePatrol(const BlockSource& cat, const BlockSource& path) {
    _patrol.emplace();
    for (const Waypoint& point : path.waypoints) _patrol->points.push_back(SpotOf(point.cell));
    _layout.patrol.at = SpotOf(cat.cell);
    _layout.patrol.clock = kPatrolFirstTicks;
}

/// Ticks for a walk from the first point to the last and back, with no one in the way.
int GridBoard::PatrolCycle(const LevelSource& level, const BlockSource& path) const {
    int ticks = 0;
    const std::vector<Waypoint>& points = path.waypoints;
    for (size_t i = 1; i < points.size(); ++i) {
        ticks += 2 * kPatrolStepTicks * CellsBetween(points[i - 1].cell, points[i].cell);
        const bool end = i + 1 == points.size();
        // A round trip passes the inner points twice and each end once. Points 3 and 2 cells apart
        // with waits of 5, 1 and 10 ticks take 48 + 2 + 32 + 10, and the first wait makes it 97.
        ticks += _patrol->waitTicks[i] * (end ? 1 : 2);
    }
    // Checked before the first point's wait is added, so that wait alone does not make a path
    // valid.
    Require(ticks > 0, level, path, "a path that goes nowhere");
    return ticks + _patrol->waitTicks.front();
}

}  // namespace marivole::levels
