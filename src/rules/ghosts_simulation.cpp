/*
 * Previews the level's solution with ghosts, copies of two characters that fade in and glide over
 * the board. OnUpdate gathers time until a tick is full, and NextMove then advances the solution
 * by one entry, which PerformCurrentMove applies to each ghost. At the end the ghosts fade and the
 * run either starts over or stops and hides them.
 */
#include "rules/ghosts_simulation.h"

#include <algorithm>

#include "board/blocks/spawner.h"
#include "host/animation/tween.h"
#include "host/core/time.h"
#include "host/scene/templates.h"
#include "rules/the_game.h"
#include "scenery/faders/color_faders.h"

namespace marivole {
namespace {

/// Two ticks lead in: the first is a rest, at the second the ghosts go back to the start.
constexpr int kRestTick = -2;
constexpr int kPlacingTick = -1;
/// The share of a tick in which a ghost moves.
constexpr float kGlideShare = 0.8f;

void Fade(const Entity& ghost, float from, float to) {
    if (auto* fader = ghost.Get<FadeMaterial>()) fader->FadeTo(kWhite.WithAlpha(from), kWhite.WithAlpha(to));
}

}  // namespace

GhostsSimulation* GhostsSimulation::Create(Entity& parent) {
    Entity* preview = Templates::Instantiate("GhostsSimulation", &parent);
    if (!preview) return nullptr;
    preview->SetLayerBelow(Layers::Named("Game"));
    return preview->Get<GhostsSimulation>();
}

void GhostsSimulation::OnStart() {
    for (const Entity* original : {boyGhost.get(), girlGhost.get()}) {
        // Either original may be unset. That leaves no gap in the list, whose order later pairs
        // ghosts with spawners and players.
        if (!original) continue;
        Entity& ghost = Entity::Instantiate(*original, &entity());
        ghost.setActive(false);
        ghost.SetLayerBelow(entity().layer);
        Fade(ghost, 0, 0);
        _ghosts.emplace_back(&ghost);
    }
}

void GhostsSimulation::OnUpdate() {
    if (!_isPlaying || _isPaused) return;
    _moveTimer += Time::delta();
    if (_moveTimer >= moveDuration) NextMove();
}

void GhostsSimulation::PlaySimulation() {
    if (!TheGame::Instance->isHintAvailable()) return;
    _isPlaying = true;
    _moveTimer = 0;
    // The ghosts are placed right away and again at tick -1, so the first move, tick 0, comes two
    // move durations after the start.
    _currentMove = kRestTick;
    MoveGhostsToInitialPositions();
}

void GhostsSimulation::StopSimulation() {
    _isPlaying = false;
    for (Entity* ghost : _ghosts) ghost->setActive(false);
}

void GhostsSimulation::ResumeSimulation() {
    _isPaused = false;
    // A full timer makes the next update go straight to the next move instead of waiting out the
    // interrupted tick.
    _moveTimer = moveDuration;
}

void GhostsSimulation::NextMove() {
    _moveTimer = 0;
    // The signed size matters: against an unsigned one, -1 would turn into a huge number and end
    // the run before its first move.
    if (++_currentMove >= std::ssize(TheGame::Instance->solution)) {
        for (const Entity* ghost : _ghosts) Fade(*ghost, ghostsTransparency, 0);
        if (!loop) return StopSimulation();
        // The rest tick leaves the fade-out time to show before the ghosts are put back.
        _currentMove = kRestTick;
    }
    PerformCurrentMove();
}

void GhostsSimulation::PerformCurrentMove() {
    if (_currentMove == kPlacingTick) MoveGhostsToInitialPositions();
    // The lead-in ticks are negative and must not reach the index below.
    if (_currentMove < 0) return;
    const TheGame& game = *TheGame::Instance;
    const Vec3 direction = TheInput::indexedDirections.at(game.solution.at(static_cast<size_t>(_currentMove)));
    for (Entity* ghost : _ghosts) {
        const Vec3 target = Stepped(ghost->position(), direction);
        Block* block = game.blocks.ItemAt(target);
        // The block is asked with the direction reversed. A ghost whose way is barred stays while
        // the others go on. The glide ends before the tick does, 0.4 of 0.5 seconds, so that the
        // next step is reckoned from a settled position.
        if (block && block->CanBeWalkedOn(-direction)) Tween::Move(*ghost, target, kGlideShare * moveDuration);
    }
}

void GhostsSimulation::MoveGhostsToInitialPositions() {
    const TheGame& game = *TheGame::Instance;
    const std::vector<Spawner*> spawners = game.blocks.GetBlocksOfType<Spawner>();
    // The shortest list sets the limit: two ghosts, one spawner and two players place and show
    // only the first ghost.
    for (size_t i = 0; i < std::min({_ghosts.size(), spawners.size(), game.players.size()}); ++i) {
        Entity& ghost = *_ghosts[i];
        ghost.setActive(true);
        // A glide still running would pull the ghost away from its new place.
        Tween::Cancel(ghost);
        ghost.setPosition(AtHeight(spawners[i]->position(), game.players[i]->position().y));
        Fade(ghost, 0, ghostsTransparency);
    }
}

}  // namespace marivole
