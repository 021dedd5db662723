#pragma once

#include <vector>

#include "board/block.h"
#include "host/graphics/material.h"

namespace marivole {

class LineRenderer2;
class MovableBox;

/// A button, whose targets take its state and are joined to it by lines. A `Button` toggles when a character or a box
/// reaches its centre; a `PushButton` toggles again when that leaves.
class TriggerBlock : public Block {
public:
    static constexpr size_t numLinesInGroup = 4;

    std::vector<Ref<Block>> targets;

    MaterialPtr connectionMaterial;
    MaterialPtr connectionGlowMaterial;
    MaterialPtr connectionDottedMaterial;
    MaterialPtr connectionDotGlowMaterial;
    float connectionOffsetY = 0;
    float lineWidth = 2;
    Ref<Entity> lineCap;

    /// False while a character or a box is in the way of a target.
    bool CanChangeState() const;
    void MyToggleState();
    MovableBox* getMovableBox();

    bool IsLinkedWith(const Block& b) const;
    void LinkWith(Block& b);
    void BreakLinkWith(Block& b);

    void GenerateLines();
    void GenerateLineTo(const Block* target);
    void UpdateLines();
    void DeleteLines();

    void Refresh() override { StateChanged(State_Undefined, state); }
    void OnGameStarted() override;

    void WriteSignificantInfo(BinaryWriter& bw) override;
    void ReadSignificantInfo(BinaryReader& br) override;
    void LinkSignificantValues(BlockList blocks) override;

    void OnStart() override;
    void OnUpdate() override;

private:
    void StateChanged(BlockState prev, BlockState current) override;

    // Without a character, a box has arrived or left.
    void OnPlayerEnteredFunc(const Player* p);
    void OnPlayerLeftFunc(const Player* p);
    void ToggleOrPostpone();
    void CatchUpOnToggles();
    bool IsOccupied(const Block& target) const;

    void KeepLinesUpToDate();
    void AddCaps(Entity& line);
    void UpdateLineGroup(size_t group, const Block& target);
    /// Sets the caps at the two ends of a line, a little below the button.
    void PlaceCaps(const Entity& line, Vec3 start, Vec3 end) const;

    int _lateTogglesNeeded = 0;
    std::vector<std::uint8_t> _targetsIds;
    std::vector<Ref<MovableBox>> _allMovableBoxes;
    std::vector<Ref<LineRenderer2>> _lines;
    float _capRadius = 0;
    bool _mustGenerateLines = false;
};

}  // namespace marivole
