#pragma once

#include <vector>

#include "host/scene/entity.h"

namespace marivole {

/// The solution preview: two translucent figures walk the level's solution, again and again, while the real
/// characters stand still.
class GhostsSimulation : public Component {
public:
    Ref<Entity> boyGhost;
    Ref<Entity> girlGhost;
    float moveDuration = 0.7f;
    float ghostsTransparency = 0.4f;
    bool loop = true;

    /// From the template "GhostsSimulation"; null when there is none.
    static GhostsSimulation* Create(Entity& parent);

    const std::vector<Ref<Entity>>& ghosts() const { return _ghosts; }
    bool IsPlaying() const { return _isPlaying; }
    void PlaySimulation();
    void StopSimulation();
    void PauseSimulation() { _isPaused = true; }
    void ResumeSimulation();

    void OnStart() override;
    void OnUpdate() override;

private:
    void NextMove();
    void PerformCurrentMove();
    void MoveGhostsToInitialPositions();

    std::vector<Ref<Entity>> _ghosts;
    /// Negative during the ticks that lead in.
    int _currentMove = 0;
    float _moveTimer = 0;
    bool _isPlaying = false;
    bool _isPaused = false;
};

}  // namespace marivole
