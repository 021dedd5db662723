#pragma once

#include "ui/widgets/button.h"
#include "ui/widgets/simple_widget.h"

namespace marivole {

class RotateMe;

/// A plain level button for a map of levels; it shows its index.
class SagaButton : public SimpleWidget {
public:
    int levelIndex = 0;
    Ref<Text> caption;

    void OnStart() override;
};

/// A level button that shows its number from 1, and whose border turns while it is highlighted.
class SagaButton2 : public Button {
public:
    int levelIndex = 0;

    bool highlight() const;
    void setHighlight(bool highlight);
    void Refresh();

    void OnStart() override;

private:
    Ref<RotateMe> rotatingBorder;
};

/// Marks where a level button stands on a map.
class SagaButtonPosition : public Component {};

}  // namespace marivole
