/*
 * Checks levels one by one and as a course, and gathers the faults as lines of text instead of
 * stopping at the first. CheckPuzzle judges a level alone: its pieces, its size and, through the
 * solver, its stored solution. CheckCourse runs that for each level and adds what takes the whole
 * row: which pieces are new, which layouts repeat and how hard a chapter gets. It needs the levels
 * in course order, as ReadAllLevels delivers them, since a level's position gives its chapter, and
 * the known pieces and layouts grow from level to level.
 */
#include "levels/level_check.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <span>

#include <fmt/format.h>

namespace marivole::levels {
namespace {

constexpr int kMaxWidth = 7;
constexpr int kMaxDepth = 10;
constexpr int kMaxRealTimeLevels = 20;
constexpr int kGuidedLevels = 2;
constexpr int kGentleLevels = 5;
constexpr int kLongestClimb = 8;  // Levels in a row without a breather.

struct ChapterPlan {
    size_t fewestMoves;
    size_t mostMoves;
    std::vector<Piece> brings;
};

// The position in this table is the chapter, so a level index has to stay below kChapterCount *
// kLevelsPerChapter.
const ChapterPlan kChapters[kChapterCount] = {
    {2, 18, {Piece::SpawnBoy, Piece::SpawnGirl, Piece::Finish, Piece::Wall, Piece::Obstacle}},
    {5, 26, {Piece::MovableBox}},
    {5, 30, {Piece::Door, Piece::Button, Piece::PushButton}},
    {5, 32, {Piece::Portal, Piece::Trap, Piece::TimedTrap, Piece::StepTrap}},
    {5, 36, {Piece::Raft, Piece::Pusher, Piece::SpawnCat, Piece::SpawnPatrol}},
};

class Faults {
public:
    template <class... Args>
    void Expect(bool holds, std::string_view where, fmt::format_string<Args...> fault, Args&&... args) {
        if (!holds) all.push_back(fmt::format("{}: {}", where, fmt::format(fault, std::forward<Args>(args)...)));
    }

    std::vector<std::string> all;
};

using Mark = std::pair<Cell, int>;
using Layout = std::set<Mark>;

/// The played stage's cells and pieces. The two children count as one kind, and so do walls and obstacles.
std::vector<Mark> MarksOf(const LevelSource& level) {
    constexpr int kGround = -1;
    std::vector<Mark> marks;
    for (int i = 0; i < level.width * level.depth; ++i) {
        const Cell cell{i % level.width, i / level.width};
        if (level.ground[i].present && level.ground[i].stage == 0) marks.emplace_back(cell, kGround);
    }
    for (const BlockSource& block : level.blocks) {
        if (block.stage != 0 || block.piece >= Piece::Waypoints) continue;
        const bool twin = block.piece == Piece::SpawnGirl || block.piece == Piece::Obstacle;
        // The subtraction merges the twins only while SpawnGirl directly follows SpawnBoy and
        // Obstacle directly follows Wall in the enum.
        marks.emplace_back(block.cell, static_cast<int>(block.piece) - twin);
    }
    return marks;
}

/// The marks, mirrored and turned as `orientation` says, from their lower left corner.
Layout LayoutOf(const LevelSource& level, int orientation = 0) {
    std::vector<Mark> marks = MarksOf(level);
    Cell corner{level.width + level.depth, level.width + level.depth};
    for (auto& [cell, kind] : marks) {
        // The bits mirror x, mirror z and then swap the axes, which gives the eight ways to lay a
        // board. Orientation 5 takes (2,1) to (-2,1) and then to (1,-2); the shift to the corner
        // below makes up for negative values.
        if (orientation & 1) cell.x = -cell.x;
        if (orientation & 2) cell.z = -cell.z;
        if (orientation & 4) std::swap(cell.x, cell.z);
        corner = {std::min(corner.x, cell.x), std::min(corner.z, cell.z)};
    }
    Layout layout;
    for (const auto& [cell, kind] : marks) layout.emplace(Cell{cell.x - corner.x, cell.z - corner.z}, kind);
    return layout;
}

// The least of the eight layouts stands for all of them, so two levels that differ by a turn or a
// mirror image get the same key in the map of layouts.
Layout LayoutHoweverTurned(const LevelSource& level) {
    constexpr int kOrientations = 8;
    Layout least = LayoutOf(level);
    for (int orientation = 1; orientation < kOrientations; ++orientation) {
        least = std::min(least, LayoutOf(level, orientation));
    }
    return least;
}

int Count(const LevelSource& level, Piece piece) {
    return std::ranges::count_if(level.blocks,
                                 [&](const BlockSource& block) { return block.piece == piece && block.stage == 0; });
}

/// Each move of a guided level needs an area that shows its swipe, with somebody standing in it.
void CheckHands(const LevelSource& level, Faults& faults) {
    // Indexed by the direction's value, so the words must stand in the order of the enum.
    constexpr std::string_view kWords[] = {"", "up", "down", "left", "right"};
    const GridBoard board(level);
    GridState state = StartGame(board).state;
    for (const Direction move : level.solution) {
        const std::string hand = fmt::format("hand_tutorial_swipe_{}", kWords[static_cast<int>(move)]);
        const bool shown = std::ranges::any_of(level.blocks, [&](const BlockSource& area) {
            return area.text.ends_with(hand) && std::ranges::any_of(state.walkers, [&](Spot walker) {
                       const Cell cell = board.CellOf(walker);
                       // The far edges are excluded: an area at x 2 with width 3 covers 2 to 4.
                       return cell.x >= area.cell.x && cell.x < area.cell.x + area.areaWidth && cell.z >= area.cell.z &&
                              cell.z < area.cell.z + area.areaDepth;
                   });
        });
        faults.Expect(shown, level.file, "no area spawns {} when it is needed", hand);
        state = Swipe(board, state, move).state;
    }
}

void CheckPlaceInCourse(const LevelSource& level, int index, std::set<Piece>& known, Faults& faults) {
    const ChapterPlan& chapter = kChapters[index / kLevelsPerChapter];
    const size_t moves = level.solution.size();
    faults.Expect(moves >= chapter.fewestMoves && moves <= chapter.mostMoves, level.file,
                  "{} moves, where the chapter has {} to {}", moves, chapter.fewestMoves, chapter.mostMoves);
    for (const BlockSource& block : level.blocks) {
        // The insert comes last in the condition so that pieces skipped for their stage or kind do
        // not become known. A piece is judged only in the first level that shows it.
        if (block.stage != 0 || block.piece >= Piece::Waypoints || !known.insert(block.piece).second) continue;
        const std::string_view name = TemplateName(block.piece);
        faults.Expect(std::ranges::count(chapter.brings, block.piece) > 0, level.file, "{} comes too early", name);
        // It may be on a stage of its own, which a script shows when it has finished speaking.
        const bool isTaught = std::ranges::count(level.blocks, Piece::Tutorial, &BlockSource::piece) > 0;
        faults.Expect(isTaught, level.file, "no tutorial area introduces {}", name);
    }
    if (index < kGuidedLevels) CheckHands(level, faults);
    // Positions count from 0, so the first five levels of a chapter are exempt.
    if (index % kLevelsPerChapter >= kGentleLevels) {
        faults.Expect(!YieldsToStraightWalk(GridBoard(level)), level.file, "walking straight to the finish solves it");
    }
}

/// Each third of a chapter is harder than the one before, and no climb goes on for long.
void CheckRise(std::span<const LevelSource> chapter, int number, Faults& faults) {
    const std::string where = fmt::format("chapter {}", number);
    std::array<double, 3> moves{}, states{}, count{};
    int climb = 0;
    for (size_t i = 0; i < chapter.size(); ++i) {
        // Of 20 levels this puts 0 to 6 in the first third, 7 to 13 in the second and 14 to 19 in
        // the last. The sizes can differ, so averages are compared and not sums.
        const size_t third = i * 3 / chapter.size();
        moves[third] += chapter[i].solution.size();
        // Logarithms keep one huge search from outweighing the rest of its third.
        states[third] += std::log(Solve(GridBoard(chapter[i])).statesSearched);
        ++count[third];
        // Only a level with fewer moves than its predecessor resets the climb; equal length still
        // counts as climbing. The first level makes it 1, so a fault comes at the ninth in a row,
        // and a longer climb is reported just once.
        climb = i > 0 && chapter[i].solution.size() < chapter[i - 1].solution.size() ? 0 : climb + 1;
        faults.Expect(climb != kLongestClimb + 1, chapter[i].file, "a breather is overdue");
    }
    const auto rises = [&](const std::array<double, 3>& sums) {
        return sums[0] / count[0] < sums[1] / count[1] && sums[1] / count[1] < sums[2] / count[2];
    };
    faults.Expect(rises(moves), where, "the solutions do not grow longer");
    faults.Expect(rises(states), where, "the searches do not grow wider");
}

void CheckSolution(const LevelSource& level, Faults& faults) {
    const GridBoard board(level);
    const Search search = Solve(board);
    faults.Expect(Wins(board, {level.solution, level.timing}), level.file, "the stored solution does not win");
    // Only the length is compared, so a different solution that is just as short is accepted. The
    // surrounding test is needed because Expect's arguments are evaluated even when the check
    // holds.
    if (search.solution) {
        faults.Expect(search.solution->moves.size() == level.solution.size(), level.file, "{} is a shortest solution",
                      MoveLetters(search.solution->moves));
    }
    if (search.doubt) {
        faults.Expect(false, level.file, "what follows {} is uncertain", MoveLetters(search.doubt->moves));
    }
}

}  // namespace

std::string LevelName(int index) {
    // With 20 levels to a chapter, index 23 would become c02l04.
    return fmt::format("c{:02}l{:02}", index / kLevelsPerChapter + 1, index % kLevelsPerChapter + 1);
}

std::vector<LevelSource> ReadAllLevels(const std::filesystem::path& folder) {
    std::vector<LevelSource> levels;
    for (int i = 0; i < kChapterCount * kLevelsPerChapter; ++i) {
        levels.push_back(ReadLevelSource(folder / (LevelName(i) + ".level")));
    }
    return levels;
}

std::vector<std::string> CheckPuzzle(const LevelSource& level) {
    Faults faults;
    faults.Expect(!level.idea.empty(), level.file, "the idea is not named");
    faults.Expect(Count(level, Piece::SpawnBoy) == 1 && Count(level, Piece::SpawnGirl) == 1, level.file,
                  "a level needs the boy and the girl");
    // LayoutOf has already moved the marks to the corner, so empty margins do not count, and x may
    // run from 0 to 6.
    const auto fits = [](const auto& mark) { return mark.first.x < kMaxWidth && mark.first.z < kMaxDepth; };
    faults.Expect(std::ranges::all_of(LayoutOf(level), fits), level.file, "the board is larger than {} by {}",
                  kMaxWidth, kMaxDepth);
    CheckSolution(level, faults);
    for (const int index : FindIdlePieces(level)) {
        const BlockSource& idle = level.blocks[index];
        faults.Expect(false, level.file, "{} at {},{} does not matter", idle.name, idle.cell.x, idle.cell.z);
    }
    return faults.all;
}

std::vector<std::string> CheckCourse(const std::vector<LevelSource>& levels) {
    Faults faults;
    std::set<Piece> known;
    std::map<Layout, std::string> layouts;
    int realTime = 0;
    for (int i = 0; i < std::ssize(levels); ++i) {
        const LevelSource& level = levels[i];
        std::ranges::move(CheckPuzzle(level), std::back_inserter(faults.all));
        CheckPlaceInCourse(level, i, known, faults);
        // An emplace that finds the key keeps the old entry, so a third copy also names the first
        // level.
        const auto [first, fresh] = layouts.emplace(LayoutHoweverTurned(level), level.file);
        faults.Expect(fresh, level.file, "it repeats {}", first->second);
        // Once the total passes 20, a level with stored timing is reported, while one without
        // passes.
        realTime += GridBoard(level).realTime();
        faults.Expect(realTime <= kMaxRealTimeLevels || level.timing.empty(), level.file, "too many run in real time");
    }
    // A last chapter that is not full gets no check of its rise.
    for (int chapter = 0; (chapter + 1) * kLevelsPerChapter <= std::ssize(levels); ++chapter) {
        CheckRise(std::span(levels).subspan(chapter * kLevelsPerChapter, kLevelsPerChapter), chapter + 1, faults);
    }
    return faults.all;
}

bool YieldsToStraightWalk(const GridBoard& board) {
    std::vector<Spot> goals;
    for (const Mechanism& mechanism : board.mechanisms()) {
        if (mechanism.piece == Piece::Finish) goals.push_back(mechanism.spot);
    }
    if (std::ssize(goals) < board.walkerCount()) return false;

    const auto distance = [&](Spot from, Spot to) {
        const Cell a = board.CellOf(from), b = board.CellOf(to);
        return std::abs(a.x - b.x) + std::abs(a.z - b.z);
    };
    // A move is allowed only if no walker ends farther from his own goal: from distance 3 he may
    // go to 2 or stay at 3, but not end at 4.
    const auto nobodyStrays = [&](const GridState& from, const GridState& to) {
        for (int i = 0; i < board.walkerCount(); ++i) {
            if (distance(to.walkers[i], goals[i]) > distance(from.walkers[i], goals[i])) return false;
        }
        return true;
    };
    // The permutations cover every way to share out the goals only when they start from sorted
    // order.
    std::ranges::sort(goals);
    do {
        if (Solve(board, Pace::Perfect, nobodyStrays).solution) return true;
    } while (std::ranges::next_permutation(goals).found);
    return false;
}

}  // namespace marivole::levels
