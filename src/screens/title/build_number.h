#pragma once

#include "host/canvas/text.h"
#include "session/game_session.h"

namespace marivole {

/// Shows the version and the build in the text of its entity.
class BuildNumber : public Component {
public:
    void OnStart() override { entity().Get<Text>()->text = GameSession::GetBuildInfo(); }
};

}  // namespace marivole
