#pragma once

#include <vector>

#include "board/block.h"
#include "rules/player.h"

namespace marivole {

/// The move history behind undo: snapshots of the characters and the items, and a cursor. The board shows snapshot
/// `Cursor() - 1`; moving the cursor restores another at once.
class GameplaySteps : public Component {
public:
    struct PlayerMinimalState {
        Ref<Player> source;
        Vec3 position;

        void CopyToPlayer() const;
        void CopyToPlayerAnimated(float duration) const;
    };

    struct BlockMinimalState {
        Ref<Block> source;
        Vec3 position;
        Vec3 scale;
        Block::BlockState state;
        bool active;
        bool snap;

        void CopyToBlock() const;
        void CopyToBlockAnimated(float duration) const;
    };

    struct GameplayStep {
        std::vector<PlayerMinimalState> playerStates;
        std::vector<BlockMinimalState> blockStates;
    };

    static constexpr Ease animationType = Ease::Linear;

    const std::vector<GameplayStep>& recordedSteps() const { return _recordedSteps; }
    int Count() const { return static_cast<int>(_recordedSteps.size()); }
    int Cursor() const { return _recordingCursor; }
    void SetCursor(int cursor);

    void Clear();
    /// Drops what was undone and appends the board as it stands.
    void RecordStep(TheGame& game);
    /// Restores snapshot `step - 1`, if there is one.
    void PlayStep(int step) const;

private:
    std::vector<GameplayStep> _recordedSteps;
    int _recordingCursor = 0;
};

}  // namespace marivole
