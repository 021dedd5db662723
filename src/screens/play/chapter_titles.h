#pragma once

#include <array>

#include "host/canvas/text.h"

namespace marivole {

/// The card before a chapter's first level: its picture, number, name and one line, which fade in one after another.
class ChapterTitles : public Component {
public:
    /// Locale keys.
    static constexpr std::array kChapterNames{"CHAPTER_DENIAL", "CHAPTER_ANGER", "CHAPTER_BARGAINING",
                                              "CHAPTER_DEPRESSION", "CHAPTER_ACCEPTANCE"};

    Ref<Text> titleText;
    Ref<Text> subtitleText;
    Ref<Text> contentsText;
    /// Its children fade in.
    Ref<Entity> contents;
    bool fadeContents = true;
    float initialFadeDelay = 0.5f;
    int chapterIndex = 0;

    void OnStart() override;

private:
    void FadeContentsIn() const;
};

/// Makes the siblings after it on the chapter titles fade in later.
class ContentAlphaFadeInfo : public Component {
public:
    float wait = 0;
};

}  // namespace marivole
