#pragma once

#include "ui/boxes/message_box.h"

namespace marivole {

/// The end of a won level: its stars, the moves that two and three stars allow, and the way on. It also hands out the
/// prize of a chapter that has just been completed. It has the children "Stars" and "Buttons".
class GameWonBoxEx : public MessageBox {
public:
    enum ReturnValues { PressedRetry, PressedNext, PressedExit };

    static constexpr float kShowStarsDelay = 0.8f;
    static constexpr float kShowButtonsDelay = 1.3f;

    Ref<Widget> retryButton;
    Ref<Widget> nextButton;
    Ref<Widget> exitButton;
    Ref<Text> titleText;
    Ref<Text> secondStarText;
    Ref<Text> thirdStarText;
    Ref<Widget> freeSolutionsBox;
    Ref<Text> freeSolutionsCountText;

    // Set by the play screen before the box starts.
    int targetMoves = 0;
    int actualMoves = 0;

    void Close(int returnValue) override;

    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override { freeSolutionsBox->SendToBack(); }

private:
    void BindButtons();
    Widget& HiddenChild(std::string_view name) const;
    void ShowStars() const;
    void ShowButtons() const;
    void GrantChapterPrize();

    Ref<Widget> starsWidget;
    Ref<Widget> buttonsWidget;
    /// This box granted the prize.
    bool freeSolutions = false;
    bool backKeyPressed = false;
};

}  // namespace marivole
