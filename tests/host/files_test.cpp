/*
 * Checks that saved data and preferences come through failed writes, damage and restarts, and that
 * resources and the data folder are looked for in the right places. The fixture points the data
 * folder at a temporary one, so tests can read and spoil the files directly. Engine::Reset plays
 * the part of a restart: what is read after it has to come from the disk.
 */
#include <cstdlib>
#include <optional>

#include "host/engine.h"
#include "host/files/data_folder.h"
#include "host/files/preferences.h"
#include "host/files/resources.h"
#include "host/files/stored_file.h"
#include "support/host_test.h"
#include "support/scoped_variable.h"
#include "support/temporary_folder.h"

namespace marivole {
namespace {

/// Fails the Nth change to the disk, leaving half of a write behind. After a crash, every later change fails too.
class FailingFiles : public FileSystem {
public:
    FailingFiles(int failAt, bool crash) : _left(failAt), _crash(crash) {}

    // Turns true at the chosen change and stays so, since Fails only counts down.
    bool failed() const { return _left < 0; }

    std::error_code Write(const Path& path, ByteView content) override {
        if (!Fails()) return FileSystem::Write(path, content);
        // Half the content is written just at the first failure; after a crash, later writes leave
        // nothing.
        if (_left == -1) FileSystem::Write(path, content.first(content.size() / 2));
        return _error;
    }
    std::error_code Rename(const Path& from, const Path& to) override {
        return Fails() ? _error : FileSystem::Rename(from, to);
    }
    std::error_code Remove(const Path& path) override { return Fails() ? _error : FileSystem::Remove(path); }
    std::error_code CreateFolder(const Path& path) override {
        return Fails() ? _error : FileSystem::CreateFolder(path);
    }

private:
    // With failAt 2 the count goes 1, 0, -1, so the third change fails. Beyond -1 the changes go
    // through again, unless crash is set.
    bool Fails() { return --_left == -1 || (_crash && failed()); }

    int _left;
    bool _crash;
    std::error_code _error = std::make_error_code(std::errc::no_space_on_device);
};

class FilesTest : public HostTest {
protected:
    FilesTest() { DataFolder::Set(folder.path()); }
    ~FilesTest() override { DataFolder::Set({}); }

    std::string Read(std::string_view name) const {
        return ToText(FileSystem::Disk().Read(folder.path() / name).value_or(ToBytes("(missing)")));
    }

    TemporaryFolder folder;
};

TEST_F(FilesTest, WhicheverStepOfASaveFailsTheFileIsWhollyOldOrWhollyNew) {
    const StoredFile file(folder.path(), "file");
    for (const bool crash : {false, true}) {
        int failAt = 0;
        for (;; ++failAt) {
            // Saves twice, so that the file and its previous copy are both known. Falling back too
            // far would then show up as "older".
            ASSERT_TRUE(file.Save(ToBytes("older")) && file.Save(ToBytes("old")));
            FailingFiles files(failAt, crash);
            const bool saved = StoredFile(folder.path(), "file", files).Save(ToBytes("new"));
            EXPECT_EQ(TakeErrors().empty(), !files.failed());
            EXPECT_EQ(file.Load(), ToBytes(saved ? "new" : "old")) << "step " << failAt;
            EXPECT_TRUE(TakeErrors().empty());
            // No change failed this time, so failAt has passed the last step of a save and each
            // step before it has had its turn.
            if (!files.failed()) break;
        }
        EXPECT_GE(failAt, 4);
    }
}

TEST_F(FilesTest, ADamagedFileIsKeptAndThePreviousCopyTakesItsPlace) {
    // The file is emptied, cut short by three characters, or has one digit changed, which leaves
    // its length as it was.
    const std::function<std::string(std::string)> damages[] = {
        [](const std::string&) { return ""; }, [](const std::string& text) { return text.substr(0, text.size() - 3); },
        [](std::string text) { return text.replace(text.rfind('2'), 1, "9"); }};
    const char* keptAs[] = {"preferences.damaged", "preferences.damaged2", "preferences.damaged3"};
    for (int i = 0; i < 3; ++i) {
        // Each value gets a frame of its own to be saved in, so the previous copy holds 1 when the
        // current file, with 2, is damaged.
        for (const int stars : {1, 2}) {
            Preferences::SetInt("stars", stars);
            RunFrames();
        }
        const std::string damaged = damages[i](Read("preferences"));
        folder.Write("preferences", damaged);
        // The first restart reports the damage; the second must find it repaired and log nothing.
        for (const std::size_t errors : {1, 0}) {
            Engine::Reset();
            EXPECT_EQ(Preferences::GetInt("stars"), 1);
            EXPECT_EQ(TakeErrors().size(), errors);
        }
        EXPECT_EQ(Read(keptAs[i]), damaged);
    }
}

TEST_F(FilesTest, PreferencesKeepTheirTypesAndSurviveAKillOneFrameLater) {
    Preferences::SetInt("int", -3);
    Preferences::SetInt("float", 2);
    // The later set decides the type as well as the value.
    Preferences::SetFloat("float", 2);
    Preferences::SetString("text", "two\nlines, \"é\"");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    RunFrames();
    Engine::Reset();

    EXPECT_EQ(Preferences::GetInt("int"), -3);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetString("text"), "two\nlines, \"é\"");
    EXPECT_EQ(Preferences::GetInt("text", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("gone"));

    Preferences::SetInt("int", -3);
    RunFrames();
    EXPECT_EQ(Read("preferences.previous"), "(missing)") << "nothing changed, so nothing is written";
}

TEST_F(FilesTest, AFailedSaveIsTriedAgainWithoutFloodingTheLog) {
    // A file in the folder's place makes saving fail until it is removed. The value has to be kept
    // meanwhile and written on Quit.
    folder.Write("blocked", "a file where the folder should be");
    DataFolder::Set(folder.path() / "blocked");
    Preferences::SetInt("stars", 3);
    RunSeconds(2);
    EXPECT_EQ(TakeErrors().size(), 1u);

    std::filesystem::remove(folder.path() / "blocked");
    Engine::Quit();
    Engine::Reset();
    EXPECT_EQ(Preferences::GetInt("stars"), 3);
}

TEST_F(FilesTest, AResourceNameCannotLeaveTheResourceFolder) {
    folder.Write("share/Texts/hello.json", "json");
    folder.Write("share/Texts/hello.bytes", "bytes");
    folder.Write("secret.txt", "secret");
    const auto realRoot = Resources::Root();
    Resources::SetRoot(folder.path() / "share");

    EXPECT_EQ(Resources::LoadText("Texts/hello"), "json");
    EXPECT_EQ(Resources::LoadText("Texts/hello", ".bytes"), "bytes");
    using namespace std::string_literals;
    // The s suffix keeps the zero character in the third name. Cut off there, as a C string would
    // be, the name would lead to hello.json after all.
    for (const auto& name : {"../secret"s, (folder.path() / "secret").string(), "Texts/hello.json\0"s, "Texts"s}) {
        EXPECT_FALSE(Resources::LoadText(name)) << name;
        EXPECT_FALSE(Resources::Exists(name)) << name;
    }
    EXPECT_TRUE(Resources::Exists("Texts/hello", ".bytes"));
    ResourceOverlay overlay;
    overlay.Hide("Texts/hello");
    overlay.Add("Texts/new", "new");
    EXPECT_FALSE(Resources::Exists("Texts/hello", ".bytes")) << "the overlay comes first";
    EXPECT_TRUE(Resources::Exists("Texts/new"));
    // The root is static, so tests that run later need the real one back.
    Resources::SetRoot(realRoot);
}

TEST_F(FilesTest, TheContentLiesBesideTheProgramAndTheDataUnderTheDataHome) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_TRUE(std::filesystem::equivalent(Resources::Root(), program.parent_path() / ".." / "share" / "marivole"));

    const ScopedVariable home("HOME", "/home/player");
    // An empty or relative XDG_DATA_HOME counts as unset, and the folder under HOME is used
    // instead.
    const std::pair<const char*, const char*> cases[] = {
        {"/data/home", "/data/home/marivole"},
        {"", "/home/player/.local/share/marivole"},
        {"relative/home", "/home/player/.local/share/marivole"},
    };
    for (const auto& [dataHome, expected] : cases) {
        const ScopedVariable variable("XDG_DATA_HOME", dataHome);
        EXPECT_EQ(DataFolder::Default(), expected) << dataHome;
    }
}

}  // namespace
}  // namespace marivole
