#pragma once

#include "board/block.h"

namespace marivole {

/// A door: closed while it is On, open while it is Off.
class Door : public Block {
public:
    float movingDuration = 0.5f;

    bool IsValidBlock() const override { return true; }

    void WriteSignificantInfo(BinaryWriter& bw) override;
    void ReadSignificantInfo(BinaryReader& br) override;

    void OnCreate() override { blockType = BlockType::Door; }

private:
    void StateChanged(BlockState /*prev*/, BlockState current) override { navigable = current == State_Off; }
};

}  // namespace marivole
