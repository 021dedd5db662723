#pragma once

namespace marivole {

class GroundShadow;
class TableMask;

/// What a dialogue script asks of the screen on which its level is played. It is looked for on `TheGame::window`.
class StoryScreen {
public:
    virtual void EnableCutscene(bool enable) = 0;
    virtual void ShowUI(bool show, bool fast) = 0;
    /// Either may be null.
    virtual TableMask* spotlightMask() const = 0;
    virtual GroundShadow* boardShadow() const = 0;

protected:
    ~StoryScreen() = default;
};

}  // namespace marivole
