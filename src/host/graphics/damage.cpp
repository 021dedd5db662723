#include "host/graphics/damage.h"

#include <optional>
#include <ranges>
#include <unordered_map>

#include "host/core/fingerprint.h"

namespace marivole {
namespace {

constexpr float kFarOff = 1e6f;
/// Texels that filtering reads beyond a changed area, on each side.
constexpr float kFiltered = 2;
/// Texture coordinates that span less than this many texels square tell nothing of the map.
constexpr float kLeastSpan = 1e-3f;
/// How far in pixels a vertex may stray from the map that the first triangle gives.
constexpr float kLeastSlip = 0.05f;

std::uint64_t PrintOfView(const RenderPass& pass) {
    return Fingerprint().Add(pass.target).Add(pass.viewport).Add(pass.worldToClip).Add(pass.shaderPass).value();
}

/// The affine map from the texels of a batch's texture to the pixels of the target, if one map serves every vertex
/// of the piece.
std::optional<glm::mat3> TexelsToPixels(const RenderPass& pass, const Texture& texture,
                                        std::span<const std::uint32_t> indexes) {
    const Vec2 texels = Vec2(texture.width(), texture.height());
    const auto texel = [&](std::uint32_t index) { return pass.vertices[index].uv * texels; };
    for (const std::uint32_t index : indexes) {
        if (!pass.PixelOf(pass.vertices[index].position)) return std::nullopt;
    }
    const auto pixel = [&](std::uint32_t index) { return *pass.PixelOf(pass.vertices[index].position); };
    const Vec2 alongU = texel(indexes[1]) - texel(indexes[0]);
    const Vec2 alongV = texel(indexes[2]) - texel(indexes[0]);
    const glm::mat2 texelSpan(alongU, alongV);
    if (std::abs(glm::determinant(texelSpan)) < kLeastSpan) return std::nullopt;
    const glm::mat2 linear = glm::mat2(pixel(indexes[1]) - pixel(indexes[0]), pixel(indexes[2]) - pixel(indexes[0])) *
                             glm::inverse(texelSpan);
    const Vec2 offset = pixel(indexes[0]) - linear * texel(indexes[0]);
    for (const std::uint32_t index : indexes) {
        const Vec2 uv = pass.vertices[index].uv;
        const bool inside = uv.x >= 0 && uv.y >= 0 && uv.x <= 1 && uv.y <= 1;
        if (!inside || glm::distance(linear * texel(index) + offset, pixel(index)) > kLeastSlip) return std::nullopt;
    }
    return glm::mat3(Vec3(linear[0], 0), Vec3(linear[1], 0), Vec3(offset, 1));
}

/// The tiles of `whole` that `rects` touch, row by row from the bottom.
std::vector<bool> TilesTouched(const std::vector<PixelRect>& rects, PixelRect whole, glm::ivec2 tiles) {
    std::vector<bool> touched(static_cast<size_t>(tiles.x * tiles.y), false);
    for (const PixelRect& rect : rects) {
        const PixelRect seen = rect.Intersection(whole);
        if (seen.empty()) continue;
        const glm::ivec2 low = (glm::ivec2(seen.x, seen.y) - glm::ivec2(whole.x, whole.y)) / Damage::kTile;
        const glm::ivec2 high =
            (glm::ivec2(seen.x + seen.width, seen.y + seen.height) - glm::ivec2(whole.x, whole.y) - 1) / Damage::kTile;
        for (int row = low.y; row <= high.y; ++row) {
            for (int column = low.x; column <= high.x; ++column)
                touched[static_cast<size_t>(row * tiles.x + column)] = true;
        }
    }
    return touched;
}

/// Rectangles that do not overlap and hold all of `rects`: the tiles that they touch, run together along each row,
/// and a run joined to the one of the same span in the row below.
std::vector<PixelRect> Gathered(const std::vector<PixelRect>& rects, PixelRect whole) {
    const glm::ivec2 tiles = (glm::ivec2(whole.width, whole.height) + Damage::kTile - 1) / Damage::kTile;
    const std::vector<bool> touched = TilesTouched(rects, whole, tiles);
    std::vector<PixelRect> gathered;
    // Each run of the row below, by the column it starts at, and the rectangle that it grows.
    std::unordered_map<int, std::pair<int, size_t>> below;
    for (int row = 0; row < tiles.y; ++row) {
        std::unordered_map<int, std::pair<int, size_t>> runs;
        for (int column = 0; column < tiles.x;) {
            if (!touched[static_cast<size_t>(row * tiles.x + column)]) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < tiles.x && touched[static_cast<size_t>(row * tiles.x + column)]) ++column;
            const auto under = below.find(start);
            if (under != below.end() && under->second.first == column) {
                gathered[under->second.second].height += Damage::kTile;
                runs[start] = under->second;
                continue;
            }
            runs[start] = {column, gathered.size()};
            gathered.push_back({whole.x + start * Damage::kTile, whole.y + row * Damage::kTile,
                                (column - start) * Damage::kTile, Damage::kTile});
        }
        below = std::move(runs);
    }
    for (PixelRect& rect : gathered) rect = rect.Intersection(whole);
    return gathered;
}

/// Which of `sequence` make up its longest increasing run; -1 stands for none and is never kept.
std::vector<bool> LongestRising(const std::vector<std::ptrdiff_t>& sequence) {
    std::vector<size_t> tails;
    std::vector<std::ptrdiff_t> before(sequence.size(), -1);
    for (size_t i = 0; i < sequence.size(); ++i) {
        if (sequence[i] < 0) continue;
        const auto place = std::ranges::lower_bound(tails, sequence[i], {}, [&](size_t at) { return sequence[at]; });
        if (place != tails.begin()) before[i] = static_cast<std::ptrdiff_t>(*(place - 1));
        if (place == tails.end()) {
            tails.push_back(i);
        } else {
            *place = i;
        }
    }
    std::vector<bool> kept(sequence.size(), false);
    for (std::ptrdiff_t i = tails.empty() ? -1 : static_cast<std::ptrdiff_t>(tails.back()); i >= 0; i = before[i]) {
        kept[i] = true;
    }
    return kept;
}

}  // namespace

template <class Vertices>
PixelRect Damage::BoundsOfVertices(const RenderPass& pass, const Vertices& vertices, PixelRect clip) {
    Vec2 low(kFarOff);
    Vec2 high(-kFarOff);
    for (const std::uint32_t i : vertices) {
        const std::optional<Vec2> pixel = pass.PixelOf(pass.vertices[i].position);
        if (!pixel) return clip;
        low = glm::min(low, *pixel);
        high = glm::max(high, *pixel);
    }
    // A pixel is drawn when its centre is covered, and a smoothed edge reaches a little further.
    const Vec2 min = glm::floor(glm::clamp(low, -kFarOff, kFarOff)) - 1.0f;
    const Vec2 max = glm::ceil(glm::clamp(high, -kFarOff, kFarOff)) + 1.0f;
    return clip.Intersection(PixelRect::Nearest(Rect::Between(min, max)));
}

PixelRect Damage::BoundsOf(const RenderPass& pass, std::uint32_t first, std::uint32_t last, PixelRect clip) {
    return BoundsOfVertices(pass, std::views::iota(first, last + 1), clip);
}

PixelRect Damage::BoundsOf(const RenderPass& pass, std::span<const std::uint32_t> corners, PixelRect clip) {
    return BoundsOfVertices(pass, corners, clip);
}

void Damage::Note(const RenderPass& pass, Source& source) {
    const PixelRect area = RenderPass::AreaOf(pass.target);
    if (pass.clearColor) {
        const std::uint64_t print = Fingerprint().Add(PrintOfView(pass)).Add(*pass.clearColor).value();
        _now.push_back({print, pass.viewport.Intersection(area)});
    }
    size_t nextStart = 0;
    for (size_t batch = 0; batch < pass.batches.size(); ++batch) NotePieces(pass, batch, source, nextStart);
}

std::vector<PixelRect> Damage::Finish() {
    std::vector<PixelRect> changed = Differences();
    changed.insert(changed.end(), _shown.begin(), _shown.end());
    std::swap(_last, _now);
    _now.clear();
    _shown.clear();
    ++_frame;
    return Gathered(changed, RenderPass::AreaOf(_target));
}

float Damage::ShareOf(const std::vector<PixelRect>& areas) const {
    const PixelRect whole = RenderPass::AreaOf(_target);
    float covered = 0;
    for (const PixelRect& area : areas) covered += static_cast<float>(area.Intersection(whole).area());
    return std::min(covered / static_cast<float>(std::max(whole.area(), 1)), 1.0f);
}

void Damage::NotePieces(const RenderPass& pass, size_t batch, Source& source, size_t& nextStart) {
    const RenderPass::Batch& drawn = pass.batches[batch];
    const Shading shading = source.ShadingOf(pass, drawn);
    const std::vector<PixelRect>* changes = drawn.texture ? source.ChangesOf(*drawn.texture) : nullptr;
    const bool followsAreas = changes && shading.samplesWhereItDraws && !shading.displaced;
    const std::uint64_t batchPrint = PrintOf(pass, drawn, shading, !followsAreas);
    const size_t begin = drawn.firstIndex;
    const size_t end = begin + pass.IndexCountOf(batch);
    const std::vector<size_t>& starts = pass.pieceStarts;
    while (nextStart < starts.size() && starts[nextStart] <= begin) ++nextStart;
    for (size_t from = begin; from < end;) {
        const size_t to = nextStart < starts.size() && starts[nextStart] < end ? starts[nextStart++] : end;
        const auto indexes = std::span(pass.indexes).subspan(from, to - from);
        from = to;
        if (indexes.empty()) continue;
        const auto [first, last] = std::ranges::minmax(indexes);
        const PixelRect bounds = shading.displaced ? drawn.clip : BoundsOf(pass, first, last, drawn.clip);
        if (bounds.empty()) continue;
        Fingerprint print;
        print.Add(batchPrint).AddAll(std::span(pass.vertices).subspan(first, last - first + 1));
        for (const std::uint32_t index : indexes) print.Add(index - first);
        _now.push_back({print.value(), bounds});
        if (followsAreas && !changes->empty()) NoteChangesShown(pass, *drawn.texture, indexes, bounds, *changes);
    }
}

std::uint64_t Damage::PrintOf(const RenderPass& pass, const RenderPass::Batch& batch, const Shading& shading,
                              bool byVersion) const {
    Fingerprint print;
    print.Add(PrintOfView(pass));
    batch.material.AddTo(print);
    print.Add(batch.texture);
    if (batch.texture) {
        print.Add(batch.texture->filter).Add(batch.texture->wrap);
        if (byVersion) print.Add(batch.texture->version());
    }
    print.Add(batch.clip);
    if (shading.animated) print.Add(_frame);
    return print.value();
}

// Within one piece, the texture coordinates are expected to follow the pixels by one affine map, as they do for any
// flat picture seen straight on; then a changed area of the texture shows where the map takes it. Otherwise the whole
// piece has changed.
void Damage::NoteChangesShown(const RenderPass& pass, const Texture& texture, std::span<const std::uint32_t> indexes,
                              PixelRect bounds, const std::vector<PixelRect>& changes) {
    const std::optional<glm::mat3> toPixels =
        indexes.size() >= 3 ? TexelsToPixels(pass, texture, indexes) : std::nullopt;
    if (!toPixels) return _shown.push_back(bounds);
    const bool nearest = texture.filter == TextureFilter::Point;
    for (const PixelRect& change : changes) {
        // Filtering reads a texel beyond each side; the nearest texel is read by the pixels whose centres it holds.
        const float reach = nearest ? 0 : kFiltered;
        const Vec2 low = Vec2(change.x, change.y) - reach;
        const Vec2 high = Vec2(change.x + change.width, change.y + change.height) + reach;
        Vec2 min(kFarOff);
        Vec2 max(-kFarOff);
        for (const Vec2 corner : {low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
            const Vec2 pixel = Vec2(*toPixels * Vec3(corner, 1));
            min = glm::min(min, pixel);
            max = glm::max(max, pixel);
        }
        const Rect reached =
            nearest ? Rect::Between(glm::ceil(min - 0.5f - kLeastSlip), glm::floor(max - 0.5f + kLeastSlip) + 1.0f)
                    : Rect::Between(glm::floor(min) - 1.0f, glm::ceil(max) + 1.0f);
        _shown.push_back(bounds.Intersection(PixelRect::Nearest(reached)));
    }
}

// What both frames begin and end with is the same, and usually that is nearly all. In between, each piece is paired
// with the first unpaired one of the same print in the last frame; of those pairs, the longest run that keeps its
// order stays, and every other piece has changed.
std::vector<PixelRect> Damage::Differences() const {
    size_t same = 0;
    while (same < _last.size() && same < _now.size() && _last[same].print == _now[same].print) ++same;
    size_t sameAtEnd = 0;
    while (sameAtEnd < _last.size() - same && sameAtEnd < _now.size() - same &&
           _last[_last.size() - 1 - sameAtEnd].print == _now[_now.size() - 1 - sameAtEnd].print) {
        ++sameAtEnd;
    }
    const auto last = std::span(_last).subspan(same, _last.size() - same - sameAtEnd);
    const auto now = std::span(_now).subspan(same, _now.size() - same - sameAtEnd);

    std::unordered_map<std::uint64_t, std::vector<size_t>> unpaired;
    for (size_t i = last.size(); i-- > 0;) unpaired[last[i].print].push_back(i);
    std::vector<std::ptrdiff_t> partners(now.size(), -1);
    for (size_t i = 0; i < now.size(); ++i) {
        const auto found = unpaired.find(now[i].print);
        if (found == unpaired.end() || found->second.empty()) continue;
        partners[i] = static_cast<std::ptrdiff_t>(found->second.back());
        found->second.pop_back();
    }
    const std::vector<bool> kept = LongestRising(partners);
    std::vector<bool> lastKept(last.size(), false);
    std::vector<PixelRect> changed;
    for (size_t i = 0; i < now.size(); ++i) {
        if (kept[i]) {
            lastKept[partners[i]] = true;
        } else {
            changed.push_back(now[i].bounds);
        }
    }
    for (size_t i = 0; i < last.size(); ++i) {
        if (!lastKept[i]) changed.push_back(last[i].bounds);
    }
    return changed;
}

}  // namespace marivole
