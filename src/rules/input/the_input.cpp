/*
 * Collects moves from swipes and arrow keys in one queue, and translates directions to and from
 * text. OnStart connects the swipe control to OnSwipe, and OnUpdate drives that control before it
 * looks at the keys. Both sources end in PushMove, which appends at the back, while Peek and Pop
 * take from the front, so moves leave in the order they came.
 */
#include "rules/input/the_input.h"

#include <algorithm>

#include "host/input/input.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

struct Direction {
    Vec3 vector;
    Key key;
    std::string_view word;
    std::string_view letter;
};

constexpr std::array<Direction, 4> kDirections{{
    {TheInput::upVector, Key::Up, "up", "U"},
    {TheInput::downVector, Key::Down, "down", "D"},
    {TheInput::leftVector, Key::Left, "left", "L"},
    {TheInput::rightVector, Key::Right, "right", "R"},
}};

}  // namespace

std::optional<TheInput::InputData> TheInput::Peek() const {
    return _queue.empty() ? std::nullopt : std::optional(_queue.front());
}

std::optional<TheInput::InputData> TheInput::Pop() {
    // Peek returns a copy, so the value outlives the removal of the front element.
    const std::optional<InputData> oldest = Peek();
    if (oldest) _queue.pop_front();
    return oldest;
}

bool TheInput::IsMoving(const InputData& input, Vec3 direction) {
    // The type is compared too, since a Fire or Jump input may carry the same vector.
    return input.type == InputData::InputDataType::Movement && Same(input.data, direction);
}

std::string TheInput::GetDirectionChar(Vec3 dir) {
    const auto* found = std::ranges::find_if(kDirections, [dir](const Direction& d) { return Same(d.vector, dir); });
    return std::string(found == kDirections.end() ? "?" : found->letter);
}

std::optional<Vec3> TheInput::DirectionNamed(std::string_view word) {
    // The word must match exactly; "Up" or an empty word gives no direction.
    const auto* found = std::ranges::find(kDirections, word, &Direction::word);
    return found == kDirections.end() ? std::nullopt : std::optional(found->vector);
}

void TheInput::OnStart() {
    _swipeControl.OnSwipe.Subscribe(this, &TheInput::OnSwipe);
}

void TheInput::OnUpdate() {
    // This runs ahead of the modal test, so the touch state stays current while a box is open.
    _swipeControl.Update();
    // A box keeps swipes from the board by covering it, but nothing covers the keys.
    if (parentWidget && Desktop::main() && Desktop::main()->hasModalWindowActive()) return;
    for (const Direction& direction : kDirections) {
        // Each key is tested by itself: up and left pressed in the same tick queue two moves, up
        // first, in table order.
        if (Input::KeyWentDown(direction.key)) PushMove(direction.vector);
    }
}

void TheInput::OnSwipe(Vec2 dir) {
    if (parentWidget && parentWidget != Widget::capture) return;
    // An exact diagonal queues two moves, the sideways one first: (-1, 1) gives left, then up.
    if (dir.x != 0) PushMove(dir.x < 0 ? leftVector : rightVector);
    if (dir.y != 0) PushMove(dir.y > 0 ? upVector : downVector);
}

}  // namespace marivole
