#pragma once

#include <functional>
#include <string>

#include "ui/boxes/message_box.h"

namespace marivole {

/// A box that only tells something. Its one button, or the back key, sends it away.
class NoticeBox : public MessageBox {
public:
    Ref<Widget> confirmButton;
    /// Run once the box has started closing that way.
    Event<> closeAction;

    void OnFinished();

    void OnStart() override;
    void OnUpdate() override;
};

/// Says that a chapter is complete and that the next one has opened.
class ChapterCompleteMessage : public NoticeBox {
public:
    Ref<Text> chapterCompleteText;
    Ref<Text> chapterAvailableText;

    /// An empty `complete` text is hidden. `onClose` runs when the box has gone. Null when there is no template.
    static ChapterCompleteMessage* Show(std::string complete, std::string available, std::function<void()> onClose);
};

/// Thanks a player who has come over from the free edition. It is not modal.
class FreemiumToPremiumRewardBox : public NoticeBox {
public:
    /// Null when there is no template.
    static FreemiumToPremiumRewardBox* Show(std::function<void()> onFinished);
};

}  // namespace marivole
