#pragma once

#include <optional>

#include "rules/bots/bot_behaviour.h"
#include "rules/player.h"

namespace marivole {

class AIWaypoints;

/// Walks the nearest waypoint path in real time, one cell at a time, and shies away from the player's characters.
class BotPatrol : public BotBehaviour {
public:
    enum class PatrolType { OneTime, BackAndForth, Loop };

    PatrolType type = PatrolType::BackAndForth;
    float durationBetweenMoves = 0.5f;
    bool randomizePath = true;
    bool avoidOtherPlayers = true;

    void Reset() override;
    /// The point it is walking to, at its own height.
    Vec3 currentPoint() const;
    static bool closeToPlayer(Vec3 pos) { return PlayerNear(pos) != nullptr; }

    void OnStart() override;
    void OnUpdate() override;

private:
    static Player* PlayerNear(Vec3 pos);
    AIWaypoints* getClosestPath();
    std::optional<Vec3> ChooseDirection() const;
    void TryToStep();
    void IncreaseIndexEventually();
    void OnMovementCompleted();

    Ref<Player> _player;
    Ref<AIWaypoints> _pathToFollow;
    int _targetPointIndex = 0;
    int _patrolDirection = 1;
    /// At or below 0 the bot stands until a move completes.
    float _timeToMove = 1;
    bool _prevIsTeleporting = false;
};

}  // namespace marivole
