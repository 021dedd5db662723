#pragma once

#include <string_view>

#include "host/canvas/canvas_element.h"
#include "host/canvas/pointer.h"
#include "host/core/event.h"

namespace marivole {

class ScrollView;

/// The base of every element of the interface. It turns the pointer into touches, clicks, swipes and long presses.
///
/// Points are in desktop units from the widget's lower-left corner, unless said otherwise. A click or a swipe that
/// nobody listens for here goes to the nearest widget above that has a listener, with that widget as the sender.
class Widget : public CanvasElement, public PointerListener {
public:
    static constexpr float LongPressDuration = 1.5f;

    /// The widget that the present press began on.
    static inline Ref<Widget> capture;

    /// Whether it has had an update yet.
    bool isStarted = false;
    /// A countdown of frames before a click is due, resting at -1. It runs while the widget is active and returns to
    /// rest from 1; a press puts it back to rest.
    int mustCallOnClick = -1;

    Event<Widget&> OnWidgetActivated;
    /// When it is hidden, too.
    Event<Widget&> OnWidgetShown;
    Event<Widget&> OnWidgetDestroyed;
    Event<Widget&, Vec2> OnTouchDown;
    Event<Widget&, Vec2> OnTouchUp;
    /// In every frame of a press: where it began and where it is now.
    Event<Widget&, Vec2, Vec2> OnTouchMoved;
    Event<Widget&, Vec2> OnMouseEnter;
    Event<Widget&, Vec2> OnMouseExit;
    Event<Widget&, Vec2> OnLongPress;
    /// How far, and in how many seconds.
    Event<Widget&, Vec2, float> OnSwipe;
    /// Where the press ended, in screen pixels.
    Event<Widget&, Vec2> OnClick;
    /// A press that ended unseen: another took the pointer, it was let go while this took no input, or this was hidden.
    /// No touch up or click follows, so what the press had set is to be undone here.
    Event<Widget&> OnPressDropped;

    /// The switch of its entity. Showing it starts its show effect.
    bool visible() const { return entity().active(); }
    void setVisible(bool visible);
    /// Whether it takes input. This changes its look only through an inactive effect, such as `FadeInactive`.
    bool active() const { return _isActive; }
    void setActive(bool active);
    void Activate(bool activate, float delay);

    virtual UiGroup* GetCanvasGroup();
    void EnableInput(bool enable = true);
    void DisableInput() { EnableInput(false); }

    Vec2 size() const { return rect().size(); }
    /// Sets the size delta, which is the size unless the rectangle is stretched.
    void setSize(Vec2 size) { rect().setSizeDelta(size); }
    float width() const { return size().x; }
    void setWidth(float width) { setSize({width, height()}); }
    float height() const { return size().y; }
    void setHeight(float height) { setSize({width(), height}); }
    float aspect() const { return height() == 0 ? 1 : width() / height(); }
    Vec2 pos() const { return rect().anchoredPosition(); }
    void setPos(Vec2 position) { rect().setAnchoredPosition(position); }
    /// Its lower-left corner and its centre, in screen pixels.
    Vec2 screenPos() const { return rect().worldCorners()[0]; }
    Vec2 screenCenter() const;
    /// Sizes it to hold its children, with `borders` to spare on each side.
    void FitToChildren(Vec2 borders);

    Widget* parent() const;
    /// Null puts it under the desktop's window root.
    void setParent(Widget* parent);
    void BringToFront();
    void SendToBack();
    void Destroy() { entity().DetachAndDestroy(); }
    void DeleteAllChildren() { entity().DestroyChildren(); }

    static void DeleteChild(Entity& child) { child.DetachAndDestroy(); }
    static void DeleteAllChildren(Entity& parent, const Entity* except1 = nullptr, const Entity* except2 = nullptr,
                                  const Entity* except3 = nullptr);
    static void SetLayer(Entity& obj, int layer) { obj.SetLayerBelow(layer); }

    /// A part that the template of `owner` ought to hold. One that is missing is logged, and its user does without.
    template <class T>
    static T* Expect(T* part, const Entity& owner, std::string_view name) {
        if (!part) LogMissingPart(owner, name);
        return part;
    }
    static Entity* FindPart(const Entity& owner, std::string_view path) {
        return Expect(owner.Find(path), owner, path);
    }
    static void LogMissingPart(const Entity& owner, std::string_view name);
    static void LogMissingTemplate(std::string_view resourcePath);

    void OnRunningChanged(bool running) override;
    void OnPointerDown(Vec2 position) override;
    void OnPointerEnter(Vec2 position) override;
    void OnPointerExit(Vec2 position) override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { OnWidgetDestroyed(*this); }

protected:
    Ref<UiGroup> canvasGroup;

private:
    Vec2 ToWidget(Vec2 screenPosition) const;
    void FollowPress();
    void EndPress(Vec2 pointerUpPos);
    void DropPress();
    bool IsClick(Vec2 travel, float seconds) const;

    bool _isActive = true;
    bool pointerDown = false;
    bool canDoLongPress = true;
    bool calledLongPress = false;
    Vec2 pointerDownPos{0};
    Vec2 currentCursorPosition{0};
    float pointerDownMoment = 0;
    Ref<ScrollView> parentWithScrollRect;
    Vec2 scrollRectContentPos{0};
};

}  // namespace marivole
