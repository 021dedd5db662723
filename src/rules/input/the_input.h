#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>

#include "host/scene/entity.h"
#include "rules/input/swipe_control.h"

namespace marivole {

class Widget;

/// Turns swipes and arrow keys into a queue of moves, from which the level controller takes one per turn.
class TheInput : public Component {
public:
    struct InputData {
        enum class InputDataType { Movement, Fire, Jump };

        InputDataType type = InputDataType::Movement;
        Vec3 data{0};
    };

    static constexpr Vec3 leftVector = kLeft;
    static constexpr Vec3 rightVector = kRight;
    static constexpr Vec3 upVector = kForward;
    static constexpr Vec3 downVector = kBack;
    /// A level's solution is a sequence of indexes into this table.
    static constexpr std::array<Vec3, 5> indexedDirections{Vec3(0), upVector, downVector, leftVector, rightVector};

    /// Only a declared capacity: no move is ever dropped for it.
    int maxQueueSize = 10000;
    /// When set, only swipes that began on this widget count.
    Ref<Widget> parentWidget;

    void Push(InputData::InputDataType type, Vec3 data) { _queue.push_back({type, data}); }
    void PushMove(Vec3 direction) { Push(InputData::InputDataType::Movement, direction); }
    void PushMoveUp() { PushMove(upVector); }
    void PushMoveDown() { PushMove(downVector); }
    void PushMoveLeft() { PushMove(leftVector); }
    void PushMoveRight() { PushMove(rightVector); }
    std::optional<InputData> Peek() const;
    std::optional<InputData> Pop();
    void Clear() { _queue.clear(); }

    static bool IsMovingUp(const InputData& input) { return IsMoving(input, upVector); }
    static bool IsMovingDown(const InputData& input) { return IsMoving(input, downVector); }
    static bool IsMovingLeft(const InputData& input) { return IsMoving(input, leftVector); }
    static bool IsMovingRight(const InputData& input) { return IsMoving(input, rightVector); }

    /// "U", "D", "L" or "R"; "?" for any other vector.
    static std::string GetDirectionChar(Vec3 dir);
    /// "up", "down", "left" or "right" as a vector.
    static std::optional<Vec3> DirectionNamed(std::string_view word);

    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool /*paused*/) override { Clear(); }

private:
    static bool IsMoving(const InputData& input, Vec3 direction);
    void OnSwipe(Vec2 dir);

    std::deque<InputData> _queue;
    SwipeControl _swipeControl;
};

}  // namespace marivole
