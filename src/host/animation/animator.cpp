/*
 * Runs a state machine on entities, frame by frame. The StateMachine methods just collect states
 * and transitions; `SetMachine` then makes them shared and constant, and `Bind` turns their tracks
 * into channels on first use. Each `OnAnimate` follows the waiting triggers, then at most one
 * condition, advances the time, writes the pose if needed and runs the cues that were passed. Time
 * is counted in lengths of the present clip, not in seconds. Channels point into the machine's
 * tracks, so they must be dropped whenever it is replaced.
 */
#include "host/animation/animator.h"

#include "host/core/log.h"
#include "host/core/time.h"

namespace marivole {

StateMachine& StateMachine::State(std::string name, AnimationClip clip, std::string speedNumber) {
    _states.push_back({std::move(name), std::move(clip), std::move(speedNumber)});
    return *this;
}

// The transition has no condition, so the trigger also restarts the state when it is already
// playing.
StateMachine& StateMachine::Triggered(const std::string& name, AnimationClip clip) {
    return State(name, std::move(clip)).OnTrigger(name, {}, name);
}

StateMachine& StateMachine::OnTrigger(std::string trigger, std::string from, std::string to) {
    _transitions.push_back({std::move(from), std::move(to), std::move(trigger), {}});
    return *this;
}

// A flag that was never set reads as false, so waiting for `false` holds from the start.
StateMachine& StateMachine::OnFlag(std::string flag, bool value, std::string from, std::string to) {
    const auto holds = [flag = std::move(flag), value](const Animator& a) { return a.GetFlag(flag) == value; };
    return When(holds, std::move(from), std::move(to));
}

StateMachine& StateMachine::AtEnd(std::string from, std::string to) {
    return When([](const Animator& a) { return a.normalizedTime() >= 1; }, std::move(from), std::move(to));
}

StateMachine& StateMachine::When(std::function<bool(const Animator&)> condition, std::string from, std::string to) {
    _transitions.push_back({std::move(from), std::move(to), {}, std::move(condition)});
    return *this;
}

StateMachine& StateMachine::Blending(float seconds) {
    _blendSeconds = seconds;
    return *this;
}

// The channels go because they point into the old machine's tracks. The next `Bind` takes the rest
// values from whatever the entities show by then. Numbers, flags and waiting triggers are kept.
void Animator::SetMachine(StateMachine machine) {
    _machine = std::make_shared<const StateMachine>(std::move(machine));
    _channels.clear();
    _bound = false;
    _state = 0;
    Seek(0);
}

void Animator::SetClip(AnimationClip clip, std::string speedNumber) {
    SetMachine(StateMachine().State("Default", std::move(clip), std::move(speedNumber)));
}

float Animator::GetNumber(std::string_view number, float unset) const {
    const auto found = _numbers.find(number);
    return found != _numbers.end() ? found->second : unset;
}

std::string_view Animator::state() const {
    return hasStates() ? std::string_view(node().name) : std::string_view();
}

void Animator::Play(std::string_view state, float normalizedTime) {
    for (size_t i = 0; hasStates() && i < _machine->_states.size(); ++i) {
        if (_machine->_states[i].name != state) continue;
        _state = i;
        return Seek(normalizedTime);
    }
    Log::Error("The animator of {} has no state {}", entity().name, state);
}

// Also ends a running blend; `FollowTransition` therefore starts its own blend after calling
// `Play`.
void Animator::Seek(float normalizedTime) {
    _time = normalizedTime;
    _blended = 1;
    _poseIsStale = true;
}

void Animator::OnAnimate() {
    if (!hasStates()) return;
    // Must come before the transitions, which copy what the channels show as the start of a blend.
    Bind();
    // Each trigger acts on the state that the one before it led to. The list is emptied first, so
    // a trigger set by a cue below waits for the next frame.
    for (const std::string& trigger : std::exchange(_triggers, {})) FollowTransition(trigger);
    FollowTransition({});

    const double before = _time;
    const float seconds = Time::delta() * speed;
    // With a clip of 0.6 s, a step of 0.03 s adds 0.05. A state whose speed number is unset runs
    // at factor 1. A clip without length counts as played through at once, so `AtEnd` can leave it
    // in the next frame.
    if (node().clip.seconds() > 0) {
        _time += seconds * GetNumber(node().speedNumber, 1) / node().clip.seconds();
    } else {
        _time = 1;
    }
    const bool blending = _blended < 1;
    // The absolute value lets a blend finish even when the animator plays backward. The divisor is
    // above 0 here, since a blend starts only with a positive length.
    if (blending) _blended = Clamp01(_blended + std::abs(seconds) / _machine->_blendSeconds);

    // `blending` was taken before the step, so the frame that completes a blend is still written.
    if (_poseIsStale || blending || _time != before) Evaluate();
    // Comes last because a cue may change the state or the machine, after this frame's pose is
    // done.
    RunCues(before, _time);
}

void Animator::Evaluate() {
    if (!hasStates()) return;
    Bind();
    // Channels that the present state does not animate are written back to rest during a blend and
    // in its last frame, then left alone for other code to change.
    const bool writesRest = _poseIsStale;
    _poseIsStale = _blended < 1;
    for (Channel& channel : _channels) {
        const AnimationClip::Track* track = channel.tracks[_state];
        if (!channel.entity || !(track || writesRest)) continue;
        // A quarter into a blend from 2 to 10, the old value's share is 0.75, which gives 10 + (2
        // - 10) * 0.75 = 4.
        const AnimatedValue wanted = track ? track->ValueAt(clipSeconds()) : channel.rest;
        // Mixed from the new value, so that sprites and switches change when a blend begins.
        channel.shown = wanted.MixedWith(channel.blendFrom, 1 - _blended, channel.property);
        channel.shown.Write(*channel.entity, channel.property);
    }
}

// A looping clip uses the fraction, so 2.25 gives 0.25 and -0.25 gives 0.75; any other clip holds
// its first or last pose.
float Animator::clipSeconds() const {
    const AnimationClip& clip = node().clip;
    return static_cast<float>(clip.loops() ? _time - std::floor(_time) : std::clamp(_time, 0.0, 1.0)) * clip.seconds();
}

// Runs once per machine, before any pose is written, so the rest values are the untouched ones. A
// path that finds nothing is logged once and stays unbound, even if such an entity appears later.
void Animator::Bind() {
    if (std::exchange(_bound, true)) return;
    for (size_t state = 0; state < _machine->_states.size(); ++state) {
        for (const AnimationClip::Track& track : _machine->_states[state].clip.tracks()) {
            if (Entity* target = track.path.empty() ? &entity() : entity().Find(track.path)) {
                ChannelFor(*target, track.property).tracks[state] = &track;
            } else {
                Log::Error("The animator of {} finds nothing at {}", entity().name, track.path);
            }
        }
    }
}

// States that animate the same property of the same entity share a channel; of two such tracks in
// one state, the later replaces the earlier. The reference holds only until the next call, which
// may grow the vector.
Animator::Channel& Animator::ChannelFor(Entity& target, AnimatedValue::Property property) {
    for (Channel& channel : _channels) {
        if (channel.entity == &target && channel.property == property) return channel;
    }
    const AnimatedValue rest = AnimatedValue::Read(target, property);
    _channels.push_back({&target, property, rest, rest, rest, {}});
    _channels.back().tracks.resize(_machine->_states.size());
    return _channels.back();
}

// Without a trigger, the conditions are tried.
void Animator::FollowTransition(std::string_view trigger) {
    for (const StateMachine::Transition& transition : _machine->_transitions) {
        if (transition.trigger != trigger || !(transition.from.empty() || transition.from == state())) continue;
        // A condition that keeps holding must not restart its state in every frame.
        const bool wouldRestart = transition.from.empty() && transition.to == state();
        if (transition.condition && (wouldRestart || !transition.condition(*this))) continue;

        Play(transition.to);
        // Taken from what is shown, not from the old clip, so a transition in the middle of a
        // blend goes on from the mixed pose without a jump.
        for (Channel& channel : _channels) channel.blendFrom = channel.shown;
        if (_machine->_blendSeconds > 0) _blended = 0;
        return;
    }
}

void Animator::RunCues(double from, double to) {
    // A cue may give the animator another machine.
    const std::shared_ptr<const StateMachine> machine = _machine;
    const AnimationClip& clip = node().clip;
    // A frame can span several laps. From 0.9 to 2.1, laps 0 to 2 are tried, and a cue halfway
    // through the clip runs once, at 1.5.
    const int firstLap = clip.loops() ? static_cast<int>(std::floor(from)) : 0;
    const int lastLap = clip.loops() ? static_cast<int>(std::floor(to)) : 0;
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        for (const AnimationClip::Cue& cue : clip.cues()) {
            const double time = lap + static_cast<double>(cue.time / clip.seconds());
            // The start is left out and the end included, so a cue on the border between two
            // frames runs in just one of them. A cue at 0 would be missed that way, hence the
            // exception when starting from 0. Standing still or playing backward runs none.
            const bool passed = (from < time || (from == 0 && time == 0)) && time <= to && from < to;
            // An action may destroy the animator, which silences the remaining cues.
            if (passed && !destroyed()) cue.action(entity());
        }
    }
}

}  // namespace marivole
