#pragma once

#include "host/canvas/text.h"
#include "ui/text/localized_text.h"
#include "ui/widgets/widget.h"

namespace marivole {

/// Tells, in the window of its entity, why a chapter cannot be played yet.
class ChapterLockedBox : public Component {
public:
    Ref<Text> messageText;

    static void Show();

    void OnStart() override;
    void OnUpdate() override;
};

/// Fills a small box that follows a bonus level or a chapter.
class CongratulationsSmallBox : public Component {
public:
    Ref<LocalizedText> title;
    Ref<LocalizedText> message;
    Ref<LocalizedText> buttonCaption;
    Ref<Entity> rewardRoot;
    Ref<Entity> buttonRoot;
    Ref<Widget> defaultButton;

    void Initialize(bool isBonus, bool alreadyUnlocked) const;
};

}  // namespace marivole
