#pragma once

#include "templates/ui/look.h"
#include "ui/boxes/message_box.h"
#include "ui/windows/game_screen.h"

namespace marivole {

// Turns the root of a template into a window of the shared look. Call one of these first in its recipe:
//
//     Templates::Register("UI/GamePausedBox", [](Entity& root) {
//         auto& box = MakeBox<GamePausedBox>(root, {492, 420});
//         AddHeading(root, "PAUSED");
//         box.resumeButton = &AddPlayButton(root, "ResumeButton", Spot::Bottom(90));
//     });

/// Seconds that a window takes to come and to go.
struct Transition {
    float show;
    float close;
};

inline constexpr Transition kScreenTransition{0.5f, 0.35f};
inline constexpr Transition kBoxTransition{0.35f, 0.2f};
inline constexpr float kBoxWidth = 492;

/// The whole screen brightens from black and darkens again, and the next screen waits for that. A screen that closes
/// this way must be followed by one that opens this way.
void PassThroughBlack(Entity& root, Transition transition = kScreenTransition);
/// Only the window fades.
void FadeInAndOut(Entity& root, Transition transition = kBoxTransition);
/// It grows from its centre as it fades in, and fades out.
void PopUp(Entity& root);

/// A bare window, without effects.
template <std::derived_from<WindowA> T = WindowA>
T& MakeWindow(Entity& root, const Placement& placement = Placement::Stretch()) {
    UiRect::Of(root).Place(placement);
    return root.Add<T>();
}

/// A screen that passes through black.
template <std::derived_from<GameScreen> T = GameScreen>
T& MakeScreen(Entity& root, Transition transition = kScreenTransition) {
    T& screen = MakeWindow<T>(root);
    PassThroughBlack(root, transition);
    return screen;
}

/// A sheet of paper that pops up in the middle. Unless `userCloseEvent` is set, a tap beside it closes it with 0.
template <std::derived_from<WindowA> T = MessageBox>
T& MakeBox(Entity& root, Vec2 size) {
    T& box = MakeWindow<T>(root, Placement::Centered(size));
    PopUp(root);
    AddPanel(root, "Panel", Placement::Stretch());
    return box;
}

/// The text of a locale key across the top of a box (in ink) or of a screen (in paper), clear of corner buttons.
Text& AddHeading(Entity& parent, std::string key, Color color = Palette::kInk);

}  // namespace marivole
