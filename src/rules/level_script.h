#pragma once

namespace marivole {

/// What the rules need to know of the block that tells a level's story.
class LevelScript {
public:
    /// Lines are waiting, or bubbles are showing.
    virtual bool scriptActive() const = 0;

protected:
    ~LevelScript() = default;
};

}  // namespace marivole
