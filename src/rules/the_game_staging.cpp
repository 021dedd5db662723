/*
 * Switches the stages of a board on and off, aims and sizes the camera over the board, and plays
 * the build-up and win effects. The stage number that each block carries decides which cells are
 * switched. `CenterCamera` and `ConvertToNewVersion` both go through `PlaceCamera`, which also
 * sizes an orthographic camera. The build-up wave consists of many small routines that share
 * `_blocksToCreate`, the list of blocks not yet started.
 */
#include <algorithm>

#include "board/blocks/ground_block.h"
#include "board/looks/appearance_effects.h"
#include "host/animation/tween.h"
#include "host/core/random.h"
#include "host/graphics/renderer.h"
#include "host/input/screen.h"
#include "host/scene/scene.h"
#include "rules/game_camera.h"
#include "rules/the_game.h"
#include "session/game_session.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

constexpr float kCameraGlideSeconds = 0.35f;
/// Boards of one class, in cells across and deep, are all shown at the same size.
constexpr std::array<Vec2, 4> kSizeClasses{{{4, 4}, {5, 10}, {7, 14}, {10, 20}}};
constexpr float kMarginCells = 2;
constexpr float kWideAspect = 0.7f;
constexpr float kWideScreenZoom = 1.3f;

/// The cells of a stage pop one by one, each at its own moment and pace.
constexpr float kLatestPop = 0.35f;
constexpr float kQuickestPopSeconds = 0.4f;
constexpr float kSlowestPopSeconds = 0.5f;

/// A shown stage builds itself in a wave, from the cells under the characters to their neighbours.
constexpr float kEffectSeconds = 0.35f;
constexpr float kLongestEffectScale = 1.5f;
constexpr float kShortestEffectDelay = 0.1f;
constexpr float kLongestEffectDelay = 0.3f;
constexpr float kWaveStep = 0.016f;
constexpr float kQuickestWaveStepShare = 0.5f;

/// How one cell of a stage grows in or shrinks away, with all that belongs to it.
struct StagePop {
    bool show;
    float delay = Random::Float(0, kLatestPop);
    float seconds = Random::Float(kQuickestPopSeconds, kSlowestPopSeconds);

    // A hidden entity first shrinks and is switched off only when its tween ends. With the latest
    // delay of 0.35 s and the slowest pop of 0.5 s, a cell is done after 0.85 s at most.
    void Play(Entity& entity, Vec3 fullScale) const {
        constexpr Vec3 kTiny(0.0001f);
        entity.setLocalScale(show ? kTiny : fullScale);
        Tween& tween = Tween::Scale(entity, show ? fullScale : kTiny, seconds).With(Ease::OutCubic).After(delay);
        if (show) return;
        tween.Then(&entity, [&entity, fullScale] {
            entity.setActive(false);
            // Or it would be too small to see when its stage is shown again.
            entity.setLocalScale(fullScale);
        });
    }
};

bool IsButton(const Block& block) {
    return block.blockType == Block::BlockType::Button || block.blockType == Block::BlockType::PushButton;
}

// Null entries are tolerated, and narration blocks count for no stage, so that switching stages
// leaves the script alone.
bool BelongsTo(int stage, const Block* block) {
    return block && block->stage == stage && block->blockType != Block::BlockType::Narration;
}

}  // namespace

void TheGame::ShowStage(int stage, bool show) {
    for (const auto* list : {&blocks.ground, &blocks.items}) {
        for (const Block* block : *list) {
            if (BelongsTo(stage, block)) block->entity().setActive(show);
        }
    }
    FillFinishingPoints();
}

void TheGame::ShowStageAnim(int stage, bool show) {
    // A cell must be active to be seen growing; when hiding, each cell is switched off by its own
    // pop instead.
    if (show) ShowStage(stage, true);
    for (const Block* cell : blocks.ground) {
        if (!BelongsTo(stage, cell)) continue;
        // One pop per cell: the cell, its item and its separate layers share the random delay and
        // pace, and so move as one piece.
        const StagePop pop{show};
        const Vec3 full = cell->entity().localScale();
        const Block* item = blocks.ItemAt(cell->position());
        pop.Play(cell->entity(), full);
        if (item && item != cell && !(show && IsButton(*item))) pop.Play(item->entity(), full);
        if (const auto* ground = dynamic_cast<const GroundBlock*>(cell)) {
            for (Entity* layer : ground->separateLayers) pop.Play(*layer, layer->localScale());
        }
    }
}

Camera* TheGame::GetGameCamera() {
    if (const GameCamera* marker = gameCamera ? nullptr : Scene::Find<GameCamera>()) gameCamera = marker->getCamera();
    return gameCamera;
}

void TheGame::CenterCamera(bool anim) {
    PlaceCamera(blocks.GetGroundCenter(_currentStage), anim);
}

void TheGame::PlaceCamera(Vec3 center, bool anim) {
    if (!GetGameCamera()) return;
    Entity& eye = gameCamera->entity();
    // A glide still under way would otherwise pull the camera away from its new place.
    Tween::Cancel(eye);
    gameCamera->sorting = Camera::Sorting::Perspective;
    const Vec3 above(center.x, GameCamera::kHeight, center.z);
    if (anim) {
        Tween::Move(eye, above, kCameraGlideSeconds).With(Ease::InOutSine);
    } else {
        eye.setPosition(above);
    }
    if (gameCamera->orthographic) SetCameraSize();
}

void TheGame::SetCameraSize() {
    if (!GetGameCamera()) return;
    const Vec3 cells = blocks.GetGroundSize(_currentStage) / GameSession::gridUnit;
    // Takes the first class that holds the board both ways, so the classes must stay sorted from
    // small to large. Boards of 5 by 8 and of 3 by 9 cells both miss 4 by 4 and get 5 by 10.
    const auto* fit = std::ranges::find_if(kSizeClasses, [cells](Vec2 c) { return cells.x <= c.x && cells.z <= c.y; });
    // A board too large for every class goes by its own width: 12 by 12 cells give 12 + 2 = 14
    // across.
    const float across = (fit == kSizeClasses.end() ? cells.x : fit->x) + kMarginCells;
    const float aspect = Desktop::main() ? Desktop::main()->aspect() : Screen::aspect();
    const float zoom = aspect >= kWideAspect ? kWideScreenZoom : 1;
    // The orthographic size is half the height of the view, hence half the width divided by the
    // aspect. 7 cells across give 7 grid units at an aspect of 0.5, and 3.5 / 0.75 * 1.3, about
    // 6.07, at 0.75.
    gameCamera->orthographicSize = across * GameSession::gridUnit / 2 / aspect * zoom;
}

void TheGame::DoWinAnimation() {
    constexpr float kShrunkScale = 0.4f;
    constexpr float kShrinkDelay = 0.4f;
    constexpr float kShrinkSeconds = 0.4f;
    constexpr float kDissolveDelay = 0.1f;
    constexpr float kDissolveSeconds = 0.6f;
    static const ShaderProperty dissolveUniform("_DissolveFactor");

    // The two tweens overlap: the dissolve runs from 0.1 to 0.7 s, the shrinking from 0.4 to 0.8
    // s.
    for (const Player* player : players) {
        Entity& figure = player->avatar() ? *player->avatar() : player->entity();
        Tween::Scale(figure, Vec3(kShrunkScale), kShrinkSeconds).With(Ease::OutBack).After(kShrinkDelay);
        const auto dissolve = [renderer = Ref<Renderer>(figure.FindBelow<Renderer>())](float factor) {
            if (renderer) renderer->ownMaterial()->SetFloat(dissolveUniform, factor);
        };
        Tween::Value(figure, 0.0f, 1.0f, kDissolveSeconds, dissolve).With(Ease::InOutQuart).After(kDissolveDelay);
    }
}

void TheGame::ShowCreateTableEffect() {
    // A working copy, which the routines empty while `blocks` stays whole.
    _blocksToCreate = blocks.ground;
    std::ranges::copy_if(blocks.items, std::back_inserter(_blocksToCreate),
                         [](const Block* block) { return block && block->blockType != Block::BlockType::Spawn; });
    for (size_t i = 0; i < std::min<size_t>(players.size(), 2); ++i) {
        if (Block* cell = players[i]->blockUnderneath()) Run(CreateGroundBlock(cell));
    }
}

Routine TheGame::CreateGroundBlock(Ref<Block> block) {
    const float seconds = Random::Float(1, kLongestEffectScale) * kEffectSeconds;
    for (BoxCreateEffect* effect : block->entity().FindAllBelow<BoxCreateEffect>()) {
        effect->duration = seconds;
        effect->ShowEffect(Random::Float(kShortestEffectDelay, kLongestEffectDelay));
    }
    // Taken off the list before the wait, so that neither a neighbour nor the other wave starts
    // this block again meanwhile. Entries whose block is gone are dropped too.
    std::erase_if(_blocksToCreate, [&block](const Block* waiting) { return !waiting || waiting == block; });
    co_await Seconds(Random::Float(kQuickestWaveStepShare, 1) * kWaveStep);
    if (!block) co_return;

    bool spread = false;
    for (Block* neighbour : block->GetGroundNeighbours()) {
        if (std::ranges::find(_blocksToCreate, neighbour, &Ref<Block>::get) == _blocksToCreate.end()) continue;
        Run(CreateGroundBlock(neighbour));
        spread = true;
    }
    // Where no neighbour is waiting, the wave jumps to the first block on the list, so that blocks
    // which cannot be reached from neighbour to neighbour get their turn as well.
    if (!spread && !_blocksToCreate.empty() && _blocksToCreate.front()) Run(CreateGroundBlock(_blocksToCreate.front()));
}

void TheGame::ConvertToNewVersion() {
    constexpr Vec3 kLightAngles(60, 309, 305);
    constexpr float kLightIntensity = 0.6f;
    constexpr float kFogStart = 0.21f;

    // Sets the flag and tests its old value in one step, so a second call changes nothing.
    if (std::exchange(_convertedToNewVersion, true)) return;
    FillBlocks();
    PlaceCamera(blocks.GetGroundCenter(Blocks::kAllStages), false);
    if (auto* light = Scene::Find<Light>()) {
        light->entity().setRotation(FromEuler(kLightAngles));
        light->intensity = kLightIntensity;
        light->castsShadows = false;
    }
    RenderSettings::current().fog = {.start = kFogStart};
}

}  // namespace marivole
