/*
 * Takes level files through loading, building and saving, and checks that a file which breaks the
 * rules is refused with one logged error and no object left behind. The bytes come from the level
 * compiler, from hand-made files of each format version, or from the shipped levels, some of them
 * damaged at known offsets. Loading gives a description or nothing, and only a description is
 * turned into a scene. Tests that go on to play a level build it a second time as a PlayedLevel,
 * which runs by itself beside the fixture's root.
 */
#include <algorithm>
#include <bit>
#include <filesystem>
#include <functional>
#include <limits>

#include <gmock/gmock.h>

#include "board/blocks/door.h"
#include "board/blocks/moving_platform.h"
#include "board/blocks/portal.h"
#include "board/blocks/trigger_block.h"
#include "board/level_file/table_load_save.h"
#include "board/level_root.h"
#include "board/reactions/state_changers.h"
#include "host/core/random.h"
#include "host/files/file_system.h"
#include "host/files/resources.h"
#include "host/scene/templates.h"
#include "levels/level_compiler.h"
#include "rules/bots/ai_waypoints.h"
#include "support/hand_made_level.h"
#include "support/host_test.h"
#include "support/played_level.h"
#include "support/temporary_folder.h"
#include "templates/all_templates.h"

namespace marivole {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// Besides the pieces it gives many of them settings that differ from each other, such as on=2 and
// off=3, so that a test reading them back notices when two are mixed up.
constexpr std::string_view kEveryPiece = R"(
board:
  B  G  C  P  *  #
  O  X  D  T  H  ~
  @  @  ^  %  !  .
  ~R .  M  .  .  .
stages:
  .  .  .  .  .  .
  .  .  .  .  .  .
  .  .  .  .  .  1
  .  .  .  .  .  .
T: targets=D,*
H: targets=^ state=off
%: on=2 off=3
!: delay=0.5 sets=off
R: facing=right range=1 duration=0.25
M: facing=left range=1
waypoints: points="3,3 3,0" waits="0 2"
solution: UDLR
)";

Bytes Compile(std::string_view source) {
    return levels::CompileLevel(levels::ParseLevelSource(source));
}

/// Damage that a level file can take and still be within the format, as a bad copy would do it.
struct Damage {
    const char* what;
    std::function<void(Bytes&)> apply;
    /// How the error of a refusal goes on after "Invalid map (".
    std::string_view says;
};

/// Where `text` is first stored, behind its length.
size_t FindStored(const Bytes& file, std::string_view text) {
    // Strings are stored as one length byte and their characters, so searching with the length in
    // front keeps a name from matching inside a longer one. When nothing matches, the test fails
    // and the result is the file's size, from where the checked at() in Misname throws.
    Bytes stored{static_cast<std::uint8_t>(text.size())};
    stored.insert(stored.end(), text.begin(), text.end());
    const auto found = std::ranges::search(file, stored);
    EXPECT_FALSE(found.empty()) << text;
    return static_cast<size_t>(found.begin() - file.begin());
}

void Misname(Bytes& file, std::string_view templateName) {
    // The length byte comes first, so this is the last letter. Flipping its case keeps the length,
    // and every offset behind it stays right.
    file.at(FindStored(file, templateName) + templateName.size()) ^= 0x20;
}

// Overwrites four bytes in place without a bounds check, so the caller has to know that a float is
// stored there.
void PutFloat(Bytes& file, size_t at, float value) {
    std::ranges::copy(std::bit_cast<std::array<std::uint8_t, 4>>(value), file.begin() + static_cast<long>(at));
}

/// The ground's columns, rows and centre follow the level's name and author in a file of version 5.
size_t GroundSizeAt(const Bytes& file) {
    // Where the length byte of the name is. Each string is skipped by its length plus one: with a
    // name of 4 and an author of 6 bytes, the author starts at 27 and the columns are at 34.
    constexpr size_t kNameAt = 22;
    const size_t authorAt = kNameAt + 1 + file.at(kNameAt);
    return authorAt + 1 + file.at(authorAt);
}

/// The boy's x.
void MoveTheBoy(Bytes& file, float x) {
    // The key as it is stored takes four bytes, and the float follows it. Other pieces have a key
    // like it, so the search starts at the boy's template name.
    const Bytes key{2, 'p', 'x', 3};
    const auto boy = file.begin() + static_cast<long>(FindStored(file, "SpawnBoy"));
    PutFloat(file, static_cast<size_t>(std::search(boy, file.end(), key.begin(), key.end()) - file.begin()) + 4, x);
}

const Damage kDamages[] = {
    {"the boy's template misnamed", [](Bytes& file) { Misname(file, "SpawnBoy"); }, "its Spawn \"SpawnBoY\""},
    {"the girl's template misnamed", [](Bytes& file) { Misname(file, "SpawnGirl"); }, "its Spawn \"SpawnGirL\""},
    {"a finish's template misnamed", [](Bytes& file) { Misname(file, "Finish"); }, "its Finish \"FinisH\""},
    {"the ground moved away from its pieces",
     [](Bytes& file) {
         // Columns and rows take a byte each, so the two floats of the centre start 2 and 6 bytes
         // in.
         PutFloat(file, GroundSizeAt(file) + 2, 1000);
         PutFloat(file, GroundSizeAt(file) + 6, -1000);
     },
     "lies off its ground"},
    {"the ground cut to one cell",
     [](Bytes& file) {
         file.at(GroundSizeAt(file)) = 1;
         file.at(GroundSizeAt(file) + 1) = 1;
     },
     "lies off its ground"},
    {"the boy far off", [](Bytes& file) { MoveTheBoy(file, 970); }, "its SpawnBoy at 970,"},
};

Bytes ShippedLevel(std::string_view name) {
    return Resources::LoadBytes(fmt::format("Levels/{}", name)).value();
}

std::vector<std::string> ShippedLevelNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Resources::Root() / "Levels")) {
        if (entry.path().extension() == ".bytes") names.push_back(entry.path().stem().string());
    }
    // A folder is listed in no particular order, and sorting keeps the runs alike.
    std::ranges::sort(names);
    return names;
}

class LevelFileTest : public HostTest {
protected:
    LevelFileTest() { RegisterAllTemplates(); }

    // Loads into a board structured anew and builds the scene only if the file was accepted. The
    // errors are left in the log for the caller to take.
    std::optional<TableDescription> Build(const Bytes& file) {
        root.CreateStructure();
        auto description = TableLoadSave::LoadFromMemory(file, root);
        if (description) TableLoadSave::ConvertMapDescriptionToScene(*description, root);
        return description;
    }

    // Exactly one error may have been logged, and it has to begin with the message. Comparing the
    // object count shows that a refused file leaves nothing half built. Errors left from an
    // earlier step would fail the match, so they have to be taken before.
    void ExpectRejected(const Bytes& file, const std::string& message) {
        const size_t objectsBefore = Object::count();
        EXPECT_FALSE(TableLoadSave::LoadFromMemory(file, root));
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith(message)));
        EXPECT_EQ(Object::count(), objectsBefore);
    }

    LevelRoot& root = LevelRoot::CreateRoot("Root");
};

TEST_F(LevelFileTest, EveryVersionLoads) {
    for (int version = 1; version <= 5; ++version) {
        SCOPED_TRACE(version);
        const auto level = Build(HandMadeFile{.version = version}.bytes());
        ASSERT_TRUE(level);
        EXPECT_EQ(level->index, 9);
        EXPECT_EQ(level->author, "Author");
        // The identifier is read from versions 1 and 2 only; later ones leave 32 zero bytes.
        EXPECT_EQ(level->uniqueIdentifier, std::string(32, version <= 2 ? 'u' : '\0'));
        // 0 is a step of no move.
        EXPECT_EQ(level->solutionSteps, version >= 4 ? Bytes({4, 0, 1}) : Bytes());

        // The hand-made ground is 3 by 2 cells with one hole, at the third column of the second
        // row.
        EXPECT_EQ(root.blocks.ground.size(), 5u);
        EXPECT_EQ(root.blocks.GroundAt({25, 0, 15}), nullptr);
        EXPECT_TRUE(Near(root.blocks.GetGroundMin(), {5, -5, 5}));
        EXPECT_EQ(root.blocks.GroundAt({15, 0, 15})->stage, version == 5 ? 7 : 0);

        ASSERT_EQ(root.blocks.items.size(), 1u);
        const Entity& trap = root.blocks.items[0]->entity();
        EXPECT_EQ(trap.name, "Trap");
        EXPECT_EQ(trap.parent(), root.table());
        EXPECT_EQ(trap.position().x, 15);
        // Version 2 is the one whose piece comes out inactive.
        EXPECT_EQ(trap.active(), version != 2);
    }
}

TEST_F(LevelFileTest, ACompiledLevelCarriesItsSettingsIntoTheTemplates) {
    ASSERT_TRUE(Build(Compile(kEveryPiece)));
    const Entity& table = *root.table();
    const auto* button = table.Find("T")->Get<TriggerBlock>();
    ASSERT_EQ(button->targets.size(), 2u);
    EXPECT_EQ(button->targets[0], table.Find("D")->Get<Block>());
    EXPECT_EQ(table.Find("H")->Get<Block>()->state, Block::State_Off);
    // The two portals have to lead to each other, so going through twice ends at the first.
    EXPECT_EQ(table.FindBelow<Portal>()->target->target, table.FindBelow<Portal>());
    EXPECT_EQ(table.FindBelow<AutomaticStateChanger>()->offDuration, 3);
    EXPECT_EQ(table.FindBelow<StateChangerOnEnter>()->stateToSet, Block::State_Off);
    EXPECT_EQ(table.Find("M")->Get<MovingPlatform2>()->heading(), kLeft);
    EXPECT_THAT(table.FindBelow<AIWaypoints>()->delays, ElementsAre(0, 2));
}

TEST_F(LevelFileTest, ALoadedBoardIsWrittenBackByteForByte) {
    const Bytes file = Compile(kEveryPiece);
    const auto loaded = Build(file);
    ASSERT_TRUE(loaded);
    TableDescription described = TableLoadSave::ConvertSceneToMapDescription(root.entity());
    // Name, author and solution are not kept in the scene, so they are carried over from the
    // loaded description before the bytes are compared.
    described.name = loaded->name;
    described.author = loaded->author;
    described.solutionSteps = loaded->solutionSteps;
    EXPECT_EQ(TableLoadSave::SaveToMemory(described), file);
}

TEST_F(LevelFileTest, SavingShrinksNamesAndRemovesTheStaleReplay) {
    const TemporaryFolder folder;
    folder.Write("one.replay.bytes", "old");
    const auto level = Build(Compile("board:\n  #\n#: name=Ölberg"));
    ASSERT_TRUE(TableLoadSave::SaveAbsolutePath(folder.path() / "one.bytes", *level, true));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "one.replay.bytes"));
    const auto shrunk = Build(*FileSystem::Disk().Read(folder.path() / "one.bytes"));
    EXPECT_EQ(shrunk->author, "");
    // The name is cut to one character, not to one byte: the Ö that remains takes two bytes in
    // UTF-8.
    EXPECT_EQ(shrunk->blocks[0]->entity().name, "Ö");

    // The parent of this path is a file, so the write has to fail, and with a single error.
    EXPECT_FALSE(TableLoadSave::SaveAbsolutePath(folder.path() / "one.bytes" / "two.bytes", *shrunk, false));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(LevelFileTest, ABadFileIsRejectedWithOneErrorAndLeavesNothing) {
    ExpectRejected(ToBytes("MARIGOLD and more"), "Invalid map signature");
    ExpectRejected(HandMadeFile{.version = 0}.bytes(), "Invalid map (invalid version)");
    ExpectRejected(HandMadeFile{.version = 6}.bytes(), "Invalid map (invalid version)");
    for (const float x : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        // A missing template logs an error of its own when pieces are made. Only the one about the
        // map is allowed here, so the bad position in the second record has to be found before the
        // first record is built.
        const HandMadeFile file{.records = {{BlockType::Wall, "Missing", "Wall"}, {BlockType::Wall, "", "Wall", x}}};
        ExpectRejected(file.bytes(), "Invalid map");
    }
    // A board that far away cannot be drawn, nor its cells told apart.
    ExpectRejected(HandMadeFile{.groundCenterX = 1e32f}.bytes(),
                   "Invalid map (its ground lies 1e+32 by 10 away from the middle of the world)");
    // One column over the limit is enough to be refused, and either side counts by itself, as the
    // 3 by 200 ground shows.
    ExpectRejected(HandMadeFile{.groundSize = {26, 2}}.bytes(),
                   "Invalid map (its ground of 26 by 2 cells is larger than 25 by 25)");
    ExpectRejected(HandMadeFile{.groundSize = {3, 200}}.bytes(), "Invalid map (its ground of 3 by 200 cells");
    const Bytes whole = Compile(kEveryPiece);
    // Every shorter beginning of the file is tried, from no bytes at all to all but the last. The
    // expected text is short because a cut within the signature gives another message than a later
    // cut.
    for (auto end = whole.begin(); end != whole.end(); ++end) ExpectRejected({whole.begin(), end}, "Invalid map");

    EXPECT_FALSE(TableLoadSave::Load("Levels/none", root));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(LevelFileTest, AShippedLevelThatLosesItsCastOrItsGroundIsRefusedAndLeavesNothing) {
    // The templates are made when they are first looked for.
    (void)Templates::FindAllIn("Blocks");
    for (const std::string_view name : {"c05l07", "c03l20", "c01l03"}) {
        for (const Damage& damage : kDamages) {
            SCOPED_TRACE(fmt::format("{} with {}", name, damage.what));
            Bytes file = ShippedLevel(name);
            damage.apply(file);
            // Counted after the templates exist, so that making them is not taken for something
            // the refused file left.
            const size_t objectsBefore = Object::count();
            EXPECT_FALSE(TableLoadSave::LoadFromMemory(file, root));
            EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith("Invalid map ("), HasSubstr(damage.says))));
            EXPECT_EQ(Object::count(), objectsBefore);
            EXPECT_TRUE(root.table()->children().empty());
        }
    }
}

TEST_F(LevelFileTest, AStartThatDecidesTheLevelIsRefused) {
    struct Case {
        const char* board;
        const char* says;
    };
    // An empty message means that the level is accepted and must not win itself. A start is won
    // when every child stands on a finish: a lone boy on one is enough, a finish left over does
    // not prevent it, and a cat on a finish does not count. Cells are 10 wide with their centres
    // at 5, 15 and 25, which gives the positions in the messages.
    const Case cases[] = {
        {"B* G*", "it is won before a move, on the finishes where it begins"},
        {"B* P", "it is won before a move, on the finishes where it begins"},
        {"B* .  G*\n  .  .  *", "it is won before a move, on the finishes where it begins"},
        {"B  G  *\n  *  .  .", ""},
        {"B* G  *", ""},
        {"B  .  P*", ""},
        {"#  B", ""},
        // A child over a hole, or a flower there, has no ground; a raft carries whoever stands on it.
        {"~B G  *  *", "its SpawnBoy at 5,5 lies off its ground"},
        {"B  G  ~*  *", "its Finish at 25,5 lies off its ground"},
        {"B  G  *  *\n  .  ~C .  *", "its SpawnCat at 15,5 lies off its ground"},
        {"~BR G  *  *", ""},
        // The game kills two characters on one cell in the first frame, a child with them.
        {"BC G  *  *", "a child starts on a cat's cell"},
        {"B  GP *  *", "a child starts on a cat's cell"},
        {"B  G  *  CP", "two cats start on one cell"},
        {"B  G  C  P  *  *", ""},
        // A raft or a shove that brings a child onto a finish before anybody swipes does not win the level.
        {"~BR *  G*\nR: facing=right range=1 duration=0.25", ""},
        {"~BR *  G*\nR: facing=right range=1 duration=2", ""},
        {"~BR *  ~GR *\nR: facing=right range=1 duration=0.5", ""},
        {"M  B  *  G*\nM: facing=right range=1 duration=0.25", ""},
    };
    // Longer than the slowest raft above, whose step takes 2 seconds, so that everything that
    // moves by itself has arrived.
    constexpr float kCarried = 6;
    for (const auto& [board, says] : cases) {
        SCOPED_TRACE(board);
        const Bytes file = Compile(fmt::format("board:\n  {}\nwaypoints: points=\"0,0 1,0\"", board));
        Build(file);
        const std::vector<std::string> errors = TakeErrors();
        if (*says) {
            // The whole message is compared, so a level refused for another reason fails as well.
            EXPECT_THAT(errors, ElementsAre(fmt::format("Invalid map ({})", says)));
            continue;
        }
        EXPECT_THAT(errors, IsEmpty());
        const PlayedLevel level(file);
        RunSeconds(kCarried);
        EXPECT_FALSE(level.game().won());
        (void)TakeErrors();
    }
    // The game finds the children and the flowers where they snap to, half a cell either way, so a boy who is placed
    // between two cells stands in one of them.
    struct Moved {
        const char* board;
        float boyX;
        const char* says;
    };
    // The border between two cells belongs to the lower one. At 15 and 19 the boy is in the girl's
    // cell, which spans 10 to 20. At exactly 10 he is in the first cell, on the finish of the
    // third and fourth boards, and at 10.5 he is in the second and off it.
    const Moved moved[] = {
        {"B  G  *  *", 15, "two children start on one cell"},
        {"B  G  *  *", 19, "two children start on one cell"},
        {"*  B  G*", 10, "it is won before a move, on the finishes where it begins"},
        {"*  B  G*", 9.5f, "it is won before a move, on the finishes where it begins"},
        {"B  G  *  *", 10, ""},
        {"*  B  G*", 10.5f, ""},
    };
    for (const auto& [board, boyX, says] : moved) {
        SCOPED_TRACE(fmt::format("{} with the boy at x {}", board, boyX));
        Bytes file = Compile(fmt::format("board:\n  {}", board));
        // The source can place a piece only by whole cells, so the boy is moved in the compiled
        // bytes.
        MoveTheBoy(file, boyX);
        const bool built = Build(file).has_value();
        const std::vector<std::string> errors = TakeErrors();
        if (*says) {
            EXPECT_FALSE(built);
            EXPECT_THAT(errors, ElementsAre(fmt::format("Invalid map ({})", says)));
        } else {
            EXPECT_THAT(errors, IsEmpty());
        }
    }
}

// Each shipped level, whole and with each damage, is either refused or takes a move before anybody has won it, though
// its bots walk their way meanwhile.
TEST_F(LevelFileTest, EveryShippedLevelWithAnyDamageIsRefusedOrPlayable) {
    constexpr float kLongestStart = 30;
    constexpr float kBotsWalk = 4;
    const std::vector<std::string> names = ShippedLevelNames();
    // With an empty folder the loop below would check nothing and pass.
    ASSERT_GE(names.size(), 100u);
    for (const std::string& name : names) {
        // Null stands for the undamaged level and comes first; then the pointer walks the table to
        // its end.
        for (const Damage* damage = nullptr; damage != std::end(kDamages); damage = damage ? damage + 1 : kDamages) {
            SCOPED_TRACE(fmt::format("{} with {}", name, damage ? damage->what : "no damage"));
            Bytes file = ShippedLevel(name);
            if (damage) damage->apply(file);
            const PlayedLevel level(file);
            // Every damage has to be refused in every level, which also requires each of them to
            // store a boy, a girl and a finish by these template names.
            EXPECT_EQ(level.built(), !damage);
            if (!level.built()) {
                EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Invalid map (")));
                continue;
            }
            // A level that wins itself ends the wait at once and then fails the check for won
            // below, instead of using up the whole time.
            EXPECT_TRUE(RunUntil([&level] { return level.game().won() || level.game().awaitsMove(); }, kLongestStart));
            RunSeconds(kBotsWalk);
            EXPECT_FALSE(level.game().won());
            // A cutscene may hold back the move that the level was waiting for.
            EXPECT_TRUE(level.game().awaitsMove() || level.game().cutsceneMode());
        }
    }
}

TEST_F(LevelFileTest, WhatNamesNothingIsSkippedAndLoggedOnce) {
    // The first two records name no template and make no piece. The third is made but lacks its
    // component, and the portal and the button are made but point to the ids 42 and 43, which
    // nobody has. The hole at 3,0 lies beside a ground of three columns.
    const HandMadeFile file{.records = {{BlockType::Wall, "Hedge", "Wall"},
                                        {static_cast<BlockType>(99), "", "Wall"},
                                        {BlockType::Wall, "Wall", "Hedge"},
                                        {BlockType::Portal, "", "Portal", 5, 42},
                                        {BlockType::Button, "", "TriggerBlock", 15, 43}},
                            .holes = {3, 0},
                            .solution = {1, 5}};
    const auto level = Build(file.bytes());
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Cannot instantiate prefab for \"Hedge\"", "Cannot instantiate prefab for 99",
                            HasSubstr("component \"Hedge\""), HasSubstr("42"), HasSubstr("43"), HasSubstr("3,0")));
    EXPECT_EQ(root.blocks.items.size(), 3u);
    EXPECT_EQ(root.blocks.ground.size(), 6u);
    // One step that is not valid drops the whole solution, and without an error.
    EXPECT_THAT(level->solutionSteps, IsEmpty());
    // The pieces left without a partner have to get through their updates too.
    RunFrames(2);
}

TEST_F(LevelFileTest, NoDamageToAFileBringsTheGameDown) {
    const Bytes whole = Compile(kEveryPiece);
    // A fixed seed gives the same 300 damaged files on every run, so a failure can be repeated.
    RandomGenerator dice(1);
    for (int attempt = 0; attempt < 300; ++attempt) {
        Bytes file = whole;
        // The indexing is unchecked, so the generator has to leave its upper bound out. Two of the
        // three hits may fall on the same byte.
        for (int i = 0; i < 3; ++i) file[dice.Int(0, std::ssize(file))] = static_cast<std::uint8_t>(dice.Int(0, 256));
        const PlayedLevel level(file);
        level.Queue("DR");
        RunSeconds(0.7f);
        // Whether the file is refused does not matter here. The test passes if nothing throws or
        // crashes, so the errors are thrown away.
        TakeErrors();
    }
}

TEST_F(LevelFileTest, ValuesAreFoundByKeyAndType) {
    auto& values = Entity::Create("Values").Add<SerializerSimple>();
    BinaryWriter bw;
    values.PrepareWritingSignificantData(bw);
    values.WriteSignificantValue(bw, "short", std::int16_t{-3});
    values.WriteSignificantValue(bw, "twice", 1);
    values.WriteSignificantValue(bw, "twice", 2);
    values.WriteSignificantValue(bw, "signed", std::int8_t{-4});
    values.FinishWritingSignificantData(bw);
    // A byte behind the block, to see where the reader stands once it has finished.
    bw.WriteByte(55);

    BinaryReader br(bw.bytes());
    values.PrepareReadingSignificantInfo(br);
    // Written last but read first: values are looked up by key and not in the order of writing.
    EXPECT_EQ(values.ReadSignificantValueSByte(br, "signed"), -4);
    // Of two values with the same key the first one counts.
    EXPECT_EQ(values.ReadSignificantValueInt32(br, "twice"), 1);
    EXPECT_EQ(values.ReadSignificantValueByte(br, "missing", 255), 255);
    // A key found with another type gives 0 and an error, while a missing key quietly gives the
    // caller's default.
    EXPECT_EQ(values.ReadSignificantValueFloat(br, "twice"), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("Type mismatch for [twice]: expected Int, reading Float\n"));
    values.FinishReadingSignificantInfo(br);
    // Finishing has to skip what was never asked for, such as the short, and stop right behind the
    // block.
    EXPECT_EQ(br.ReadByte(), 55);
}

}  // namespace

}  // namespace marivole
