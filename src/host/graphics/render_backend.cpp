#include "host/graphics/render_backend.h"

#include <cstdlib>
#include <string_view>

namespace marivole {
namespace {

class PixellessBackend final : public RenderBackend {
public:
    Pixels ReadPixels(const Texture* target) override {
        const PixelRect area = RenderPass::AreaOf(target);
        return Pixels::Transparent(area.width, area.height);
    }

private:
    void Draw(const RenderPass&, PixelRect) override {}
    void Release(const Texture&) override {}
    void Tidy() override {}
    bool HoldsPicture() const override { return true; }
    Damage::Shading ShadingOf(const RenderPass&, const RenderPass::Batch&) override { return {}; }
};

// It has no destructor to run, so textures in static storage may outlive everything else.
constinit PixellessBackend pixelless;
constinit RenderBackend* installed = &pixelless;

bool Samples(const RenderPass& pass, const Texture& texture) {
    return std::ranges::any_of(pass.batches, [&](const RenderPass::Batch& batch) {
        return batch.texture == &texture || batch.material.Samples(texture);
    });
}

}  // namespace

RenderBackend& RenderBackend::current() {
    return *installed;
}

void RenderBackend::Install(RenderBackend* backend) {
    installed = backend ? backend : &pixelless;
}

bool RenderBackend::redrawsWhole() {
    const char* value = std::getenv("MARIVOLE_FULL_REDRAW");
    return value && std::string_view(value) == "1";
}

void RenderBackend::BeginFrame() {
    _drawCalls = 0;
    Tidy();
    _heldCount = 0;
    _inFrame = _holding = _heldKept = true;
    _drawnWhole = redrawsWhole() || _pictureTouched || !HoldsPicture();
    _pictureTouched = false;
    RenderPass blank;
    blank.viewport = RenderPass::AreaOf(nullptr);
    blank.clearColor = kBlack;
    Submit(blank);
}

void RenderBackend::Submit(const RenderPass& pass) {
    _drawCalls += static_cast<int>(pass.batches.size());
    if (pass.target) return DrawIntoTexture(pass);
    if (!_inFrame) {
        _pictureTouched = true;
        return Draw(pass, RenderPass::AreaOf(nullptr));
    }
    _damage.Note(pass, [this](const RenderPass& of, const RenderPass::Batch& batch) { return ShadingOf(of, batch); });
    if (_heldCount == _held.size()) _held.emplace_back();
    _held[_heldCount++] = pass;
    if (!_holding) Draw(pass, RenderPass::AreaOf(nullptr));
}

void RenderBackend::EndFrame() {
    const std::vector<PixelRect> areas = _damage.Finish();
    const float share = Damage::ShareOf(areas);
    if (_holding && (_drawnWhole || share > kWholeAbove)) DrawHeldWhole();
    if (_holding) {
        for (const PixelRect& area : areas) DrawHeld(area);
    }
    _inFrame = _holding = false;
    _repaintedShare = _drawnWhole ? 1 : share;
}

bool RenderBackend::RedrawLastFrameWhole() {
    if (_inFrame || !_heldKept) return false;
    DrawHeld(RenderPass::AreaOf(nullptr));
    return true;
}

void RenderBackend::Forget(const Texture& texture) {
    if (Uses(texture)) {
        if (_holding) DrawHeldWhole();
        _heldKept = false;
    }
    Release(texture);
}

void RenderBackend::DrawIntoTexture(const RenderPass& pass) {
    if (Uses(*pass.target)) {
        // What is held would show the texture as it is about to be, not as it was when the pass came.
        if (_holding) DrawHeldWhole();
        _heldKept = false;
    }
    _damage.Note(pass, [this](const RenderPass& of, const RenderPass::Batch& batch) { return ShadingOf(of, batch); });
    Draw(pass, RenderPass::AreaOf(pass.target));
}

bool RenderBackend::Uses(const Texture& texture) const {
    return _heldKept && std::any_of(_held.begin(), _held.begin() + static_cast<std::ptrdiff_t>(_heldCount),
                                    [&](const RenderPass& pass) { return Samples(pass, texture); });
}

void RenderBackend::DrawHeld(PixelRect area) {
    for (size_t i = 0; i < _heldCount; ++i) Draw(_held[i], area);
}

void RenderBackend::DrawHeldWhole() {
    DrawHeld(RenderPass::AreaOf(nullptr));
    _holding = false;
    _drawnWhole = true;
}

}  // namespace marivole
