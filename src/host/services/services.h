#pragma once

#include "host/services/desktop_java_bridge.h"
#include "host/services/folder_game_services.h"

namespace marivole {

/// What a phone would supply. Each service is made on first use and lasts for the run.
struct Services {
    static GameServicesClient& Games() { return DesktopGames(); }
    static SocialPlatform& Social() { return DesktopGames(); }
    static JavaBridge& Java() { return DesktopJava(); }

    /// The stand-ins behind the interfaces, for supplying the achievements screen and for tests.
    static FolderGameServices& DesktopGames();
    static DesktopJavaBridge& DesktopJava();

    /// For the start of every frame.
    static void DeliverCompletions();
};

}  // namespace marivole
