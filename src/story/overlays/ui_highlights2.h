#pragma once

#include <vector>

#include "host/canvas/image.h"

namespace marivole {

/// The one screen dimmer of the tutorials: a tint over the whole desktop, with holes. It is made on first use and then
/// stays among the desktop's overlays. Rectangles are in desktop coordinates.
class UIHighlights2 : public Component {
public:
    /// Marks the main hole.
    Ref<Image> mask;
    Ref<Image> background;
    Color maskColor{1, 0, 0, 1};

    /// Replaces its holes with `r`, lets input through, and fades in or out after `delay`. Null without a desktop.
    static UIHighlights2* Show(Rect r, bool show, float delay);
    static void Hide(float delay) { Show({}, false, delay); }

    void AddHighlight(Rect r);
    Rect highlightRect() const { return _rect; }
    void setHighlightRect(Rect r);
    void Refresh();

    void Enable(bool enable);
    void Disable() { Enable(false); }
    void EnableDelayed(bool enable, float delay);

    bool blocksInput() const { return allImagesCanvasRoot->blocksPointer; }
    void setBlocksInput(bool blocks);

    void OnCreate() override;

private:
    Rect _rect;
    Ref<UiGroup> allImagesCanvasRoot;
    std::vector<Ref<Entity>> additionalMasks;
};

}  // namespace marivole
