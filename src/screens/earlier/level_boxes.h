#pragma once

#include "ui/boxes/message_box.h"
#include "ui/widgets/on_off_button.h"

namespace marivole {

/// A box that closes with the number of the button that is released, or with 0 on the back key.
class ResultBox : public MessageBox {
public:
    void OnUpdate() override;

protected:
    /// Numbers them in order, from `first`.
    void NumberButtons(int first, std::initializer_list<Widget*> buttons);
};

/// Closes with 0 for back and 1 for retry.
class GameLostBox : public ResultBox {
public:
    Ref<Widget> backButton;
    Ref<Widget> retryButton;

    void OnStart() override;
};

/// Closes with 0 for back, 1 for next and 2 for the star.
class GameWonBox : public ResultBox {
public:
    Ref<Widget> backButton;
    Ref<Widget> nextButton;
    Ref<Widget> starButton;

    void OnStart() override;
};

/// Asks how hard a level was, and closes with 1 to 5.
class GameWonBoxDiffRating : public ResultBox {
public:
    Ref<Widget> buttonDiff1;
    Ref<Widget> buttonDiff2;
    Ref<Widget> buttonDiff3;
    Ref<Widget> buttonDiff4;
    Ref<Widget> buttonDiff5;

    void OnStart() override;
};

/// The sound switches. Its default button and the back key return to the box that it was opened from.
class GamePausedOptionsBox : public MessageBox {
public:
    Ref<SettingsOnOff> musicButton;
    Ref<SettingsOnOff> sfxButton;

    void OnDefaultButtonPressed() override;
    void OnUpdate() override;

private:
    bool FollowsAnotherBox();
};

}  // namespace marivole
