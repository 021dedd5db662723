#include "host/graphics/render_backend.h"

#include <array>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "host/graphics/texture.h"

namespace marivole {
namespace {

class PixellessBackend final : public RenderBackend {
public:
    Pixels ReadPixels(const Texture* target) override {
        const PixelRect area = RenderPass::AreaOf(target);
        return Pixels::Transparent(area.width, area.height);
    }

private:
    void Draw(const RenderPass&, std::span<const PixelRect>) override {}
    void Release(const Texture&) override {}
    void Tidy() override {}
    bool HoldsPicture() const override { return true; }
    void KeepScreen(bool) override {}
    Damage::Shading ShadingOf(const RenderPass&, const RenderPass::Batch&) override { return {}; }
};

PixellessBackend& Pixelless() {
    // Never destroyed, so that textures in static storage may outlive everything else.
    static auto* const backend = new PixellessBackend;
    return *backend;
}

constinit RenderBackend* installed = nullptr;

/// How far within a rectangle's edges a pixel's centre must lie to be surely drawn.
constexpr float kSurelyInside = 0.05f;

bool PassSamples(const RenderPass& pass, const Texture& texture) {
    return std::ranges::any_of(pass.batches, [&](const RenderPass::Batch& batch) {
        return batch.texture == &texture || batch.material.Samples(texture);
    });
}

// Over an opaque pixel, every blend but these leaves it opaque. A pass that clears its whole target opaque makes it so.
void FollowOpacity(bool& opaque, const RenderPass& pass) {
    const PixelRect whole = RenderPass::AreaOf(pass.target);
    if (pass.clearColor && pass.clearColor->a >= 1 && pass.viewport.Intersection(whole) == whole) opaque = true;
    for (const RenderPass::Batch& batch : pass.batches) {
        if (batch.material.blend == Blend::Opaque || batch.material.blend == Blend::Erase) opaque = false;
    }
}

bool Within(PixelRect inner, std::span<const PixelRect> outers) {
    return inner.empty() ||
           std::ranges::any_of(outers, [&](const PixelRect& outer) { return outer.Intersection(inner) == inner; });
}

}  // namespace

RenderBackend& RenderBackend::current() {
    return installed ? *installed : Pixelless();
}

void RenderBackend::Install(RenderBackend* backend) {
    installed = backend;
}

bool RenderBackend::redrawsWhole() {
    const char* value = std::getenv("MARIVOLE_FULL_REDRAW");
    return value && std::string_view(value) == "1";
}

void RenderBackend::BeginFrame() {
    _drawCalls = _hiddenPasses = 0;
    Tidy();
    _inFrame = _kept = true;
    _drawn.clear();
    ForEachTarget([](Target& target) {
        target.state = Target::State::Idle;
        target.heldCount = 0;
        target.finished = false;
        target.changed.clear();
        if (std::exchange(target.drawnOutside, false)) target.changed = {RenderPass::AreaOf(target.texture)};
    });
    _screen.holdsPicture = _screen.holdsPicture && HoldsPicture();
    KeepScreen(true);
    RenderPass blank;
    blank.viewport = RenderPass::AreaOf(nullptr);
    blank.clearColor = kBlack;
    Submit(blank);
}

void RenderBackend::Submit(const RenderPass& pass) {
    _drawCalls += static_cast<int>(pass.batches.size());
    if (!_inFrame) return SubmitOutsideFrame(pass);
    // The textures that it draws with must be ready, and whatever holds passes that draw with its target must be
    // drawn before the target changes.
    ForEachTarget([&](Target& target) {
        if (target.state == Target::State::Idle) return;
        const bool drawsWithTarget = pass.target && Samples(target, *pass.target);
        if (target.state != Target::State::Holding) {
            // Drawn again, it would see the texture as it is about to be.
            _kept = _kept && !drawsWithTarget;
            return;
        }
        if (target.texture && PassSamples(pass, *target.texture)) Finish(target);
        if (drawsWithTarget) DrawStraight(target);
    });
    Target& target = TargetOf(pass.target);
    // Only now, as what was held above is drawn with the texture as it was.
    FollowOpacity(target.opaque, pass);
    switch (target.state) {
        case Target::State::Idle: target.state = Target::State::Holding; [[fallthrough]];
        case Target::State::Holding: return Hold(target, pass);
        case Target::State::Drawn: return DrawAgain(target, pass);
        case Target::State::Straight: target.damage.Note(pass, *this); break;
    }
    if (pass.target) pass.target->MarkChanged();
    Draw(pass, std::array{RenderPass::AreaOf(pass.target)});
}

// Drawn into again after its picture was used, it cannot be told apart from the last frame's next time.
void RenderBackend::DrawAgain(Target& target, const RenderPass& pass) {
    target.holdsPicture = _kept = false;
    target.changed = {RenderPass::AreaOf(pass.target)};
    if (pass.target) pass.target->MarkChanged();
    Draw(pass, std::array{RenderPass::AreaOf(pass.target)});
}

void RenderBackend::EndFrame() {
    ForEachTarget([&](Target& target) {
        if (target.texture && target.state == Target::State::Holding) Finish(target);
    });
    if (_screen.state == Target::State::Holding) Finish(_screen);
    ForEachTarget([](Target& target) {
        if (target.state == Target::State::Idle || target.finished) return;
        target.damage.Finish();
        target.finished = true;
    });
    _inFrame = false;
}

bool RenderBackend::RedrawLastFrameWhole() {
    if (_inFrame || !_kept) return false;
    for (const Target* target : _drawn) DrawHeld(*target, std::array{RenderPass::AreaOf(target->texture)});
    return true;
}

void RenderBackend::Forget(const Texture& texture) {
    ForEachTarget([&](Target& target) {
        if (!Samples(target, texture)) return;
        if (target.state == Target::State::Holding) DrawStraight(target);
        _kept = false;
    });
    if (const auto found = _textures.find(&texture); found != _textures.end()) {
        if (std::erase(_drawn, &found->second) > 0) _kept = false;
        _textures.erase(found);
    }
    Release(texture);
}

const std::vector<PixelRect>* RenderBackend::ChangesOf(const Texture& texture) {
    const auto found = _textures.find(&texture);
    return found == _textures.end() ? nullptr : &found->second.changed;
}

RenderBackend::Target& RenderBackend::TargetOf(const Texture* texture) {
    return texture ? _textures.try_emplace(texture, texture).first->second : _screen;
}

// Nothing tells what such a pass changed, so its target is drawn whole the next time.
void RenderBackend::SubmitOutsideFrame(const RenderPass& pass) {
    Target& target = TargetOf(pass.target);
    FollowOpacity(target.opaque, pass);
    target.holdsPicture = false;
    ForEachTarget([&](Target& other) { _kept = _kept && !(pass.target && Samples(other, *pass.target)); });
    // Whatever shows it next finds it changed everywhere.
    target.drawnOutside = true;
    if (pass.target) pass.target->MarkChanged();
    Draw(pass, std::array{RenderPass::AreaOf(pass.target)});
}

void RenderBackend::Hold(Target& target, const RenderPass& pass) {
    target.damage.Note(pass, *this);
    if (target.heldCount == target.held.size()) target.held.emplace_back();
    // Counted once copied: what the copy replaces may hold the last owner of a texture, whose going looks here.
    target.held[target.heldCount] = pass;
    ++target.heldCount;
}

void RenderBackend::Finish(Target& target) {
    const PixelRect whole = RenderPass::AreaOf(target.texture);
    std::vector<PixelRect> areas = target.damage.Finish();
    const float share = target.damage.ShareOf(areas);
    const bool changedMuch = redrawsWhole() || share > wholeAbove;
    const bool drawsWhole = changedMuch || !target.holdsPicture;
    // A frame that changed much is likely followed by another; one that changed little, by more that change little.
    if (!target.texture) KeepScreen(!changedMuch);
    if (drawsWhole) areas = {whole};
    if (!areas.empty()) DrawHeld(target, areas);
    if (target.texture && !areas.empty()) target.texture->MarkChanged();
    target.changed = std::move(areas);
    target.state = Target::State::Drawn;
    target.holdsPicture = target.finished = true;
    _drawn.push_back(&target);
    if (!target.texture) _repaintedShare = drawsWhole ? 1 : share;
}

// What was held would show a texture as it is about to be, not as it was when the pass came; so it is drawn now,
// whole, and the rest of the frame goes straight in.
void RenderBackend::DrawStraight(Target& target) {
    const PixelRect whole = RenderPass::AreaOf(target.texture);
    DrawHeld(target, std::array{whole});
    if (target.texture) target.texture->MarkChanged();
    target.changed = {whole};
    target.state = Target::State::Straight;
    target.holdsPicture = true;
    _kept = false;
    if (!target.texture) _repaintedShare = 1;
}

void RenderBackend::DrawHeld(const Target& target, std::span<const PixelRect> areas) {
    const std::vector<bool> hidden = HiddenOf(target);
    for (size_t i = 0; i < target.heldCount; ++i) {
        if (!hidden[i]) Draw(target.held[i], areas);
    }
}

// A pass is hidden when all that it draws lies within what a single batch of a later pass covers, since that batch
// then paints every one of those pixels whatever lies beneath. The desktop's background, say, behind the picture of a
// scene that fills the screen.
std::vector<bool> RenderBackend::HiddenOf(const Target& target) {
    std::vector<bool> hidden(target.heldCount, false);
    if (!leavesOutHidden) return hidden;
    std::vector<PixelRect> covers;
    const PixelRect whole = RenderPass::AreaOf(target.texture);
    for (size_t i = target.heldCount; i-- > 0;) {
        const RenderPass& pass = target.held[i];
        if (!covers.empty()) {
            const PixelRect cleared = pass.clearColor ? pass.viewport.Intersection(whole) : PixelRect{};
            bool within = Within(cleared, covers);
            for (size_t batch = 0; within && batch < pass.batches.size(); ++batch) {
                const RenderPass::Batch& drawn = pass.batches[batch];
                const auto indexes = std::span(pass.indexes).subspan(drawn.firstIndex, pass.IndexCountOf(batch));
                const PixelRect clip = drawn.clip.Intersection(pass.viewport);
                const bool displaced = ShadingOf(pass, drawn).displaced;
                within = Within(displaced ? clip : Damage::BoundsOf(pass, indexes, clip), covers);
            }
            hidden[i] = within;
            _hiddenPasses += within ? 1 : 0;
        }
        for (size_t batch = 0; batch < pass.batches.size(); ++batch) {
            if (const PixelRect cover = CoverOf(pass, batch); !cover.empty()) covers.push_back(cover);
        }
    }
    return hidden;
}

// The pixels that a batch surely paints with colour of its own: those within a rectangle that its two triangles make,
// seen straight on, when it draws without blending or paints opaque. Empty for any other.
PixelRect RenderBackend::CoverOf(const RenderPass& pass, size_t batch) {
    const RenderPass::Batch& drawn = pass.batches[batch];
    const auto indexes = std::span(pass.indexes).subspan(drawn.firstIndex, pass.IndexCountOf(batch));
    const Damage::Shading shading = ShadingOf(pass, drawn);
    if (indexes.size() != 6 || shading.displaced || shading.discards) return {};
    if (drawn.material.blend != Blend::Opaque && !PaintsOpaque(pass, batch)) return {};
    std::array<Vec2, 6> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        const std::optional<Vec2> pixel = pass.PixelOf(pass.vertices[indexes[i]].position);
        if (!pixel) return {};
        corners[i] = *pixel;
    }
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    for (const Vec2 corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    // Every corner on the rectangle's corners, and the two triangles as large as the rectangle between them.
    const auto onCorner = [&](Vec2 corner) {
        const Vec2 fromLow = glm::abs(corner - low);
        const Vec2 fromHigh = glm::abs(corner - high);
        return glm::min(fromLow.x, fromHigh.x) < kSurelyInside && glm::min(fromLow.y, fromHigh.y) < kSurelyInside;
    };
    if (!std::ranges::all_of(corners, onCorner)) return {};
    const auto area = [&](size_t first) {
        const Vec2 a = corners[first + 1] - corners[first];
        const Vec2 b = corners[first + 2] - corners[first];
        return std::abs(a.x * b.y - a.y * b.x) / 2;
    };
    const Vec2 size = high - low;
    if (std::abs(area(0) + area(3) - size.x * size.y) > kSurelyInside * (size.x + size.y)) return {};
    const Vec2 first = glm::ceil(low - 0.5f + kSurelyInside);
    const Vec2 last = glm::floor(high - 0.5f - kSurelyInside);
    if (glm::any(glm::lessThan(last, first))) return {};
    const PixelRect inside = PixelRect::Nearest(Rect::Between(first, last + 1.0f));
    return inside.Intersection(drawn.clip).Intersection(pass.viewport);
}

// Blended over what lies beneath, opaque colour through a shader that shows the picture in the vertices' colours: a
// plain one, or a render texture whose passes left it opaque.
bool RenderBackend::PaintsOpaque(const RenderPass& pass, size_t batch) const {
    const RenderPass::Batch& drawn = pass.batches[batch];
    if (drawn.material.blend != Blend::Alpha || drawn.material.shader() != "sprite") return false;
    if (drawn.texture && !IsOpaque(*drawn.texture)) return false;
    const auto indexes = std::span(pass.indexes).subspan(drawn.firstIndex, pass.IndexCountOf(batch));
    return std::ranges::all_of(indexes, [&](std::uint32_t i) { return pass.vertices[i].color.a >= 1; });
}

bool RenderBackend::IsOpaque(const Texture& texture) const {
    const auto found = _textures.find(&texture);
    return found != _textures.end() && found->second.opaque;
}

bool RenderBackend::Samples(const Target& target, const Texture& texture) const {
    return std::any_of(target.held.begin(), target.held.begin() + static_cast<std::ptrdiff_t>(target.heldCount),
                       [&](const RenderPass& pass) { return PassSamples(pass, texture); });
}

template <class Each>
void RenderBackend::ForEachTarget(Each each) {
    each(_screen);
    for (auto& [texture, target] : _textures) each(target);
}

}  // namespace marivole
