/*
 * Stores a portal's link as its partner's identifier, turns that back into a portal once the
 * blocks can be searched, and gives both ends one hue. The hues come from a queue shared by all
 * portals, which is refilled when it runs out and emptied before a game starts and when it ends.
 * Whichever end is coloured first marks its partner as done.
 */
#include "board/blocks/portal.h"

#include <deque>

#include "host/core/random.h"
#include "host/core/run_state.h"
#include "scenery/faders/shader_faders.h"

namespace marivole {
namespace {

constexpr std::uint8_t kNoTarget = 255;

/// The indexes into the hue options that no pair of this game has taken yet.
std::deque<size_t> availableHues;

const RunState::Resetter kReset([] { availableHues.clear(); });

}  // namespace

void Portal::WriteSignificantInfo(BinaryWriter& bw) {
    Block::WriteSignificantInfo(bw);
    if (target) WriteSignificantValue(bw, "tgt", target->blockIdentifier);
}

void Portal::ReadSignificantInfo(BinaryReader& br) {
    Block::ReadSignificantInfo(br);
    _targetIdentifier = ReadSignificantValueByte(br, "tgt", kNoTarget);
}

void Portal::LinkSignificantValues(BlockList blocks) {
    if (target || _targetIdentifier <= 0) return;
    target = dynamic_cast<Portal*>(FindBlockByID(blocks, static_cast<std::uint8_t>(_targetIdentifier)));
    if (target || _targetIdentifier == kNoTarget) return;
    ReportBrokenLink(_targetIdentifier);
    // Keeps a further call from reporting the same broken link again.
    _targetIdentifier = kNoTarget;
}

void Portal::OnStart() {
    Block::OnStart();
    OnPlayerHit.Subscribe(this, &Portal::APlayerEntered);
    OnBlockHit.Subscribe(this, &Portal::ABlockEntered);
    AssignColors(true);
}

void Portal::OnGamePreStart() {
    Block::OnGamePreStart();
    // Lets AssignColors choose again when the game starts.
    _colorSet = false;
    availableHues.clear();
}

void Portal::OnGameStarted() {
    Block::OnGameStarted();
    AssignColors(true);
}

void Portal::OnGameEnded(bool /*won*/) {
    availableHues.clear();
}

void Portal::AssignColors(bool useColorOptions) {
    if (_colorSet) return;
    // Stays false for a random hue, so a later call can still give the pair one of the options.
    _colorSet = useColorOptions && target && !hueOptions.empty();
    const float hue = _colorSet ? TakeHue() : HSBColor{Random::Float(), 0.5f, 0.7f}.h;
    ShowHue(hue);
    if (!target) return;
    target->ShowHue(hue);
    if (_colorSet) target->_colorSet = true;
}

float Portal::TakeHue() {
    if (availableHues.empty()) {
        for (size_t option = 0; option < hueOptions.size(); ++option) availableHues.push_back(option);
    }
    const size_t option = availableHues.front();
    availableHues.pop_front();
    // Another portal with a longer list may have filled the queue, so the index is wrapped: 4 with
    // three options gives 1.
    return hueOptions[option % hueOptions.size()];
}

void Portal::ShowHue(float hue) {
    for (ShiftHue* part : entity().FindAllBelow<ShiftHue>(Search::Everything)) part->shift = hue;
}

}  // namespace marivole
