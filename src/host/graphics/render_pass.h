#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "host/graphics/material.h"

namespace marivole {

/// A rectangle of whole pixels, from its lower-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static PixelRect Nearest(Rect rect);

    Vec2 size() const { return {width, height}; }
    PixelRect Intersection(PixelRect other) const;
    /// The smallest that holds both.
    PixelRect Union(PixelRect other) const;
    int area() const { return width * height; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

/// All that a back end needs to draw one camera's picture, or one blit.
struct RenderPass {
    /// In world space. The material's colour and texture placement are already applied.
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Vec2 uv2;
        Color color;
    };

    /// One draw call. It takes the indexes up to where the next begins.
    struct Batch {
        Material material;
        /// Plain white when null.
        const Texture* texture;
        PixelRect clip;
        size_t firstIndex;
    };

    /// The screen when null.
    const Texture* target = nullptr;
    PixelRect viewport;
    std::optional<Color> clearColor;
    Mat4 worldToClip{1};
    int shaderPass = 0;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indexes;
    std::vector<Batch> batches;
    /// Where each thing drawn begins among the indexes, so that what changed can be told from its neighbours in a
    /// batch. Without them each batch counts as one thing.
    std::vector<size_t> pieceStarts;

    /// The whole of a target, or of the screen.
    static PixelRect AreaOf(const Texture* target);

    size_t IndexCountOf(size_t batch) const;
    /// Where its camera shows a point of the world, in pixels of the target; none when the point is at or behind the
    /// eye, where it could land anywhere.
    std::optional<Vec2> PixelOf(Vec3 world) const;
};

}  // namespace marivole
