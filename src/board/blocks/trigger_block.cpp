/*
 * Turns arrivals and departures on a button into state changes of its targets. Events subscribed
 * in OnStart lead to ToggleOrPostpone, which toggles at once if no target is occupied;
 * StateChanged then hands the state on. A PushButton counts the toggles that it could not make,
 * and OnUpdate settles them later. Saved links are read as block identifiers first and become
 * targets only in LinkSignificantValues.
 */
#include "board/blocks/trigger_block.h"

#include <algorithm>

#include "board/blocks/movable_box.h"
#include "rules/the_game.h"
#include "session/game_events.h"

namespace marivole {
namespace {

std::string TargetKey(size_t index) {
    return "tgt" + std::to_string(index);
}

}  // namespace

void TriggerBlock::WriteSignificantInfo(BinaryWriter& bw) {
    Block::WriteSignificantInfo(bw);
    // Null targets go first, so that the count matches the keys: two live targets give numTargets
    // 2, tgt0 and tgt1.
    std::erase(targets, nullptr);
    WriteSignificantValue(bw, "numTargets", static_cast<std::uint8_t>(targets.size()));
    for (size_t i = 0; i < targets.size(); ++i) WriteSignificantValue(bw, TargetKey(i), targets[i]->blockIdentifier);
    WriteSignificantValue(bw, "state", state == State_On);
}

void TriggerBlock::ReadSignificantInfo(BinaryReader& br) {
    Block::ReadSignificantInfo(br);
    _targetsIds.resize(ReadSignificantValueByte(br, "numTargets"));
    for (size_t i = 0; i < _targetsIds.size(); ++i) _targetsIds[i] = ReadSignificantValueByte(br, TargetKey(i));
    SetState(ReadSignificantValueBool(br, "state") ? State_On : State_Off, true);
}

void TriggerBlock::LinkSignificantValues(BlockList blocks) {
    targets.clear();
    // Identifiers without a block are reported and dropped, which keeps _targetsIds in step with
    // targets.
    std::erase_if(_targetsIds, [&](std::uint8_t id) {
        Block* target = FindBlockByID(blocks, id);
        if (target) targets.emplace_back(target);
        if (!target) ReportBrokenLink(id);
        return !target;
    });
}

void TriggerBlock::OnStart() {
    Block::OnStart();
    OnPlayerInTheMiddle.Subscribe(this, [this](Player& p) { OnPlayerEnteredFunc(&p); });
    OnPlayerLeft.Subscribe(this, [this](Player& p) { OnPlayerLeftFunc(&p); });
    OnBlockInTheMiddle.Subscribe(this, [this](Block& b) {
        // A restored block does not toggle a Button, but it does count as an arrival on a
        // PushButton.
        if (blockType == BlockType::PushButton || !b.wasRestored()) OnPlayerEnteredFunc(nullptr);
    });
    OnBlockLeft.Subscribe(this, [this] { OnPlayerLeftFunc(nullptr); });
    navigable = true;
    // Hands the present state to the targets without a toggle, so they agree with the button from
    // the start.
    Refresh();
}

void TriggerBlock::OnGameStarted() {
    Block::OnGameStarted();
    // Gathered once for IsOccupied; until then the list is empty and only characters can hold up a
    // toggle.
    const std::vector<MovableBox*> boxes = board().GetBlocksOfType<MovableBox>();
    _allMovableBoxes.assign(boxes.begin(), boxes.end());
}

void TriggerBlock::OnUpdate() {
    Block::OnUpdate();
    KeepLinesUpToDate();
    CatchUpOnToggles();
}

void TriggerBlock::StateChanged(BlockState /*prev*/, BlockState /*current*/) {
    for (Block* target : targets) {
        if (!target) continue;
        target->SetState(state);
        target->EnableBehaviour(state == State_On);
        if (TheGame::Instance) TheGame::Instance->mustRefreshShadows = true;
    }
}

void TriggerBlock::OnPlayerEnteredFunc(const Player* p) {
    if (!p || p->standardMovement) ToggleOrPostpone();
}

void TriggerBlock::OnPlayerLeftFunc(const Player* p) {
    if (blockType == BlockType::PushButton && (!p || p->standardMovement)) ToggleOrPostpone();
}

void TriggerBlock::ToggleOrPostpone() {
    if (CanChangeState()) {
        MyToggleState();
    } else if (blockType == BlockType::PushButton) {
        // A Button drops a refused press, whereas a PushButton must remember it, or its later
        // release would leave the targets in the wrong state.
        ++_lateTogglesNeeded;
    }
}

void TriggerBlock::CatchUpOnToggles() {
    if (_lateTogglesNeeded == 0 || !CanChangeState()) return;
    // Two toggles cancel out, so only parity matters: a postponed press and release change
    // nothing, while three missed toggles make one. The count is cleared either way.
    if (std::exchange(_lateTogglesNeeded, 0) % 2 == 1) MyToggleState();
}

void TriggerBlock::MyToggleState() {
    GameEvents::Send(GameEvents::EventType::BoardButtonPressed);
    ToggleState();
}

bool TriggerBlock::CanChangeState() const {
    // True for a button without targets; null targets are passed over.
    return std::ranges::none_of(targets, [this](const Block* target) { return target && IsOccupied(*target); });
}

bool TriggerBlock::IsOccupied(const Block& target) const {
    if (target.GetPlayerAtLocation() || target.GetPlayerAtFutureLocation()) return true;
    const auto covers = [&target](Vec3 at) {
        // Strictly less than half a cell: a box 0.4 cells from the target's centre covers it, one
        // 0.6 away does not unless it is heading there.
        return PlanarDistance(at, target.position()) < GameSession::gridUnit / 2;
    };
    // A box at the far end of a pushed row is on its way into the doorway as well as the one that is pushed.
    return std::ranges::any_of(_allMovableBoxes, [&covers, &target](const MovableBox* box) {
        return box && box->entity().active() && (covers(box->position()) || box->IsHeadingFor(target.position()));
    });
}

MovableBox* TriggerBlock::getMovableBox() {
    return TheGame::Instance ? dynamic_cast<MovableBox*>(board().ItemAt(position(), this)) : nullptr;
}

bool TriggerBlock::IsLinkedWith(const Block& b) const {
    return std::ranges::count(targets, &b, &Ref<Block>::get) > 0;
}

void TriggerBlock::LinkWith(Block& b) {
    targets.emplace_back(&b);
    b.OnBlockDeleted.Subscribe(this, &TriggerBlock::BreakLinkWith);
    _mustGenerateLines = true;
}

void TriggerBlock::BreakLinkWith(Block& b) {
    const auto link = std::ranges::find(targets, &b, &Ref<Block>::get);
    // A block may still report its deletion after its link was broken by hand; nothing is found
    // then.
    if (link == targets.end()) return;
    *link = targets.back();
    targets.pop_back();
    // The last target has filled the gap, and line groups match targets by index. The count alone
    // would miss a link broken and another made before the next update.
    _mustGenerateLines = true;
}

}  // namespace marivole
