#pragma once

#include <compare>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace marivole::levels {

/// The values are the direction indexes of a level file's solution.
enum class Direction { Up = 1, Down, Left, Right };

inline constexpr Direction kDirections[] = {Direction::Up, Direction::Down, Direction::Left, Direction::Right};

/// Identifiers are bytes, and 0 and 255 both mean "none".
inline constexpr size_t kMostBlocks = 254;

/// Column and row, counted from 0 at the lower left of the board. The centre is at world ((x, z) + 0.5) * 10.
struct Cell {
    int x = 0;
    int z = 0;

    auto operator<=>(const Cell&) const = default;
};

/// One enumerator per block template. The spawn cells come first, in the order in which their characters move.
enum class Piece {
    SpawnBoy,
    SpawnGirl,
    SpawnCat,
    SpawnPatrol,
    Finish,
    Wall,
    Obstacle,
    MovableBox,
    Door,
    Button,
    PushButton,
    Portal,
    Trap,
    TimedTrap,
    StepTrap,
    Raft,
    Pusher,
    Waypoints,
    Tutorial,
    Narration,
};

struct Waypoint {
    Cell cell;
    float wait = 0;
};

struct NarrationEvent {
    std::string script;
    int sender = 0;
    int type = 0;
    std::string args;
    int hitCount = -1;
};

/// One block with every value that a level file stores for it, defaults filled in.
/// Links are indexes into `LevelSource::blocks`; a block's identifier is its index plus one.
struct BlockSource {
    Piece piece = Piece::Wall;
    std::string name;  ///< As written in the picture ("D1"), or given with `name=`.
    int line = 0;
    Cell cell;
    Direction facing = Direction::Up;
    bool on = true;  ///< The state; also a timed trap's starting state.
    bool navigable = true;
    int stage = 0;

    std::vector<int> targets;  ///< What a button switches; a portal's other end; what a tutorial area highlights.

    float duration = 0.5f;  ///< A platform's seconds per cell; a door's moving time.
    float range = 0;        ///< A platform's path, in cells.

    float onDuration = 1;  ///< Timed trap.
    float offDuration = 1;
    bool loop = true;

    float delay = 0.01f;  ///< Step trap. Within one frame, it is up before the quickest next move.
    bool setsOn = true;

    std::vector<Waypoint> waypoints;

    int areaWidth = 1;  ///< Tutorial area.
    int areaDepth = 1;
    std::string text;
    std::string flag;
    std::optional<int> narration;

    std::vector<NarrationEvent> events;  ///< Narration block.
};

struct GroundCell {
    bool present = false;
    int stage = 0;
};

/// A level as its author wrote it; docs/levels.md describes the text.
struct LevelSource {
    std::string file;
    std::string idea;
    int width = 0;
    int depth = 0;
    std::vector<GroundCell> ground;  ///< Row by row from the bottom.
    std::vector<BlockSource> blocks;
    std::vector<Direction> solution;
    std::vector<float> timing;  ///< Empty, or for each move the second of play at which its window opens.

    bool Contains(Cell cell) const { return cell.x >= 0 && cell.x < width && cell.z >= 0 && cell.z < depth; }
    GroundCell GroundAt(Cell cell) const { return Contains(cell) ? ground[cell.x + cell.z * width] : GroundCell{}; }
};

/// A mistake in a source. `what()` reads "file:line: reason".
class SourceError : public std::runtime_error {
public:
    SourceError(std::string_view file, int line, std::string_view reason);
};

/// Throws `SourceError`; `file` only names the text in messages.
LevelSource ParseLevelSource(std::string_view text, std::string_view file = "level");
LevelSource ReadLevelSource(const std::filesystem::path& path);

/// The template's name under "Blocks/".
std::string_view TemplateName(Piece piece);

/// The turn about y that points a block's forward axis this way.
float YawDegrees(Direction direction);
Cell Neighbour(Cell cell, Direction direction);
Direction Opposite(Direction direction);

/// "UDLR" for up, down, left, right.
std::string MoveLetters(const std::vector<Direction>& moves);

}  // namespace marivole::levels
