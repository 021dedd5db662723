/*
 * Shows the usable solutions in a modal box and closes it by button or back key. Show creates the
 * box and sets its variant, OnStart lays it out from that and from the count, and OnUpdate
 * rewrites the number when the count changes.
 */
#include "screens/play/boxes/present_free_solutions.h"

#include "session/game_session.h"
#include "session/locale.h"

namespace marivole {
namespace {

constexpr float kLiteHeightShare = 0.7f;

}  // namespace

PresentFreeSolutions& PresentFreeSolutions::Show(bool liteVer) {
    auto& box = *WindowA::Create<PresentFreeSolutions>("UI/PresentFreeSolutions");
    box.liteVersion = liteVer;
    box.window().ShowModal();
    return box;
}

bool PresentFreeSolutions::IsLevelPaid() {
    const Chapter* chapter = GameSession::FindChapter(GameSession::currentChapter);
    return chapter && chapter->IsSolutionAvailable(GameSession::currentPlaying);
}

int PresentFreeSolutions::UsableCount() {
    // A paid level adds one, so a stock of 0 still gives 1 there and the use button is offered.
    return GameSession::SolutionCount() + (IsLevelPaid() ? 1 : 0);
}

void PresentFreeSolutions::OnStart() {
    closeButton->OnClick.Subscribe(this, [this] { window().Close(0); });
    ShowCount();
    topMessageText->text = Locale::GetString("FREE_SOLUTIONS", UsableCount());
    topMessageContainer->setActive(!liteVersion);
    if (liteVersion) window().setHeight(window().height() * kLiteHeightShare);

    const bool hasAny = UsableCount() > 0;
    useSolutionsButton->setActive(hasAny);
    useSolutionsButton->setVisible(hasAny);
    disabledUseSolutionsButton->setActive(false);
    disabledUseSolutionsButton->setVisible(!hasAny);
}

void PresentFreeSolutions::OnUpdate() {
    if (UsableCount() != prevSolutionsCount) ShowCount();
    // The closing check keeps the back key from closing the box a second time.
    if (GameSession::BackKeyPressed() && !window().IsClosing()) window().Close(0);
}

void PresentFreeSolutions::ShowCount() {
    prevSolutionsCount = UsableCount();
    solutionsCountText->text = std::to_string(prevSolutionsCount);
}

}  // namespace marivole
