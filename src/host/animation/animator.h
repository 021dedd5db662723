#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/animation/animation_clip.h"

namespace marivole {

class Animator;

/// The states of an animator, each with a clip, and what leads from one to another. The first state is where it
/// begins. Transitions are tried in the order they were added; an empty `from` means every state.
///
///     StateMachine().Triggered("Idle", idle).Triggered("Blink", blink).AtEnd("Blink", "Idle");
class StateMachine {
public:
    /// `speedNumber` names a number of the animator that multiplies this state's speed.
    StateMachine& State(std::string name, AnimationClip clip, std::string speedNumber = {});
    /// A state that the trigger of the same name leads to from every state.
    StateMachine& Triggered(const std::string& name, AnimationClip clip);

    StateMachine& OnTrigger(std::string trigger, std::string from, std::string to);
    StateMachine& OnFlag(std::string flag, bool value, std::string from, std::string to);
    /// Once the clip has played through.
    StateMachine& AtEnd(std::string from, std::string to);
    StateMachine& When(std::function<bool(const Animator&)> condition, std::string from, std::string to);

    /// How long every transition takes to blend from the old pose into the new clip.
    StateMachine& Blending(float seconds);

private:
    friend class Animator;

    struct Node {
        std::string name;
        AnimationClip clip;
        std::string speedNumber;
    };

    /// Has either a trigger or a condition.
    struct Transition {
        std::string from;
        std::string to;
        std::string trigger;
        std::function<bool(const Animator&)> condition;
    };

    std::vector<Node> _states;
    std::vector<Transition> _transitions;
    float _blendSeconds = 0;
};

/// Plays a state machine on the entities below its own. Whatever only other states animate returns to the value it had
/// before the animator first ran. While its time stands still it writes nothing.
class Animator : public Component {
public:
    float speed = 1;

    /// Copies of the animator share the machine.
    void SetMachine(StateMachine machine);
    /// A machine with just one state.
    void SetClip(AnimationClip clip, std::string speedNumber = {});

    /// Acts in the next frame. A trigger that leads nowhere from the state it finds is forgotten.
    void Trigger(std::string_view trigger) { _triggers.emplace_back(trigger); }
    void SetFlag(std::string_view flag, bool value) { SetNumber(flag, value ? 1 : 0); }
    bool GetFlag(std::string_view flag) const { return GetNumber(flag) != 0; }
    void SetNumber(std::string_view number, float value) { _numbers[std::string(number)] = value; }
    float GetNumber(std::string_view number, float unset = 0) const;

    std::string_view state() const;
    /// How often the state's clip has played through. It keeps counting past 1, whether the clip loops or not.
    float normalizedTime() const { return static_cast<float>(_time); }

    /// Jumps to a state, or to a time of the present one. The pose follows in the next frame, or on `Evaluate`.
    void Play(std::string_view state, float normalizedTime = 0);
    void Seek(float normalizedTime);
    /// Writes the pose now.
    void Evaluate();

    void OnAnimate() override;

private:
    /// One property of one entity that some state animates.
    struct Channel {
        Ref<Entity> entity;
        AnimatedValue::Property property;
        AnimatedValue rest;
        AnimatedValue shown;
        AnimatedValue blendFrom;
        /// By state; null where that state leaves it at rest.
        std::vector<const AnimationClip::Track*> tracks;
    };

    bool hasStates() const { return _machine && !_machine->_states.empty(); }
    const StateMachine::Node& node() const { return _machine->_states[_state]; }
    float clipSeconds() const;
    void Bind();
    Channel& ChannelFor(Entity& target, AnimatedValue::Property property);
    void FollowTransition(std::string_view trigger);
    void RunCues(double from, double to);

    std::shared_ptr<const StateMachine> _machine;
    std::vector<Channel> _channels;
    std::vector<std::string> _triggers;
    std::map<std::string, float, std::less<>> _numbers;
    size_t _state = 0;
    double _time = 0;
    /// The share of the blend into the present state that is done.
    float _blended = 1;
    bool _bound = false;
    bool _poseIsStale = true;
};

}  // namespace marivole
