#pragma once

#include <string>
#include <vector>

#include "host/canvas/text.h"
#include "ui/windows/game_screen.h"

namespace marivole {

class TweenColor;

/// Shows a quote over a desktop background of its own.
class QuotesScreen : public GameScreen {
public:
    /// A template.
    Ref<const UiRect> preferredBackground;
    TextAnchor preferredAlignment = TextAnchor::MiddleRight;
    /// The text's box, in shares of the screen.
    Vec2 preferredPos{0};
    Vec2 preferredSize{1};
    /// Unless they are given, the child "TextBox" and the first text in it that is not named "Shadow".
    Ref<UiRect> textBox;
    Ref<Text> text;
    std::string message;
    std::string author;
    bool italicText = true;
    /// A cover that lifts by itself, and is drawn again when the screen closes.
    Ref<TweenColor> fadeToBlack;

    /// Sets the message and its author into the text.
    void UpdateTextParams();

    void OnValidate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void FindText();
    void OnStartClosing();

    Ref<const UiRect> previousBackground;
    /// Frames until the background is changed.
    int showBackground = 2;
};

/// Gives the quote screen of its entity one of several quotes, in the player's language.
class LocalizedQuotes : public Component {
public:
    /// Locale keys. That of a quote's author has "_AUTHOR" added.
    std::vector<std::string> keys;
    Ref<Widget> nextButton;

    void OnStart() override;

private:
    void ShowNext();

    size_t _next = 0;
};

}  // namespace marivole
