#pragma once

#include <string>

#include "host/canvas/text.h"
#include "host/graphics/camera.h"
#include "host/graphics/renderer.h"

namespace marivole {

/// A screen dimmer with one hole, drawn as a mesh by a camera of its own. The tutorials use `UIHighlights2`.
class UIHighlights : public Component {
public:
    Ref<Camera> highlightsCamera;
    Ref<MeshRenderer> highlightsMesh;
    Color maskColor{1, 0, 0, 1};
    Ref<Text> messageBoxText;
    float fadeDuration = 0.8f;

    /// In desktop coordinates.
    Rect highlightRect() const { return _highlightRect; }
    void setHighlightRect(Rect hole);
    const std::string& message() const { return messageBoxText->text; }
    void setMessage(std::string text) { messageBoxText->text = std::move(text); }

    void Enable(bool enable);
    void UpdateMesh();

    void OnStart() override;

private:
    Rect _highlightRect;
};

}  // namespace marivole
