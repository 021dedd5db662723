#pragma once

#include <span>
#include <vector>

#include "host/graphics/camera.h"

namespace marivole {

class Block;
class Player;

/// Darkens the board around chosen characters. Its own camera follows the game's and draws a gradient and the
/// spotlights into a texture, which the play screen lays over the board with `maskAlpha`. Once it has faded out it
/// clears itself and switches its entity off.
class TableMask : public Component {
public:
    static constexpr const char* kLayer = "TableMask";

    Ref<Camera> gameCamera;
    // The hidden originals of what it draws. The gradient may be absent.
    Ref<Entity> highlightMask;
    Ref<Entity> playerSpotlight;
    Ref<Entity> gradientOverlay;

    Ref<Camera> cam;
    float maskAlpha = 0;

    void Show(bool show, bool instant);
    void HideAll() { Show(false, false); }
    void ClearHighlights() { HideAll(); }
    /// Lighting a character that is lit already puts out all the others.
    void HighlightPlayer(Player& p);
    /// These replace whatever it holds; an empty list hides it.
    void HighlightBlocks(std::span<Block* const> list);
    void HighlightBlocks(std::span<const Vec3> positions, bool animateThem);

    /// It holds nothing, which after `HideAll` is so only when the fade has ended.
    bool IsEmpty() const { return Count() == 0; }
    int Count() const { return static_cast<int>(highlightsRoot->children().size()); }
    /// Also true while it holds nothing.
    bool Contains(Vec3 pos) const;
    bool GetHighlightAtPos(Vec3 pos, Vec3& ret) const;
    float GetMaskAlpha() const { return maskAlpha; }
    TexturePtr GetMaskTexture() const { return cam->target; }

    void AddGradient();
    void FitGradient();
    void ClearObjects();
    void CreateTexture();

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    struct Spotlight {
        Ref<Player> player;
        Ref<Entity> light;
    };

    Entity& AddCopy(const Entity& original, Vec3 position);
    void DimLightSpots(float share);
    void FollowGameCamera();
    void Fade();

    Ref<Entity> highlightsRoot;
    int layerToUse = 0;
    Ref<Entity> gradientToUse;
    std::vector<Spotlight> playersHighlights;
    Color playersSpotColor = kClear;
    float targetAlpha = 0;
};

}  // namespace marivole
