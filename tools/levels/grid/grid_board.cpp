#include "levels/grid/grid_board.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace marivole::levels {
namespace {

constexpr size_t kMaxMechanisms = 32;
constexpr int kMaxPeriod = 600;
constexpr float kFrameSeconds = 1.0f / 60;
constexpr int kFramesPerTick = 6;

void Require(bool covered, const LevelSource& level, const BlockSource& block, const char* what) {
    if (!covered) throw SourceError(level.file, block.line, std::string("the solver does not cover ") + what);
}

/// Counts as the game's timers do. Their rounding makes 1.5 s last a frame too long, so sources say 1.49.
int Ticks(float seconds, const LevelSource& level, const BlockSource& block) {
    int frames = 0;
    for (float timer = 0; timer < seconds && frames <= kMaxPeriod * kFramesPerTick; timer += kFrameSeconds) ++frames;
    Require(frames > 0 && frames % kFramesPerTick == 0, level, block, "times that do not end just short of a tenth");
    return frames / kFramesPerTick;
}

bool IsPlatform(Piece piece) {
    return piece == Piece::Raft || piece == Piece::Pusher;
}

}  // namespace

float Platform::Offset(int tick) const {
    const int along = tick % (2 * legTicks);
    return static_cast<float>(range * std::min(along, 2 * legTicks - along)) / legTicks;
}

int Platform::Heading(int tick) const {
    return (tick + 2 * legTicks - 1) % (2 * legTicks) < legTicks ? 1 : -1;
}

Spot Platform::NearestSpot(int tick) const {
    return static_cast<Spot>(start + step * std::lround(Offset(tick)));
}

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
    for (Mechanism& mechanism : _mechanisms) Link(level, mechanism);
    for (const BlockSource& block : level.blocks) {
        if (block.stage == 0 && IsPlatform(block.piece)) MarkLane(level, block);
    }
}

bool GridBoard::Holds(int spot, Piece piece) const {
    return _squares[spot].mechanism >= 0 && _mechanisms[_squares[spot].mechanism].piece == piece;
}

bool GridBoard::IsNarrowGap(int spot) const {
    const auto ground = [&](int at) { return at >= 0 && at < std::ssize(_squares) && _squares[at].ground; };
    return (ground(spot - 1) && ground(spot + 1)) || (ground(spot - _stride) && ground(spot + _stride));
}

void GridBoard::Add(const LevelSource& level, int index) {
    const BlockSource& block = level.blocks[index];
    if (block.piece >= Piece::Waypoints) return;
    if (IsPlatform(block.piece)) return AddPlatform(level, block);

    const Spot spot = SpotOf(block.cell);
    Square& square = _squares[spot];
    Require(square.ground, level, block, "pieces over holes");
    Require(block.piece != Piece::SpawnPatrol, level, block, "patrols");
    if (block.piece < Piece::SpawnPatrol) {
        Require(_walkerCount < kMaxWalkers, level, block, "so many characters");
        _layout.walkers[_walkerCount++] = spot;
    } else if (block.piece == Piece::MovableBox) {
        Require(_boxCount < kMaxBoxes, level, block, "so many boxes");
        _layout.boxes[_boxCount++] = spot;
    } else {
        Require(!square.solid && square.mechanism < 0, level, block, "two fixed pieces on one cell");
        square.solid = block.piece == Piece::Wall || block.piece == Piece::Obstacle;
        if (!square.solid) AddMechanism(level, index);
    }
}

void GridBoard::AddMechanism(const LevelSource& level, int index) {
    const BlockSource& block = level.blocks[index];
    Require(_mechanisms.size() < kMaxMechanisms, level, block, "so many pieces");
    Require(block.piece != Piece::StepTrap || (block.setsOn && block.delay > 0 && block.delay < kFrameSeconds), level,
            block, "step traps that do not rise at once");
    Mechanism mechanism{block.piece, index, SpotOf(block.cell), {}, 0, 0, block.on};
    if (block.piece == Piece::TimedTrap) {
        Require(block.loop, level, block, "timed traps that do not loop");
        mechanism.onTicks = Ticks(block.onDuration, level, block);
        mechanism.offTicks = Ticks(block.offDuration, level, block);
        _period = std::lcm(_period, mechanism.onTicks + mechanism.offTicks);
        Require(_period <= kMaxPeriod, level, block, "rhythms that take over a minute to repeat");
    }
    _squares[mechanism.spot].mechanism = static_cast<int8_t>(_mechanisms.size());
    _layout.on |= uint32_t{block.on} << _mechanisms.size();
    _mechanisms.push_back(mechanism);
}

void GridBoard::AddPlatform(const LevelSource& level, const BlockSource& block) {
    Require(block.range >= 1 && block.range < _squares.size() && block.range == std::floor(block.range), level, block,
            "ranges other than whole cells");
    const int legTicks = Ticks(block.duration * block.range, level, block);
    _platforms.push_back({block.navigable, SpotOf(block.cell), Step(block.facing), int(block.range), legTicks});
    _period = std::lcm(_period, 2 * legTicks);
    Require(_period <= kMaxPeriod, level, block, "rhythms that take over a minute to repeat");
}

void GridBoard::Link(const LevelSource& level, Mechanism& mechanism) const {
    const BlockSource& block = level.blocks[mechanism.block];
    for (const int target : block.targets) {
        const auto found = std::ranges::find(_mechanisms, target, &Mechanism::block);
        Require(found != _mechanisms.end() && found->piece != Piece::TimedTrap, level, block, "this link");
        mechanism.targets.push_back(static_cast<int>(found - _mechanisms.begin()));
    }
}

/// A platform also looks one cell past each end of its lane, and turns back early from whatever blocks that cell.
void GridBoard::MarkLane(const LevelSource& level, const BlockSource& block) {
    Cell cell = Neighbour(block.cell, Opposite(block.facing));
    for (int along = -1; along <= block.range + 1; ++along, cell = Neighbour(cell, block.facing)) {
        const bool travelled = along >= 0 && along <= block.range;
        Require(!travelled || level.Contains(cell), level, block, "lanes that leave the board");
        const Spot spot = SpotOf(cell);
        Square& square = _squares[spot];
        Require(!travelled || square.ground != block.navigable, level, block, "rafts on land or pushers off it");
        const bool clear = !square.solid && (square.mechanism < 0 || (!travelled && Holds(spot, Piece::Finish)));
        Require(clear, level, block, "pieces in a platform's way");
        square.lane = true;
    }
}

}  // namespace marivole::levels
