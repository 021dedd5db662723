/*
 * Applies colour and brightness to one ground cell, counts its use, and passes its active state
 * and its removal on to the parts kept in separate layers.
 */
#include "board/blocks/ground_block.h"

#include "host/text/text_mesh.h"

namespace marivole {
namespace {

// Compared with a squared distance, so a change of about 0.00001 in a single channel is the
// smallest that counts.
constexpr float kSameColor = 1e-10f;

}  // namespace

void GroundBlock::OnStart() {
    Block::OnStart();
    if (debugText) debugText->entity().setActive(false);
    UpdateUsageText();
}

void GroundBlock::OnGamePreStart() {
    Block::OnGamePreStart();
    _usage = 0;
}

void GroundBlock::SetBrightness(float b) {
    // An unchanged value returns before the material is touched.
    if (b == _brightness) return;
    _brightness = b;
    renderer->ownMaterial()->SetFloat("_Brightness", b);
}

void GroundBlock::SetColor(Color c) {
    const Color apart = c - _color;
    if (apart.r * apart.r + apart.g * apart.g + apart.b * apart.b + apart.a * apart.a < kSameColor) return;
    _color = c;
    renderer->ownMaterial()->setColor(c);
}

void GroundBlock::IncrementUsage() {
    ++_usage;
    UpdateUsageText();
}

void GroundBlock::UpdateUsageText() {
    if (debugText && debugText->entity().active()) debugText->text = _usage > 0 ? std::to_string(_usage) : "";
}

// The parts lie outside the cell's entity, so switching the cell does not reach them by itself.
void GroundBlock::EnableDisableLayers() {
    for (Entity* part : separateLayers) {
        if (part) part->setActive(entity().active());
    }
}

void GroundBlock::Clear() {
    for (Entity* part : separateLayers) {
        if (part) part->Destroy();
    }
}

}  // namespace marivole
