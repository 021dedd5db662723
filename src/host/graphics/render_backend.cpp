#include "host/graphics/render_backend.h"

namespace marivole {
namespace {

class PixellessBackend final : public RenderBackend {
public:
    Pixels ReadPixels(const Texture* target) override {
        const PixelRect area = RenderPass::AreaOf(target);
        return Pixels::Transparent(area.width, area.height);
    }
    void Forget(const Texture&) override {}

private:
    void Draw(const RenderPass&) override {}
    void Tidy() override {}
};

// It has no destructor to run, so textures in static storage may outlive everything else.
constinit PixellessBackend pixelless;
constinit RenderBackend* installed = &pixelless;

}  // namespace

RenderBackend& RenderBackend::current() {
    return *installed;
}

void RenderBackend::Install(RenderBackend* backend) {
    installed = backend ? backend : &pixelless;
}

void RenderBackend::BeginFrame() {
    _drawCalls = 0;
    Tidy();
    RenderPass blank;
    blank.viewport = RenderPass::AreaOf(nullptr);
    blank.clearColor = kBlack;
    Submit(blank);
}

void RenderBackend::Submit(const RenderPass& pass) {
    _drawCalls += static_cast<int>(pass.batches.size());
    Draw(pass);
}

}  // namespace marivole
