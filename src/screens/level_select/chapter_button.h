#pragma once

#include <vector>

#include "host/canvas/text.h"
#include "ui/widgets/widget.h"

namespace marivole {

class NumberFromSprites;

/// The button of one level, with its number and its stars, or with a lock.
class ChapterButton : public Widget {
public:
    enum class ButtonState { Played, Locked, Unlocked };

    Ref<Text> caption;
    /// Within its chapter.
    int levelIndex = 0;
    /// The global index of its chapter's first level.
    int levelIndexOffset = 0;
    int starsCount = 1;
    Ref<Entity> starsEmpty;
    /// Has a child for each star.
    Ref<Entity> starsFull;
    Ref<Entity> playedVersion;
    Ref<Entity> unlockedVersion;
    Ref<Entity> lockedVersion;
    /// Marks the level to play next.
    Ref<Entity> flashingStuff;
    /// Shown on every second button, which checkers a grid like a board.
    Ref<Entity> checker;

    /// The buttons of a chapter's levels, showing the player's progress, from the pool of the template `prefab`. The
    /// caller places them and listens to those that are not `locked`.
    static std::vector<ChapterButton*> SpawnForChapter(const Entity& prefab, int chapterIndex);

    /// Shows the number and the stars.
    void Refresh();
    void UpdateStars() const;
    void SetButtonState(ButtonState s) const;
    void SetFlashing(bool on) const;
    bool locked() const { return lockedVersion->active(); }

    void OnCreate() override;
    void OnValidate() override;
    void OnStart() override;

private:
    void ShowLevel(int chapterIndex, int level);

    Ref<NumberFromSprites> unlockedCaption;
    Ref<NumberFromSprites> playedcaption;
};

}  // namespace marivole
