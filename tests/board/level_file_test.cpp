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
#include "levels/level_compiler.h"
#include "rules/bots/ai_waypoints.h"
#include "support/host_test.h"
#include "support/played_level.h"
#include "support/temporary_folder.h"
#include "templates/all_templates.h"

namespace marivole {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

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

/// A file of any version, laid out by hand so that the reader is not only checked against its own writer.
struct HandMadeFile {
    struct Record {
        BlockType type;
        std::string templateName;
        std::string className;
        float x = 5;
        std::uint8_t target = 0;
        /// Under a key that nothing reads.
        float unread = 0;
    };

    int version = 5;
    /// A value as large as a float goes says nothing against the file.
    std::vector<Record> records = {{BlockType::Trap, "", "Trap", 15, 0, 3e38f}};
    Bytes holes = {2, 1};
    Bytes solution = {4, 0, 1};
    Bytes groundSize = {3, 2};
    float groundCenterX = 15;

    Bytes bytes() const {
        BinaryWriter bw;
        bw.WriteBytes(ToBytes("MARIVOLE"));
        bw.WriteInt64(77);
        bw.WriteUInt16(static_cast<std::uint16_t>(version));
        if (version <= 2) bw.WriteBytes(Bytes(32, 'u'));
        bw.WriteBytes(Bytes{9, 0, 2, 0});
        bw.WriteString("Name");
        bw.WriteString("Author");
        if (version == 3) bw.WriteBytes(Bytes(6, 0xEE));
        bw.WriteBytes(groundSize);
        bw.WriteFloat(groundCenterX);
        bw.WriteFloat(10);
        WriteList(bw, holes, 2);
        bw.WriteUInt16(static_cast<std::uint16_t>(records.size()));
        for (const Record& record : records) Write(bw, record);
        if (version >= 4) WriteList(bw, solution, 1);
        if (version >= 5) WriteList(bw, {1, 1, 7}, 3);
        return bw.bytes();
    }

    static void WriteList(BinaryWriter& bw, const Bytes& list, size_t bytesPerEntry) {
        bw.WriteUInt16(static_cast<std::uint16_t>(list.size() / bytesPerEntry));
        bw.WriteBytes(list);
    }

    void Write(BinaryWriter& bw, const Record& record) const {
        bw.WriteByte(static_cast<std::uint8_t>(record.type));
        if (version >= 2) bw.WriteString(record.templateName);
        bw.WriteByte(1);
        bw.WriteString(record.className);
        bw.WriteInt32(record.target ? 6 : 3);
        bw.WriteString("of no known type");
        bw.WriteByte(9);
        for (const auto& [key, value] : {std::pair{"px", record.x}, {"unread", record.unread}}) {
            bw.WriteString(key);
            bw.WriteByte(3);
            bw.WriteFloat(value);
        }
        if (!record.target) return;
        for (const std::string_view key : {"tgt", "tgt0", "numTargets"}) {
            bw.WriteString(key);
            bw.WriteBytes(Bytes{0, key == "numTargets" ? std::uint8_t{1} : record.target});
        }
    }
};

class LevelFileTest : public HostTest {
protected:
    LevelFileTest() { RegisterAllTemplates(); }

    std::optional<TableDescription> Build(const Bytes& file) {
        root.CreateStructure();
        auto description = TableLoadSave::LoadFromMemory(file, root);
        if (description) TableLoadSave::ConvertMapDescriptionToScene(*description, root);
        return description;
    }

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
        EXPECT_EQ(level->uniqueIdentifier, std::string(32, version <= 2 ? 'u' : '\0'));
        // 0 is a step of no move.
        EXPECT_EQ(level->solutionSteps, version >= 4 ? Bytes({4, 0, 1}) : Bytes());

        EXPECT_EQ(root.blocks.ground.size(), 5u);
        EXPECT_EQ(root.blocks.GroundAt({25, 0, 15}), nullptr);
        EXPECT_TRUE(Near(root.blocks.GetGroundMin(), {5, -5, 5}));
        EXPECT_EQ(root.blocks.GroundAt({15, 0, 15})->stage, version == 5 ? 7 : 0);

        ASSERT_EQ(root.blocks.items.size(), 1u);
        const Entity& trap = root.blocks.items[0]->entity();
        EXPECT_EQ(trap.name, "Trap");
        EXPECT_EQ(trap.parent(), root.table());
        EXPECT_EQ(trap.position().x, 15);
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
    EXPECT_EQ(shrunk->blocks[0]->entity().name, "Ö");

    EXPECT_FALSE(TableLoadSave::SaveAbsolutePath(folder.path() / "one.bytes" / "two.bytes", *shrunk, false));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(LevelFileTest, ABadFileIsRejectedWithOneErrorAndLeavesNothing) {
    ExpectRejected(ToBytes("MARIGOLD and more"), "Invalid map signature");
    ExpectRejected(HandMadeFile{.version = 0}.bytes(), "Invalid map (invalid version)");
    ExpectRejected(HandMadeFile{.version = 6}.bytes(), "Invalid map (invalid version)");
    for (const float x : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        const HandMadeFile file{.records = {{BlockType::Wall, "Missing", "Wall"}, {BlockType::Wall, "", "Wall", x}}};
        ExpectRejected(file.bytes(), "Invalid map");
    }
    // A board that far away cannot be drawn, nor its cells told apart.
    ExpectRejected(HandMadeFile{.groundCenterX = 1e32f}.bytes(),
                   "Invalid map (its ground lies 1e+32 by 10 away from the middle of the world)");
    ExpectRejected(HandMadeFile{.groundSize = {26, 2}}.bytes(),
                   "Invalid map (its ground of 26 by 2 cells is larger than 25 by 25)");
    ExpectRejected(HandMadeFile{.groundSize = {3, 200}}.bytes(), "Invalid map (its ground of 3 by 200 cells");
    const Bytes whole = Compile(kEveryPiece);
    for (auto end = whole.begin(); end != whole.end(); ++end) ExpectRejected({whole.begin(), end}, "Invalid map");

    EXPECT_FALSE(TableLoadSave::Load("Levels/none", root));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(LevelFileTest, WhatNamesNothingIsSkippedAndLoggedOnce) {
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
    EXPECT_THAT(level->solutionSteps, IsEmpty());
    RunFrames(2);
}

TEST_F(LevelFileTest, NoDamageToAFileBringsTheGameDown) {
    const Bytes whole = Compile(kEveryPiece);
    RandomGenerator dice(1);
    for (int attempt = 0; attempt < 300; ++attempt) {
        Bytes file = whole;
        for (int i = 0; i < 3; ++i) file[dice.Int(0, std::ssize(file))] = static_cast<std::uint8_t>(dice.Int(0, 256));
        const PlayedLevel level(file);
        level.Queue("DR");
        RunSeconds(0.7f);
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
    bw.WriteByte(55);

    BinaryReader br(bw.bytes());
    values.PrepareReadingSignificantInfo(br);
    EXPECT_EQ(values.ReadSignificantValueSByte(br, "signed"), -4);
    EXPECT_EQ(values.ReadSignificantValueInt32(br, "twice"), 1);
    EXPECT_EQ(values.ReadSignificantValueByte(br, "missing", 255), 255);
    EXPECT_EQ(values.ReadSignificantValueFloat(br, "twice"), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("Type mismatch for [twice]: expected Int, reading Float\n"));
    values.FinishReadingSignificantInfo(br);
    EXPECT_EQ(br.ReadByte(), 55);
}

}  // namespace

}  // namespace marivole
