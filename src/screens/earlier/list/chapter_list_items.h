#pragma once

#include <vector>

#include "host/animation/animator.h"
#include "host/canvas/image.h"
#include "host/canvas/text.h"
#include "ui/theme/themed_element.h"

namespace marivole {

/// A chapter in a list, with three looks. The locked one has a group, and covers the others.
class ChapterListEntry : public CanvasElement {
public:
    int chapterIndex = 0;
    Ref<Entity> lockedVersion;
    /// For a chapter with every star.
    Ref<Entity> completedVersion;
    Ref<Entity> unlockedVersion;

    void SetLock(bool locked) const;
    /// Fades the locked look away.
    void Unlock(float delay) const;
    virtual float preferredHeight() const { return rect().height(); }
};

/// Shows a chapter's stars and progress, over a banner that lights up under the finger.
class ChapterListItem2 : public ChapterListEntry {
public:
    std::vector<Ref<Text>> captions;
    std::vector<Ref<Text>> starProgressValueTexts;
    std::vector<Ref<Text>> progressValueTexts;
    /// Stands on the banner, and is enabled for the chapter to play next.
    Ref<Animator> pulseAnimator;
    /// Optional. Has a child for each chapter.
    Ref<Entity> pictures;

    Image& banner() const { return *pulseAnimator->entity().Get<Image>(); }
    void SetPressed(bool pressed) const;
    /// What it shows does not change while the list is open.
    void Refresh() const {}

    void OnCreate() override;
    void OnStart() override;
};

/// Shows a chapter's stars, a bar of its progress and the icons of its pieces.
class ChapterListItem : public ChapterListEntry {
public:
    Ref<Text> caption;
    Ref<Text> captionLocked;
    Ref<Text> captionCompleted;
    Ref<ThemedElement> background;
    /// Has a text on or below it.
    Ref<Entity> starsCount;
    Ref<Text> targetStarsText;
    Ref<UiRect> progressFilledBar;
    /// Takes its colour from a `ThemedElement`.
    Ref<Text> progressValueText;
    /// The slots for icons, on each look.
    std::vector<Ref<Image>> ingredientContainers;
    std::vector<Ref<Image>> ingredientContainersLockedVersion;
    std::vector<Ref<Image>> ingredientContainersCompletedVersion;
    /// An optional fourth look, which is never shown.
    Ref<Entity> spareVersion;

    float preferredHeight() const override;

    void OnCreate() override;
    void OnStart() override;

private:
    void ShowProgress() const;
    void ShowIngredients() const;
};

}  // namespace marivole
