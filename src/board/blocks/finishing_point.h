#pragma once

#include "board/block.h"

namespace marivole {

class Animator;

/// A goal. The level is won when everybody stands on one that is not switched off.
class FinishingPoint : public Block {
public:
    /// The pulse stands still until a tutorial starts it.
    void StartPulseAnim(bool start);

    void OnCreate() override;
    void OnStart() override;

private:
    void OnPlayerEntered(Player& who);

    Ref<Animator> _pulseAnim;
};

}  // namespace marivole
