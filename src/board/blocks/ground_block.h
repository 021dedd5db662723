#pragma once

#include <vector>

#include "board/block.h"
#include "host/graphics/renderer.h"

namespace marivole {

class TextMesh;

/// One cell of the ground.
class GroundBlock : public Block {
public:
    int tint = 0;
    Ref<Renderer> renderer;
    /// Shows how often the cell was used, for tuning levels; hidden in play.
    Ref<TextMesh> debugText;
    /// Parts that the grid moves out of the cell into layers of their own.
    std::vector<Ref<Entity>> separateLayers;

    void SetBrightness(float b);
    void SetColor(Color c);
    void IncrementUsage();
    void UpdateUsageText();
    void EnableDisableLayers();

    void OnGamePreStart() override;
    void Clear() override;

    void OnCreate() override { blockType = BlockType::Ground; }
    void OnStart() override;
    void OnRunningChanged(bool /*running*/) override { EnableDisableLayers(); }

private:
    float _brightness = 0;
    Color _color = kWhite;
    int _usage = 0;
};

}  // namespace marivole
