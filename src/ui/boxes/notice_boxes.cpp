/*
 * Runs boxes that only inform. The confirm button's click and the back key both end in one
 * handler, which closes the box and then raises closeAction. Each static Show creates its box from
 * a template, hooks up the caller's callback and returns the box, or null when none was created.
 */
#include "ui/boxes/notice_boxes.h"

#include <utility>

namespace marivole {

void NoticeBox::OnFinished() {
    Close(0);
    closeAction();
}

void NoticeBox::OnStart() {
    MessageBox::OnStart();
    if (confirmButton) confirmButton->OnClick.Subscribe(this, &NoticeBox::OnFinished);
}

void NoticeBox::OnUpdate() {
    MessageBox::OnUpdate();
    if (BackKeyDismisses()) OnFinished();
}

ChapterCompleteMessage* ChapterCompleteMessage::Show(std::string complete, std::string available,
                                                     std::function<void()> onClose) {
    auto* box = CreateBox<ChapterCompleteMessage>("UI/ChapterCompleteMessage");
    if (!box) return nullptr;
    if (Expect(box->chapterCompleteText.get(), box->entity(), "chapter complete text")) {
        // Emptiness is tested before the string is moved from on the next line.
        box->chapterCompleteText->entity().setActive(!complete.empty());
        box->chapterCompleteText->text = std::move(complete);
    }
    if (Expect(box->chapterAvailableText.get(), box->entity(), "chapter available text")) {
        box->chapterAvailableText->text = std::move(available);
    }
    box->ShowModal();
    if (onClose) box->OnWindowClosed.Subscribe(nullptr, std::move(onClose));
    return box;
}

FreemiumToPremiumRewardBox* FreemiumToPremiumRewardBox::Show(std::function<void()> onFinished) {
    auto* box = CreateBox<FreemiumToPremiumRewardBox>("UI/FreemiumToPremiumRewardBox");
    if (!box) return nullptr;
    // This callback hangs on closeAction, so it runs as closing starts, not on OnWindowClosed.
    if (onFinished) box->closeAction.Subscribe(nullptr, std::move(onFinished));
    box->WindowA::Show();
    return box;
}

}  // namespace marivole
