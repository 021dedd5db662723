#pragma once

#include <string>

#include "host/canvas/image.h"
#include "host/canvas/text.h"
#include "ui/widgets/widget.h"

namespace marivole {

/// Shows the moves made against the length of the level's solution.
class MovesIndicator : public Component {
public:
    /// Optional.
    Ref<Text> titleCaption;
    Ref<Text> movesCaption;
    bool showCurrentMoves = true;
    bool showTotalMoves = true;
    std::string separator = "/";

    void OnUpdate() override;

private:
    int prevCurrentMoves = -1;
    int prevTotaltMoves = -1;
};

/// Writes the current chapter's number into the text of its entity.
class ShowChapterNumber : public Component {
public:
    bool useRomanNumbers = true;

    void OnUpdate() override;

private:
    int prevLevelChapter = -1;
};

/// Writes the current level into the text of its entity: "III . 5", or `prefix` and its number over all chapters.
class ShowLevelNumber : public Component {
public:
    std::string prefix;
    bool showChapter = true;

    void OnUpdate() override;

private:
    int prevLevelNumber = -1;
};

/// Writes the moves made into the text of its entity; "NA" outside a level.
class ShowNumberOfMoves : public Component {
public:
    void OnUpdate() override;

private:
    int prevMovesNumber = -1;
};

/// An icon with an amount beside it.
class EconomyItemIndicator : public Widget {
public:
    Ref<Image> icon;
    Ref<Text> caption;
};

}  // namespace marivole
