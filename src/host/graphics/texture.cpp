/*
 * Creates textures, holds the pixels they were given, and loads those of resources on demand.
 * `Update` stores premultiplied pixels, widens the range of changed rows and takes a new version,
 * from which a back end can tell what to refresh. Render textures for passing use come from a pool
 * that shares ownership with the borrower. A resource may be decoded on another thread, and the
 * first `LoadPixels` then waits for that result.
 */
#include "host/graphics/texture.h"

#include <future>
#include <utility>

#include "host/core/log.h"
#include "host/core/run_state.h"
#include "host/files/resources.h"
#include "host/graphics/render_backend.h"

namespace marivole {
namespace {

/// A texture that only the pool still holds is free.
std::vector<TexturePtr> pool;

const RunState::Resetter kReset([] { pool.clear(); });

// One counter serves all textures, so two of them never have the same version, even when one is
// created after another is gone.
std::uint64_t NewVersion() {
    static std::uint64_t last = 0;
    return ++last;
}

bool IsFree(const TexturePtr& pooled) {
    return pooled.use_count() == 1;
}

void CopyPremultiplied(std::span<const std::uint8_t> from, std::uint8_t* to) {
    for (size_t i = 0; i < from.size(); i += Pixels::kChannels) {
        const std::uint8_t alpha = to[i + 3] = from[i + 3];
        // Adding 127 rounds to the nearest: 3 at alpha 128 is about 1.5 and becomes 2, where plain
        // division would give 1.
        for (size_t channel = i; channel < i + 3; ++channel) to[channel] = (from[channel] * alpha + 127) / 255;
    }
}

}  // namespace

struct Texture::Decoding {
    std::future<std::optional<Pixels>> pixels;
};

Texture::Texture(int width, int height)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _version(NewVersion()) {}

Texture::~Texture() {
    RenderBackend::current().Forget(*this);
}

TexturePtr Texture::Create(int width, int height, std::span<const std::uint8_t> pixels) {
    TexturePtr texture(new Texture(width, height));
    if (!pixels.empty()) texture->Update(0, 0, width, height, pixels);
    return texture;
}

TexturePtr Texture::CreateTarget(int width, int height, TextureFilter filter) {
    TexturePtr texture = Create(width, height);
    texture->filter = filter;
    return texture;
}

TexturePtr Texture::Temporary(int width, int height) {
    for (const TexturePtr& pooled : pool) {
        if (!IsFree(pooled) || pooled->_width != width || pooled->_height != height) continue;
        // The last borrower may have changed these. The pixels are not cleared, so a borrower must
        // not count on a transparent texture.
        pooled->filter = TextureFilter::Bilinear;
        pooled->wrap = TextureWrap::Clamp;
        return pooled;
    }
    // With no match, the free textures of other sizes are let go before one is added, so sizes no
    // longer asked for do not pile up.
    std::erase_if(pool, IsFree);
    return pool.emplace_back(CreateTarget(width, height));
}

TexturePtr Texture::FromResource(std::string resource, int width, int height) {
    TexturePtr texture = Create(width, height);
    texture->_resource = std::move(resource);
    if (decodeAhead) {
        // The file is read here, since resources are looked up on this thread only.
        auto png = Resources::LoadBytes(texture->_resource, ".png").value_or(Bytes{});
        // The bytes move into the task, so the thread shares nothing with the texture.
        texture->_decoding = std::make_unique<Decoding>(
            std::async(std::launch::async, [png = std::move(png)] { return Pixels::DecodePng(png); }));
    }
    return texture;
}

void Texture::Update(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    if (width <= 0 || height <= 0) return;
    const size_t stride = static_cast<size_t>(width) * Pixels::kChannels;
    // Subtracting from the texture's size, once x and y are known not to be negative, avoids the
    // overflow that x + width could have.
    if (x < 0 || y < 0 || width > _width - x || height > _height - y || pixels.size() < stride * height) {
        Log::Error("{} x {} pixels at ({}, {}) do not fit their texture", width, height, x, y);
        return;
    }
    // The first update needs a full set of pixels to write into: the resource's own, or
    // transparent ones.
    if (_pixels.bytes.empty()) _pixels = LoadPixels();
    for (int row = 0; row < height; ++row)
        CopyPremultiplied(pixels.subspan(row * stride, stride), _pixels.At(x, y + row));

    _version = NewVersion();
    const bool unchanged = _changedRows.begin == _changedRows.end;
    // One range covers all updates since it was last taken: rows 10 to 20 and then 30 to 40 give
    // 10 to 40. An empty range must not count, or its begin of 0 would pull in every row below.
    _changedRows = {unchanged ? y : std::min(_changedRows.begin, y), std::max(_changedRows.end, y + height)};
}

void Texture::MarkChanged() const {
    _version = NewVersion();
}

Pixels Texture::LoadPixels() const {
    if (!_pixels.bytes.empty()) return _pixels;
    if (isResource()) {
        // A future gives its result once, so it is taken out here; a later load decodes the file
        // again.
        std::optional<Pixels> page = _decoding
                                         ? std::exchange(_decoding, nullptr)->pixels.get()
                                         : Pixels::DecodePng(Resources::LoadBytes(_resource, ".png").value_or(Bytes{}));
        // A picture of another size than declared counts as damaged, since callers rely on the
        // texture's width and height.
        if (page && page->width == _width && page->height == _height) return std::move(*page);
        Log::Error("The picture {} is missing or damaged", _resource);
    }
    return Pixels::Transparent(_width, _height);
}

Texture::Rows Texture::TakeChangedRows() const {
    return std::exchange(_changedRows, {});
}

}  // namespace marivole
