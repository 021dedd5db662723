#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/block_modifier.h"
#include "host/core/event.h"
#include "session/board_kinds.h"

namespace marivole {

class Blocks;
class LevelRoot;
class Player;
class Portal;
class TheGame;

/// The root component of everything on a board. It is On or Off, tells who touches it and who reaches its centre,
/// and knows its neighbours. A kind that overrides a hook calls this class's version first.
class Block : public BlockModifier {
public:
    using BlockType = marivole::BlockType;
    enum class BlockState : std::uint8_t { State_Undefined, State_On, State_Off };
    using enum BlockState;

    /// It can be walked on whatever its state.
    bool navigable = true;
    /// Cell lookups do not see it.
    bool ignoreOnGamePlay = false;
    /// A state that is written here and not through `SetState` is announced by the next update.
    BlockState state = State_On;
    BlockType blockType = BlockType::Default;
    std::uint8_t stage = 0;
    /// From 1 among the items of a board; 0 is unset.
    std::uint8_t blockIdentifier = 0;
    std::string sourcePrefab;

    Ref<TheGame> game;
    /// The child "Highlight", which tutorials switch on.
    Ref<Entity> highlight;

    // Kept by the portals while they carry it.
    bool isTeleporting = false;
    bool wasTurnedBack = false;
    Ref<Portal> portalEntered;
    /// The ends it went into on its way from one portal to the next.
    std::vector<Ref<Portal>> portalsEntered;

    Event<Player&> OnPlayerHit;
    Event<Player&> OnPlayerInTheMiddle;
    Event<Player&> OnPlayerLeft;
    /// With the direction in which the other block came.
    Event<Block&, Vec3> OnBlockHit;
    Event<Block&> OnBlockInTheMiddle;
    Event<Block&> OnBlockLeft;
    /// With the state last announced, and the new one.
    Event<BlockState, BlockState> OnStateChanged;
    Event<Block&> OnBlockDeleted;

    // State.

    void SetState(BlockState newState, bool force = false);
    void ToggleState();
    /// Announces a state that was written directly.
    void UpdateState();
    virtual bool IsValidBlock() const { return state == State_On; }
    /// Whether something that moves in the direction `fromDir` may enter its cell.
    virtual bool CanBeWalkedOn(Vec3 /*fromDir*/) { return navigable || !IsValidBlock(); }

    // Placement.

    Vec3 position() const { return entity().position(); }
    void setPosition(Vec3 position) { entity().setPosition(position); }
    virtual Vec3 origin() const { return position(); }
    /// It is away from where it started.
    bool hasMoved() const { return _hasMoved; }
    /// Moves it to the x and z of `p`; false when something is in the way.
    virtual bool ModifyPosition(Vec3 p, bool animated);
    /// Ends its tweens, and whatever they were doing.
    virtual void StopMoving();

    void OnRestore() override;
    /// It stands where the move history put it, so buttons and portals must not take that for an arrival.
    virtual bool wasRestored() const { return false; }

    // Surroundings. A block under no level root has no neighbours.

    LevelRoot* getRoot();
    Block* GetNeighbour(Vec3 side);
    std::vector<Block*> GetNeighbours(bool onlyNSEW, bool ignoreWalls);
    Block* GetGroundNeighbour(Vec3 side);
    std::vector<Block*> GetGroundNeighbours();
    bool IsNeighbourOf(const Block& b) const;
    Player* GetPlayerAtLocation() const;
    Player* GetPlayerAtFutureLocation() const;

    // Switches.

    void EnableBehaviour(bool enable) override;
    void EnableRendering(bool enable);
    void EnableRendering(float factor);
    void Enable(bool enable);
    void Disable() { Enable(false); }

    // The level controller's hooks.

    virtual void OnGamePreStart();
    virtual void OnGameStarted();
    virtual void OnGamePostStart() {}
    virtual void OnGameEnded(bool /*won*/) {}
    /// Looks at its neighbours again.
    virtual void Refresh() {}
    /// It is being taken off the board.
    virtual void Clear() {}

    void WriteSignificantInfo(BinaryWriter& bw) override;
    void ReadSignificantInfo(BinaryReader& br) override;

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { OnBlockDeleted(*this); }
    void OnContactBegin(Collider& other) override;
    void OnContactEnd(Collider& other) override;

protected:
    virtual void StateChanged(BlockState /*prev*/, BlockState /*current*/) {}
    virtual void OnBehaviourEnabled(bool /*enable*/) {}

    /// Its turn about y in the world, from 0 to 360.
    float yaw() const { return ToEuler(entity().rotation()).y; }
    /// The registry of its level root; an empty one when it has none.
    const Blocks& board();

private:
    void ReportArrivals();

    BlockState _prevState = State_Undefined;
    Vec3 _prevPosition{0};
    bool _hasMoved = false;
    Ref<LevelRoot> _root;
    // Those that touch it and have not reached its centre yet.
    std::vector<Ref<Player>> _playersToAdd;
    std::vector<Ref<Block>> _blocksToAdd;
    // Those that were heard reaching its centre and are still on it.
    std::vector<Ref<Player>> _playersInTheMiddle;
    // Dead bodies on it, shoved to its centre or fallen there: they leave unheard.
    std::vector<Ref<Player>> _bodiesInTheMiddle;
};

std::string_view NameOf(Block::BlockState state);
/// `State_Undefined` for a byte that names no state.
Block::BlockState ToBlockState(std::uint8_t stored);

}  // namespace marivole
