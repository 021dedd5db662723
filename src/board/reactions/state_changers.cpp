/*
 * Two components drive a block's state over time, one by a repeating or single timer and one by a
 * delay after a character's arrival. Both find their block in OnStart, set its first state there
 * and change it through SetState in OnUpdate. Without a block they do nothing.
 */
#include "board/reactions/state_changers.h"

#include "host/core/time.h"

namespace marivole {

void AutomaticStateChanger::WriteSignificantInfo(BinaryWriter& bw) {
    WriteSignificantValue(bw, "default", defaultStateIsOn);
    WriteSignificantValue(bw, "onDuration", onDuration);
    WriteSignificantValue(bw, "offDuration", offDuration);
    WriteSignificantValue(bw, "loop", loop);
}

void AutomaticStateChanger::ReadSignificantInfo(BinaryReader& br) {
    defaultStateIsOn = ReadSignificantValueBool(br, "default");
    onDuration = ReadSignificantValueFloat(br, "onDuration");
    offDuration = ReadSignificantValueFloat(br, "offDuration");
    loop = ReadSignificantValueBool(br, "loop");
}

void AutomaticStateChanger::OnStart() {
    _block = entity().Get<Block>();
    // A negative on-duration overrides the default, since such a block has to be on throughout.
    if (_block) _block->SetState(defaultStateIsOn || onDuration < 0 ? Block::State_On : Block::State_Off);
}

void AutomaticStateChanger::OnUpdate() {
    if (!isCounting()) return;
    const float longest = std::max(onDuration, offDuration);
    // The timer stops growing once it has reached the longer duration.
    if (_onOffTimer < longest) _onOffTimer += Time::delta();
    if (_block->state == Block::State_On && onDuration >= 0 && HasElapsed(_onOffTimer, onDuration))
        SwitchTo(Block::State_Off);
    if (_block->state == Block::State_Off && HasElapsed(_onOffTimer, offDuration)) SwitchTo(Block::State_On);
    // Without a loop the timer is never reset. A block that starts on, with 2 seconds on and 5
    // off, goes off at 2, comes back at 5 and is then left alone.
    _hasRunOut = !loop && HasElapsed(_onOffTimer, longest);
}

void AutomaticStateChanger::SwitchTo(Block::BlockState state) {
    _block->SetState(state);
    // With a loop each state is timed from its own beginning.
    if (loop) _onOffTimer = 0;
}

std::optional<float> AutomaticStateChanger::secondsUntilOn() const {
    if (!isCounting() || _block->state != Block::State_Off) return std::nullopt;
    // ThornsLook compares this with its warning time: an off-duration of 2 with the timer at 1.7
    // leaves 0.3 seconds.
    return offDuration - _onOffTimer;
}

void StateChangerOnEnter::WriteSignificantInfo(BinaryWriter& bw) {
    WriteSignificantValue(bw, "delay", delay);
    WriteSignificantValue(bw, "state", static_cast<std::uint8_t>(stateToSet));
}

void StateChangerOnEnter::ReadSignificantInfo(BinaryReader& br) {
    delay = ReadSignificantValueFloat(br, "delay");
    stateToSet = ToBlockState(ReadSignificantValueByte(br, "state"));
}

void StateChangerOnEnter::OnStart() {
    _block = entity().Get<Block>();
    if (!_block) return;
    _block->OnPlayerInTheMiddle.Subscribe(this, &StateChangerOnEnter::APlayerEntered);
    _block->SetState(stateToSet == Block::State_On ? Block::State_Off : Block::State_On);
}

void StateChangerOnEnter::APlayerEntered(Player& p) {
    // A new arrival during the delay starts the count again.
    _stateTimer = 0;
    _aPlayerEntered = true;
    OnActivated(p);
}

// A snapshot is taken before the delay has passed, and a character who has stayed on the block does not arrive again.
void StateChangerOnEnter::OnRestore() {
    // Starts the full delay anew for whoever stands there, and raises OnActivated again.
    if (Player* standing = _block ? _block->GetPlayerAtLocation() : nullptr) APlayerEntered(*standing);
}

void StateChangerOnEnter::OnUpdate() {
    // The flag is set only when there is a block, so _block needs no check below.
    if (!_aPlayerEntered) return;
    _stateTimer += Time::delta();
    if (!HasElapsed(_stateTimer, delay)) return;
    _aPlayerEntered = false;
    _block->SetState(stateToSet);
}

}  // namespace marivole
