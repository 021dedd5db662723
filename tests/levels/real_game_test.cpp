/*
 * Plays levels in the real game, frame by frame, to prove that their solutions win and that the
 * grid model predicts what the game does. Shipped levels are compiled and played at several paces,
 * and those with a patrol are also replayed with extra moves at each frame. Random boards come
 * from a seeded generator and start in both the model and the game. After each move the two are
 * described as text and compared. A failure prints the board and the moves, which are enough to
 * repeat it.
 */
#include <fmt/ranges.h>

#include "board/blocks/movable_box.h"
#include "host/core/random.h"
#include "levels/level_check.h"
#include "levels/level_compiler.h"
#include "support/host_test.h"
#include "support/played_level.h"

namespace marivole::levels {
namespace {

constexpr int kFramesPerSecond = 60;
// Ten model ticks make a second; the patrol test relies on this to run the game for exactly as
// long as the model.
constexpr int kFramesPerTick = 6;

// The end of the game alone may be a loss, so no child may be dying. A patrol's death does not
// count against the win.
bool IsWon(const PlayedLevel& played) {
    return played.game().ended() && std::ranges::none_of(played.game().players, [](const Player* player) {
               return player->isControlledByPlayer() && player->isDieing();
           });
}

/// Makes each move the given share of the way through its window, taking the shares in turn.
void PlayByTiming(const PlayedLevel& played, const Solution& solution, const std::vector<float>& shares) {
    int frame = 0;
    for (size_t i = 0; i < solution.moves.size(); ++i) {
        // The shares are used in rotation and must not be empty: {0, 1} makes the first move as
        // its window opens, the second as it closes, and so on. The timing needs an entry for each
        // move.
        const float moment = solution.timing[i] + shares[i % shares.size()] * kMoveWindowSeconds;
        // The level has run for two frames already.
        for (; frame + 2 < moment * kFramesPerSecond; ++frame) HostTest::RunFrames();
        played.Queue(MoveLetters({solution.moves[i]}));
    }
    // Running out of time is not reported here; the caller finds the game not won.
    HostTest::RunUntil([&] { return played.game().ended(); }, 10);
}

void ExpectWin(const LevelSource& level, const std::function<void(const PlayedLevel&)>& play) {
    const PlayedLevel played(CompileLevel(level));
    play(played);
    EXPECT_TRUE(IsWon(played));
    // Counting the moves catches a swipe that the game ignored, even if the level was won without
    // it.
    EXPECT_EQ(played.game().moves, std::ssize(level.solution));
}

void ExpectWinAtEveryPace(const LevelSource& level) {
    if (level.timing.empty()) {
        // Without a timing the moves must win both in a rush and with a second of rest between
        // them.
        for (const float pause : {0, 1}) {
            SCOPED_TRACE(fmt::format("{} s between moves", pause));
            ExpectWin(level, [&](const PlayedLevel& played) { played.Play(MoveLetters(level.solution), pause); });
        }
        return;
    }
    // The four patterns make each move at the start of its window, each at the end, and the two
    // alternations, so that the gaps between moves become as long and as short as the windows
    // allow.
    for (const std::vector<float>& shares : {std::vector<float>{0}, {1}, {0, 1}, {1, 0}}) {
        SCOPED_TRACE(fmt::format("at {} of each window", shares));
        ExpectWin(level, [&](const PlayedLevel& played) {
            PlayByTiming(played, {level.solution, level.timing}, shares);
        });
    }
}

using ShippedLevels = HostTest;

TEST_F(ShippedLevels, AreWonByTheirSolutionsAtEveryPace) {
    for (LevelSource& level : ReadAllLevels(MARIVOLE_LEVEL_SOURCES)) {
        SCOPED_TRACE(level.file);
        // Tutorials and stories need a screen; the campaign's own test plays them.
        for (BlockSource& block : level.blocks) block.text.clear();
        ExpectWinAtEveryPace(level);
    }
}

bool HasPatrol(const LevelSource& level) {
    return std::ranges::any_of(level.blocks,
                               [](const BlockSource& block) { return block.piece == Piece::SpawnPatrol; });
}

/// Along the road of its stored solution, wherever the children stand, two quick moves in one direction at any frame
/// between two of its moves never catch the cat up: it is never found dead, whether it stands, steps or rests.
TEST_F(ShippedLevels, NeverLetAChildCatchUpTheCatOnPatrol) {
    // The second of two quick presses is taken the moment the first glide ends, as when it was queued with the first.
    constexpr std::string_view kQuickPairs[] = {"UU", "DD", "LL", "RR"};
    constexpr float kAfterwardsSeconds = 2;
    int levels = 0;
    for (LevelSource& level : ReadAllLevels(MARIVOLE_LEVEL_SOURCES)) {
        if (!HasPatrol(level)) continue;
        ++levels;
        for (BlockSource& block : level.blocks) block.text.clear();
        // Compiled once, because the level is started afresh for each frame and each pair tried
        // below.
        const Bytes file = CompileLevel(level);
        for (size_t made = 0; made < level.solution.size(); ++made) {
            // The level has run for two frames already.
            const int from = made == 0 ? 0 : static_cast<int>(level.timing[made - 1] * kFramesPerSecond) - 2;
            const int to = static_cast<int>(level.timing[made] * kFramesPerSecond) - 2;
            for (int frame = from; frame < to; ++frame) {
                for (const std::string_view pair : kQuickPairs) {
                    const PlayedLevel played(file);
                    int now = 0;
                    for (size_t i = 0; i < made; ++i) {
                        const int moment = static_cast<int>(level.timing[i] * kFramesPerSecond) - 2;
                        RunFrames(moment - now);
                        now = moment;
                        played.Queue(MoveLetters({level.solution[i]}));
                    }
                    // The first frame tried equals the moment of the last move made, so this is
                    // never negative. That holds only while both moments are worked out by the
                    // same formula.
                    RunFrames(frame - now);
                    played.Queue(pair);
                    RunUntil([&] { return played.game().ended(); }, kAfterwardsSeconds);
                    const auto isDead = [](const Player* player) { return player->isBot() && player->isDead(); };
                    EXPECT_TRUE(std::ranges::none_of(played.game().players, isDead))
                        << level.file << ": " << MoveLetters({level.solution.begin(), level.solution.begin() + made})
                        << " then " << pair << " at frame " << frame;
                    // One failure is enough; the remaining frames would mostly repeat it at the
                    // cost of a full replay each.
                    if (HasFailure()) return;
                }
            }
        }
    }
    // Guards against passing because no level was tested. The number has to change when a level
    // gains or loses a patrol.
    EXPECT_EQ(levels, 3);
}

/// Draws boards that are crowded enough for their pieces to meet within a few moves.
class RandomBoard {
public:
    // The seed fixes the whole run, since the tests go on drawing their moves from the same
    // generator. Adding or reordering a draw therefore changes the board and moves of a given
    // seed.
    explicit RandomBoard(int seed) : _random(seed) {}

    std::string TurnBased() {
        Place({"B", "G", "*", "*1", "O", "~"});
        if (OneIn(3)) Place({"C", "*"});
        // The upper bound is excluded, so there are 0 to 4 boxes. With everything else drawn, the
        // board holds at most 21 pieces in its 25 cells, which matters because Place needs a free
        // one.
        for (int boxes = _random.Int(0, 5); boxes > 0; --boxes) Place({"X"});
        if (OneIn(2)) Place({"@", "@"});
        if (OneIn(5)) Place({"@1", "@1"});
        if (OneIn(3)) Place({"!"});
        std::string links;
        if (!OneIn(4)) {
            Place({"D", "^"});
            // Buttons come last, because their targets name the flower, the door and the portals
            // placed before them.
            for (const char* button : {"H", OneIn(2) ? "T" : "H1"}) links += AddButton(button);
        }
        return Picture(!OneIn(4)) + links;
    }

    std::string RealTime() {
        const bool raft = OneIn(2);
        // Fills the middle row first. Even a plain "." makes a cell count as taken, so Place keeps
        // the other pieces out of the way of the raft or M.
        for (int x = 0; x < kSide; ++x) _cells[2 * kSide + x] = raft ? "~" : ".";
        _cells[2 * kSide + 1] = raft ? "~R" : "M";
        Place({"B", "G", "*", "*", "O", "O", "%"});
        return Picture(false) + (raft ? "R" : "M") + ": facing=right range=2 duration=0.997\n%: on=0.99 off=0.99\n";
    }

    /// A cat walking a path of two or three points, one of which holds its flower.
    std::string Patrolled() {
        Place({"B", "G", "*", "*", "O", "O", "P"});
        // Has to be looked up before the flower is added, which may turn "P" into "P*". Index 7,
        // for example, is column 2 of the second row from the top, so the cell is 2,3.
        const int at = static_cast<int>(std::ranges::find(_cells, "P") - _cells.begin());
        const Cell start{at % kSide, kSide - 1 - at / kSide};
        // The offset of 2 to 4 wraps round the five columns and so never leads back to the start:
        // from column 2 it gives 4, 0 or 1. The third point shifts the row by 1 to 4 in the same
        // way, so neighbouring points always differ.
        std::vector<Cell> points{start, {(start.x + 2 + Below(kSide - 2)) % kSide, start.z}};
        if (OneIn(2)) points.push_back({points[1].x, (start.z + 1 + Below(kSide - 1)) % kSide});
        std::string& home = _cells[CellIndexOf(points[Below(static_cast<int>(points.size()))])];
        // Adds the flower to whatever stands there, so "B" becomes "B*". An "O" is replaced
        // instead, and a cell that already has a flower keeps just the one.
        if (!home.ends_with("*")) home = home == "O" ? "*" : home + "*";
        std::string path;
        for (const Cell& point : points) path += fmt::format("{}{},{}", path.empty() ? "" : " ", point.x, point.z);
        return Picture(false) + fmt::format("waypoints: points=\"{}\"\n", path);
    }

    int Below(int end) { return _random.Int(0, end); }
    bool OneIn(int chances) { return Below(chances) == 0; }

private:
    static constexpr int kSide = 5;

    // The inverse of the conversion in Patrolled: rows are stored from the top but z counts from
    // the bottom, so cell 2,3 has the index (4 - 3) * 5 + 2 = 7.
    static int CellIndexOf(Cell cell) { return (kSide - 1 - cell.z) * kSide + cell.x; }

    void Place(std::initializer_list<const char*> pieces) {
        for (const char* piece : pieces) {
            // Starts at a random cell and walks on to the next empty one, wrapping from the last
            // to the first. On a full board it would never end.
            int cell = Below(kSide * kSide);
            while (!_cells[cell].empty()) cell = (cell + 1) % (kSide * kSide);
            _cells[cell] = piece;
        }
    }

    std::string AddButton(const char* name) {
        constexpr const char* kTargets[] = {"D", "^", "D,^", "*1", "D,*1", "@"};
        const bool hasPortals = std::ranges::count(_cells, "@") > 0;
        Place({name});
        // The portal target stands last in the list and can only be drawn when the board has
        // portals: Below(5) stops at index 4, Below(6) reaches it.
        return fmt::format("{}: targets={} state={}\n", name, kTargets[Below(5 + hasPortals)], OneIn(2) ? "on" : "off");
    }

    // Walls add a column on each side and so shift each x by one. Boards whose settings contain
    // coordinates, as the waypoints do, must therefore be drawn without them.
    std::string Picture(bool walled) const {
        const std::string side = walled ? "# " : "";
        std::string picture;
        for (int cell = 0; cell < kSide * kSide; ++cell) {
            if (cell % kSide == 0) picture += side;
            picture += (_cells[cell].empty() ? "." : _cells[cell]) + " ";
            if (cell % kSide == kSide - 1) picture += side + "\n";
        }
        return picture;
    }

    RandomGenerator _random;
    std::array<std::string, kSide * kSide> _cells;
};

struct Snapshot {
    std::vector<CellAt> walkers;
    std::vector<CellAt> boxes;
    std::vector<bool> on;

    std::string Text() {
        // The model and the game may list the same boxes in a different order. Walkers and
        // switches are not sorted, so both sides have to add those in the same order.
        std::ranges::sort(boxes);
        return fmt::format("walkers {} boxes {} on {}", walkers, boxes, on);
    }
};

std::string Describe(const GridBoard& board, const GridResult& result) {
    if (result.outcome == Outcome::Won) return "won";
    if (result.outcome == Outcome::Lost) return "lost";
    Snapshot snapshot;
    const auto add = [&](std::vector<CellAt>& cells, Spot spot) {
        // An empty spot stands for a piece that is no longer there, or for a board without a
        // patrol, and is left out.
        if (spot) cells.emplace_back(board.CellOf(spot).x, board.CellOf(spot).z);
    };
    for (const Spot walker : result.state.walkers) add(snapshot.walkers, walker);
    // The patrol follows the children, as the bot has to in the game's list of players for the
    // texts to match.
    add(snapshot.walkers, result.state.patrol.at);
    for (const Spot box : result.state.boxes) add(snapshot.boxes, box);
    for (int i = 0; i < std::ssize(board.mechanisms()); ++i) snapshot.on.push_back(IsOn(board, result.state, i));
    return snapshot.Text();
}

std::string Describe(const GridBoard& board, const PlayedLevel& played) {
    if (played.game().ended()) return IsWon(played) ? "won" : "lost";
    Snapshot snapshot;
    for (const Player* player : played.game().players) {
        // A bot is where it was last sent, though it may still be on its way.
        const Vec3 cell = player->isBot() ? player->nextPosition : player->position();
        if (!player->isDead()) snapshot.walkers.emplace_back(CellIndex(cell.x), CellIndex(cell.z));
    }
    for (const MovableBox* box : played.all<MovableBox>()) {
        // A box without ground beneath it has dropped out of play and is left out, as it is in the
        // model.
        if (played.game().blocks.GroundAt(box->position())) snapshot.boxes.push_back(CellOf(*box));
    }
    for (const Mechanism& mechanism : board.mechanisms()) {
        // The model's index of a mechanism's block is used directly in the game's list, so both
        // must number the blocks alike.
        snapshot.on.push_back(played.game().blocks.items[mechanism.block]->state == Block::BlockState::State_On);
    }
    return snapshot.Text();
}

/// A random board, started both in the model and in the real game.
struct BothGames {
    // The member pointer selects which kind of board is drawn.
    BothGames(int seed, std::string (RandomBoard::*draw)())
        : random(seed),
          source((random.*draw)()),
          board(ParseLevelSource(source)),
          played(source),
          model(StartGame(board)) {}

    // Members are initialised in this order, and each needs an earlier one: the source is drawn
    // from the generator, the board and the played level are built from the source, and the model
    // starts on the board. The tests also unpack them by position, so a reordering would have to
    // be repeated there.
    RandomBoard random;
    const std::string source;
    const GridBoard board;
    const PlayedLevel played;
    GridResult model;
};

class GridModel : public HostTest {
protected:
    /// Swipes at random, leaving out the uncertain moves and most of the fatal ones. Returns the moves compared.
    static int CompareOnRandomBoard(int seed) {
        BothGames both(seed, &RandomBoard::TurnBased);
        auto& [random, source, board, played, model] = both;
        std::string letters;
        int counted = 0;
        for (int tries = 0; tries < 40 && !played.game().ended(); ++tries) {
            const Direction direction = kDirections[random.Below(4)];
            const GridResult next = Swipe(board, model.state, direction);
            // A skipped move is dropped before either side has seen it, so the two stay in the
            // same state. One fatal move in ten goes through, to compare losses as well.
            if (next.outcome == Outcome::Uncertain || (next.outcome == Outcome::Lost && !random.OneIn(10))) continue;
            model = next;
            // Refused moves are played too, and the game must not count them.
            counted += next.outcome != Outcome::Refused;
            letters += MoveLetters({direction});
            // One move in eight is followed by a second of rest; the others come without a pause.
            played.Play(MoveLetters({direction}), random.OneIn(8) ? 1 : 0);
            EXPECT_EQ(Describe(board, played), Describe(board, model)) << source << letters;
            EXPECT_EQ(played.game().moves, counted) << source << letters;
            if (HasFailure()) break;
        }
        return static_cast<int>(letters.size());
    }
};

TEST_F(GridModel, AgreesWithTheGameOnRandomMoves) {
    int compared = 0;
    for (int seed = 0; seed < 300 && !HasFailure(); ++seed) compared += CompareOnRandomBoard(seed);
    // Ensures that the boards do not end too early to test much: 5000 over 300 boards is about 17
    // moves each, of at most 40.
    EXPECT_GT(compared, 5000);
}

/// Waits and swipes at random on boards with a cat on patrol, comparing after each, tick by tick.
TEST_F(GridModel, AgreesWithTheGameOnAPatrol) {
    int compared = 0;
    for (int seed = 0; seed < 300 && !HasFailure(); ++seed) {
        BothGames both(seed, &RandomBoard::Patrolled);
        auto& [random, source, board, played, model] = both;
        std::string trace;
        for (int tries = 0; tries < 60 && !played.game().ended() && model.outcome == Outcome::Playing; ++tries) {
            const bool swipe = random.OneIn(2);
            const Direction direction = kDirections[random.Below(4)];
            // Waits last 1 to 8 ticks. The result is tried on the model first and kept only if it
            // is certain, was not refused and was no close call.
            const GridResult next =
                swipe ? Swipe(board, model.state, direction) : Wait(board, model.state, 1 + random.Below(8));
            if (next.outcome == Outcome::Uncertain || next.outcome == Outcome::Refused || next.closeCall) continue;
            trace += swipe ? MoveLetters({direction}) : fmt::format("w{}", next.ticks);
            if (swipe) played.Queue(MoveLetters({direction}));
            // Runs the game for as long as the model says the step took, so a wait of 8 ticks is
            // 48 frames and both clocks stay together.
            RunFrames(next.ticks * kFramesPerTick);
            model = next;
            EXPECT_EQ(Describe(board, played), Describe(board, model)) << source << trace;
            ++compared;
            if (HasFailure()) break;
        }
    }
    EXPECT_GT(compared, 3000);
}

TEST_F(GridModel, TimesSolutionsThatWinTheGame) {
    // Few boards with a cat have a solution that a person can time, so more of them are drawn.
    const std::tuple<const char*, std::string (RandomBoard::*)(), int> kinds[] = {
        {"platforms and thorns", &RandomBoard::RealTime, 50}, {"a cat on patrol", &RandomBoard::Patrolled, 200}};
    for (const auto& [kind, draw, boards] : kinds) {
        SCOPED_TRACE(kind);
        int compared = 0;
        for (int seed = 0; seed < boards && !HasFailure(); ++seed) {
            RandomBoard random(seed);
            const std::string source = (random.*draw)();
            LevelSource level = ParseLevelSource(source);
            const std::optional<Solution> solution = Solve(GridBoard(level), Pace::Human).solution;
            // Many random boards cannot be won at a human pace. They are passed over, and the
            // count at the end makes sure that enough remain.
            if (!solution) continue;
            SCOPED_TRACE(fmt::format("{}{} at {}", source, MoveLetters(solution->moves), solution->timing));
            // The solution is written into the level because the compiler and the check on the
            // number of moves both read it from there.
            level.solution = solution->moves;
            level.timing = solution->timing;
            ExpectWinAtEveryPace(level);
            ++compared;
        }
        EXPECT_GT(compared, 10);
    }
}

}  // namespace
}  // namespace marivole::levels
