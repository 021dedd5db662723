/*
 * Builds a level from its file and plays it by queueing moves and running frames. Controller,
 * camera and board hang below one area, and the move history is a component beside the controller.
 * The file's bytes are kept, because `Retry` builds the board from them again.
 */
#include "support/played_level.h"

#include "board/level_file/table_load_save.h"
#include "host/scene/templates.h"
#include "levels/level_compiler.h"
#include "rules/game_camera.h"
#include "support/host_test.h"
#include "templates/all_templates.h"

namespace marivole {
namespace {

constexpr int kFramesToStart = 2;

void AddCamera(Entity& area) {
    Entity& eye = area.AddChild("GameCamera");
    // The board lies in x and z, so a quarter turn about x points the camera along y at it.
    eye.setRotation(FromEuler({90, 0, 0}));
    eye.Add<GameCamera>();
    eye.Add<Camera>().backgroundColor = Color::Hex(0x8C4840);
}

}  // namespace

PlayedLevel::PlayedLevel(std::string_view source)
    : PlayedLevel(levels::CompileLevel(levels::ParseLevelSource(source))) {}

PlayedLevel::PlayedLevel(Bytes levelFile) : _levelFile(std::move(levelFile)) {
    // One template stands for the whole set, so a later level doesn't register them again.
    if (!Templates::Exists("Player")) RegisterAllTemplates();
    Entity& area = Entity::Create("GameArea");
    _game = &area.AddChild("TheGame").Add<TheGame>();
    _root = &area.Add<LevelRoot>();
    AddCamera(area);
    BuildBoard();
    // Ahead of the first frames, so that the start of the level is already recorded.
    RecordHistory();
    HostTest::RunFrames(kFramesToStart);
    _game->CenterCamera(false);
}

PlayedLevel::~PlayedLevel() {
    if (_root) _root->entity().Destroy();
}

void PlayedLevel::BuildBoard() {
    _root->CreateStructure();
    const auto description = TableLoadSave::LoadFromMemory(_levelFile, *_root);
    // A refused file leaves this false and the board without items, and the construction still
    // goes on.
    _built = description.has_value();
    if (description) {
        TableLoadSave::ConvertMapDescriptionToScene(*description, *_root);
        _game->solution = description->solutionSteps;
    }
    _root->entity().SetLayerBelow(Layers::Named("Game"));
}

void PlayedLevel::RecordHistory() {
    auto* steps = &_game->entity().Add<GameplaySteps>();
    TheGame* game = _game;
    const auto record = [steps, game] { steps->RecordStep(*game); };
    // Clearing is subscribed ahead of recording; the other way round, the opening position would
    // be wiped as soon as it was recorded.
    game->OnGameStarted.Subscribe(steps, &GameplaySteps::Clear);
    game->OnGameStarted.Subscribe(steps, record);
    game->OnEverybodyFinishedMoving.Subscribe(steps, [steps, record] { steps->RunAfter(0, record); });
}

void PlayedLevel::Queue(std::string_view moves) const {
    constexpr std::string_view kLetters = " UDLR";
    // The place in `kLetters` is the index of the direction: U is 1 and R is 4. Only these five
    // characters have one.
    for (const char letter : moves) _game->input->PushMove(TheInput::indexedDirections.at(kLetters.find(letter)));
}

void PlayedLevel::Settle() const {
    // Without this frame the figures could count as at rest before a queued move has begun.
    HostTest::RunFrames();
    EXPECT_TRUE(HostTest::RunUntil([this] { return _game->ended() || _game->isAtRest(); }, 120)) << "Nobody stops";
    HostTest::RunFrames();
}

void PlayedLevel::Play(std::string_view moves, float pause) const {
    // With a pause "UUR" takes three rounds of one move, without one a single round of three.
    // Empty moves give a batch of 0 but never enter the loop.
    const size_t batch = pause > 0 ? 1 : moves.size();
    for (size_t done = 0; done < moves.size() && !_game->ended(); done += batch) {
        Queue(moves.substr(done, batch));
        Settle();
        HostTest::RunSeconds(pause);
    }
}

void PlayedLevel::Undo() const {
    constexpr int kFramesOfATap = 3;
    _game->blocks.EnableBehaviour(false);
    HostTest::RunFrames(kFramesOfATap);
    _game->blocks.EnableBehaviour(true);
    // The first step is the opening position, so the cursor stops at 1 and the moves are one less:
    // from cursor 3 it goes to 2, which is 1 move.
    if (history().Cursor() > 1) history().SetCursor(history().Cursor() - 1);
    _game->moves = history().Cursor() - 1;
    HostTest::RunFrames(kFramesOfATap);
}

void PlayedLevel::Retry() {
    // The history isn't set up again, since the controller keeps its component and subscriptions.
    BuildBoard();
    _game->Restart();
    HostTest::RunFrames(kFramesToStart);
}

CellAt CellOf(const Component& piece) {
    const Vec3 position = piece.entity().position();
    return {CellIndex(position.x), CellIndex(position.z)};
}

}  // namespace marivole
