#pragma once

#include <string>

#include "ui/widgets/widget.h"

namespace marivole {

/// Hides its entity until a level has been finished. Once hidden it stays so, until something else shows it again.
class AvailableAfterCompleteLevel : public Component {
public:
    /// Counted over all chapters from 1; negative for always.
    int levelToComplete = 1;
    /// A tunable that replaces `levelToComplete`.
    std::string configKey;
    /// It is there while that level is being played, too.
    bool alsoInCurrentPlayingLevel = true;
    /// Switches its widget's `active` in place of the entity.
    bool useActiveInstead = false;

    void OnStart() override;
    void OnUpdate() override { Refresh(); }

private:
    void Refresh() const;

    Ref<Widget> widget;
};

}  // namespace marivole
