#pragma once

#include "host/scene/component.h"

namespace marivole {

/// Makes the player on its entity a bot: the turns leave it out, and its death does not lose the level.
class BotBehaviour : public Component {
public:
    virtual void Reset() {}
};

}  // namespace marivole
