/*
 * Gives a fuzz target a game that runs without a window. A FuzzRun resets the engine, empties the
 * process's own data folder and installs a screen that shows nothing. A target then either builds
 * a single board with FuzzBoard and steps it, or starts a session, signs in and wins a level.
 * Waits are made by stepping frames up to a limit, so an input that never settles still ends. The
 * screen's static loading flag tells them when a sync is over.
 */
#include "harness.h"

#include <cstdio>
#include <cstdlib>

#include "board/level_file/level_cast.h"
#include "board/level_file/table_load_save.h"
#include "host/core/log.h"
#include "host/engine.h"
#include "host/files/data_folder.h"
#include "host/files/resources.h"
#include "host/scene/layers.h"
#include "host/scene/templates.h"
#include "rules/game_camera.h"
#include "session/game_session.h"
#include "session/platform/achievement_manager.h"
#include "session/platform/gpg_manager.h"
#include "session/platform/player_prefs_cloud.h"
#include "session/session_screen.h"
#include "templates/all_templates.h"

namespace marivole {
namespace {

/// A move is over in 0.26 s; a fall, a portal or a chain of buttons may take a few times that.
constexpr int kFramesPerMove = 120;
constexpr int kFramesToStart = 2;
// A letter's place here is its index in TheInput::indexedDirections: the leading space takes index
// 0, so U is 1 and R is 4. The two orders must be changed together.
constexpr std::string_view kLetters = " UDLR";
/// A saved game is read one pair a frame.
constexpr int kFramesToSync = 600;

/// Shows nothing, but has the theme's colours, so that the texts' colour tags are replaced.
class QuietScreen : public SessionScreen {
public:
    std::optional<TextColors> GetTextColors() override { return TextColors{kWhite, kBlack, Color::Hex(0x12ABEF)}; }
    void ShowLoadingIndicator() override { loading = true; }
    void HideLoadingIndicator() override { loading = false; }

    static inline bool loading = false;
};

/// The data folder of this process, which is removed again when the process exits.
struct OwnFolder {
    static std::filesystem::path Make() {
        // mkdtemp writes the name it chose over the six X's in place, so the pattern must be a
        // writable string and is itself the result.
        std::string pattern = (std::filesystem::temp_directory_path() / "marivole-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        return pattern;
    }

    ~OwnFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path = Make();
};

}  // namespace

FuzzRun::FuzzRun() {
    static const bool quiet = [] {
        // What an input makes the game log is no fault; what it makes the game do is.
        if (!std::getenv("MARIVOLE_VERBOSE")) Log::Redirect([](Log::Level, std::string_view) {});
        return true;
    }();
    (void)quiet;
    Engine::Reset();
    std::error_code ignored;
    // DataFolder() makes the folder on its first call; later runs keep the path and lose only what
    // the previous input left in it.
    for (const auto& entry : std::filesystem::directory_iterator(FuzzHost::DataFolder(), ignored)) {
        std::filesystem::remove_all(entry.path(), ignored);
    }
    marivole::DataFolder::Set(FuzzHost::DataFolder());
    QuietScreen::loading = false;
    SessionScreen::Install(std::make_unique<QuietScreen>());
}

FuzzRun::~FuzzRun() {
    Engine::Reset();
    marivole::DataFolder::Set({});
}

const std::filesystem::path& FuzzHost::DataFolder() {
    static const OwnFolder folder;
    return folder.path;
}

void FuzzHost::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Engine::Step(Engine::Picture::Skip);
}

Bytes FuzzHost::ShippedLevel(std::string_view name) {
    auto bytes = Resources::LoadBytes(name, ".bytes");
    if (!bytes) {
        std::fprintf(stderr, "The level %.*s is not in %s\n", static_cast<int>(name.size()), name.data(),
                     Resources::Root().c_str());
        std::abort();
    }
    return std::move(*bytes);
}

void FuzzHost::StartSession() {
    Entity::Create("Platform").Add<GPGManager>();
    Entity::Create("Achievements").Add<AchievementManager>();
    GameSession::StartSession();
    RunFrames(1);
}

void FuzzHost::SignIn() {
    PlatformManager::Instance->SignIn();
    // RunUntil tests its condition before it steps, so with the indicator not yet shown the wait
    // would end at once; this frame gives the sign-in time to show it.
    RunFrames(1);
    RunUntil([] { return !QuietScreen::loading; }, kFramesToSync);
}

void FuzzHost::Win(int chapter, int level, int stars) {
    // LoadLevel takes the level first and the chapter second, the reverse of this method's own
    // order.
    GameSession::LoadLevel(level, chapter);
    GameSession::SaveUserProgress();
    GameSession::UnlockNextLevel();
    GameSession::SetStarsForCurrentLevel(stars);
    if (GameSession::IsChapterComplete()) GameSession::UnlockChapter(chapter + 1);
    PlayerPrefsCloud::Save();
    RunUntil([] { return !QuietScreen::loading; }, kFramesToSync);
}

FuzzBoard::FuzzBoard(const Bytes& levelFile) {
    if (!Templates::Exists("Player")) RegisterAllTemplates();
    Entity& area = Entity::Create("GameArea");
    _game = &area.AddChild("TheGame").Add<TheGame>();
    _root = &area.Add<LevelRoot>();
    Entity& eye = area.AddChild("GameCamera");
    eye.setRotation(FromEuler({90, 0, 0}));
    eye.Add<GameCamera>();
    eye.Add<Camera>();

    _root->CreateStructure();
    const auto description = TableLoadSave::LoadFromMemory(levelFile, *_root);
    // The game refuses a level that lacks a child, as it refuses one it cannot read.
    _built = description && WhoTheLevelLacks(*description).empty();
    // A refused level leaves the bare structure, and the frames below run all the same; a target
    // that needs a real board has to ask built().
    if (_built) {
        TableLoadSave::ConvertMapDescriptionToScene(*description, *_root);
        _game->solution = description->solutionSteps;
    }
    // Done after the conversion, so that the blocks it has just added below the root get the layer
    // too.
    _root->entity().SetLayerBelow(Layers::Named("Game"));
    FuzzHost::RunFrames(kFramesToStart);
    if (_game) _game->CenterCamera(false);
}

FuzzBoard::~FuzzBoard() {
    if (_root) _root->entity().Destroy();
}

TheGame& FuzzBoard::game() const {
    return *_game;
}

LevelRoot& FuzzBoard::root() const {
    return *_root;
}

void FuzzBoard::Play(std::string_view moves) const {
    for (const char letter : moves) {
        if (!_game || _game->ended()) return;
        _game->input->PushMove(TheInput::indexedDirections.at(kLetters.find(letter)));
        // The move needs a frame to begin. Tested at once, the game could still be at rest from
        // before, and the next letter would be pushed too early.
        FuzzHost::RunFrames(1);
        FuzzHost::RunUntil([this] { return !_game || _game->ended() || _game->isAtRest(); }, kFramesPerMove);
    }
}

}  // namespace marivole
