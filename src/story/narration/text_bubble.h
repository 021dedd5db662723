#pragma once

#include <optional>
#include <vector>

#include "host/animation/ease.h"
#include "host/canvas/text.h"
#include "ui/widgets/widget.h"

namespace marivole {

/// A speech bubble, whose origin is the point that it speaks from. It pops in, lives for `destroyTimer`, pops out and
/// destroys itself.
class TextBubble : public Widget {
public:
    /// The place of the words, to one side of the point.
    Ref<UiRect> textRectangle;
    /// Stands on the bottom of `textRectangle`, as large as the words need, and gives way at the desktop's edges.
    Ref<UiRect> balloon;
    Ref<UiRect> arrowRectangle;
    Ref<Text> message;
    /// Seconds left; a negative value never runs out.
    float destroyTimer = -1;
    Ref<Entity> objectFollowed;
    float animTimeIn = 0.4f;
    float animTimeOut = 0.4f;
    /// It neither pops in nor counts down.
    bool paused = false;
    Ease animTypeIn = Ease::OutBack;
    Ease animTypeOut = Ease::OutBack;
    float overshoot = 1;
    float period = 0.3f;
    /// The second is the girl's.
    std::vector<Ref<Entity>> backgrounds;

    /// Above 0.5 the words stand left of the point, otherwise right of it.
    void SetAnchor(float anchorX);
    /// Hangs the words under the point and turns the tail up to it, or stands them over it again.
    void HangBelow(bool below);
    bool hangsBelow() const { return _hangsBelow; }
    /// Where the words and their background stand, in the rectangle of the bubble's parent.
    Rect BalloonRect() const;
    void SetBackground(int index);
    float lifeLeft() const { return destroyTimer; }
    /// Seconds that it has stood, leaving out those that it was paused.
    float age() const { return _age; }
    bool leaving() const { return _leaving; }
    void DestroyAfter(float d) { destroyTimer = d; }
    /// At once, paused or not.
    void PopOut();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    void PopIn();
    /// The lower-left corner of `textRectangle`, in the rectangle of the bubble's parent.
    Vec2 textCorner() const;

    bool firstFrame = true;
    float _age = 0;
    bool _leaving = false;
    bool _hangsBelow = false;
    std::optional<Vec2> _wordsSize;
};

}  // namespace marivole
