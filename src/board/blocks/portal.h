#pragma once

#include <vector>

#include "board/block.h"

namespace marivole {

/// A colour as hue, saturation and brightness.
struct HSBColor {
    float h = 0;
    float s = 0;
    float b = 0;
    float a = 1;
};

/// One end of a pair of portals. A character or a box that touches it reappears at the other end and goes one cell on.
/// When that cell is barred it comes back out of this end, and when that way is barred too it stays on this end.
class Portal : public Block {
public:
    Ref<Portal> target;
    /// The hues that pairs are given, in order.
    std::vector<float> hueOptions;

    /// It has somewhere to lead, and is not switched off.
    bool isOpen() const { return target && state != State_Off; }

    void APlayerEntered(Player& p);
    void ABlockEntered(Block& b, Vec3 enterDir);
    void AssignColors(bool useColorOptions);

    /// Somebody vanishes into this end, or reappears at it.
    Event<> OnPassage;

    void OnGamePreStart() override;
    void OnGameStarted() override;
    void OnGameEnded(bool won) override;

    void WriteSignificantInfo(BinaryWriter& bw) override;
    void ReadSignificantInfo(BinaryReader& br) override;
    void LinkSignificantValues(BlockList blocks) override;

    void OnStart() override;

private:
    /// The way of one character through a chain of portals, within one move.
    struct Passage {
        bool turnedBack = false;
        /// No end is entered twice, so that a chain that leads round in a circle ends.
        std::vector<Ref<Portal>> entered;
    };

    void TakePlayer(Player& p, Passage passage);
    void ReleasePlayer(Player& p, Passage passage);
    void EmergeAt(Portal& exit, Player& p, const Passage& passage);
    void TurnPlayerBack(Player& p, Passage passage);
    void OnMovingCompleted(Player& p, const Passage& passage);

    void TakeBlock(Block& b, Vec3 enterDir);
    void ReleaseBlock(Block& b, Vec3 enterDir);

    float TakeHue();
    void ShowHue(float hue);

    int _targetIdentifier = -1;
    bool _colorSet = false;
};

}  // namespace marivole
