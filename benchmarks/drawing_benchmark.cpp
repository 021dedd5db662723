/*
 * Times whole drawn steps of a scene of 500 sprites that alternate between two pictures, and
 * reports the draw calls, read before the reset.
 */
#include <benchmark/benchmark.h>

#include "host/engine.h"
#include "host/graphics/camera.h"
#include "host/graphics/render_backend.h"
#include "host/graphics/renderer.h"

namespace marivole {
namespace {

/// Sorting and batching, without the pixels.
void FrameOf500SpritesOfOneAtlas(benchmark::State& state) {
    Engine::Reset();
    Entity::Create("Camera").Add<Camera>();
    const std::array sprites = {Sprite::Load("Sprites/ui/star"), Sprite::Load("Sprites/ui/sparkle")};
    for (int i = 0; i < 500; ++i) {
        Entity& entity = Entity::Create("Sprite");
        // A grid of 20 columns and 25 rows, its depth cycling through 7 values: sprite 499 stands
        // at (19, 24, 2), so creation order is not depth order.
        entity.setPosition({i % 20, i / 20, i % 7});
        entity.Add<SpriteRenderer>().sprite = sprites[i % sprites.size()];
    }
    for ([[maybe_unused]] auto iteration : state) Engine::Step(Engine::Picture::Draw);
    state.counters["draw calls"] = RenderBackend::current().drawCalls();
    Engine::Reset();
}
BENCHMARK(FrameOf500SpritesOfOneAtlas)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marivole
