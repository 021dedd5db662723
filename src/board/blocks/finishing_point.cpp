/*
 * Reports a character that reaches the middle of the block as a game event carrying its kind, and
 * holds or runs the pulse animation through its speed.
 */
#include "board/blocks/finishing_point.h"

#include "host/animation/animator.h"
#include "rules/player.h"
#include "session/game_events.h"

namespace marivole {

void FinishingPoint::OnCreate() {
    blockType = BlockType::Finish;
    OnPlayerInTheMiddle.Subscribe(this, &FinishingPoint::OnPlayerEntered);
}

void FinishingPoint::OnStart() {
    Block::OnStart();
    // Has to be found before the pulse is stopped; without an animator StartPulseAnim does
    // nothing.
    _pulseAnim = entity().FindBelow<Animator>();
    StartPulseAnim(false);
}

void FinishingPoint::StartPulseAnim(bool start) {
    if (_pulseAnim) _pulseAnim->speed = start ? 1 : 0;
}

void FinishingPoint::OnPlayerEntered(Player& who) {
    GameEvents::Send(who.kind, GameEvents::EventType::ReachedFinish);
}

}  // namespace marivole
