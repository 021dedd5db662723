/*
 * Writes the level on map buttons, and highlights a SagaButton2 by enabling the component that
 * turns its border.
 */
#include "ui/widgets/saga_buttons.h"

#include "scenery/decoration/cycles.h"

namespace marivole {

void SagaButton::OnStart() {
    SimpleWidget::OnStart();
    if (caption) caption->text = std::to_string(levelIndex);
}

bool SagaButton2::highlight() const {
    return rotatingBorder && rotatingBorder->enabled();
}

void SagaButton2::setHighlight(bool highlight) {
    if (rotatingBorder) rotatingBorder->setEnabled(highlight);
}

void SagaButton2::Refresh() {
    // An index of 0 shows as 1. Whoever changes levelIndex after the start must call this again.
    if (caption) caption->text = std::to_string(levelIndex + 1);
}

void SagaButton2::OnStart() {
    Button::OnStart();
    // Until this lookup, highlight() is false and setHighlight() has no effect.
    rotatingBorder = entity().FindBelow<RotateMe>();
    Refresh();
}

}  // namespace marivole
