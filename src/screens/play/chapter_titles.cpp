/*
 * Fills the chapter card's texts from the chapter index and, if asked to, fades its contents in
 * with staggered delays.
 */
#include "screens/play/chapter_titles.h"

#include "host/animation/tween.h"
#include "session/game_session.h"
#include "session/locale.h"
#include "ui/text/roman_numerals.h"

namespace marivole {
namespace {

constexpr float kFadeSeconds = 1;

}  // namespace

void ChapterTitles::OnStart() {
    if (fadeContents) FadeContentsIn();
    // The index counts from 0 and the numeral from I, so index 3 shows IV.
    titleText->text = Locale::GetString("CHAPTER_NAME") + " " + RomanNumerals::FromArabic(chapterIndex + 1);
    contentsText->text = Locale::GetString(fmt::format("CHAPTER_INTRO_TEXT_{}", chapterIndex + 1));
    // From index 5 on there is no name, and the subtitle stays empty instead of reading past the
    // array.
    const bool hasName = GameSession::FindChapter(chapterIndex) && chapterIndex < std::ssize(kChapterNames);
    subtitleText->text = hasName ? Locale::GetString(kChapterNames[static_cast<size_t>(chapterIndex)]) : "";
}

void ChapterTitles::FadeContentsIn() const {
    float delay = initialFadeDelay;
    for (Entity* child : contents->children()) {
        auto& group = child->GetOrAdd<UiGroup>();
        group.setAlpha(0);
        group.FadeTo(1, kFadeSeconds).After(delay);
        // The wait holds back later children, not this one: with a start at 0.5 and a wait of 2,
        // the next begins at 2.5.
        if (const auto* info = child->Get<ContentAlphaFadeInfo>()) delay += info->wait;
    }
}

}  // namespace marivole
