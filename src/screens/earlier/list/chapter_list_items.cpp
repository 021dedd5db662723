/*
 * Fills the entries of a chapter list from ChapterSummary and switches each between its locked,
 * unlocked and completed looks. Both kinds of item write their texts once, in OnStart, so
 * chapterIndex must be set by then. SetLock picks the look, and Unlock later fades the lock away.
 */
#include "screens/earlier/list/chapter_list_items.h"

#include "host/animation/tween.h"
#include "screens/earlier/chapter_summary.h"
#include "session/game_session.h"
#include "ui/effects/my_tween.h"

namespace marivole {
namespace {

constexpr float kUnlockSeconds = 1;
constexpr float kPressedBannerAlpha = 0.7f;
constexpr float kBannerSeconds = 0.4f;

void Write(const std::vector<Ref<Text>>& captions, const std::string& text) {
    for (Text* caption : captions) caption->text = text;
}

}  // namespace

void ChapterListEntry::SetLock(bool locked) const {
    // A locked chapter never counts as completed, whatever its stars.
    const bool completed = !locked && GameSession::IsChapterCompleteWithThreeStars(chapterIndex);
    lockedVersion->setActive(locked);
    // Stays active under the lock as well, so that Unlock has something to uncover.
    unlockedVersion->setActive(!completed);
    completedVersion->setActive(completed);
}

void ChapterListEntry::Unlock(float delay) const {
    // Without a visible lock there is nothing to fade, so a repeated call after the fade does
    // nothing.
    if (!lockedVersion->active()) return;
    lockedVersion->Get<UiGroup>()->FadeTo(0, kUnlockSeconds).With(Ease::OutBack).After(delay).Then(this, [this] {
        // Deactivated only after the fade, which would otherwise not be seen.
        lockedVersion->setActive(false);
    });
}

void ChapterListItem2::OnCreate() {
    ChapterListEntry::OnCreate();
    pulseAnimator->setEnabled(false);
}

void ChapterListItem2::OnStart() {
    Write(captions, ChapterSummary::Name(chapterIndex));
    Write(starProgressValueTexts, ChapterSummary::Stars(chapterIndex));
    Write(progressValueTexts, ChapterSummary::Percentage(chapterIndex));
    ChapterSummary::ShowPicture(pictures, chapterIndex);
}

void ChapterListItem2::SetPressed(bool pressed) const {
    // A running pulse would overwrite the fade.
    pulseAnimator->speed = pressed ? 0 : 1;
    // A press brings the banner to 0.7 and a release takes it back to 0, over 0.4 seconds either
    // way.
    myTween::Instance()->SpriteAlphaFade(&banner().entity(), pressed ? kPressedBannerAlpha : 0, kBannerSeconds);
}

// The completed look has a height of its own, so a completed chapter asks for that instead of the
// item's.
float ChapterListItem::preferredHeight() const {
    const bool completed = GameSession::IsChapterCompleteWithThreeStars(chapterIndex);
    return completed ? UiRect::Of(*completedVersion).height() : rect().height();
}

void ChapterListItem::OnCreate() {
    ChapterListEntry::OnCreate();
    if (spareVersion) spareVersion->setActive(false);
}

void ChapterListItem::OnStart() {
    Write({caption, captionLocked, captionCompleted}, ChapterSummary::Name(chapterIndex));
    starsCount->FindBelow<Text>()->text = ChapterSummary::Stars(chapterIndex);
    ShowProgress();
    ShowIngredients();
}

void ChapterListItem::ShowProgress() const {
    const float progress = ChapterSummary::Progress(chapterIndex);
    // The right anchor is a share of the parent's width: with 3 of 4 levels finished it stands at
    // 0.75. The vertical anchor is kept.
    progressFilledBar->setAnchorMax({progress, progressFilledBar->anchorMax().y});
    progressValueText->text = ChapterSummary::Percentage(chapterIndex);
    // Comparing exactly with 1 works because a finished chapter divides a count by itself. The
    // themed element is optional.
    if (auto* themed = progress == 1 ? progressValueText->entity().Get<ThemedElement>() : nullptr) {
        themed->setColor = ThemedElement::Colors::Background;
        themed->UpdateColors(themed->setColor);
    }
}

void ChapterListItem::ShowIngredients() const {
    const auto icons = ChapterSummary::Ingredients(chapterIndex);
    // The three looks have separate slots, and all are filled now so that a later switch needs no
    // update.
    for (const auto* slots :
         {&ingredientContainers, &ingredientContainersLockedVersion, &ingredientContainersCompletedVersion}) {
        for (size_t i = 0; i < slots->size(); ++i) {
            Image& slot = *(*slots)[i];
            // With two icons and three slots the third slot is hidden; icons beyond the last slot
            // are dropped.
            slot.entity().setActive(i < icons.size());
            if (i < icons.size()) slot.sprite = icons[i]->icon;
        }
    }
}

}  // namespace marivole
