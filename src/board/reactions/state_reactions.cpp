/*
 * Components here turn a block's state changes into visible nodes, animation poses, sprites or
 * positions. The base subscribes to the block in OnStart and shows the starting state at once;
 * later changes arrive through OnBlockStateChanged. Some reactions finish later, by a routine, a
 * tween or OnUpdate.
 */
#include "board/reactions/state_reactions.h"

#include "host/animation/animator.h"
#include "host/animation/tween.h"
#include "rules/the_game.h"

namespace marivole {
namespace {

constexpr float kFadeSeconds = 0.6f;

}  // namespace

void StateReaction::OnStart() {
    auto* block = entity().Get<Block>();
    if (!block) return;
    block->OnStateChanged.Subscribe(this, &StateReaction::OnBlockStateChanged);
    // A reaction that does not override this, such as TranslateOnChangeState, keeps its initial
    // look until the first change.
    ShowFirstState(block->state);
}

void VisibilityChangeOnState::ShowFirstState(Block::BlockState state) {
    ShowOnly(state == Block::State_On);
}

void VisibilityChangeOnState::ShowOnly(bool on) {
    onNode->setActive(on);
    offNode->setActive(!on);
}

void VisibilityChangeOnState::OnBlockStateChanged(Block::BlockState /*prev*/, Block::BlockState current) {
    // Drops a swap that is still waiting, so that an outdated state cannot be shown after the new
    // one.
    StopRoutines();
    const float delay = current == Block::State_On ? delayOn : delayOff;
    if (delay == 0) return _DoStateChange(current);
    Run(_Delayed_DoStateChanged(current, delay));
}

Routine VisibilityChangeOnState::_Delayed_DoStateChanged(Block::BlockState s, float delay) {
    co_await Seconds(delay);
    _DoStateChange(s);
}

void VisibilityChangeOnState::_DoStateChange(Block::BlockState current) {
    if (refreshShadows && TheGame::Instance) TheGame::Instance->mustRefreshShadows = true;
    const bool on = fadeWhenOnParameter.empty() ? current == Block::State_On : onNode->active();
    fadeWhenOffParameter.empty() ? ShowOnly(on) : FadeOffNode(!on);
}

void VisibilityChangeOnState::FadeOffNode(bool newActive) {
    // The On node stays visible during the fade in both directions, and is hidden at the end if
    // the Off node has come in.
    onNode->setActive(true);
    if (newActive) offNode->setActive(true);
    const auto fade = [node = offNode.get(), property = ShaderProperty(fadeWhenOffParameter)](float value) {
        for (Renderer* renderer : node->FindAllBelow<Renderer>()) renderer->ownMaterial()->SetFloat(property, value);
    };
    // The value 1 means fully dissolved, so appearing runs from 1 to 0 and disappearing from 0 to
    // 1.
    const float from = newActive ? 1 : 0;
    // Otherwise two fades would write the same property.
    Tween::Cancel(*offNode);
    Tween::Value(*offNode, from, 1 - from, kFadeSeconds, fade).Then(this, [this, newActive] { ShowOnly(!newActive); });
}

void AnimationSetOnState::OnBlockStateChanged(Block::BlockState /*prev*/, Block::BlockState current) {
    _targetTime = TimeOf(current);
    _direction = _targetTime >= animator->normalizedTime() ? 1 : -1;
    animator->SetNumber("SpeedMultiplier", _direction);
    // HoldPose has left the speed at 0, so it must be restored for the animation to move.
    animator->speed = 1;
}

void AnimationSetOnState::OnUpdate() {
    // The direction's sign makes one test serve both ways. Going back from 1 to 0, a time of 0.3
    // gives -0.3 and plays on; at 0 or below the pose is reached.
    if (_targetTime >= 0 && (animator->normalizedTime() - _targetTime) * _direction >= 0) HoldPose(_targetTime);
}

void AnimationSetOnState::HoldPose(float time) {
    // Playback may have run past the target, so the exact pose is sought and evaluated before the
    // animator stops.
    animator->Seek(time);
    animator->Evaluate();
    animator->speed = 0;
    _targetTime = -1;
}

void SpriteChangeOnState::OnBlockStateChanged(Block::BlockState /*prev*/, Block::BlockState current) {
    // Any state but On and Off yields no sprite and leaves the picture alone.
    const Sprite* sprite = current == Block::State_On ? onSprite : current == Block::State_Off ? offSprite : nullptr;
    if (!rendererToChange || !sprite) return;
    // A sprite is only a part of its texture.
    if (auto* spriteRenderer = dynamic_cast<SpriteRenderer*>(rendererToChange.get())) {
        spriteRenderer->sprite = sprite;
        return;
    }
    // Other renderers draw a whole texture, so offset and scale narrow it to the sprite's part.
    Material& material = *rendererToChange->ownMaterial();
    material.setMainTexture(sprite->texture);
    material.textureOffset = sprite->uv.min();
    material.textureScale = sprite->uv.size();
}

void TranslateOnChangeState::OnBlockStateChanged(Block::BlockState /*prev*/, Block::BlockState current) {
    if (target) Tween::MoveLocal(*target, current == Block::State_On ? onStatePosition : offStatePosition, duration);
}

}  // namespace marivole
