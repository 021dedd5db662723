#pragma once

#include <vector>

#include "ui/windows/game_screen.h"

namespace marivole {

class DissolveImage;

/// A screen whose pictures dissolve in. Its template decides how long it stays and what follows it.
class LogoScreen : public GameScreen {
public:
    void OnStart() override;

protected:
    void ShowImages(bool show) const;

private:
    std::vector<Ref<DissolveImage>> dissolveImages;
};

/// The maker's logo, which waits for its child "Blackness" to lift.
class VelmorLogoScreen : public LogoScreen {
public:
    void OnStart() override;
};

}  // namespace marivole
