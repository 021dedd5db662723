#include <cstdlib>
#include <ctime>
#include <utility>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "drive/driver.h"
#include "host/core/time.h"
#include "host/engine.h"
#include "host/graphics/camera.h"
#include "host/graphics/render_backend.h"
#include "host/graphics/renderer.h"
#include "host/input/screen.h"
#include "platform/offscreen_graphics.h"
#include "rules/the_game.h"
#include "session/chapter_themes.h"
#include "session/game_session.h"
#include "templates/landscapes/landscape_templates.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

// A software renderer that can blend this many textured screens in a frame keeps up 60 frames a second.
constexpr int kBudgetInScreens = 14;
constexpr int kFramesMeasured = 60;
constexpr int kFramesToSettle = 300;

/// Processor time of all threads, which a busy machine disturbs less than the time on the wall.
double SecondsPerFrame() {
    const auto draw = [] {
        Engine::Step(Engine::Picture::Draw);
        benchmark::DoNotOptimize(RenderBackend::current().ReadPixels(nullptr));
    };
    draw();
    const std::clock_t start = std::clock();
    for (int i = 0; i < kFramesMeasured; ++i) draw();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / kFramesMeasured;
}

/// Sets a variable of the environment for as long as it lives.
class Setting {
public:
    Setting(const char* name, const char* value) : _name(name) { setenv(name, value, 1); }
    ~Setting() { unsetenv(_name); }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

private:
    const char* _name;
};

void AddScreensOfTexture(int count) {
    auto& camera = Entity::Create("Camera").Add<Camera>();
    camera.orthographicSize = Screen::size().y / 2;
    camera.nearPlane = -1;
    const MaterialPtr material = Material::Create();
    const std::vector<std::uint8_t> translucent(Screen::width * Screen::height * Pixels::kChannels, 128);
    material->setMainTexture(Texture::Create(Screen::width, Screen::height, translucent));
    for (int i = 0; i < count; ++i) {
        auto& quad = Entity::Create("Quad").Add<MeshRenderer>();
        quad.mesh = Mesh::Quad(Screen::size());
        quad.setSharedMaterial(material);
    }
}

/// Drawn whole, as a game frame would be if everything in it moved.
double SecondsForScreensOfTexture(int count) {
    const OffscreenGraphics graphics;
    const Setting whole("MARIVOLE_FULL_REDRAW", "1");
    Engine::Reset();
    AddScreensOfTexture(count);
    const double seconds = SecondsPerFrame();
    Engine::Reset();
    return seconds;
}

/// A strip across the screen that moves by a pixel every frame.
struct Bobbing : Component {
    void OnUpdate() override { entity().setPosition(entity().position() + Vec3(0, Time::frame() % 2 ? 1 : -1, 0)); }
};

/// Reports what the scene's frames cost in full screens of blended texture, against a yardstick from the same run.
class Yardstick {
public:
    void Measure(benchmark::State& state) const {
        for (int i = 0; i < kFramesToSettle; ++i) Engine::Step(Engine::Picture::Skip);
        double seconds = 0;
        for ([[maybe_unused]] auto iteration : state) state.SetIterationTime(seconds = SecondsPerFrame() - _empty);
        state.counters["screens"] = seconds / _oneScreen;
        state.counters["draw calls"] = RenderBackend::current().drawCalls();
    }

private:
    double _empty = SecondsForScreensOfTexture(0);
    double _oneScreen = (SecondsForScreensOfTexture(kBudgetInScreens) - _empty) / kBudgetInScreens;
};

void ForEachChapter(benchmark::internal::Benchmark* run) {
    run->ArgName("chapter")->DenseRange(1, 5)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

void FrameOfALivingLandscape(benchmark::State& state) {
    const Yardstick yardstick;
    const OffscreenGraphics graphics;
    RegisterLandscapeTemplates();
    GameSession::gameState = GameSession::GameState::Playing;
    Entity::Instantiate(*ChapterThemes::GetChapterInGameBackground(static_cast<int>(state.range()) - 1));
    yardstick.Measure(state);
    Engine::Reset();
}
BENCHMARK(FrameOfALivingLandscape)->Apply(ForEachChapter);

/// The budget is `kBudgetInScreens` and 80 draw calls. A chapter's last level has its heaviest weather.
void FrameOfThePlayScreen(benchmark::State& state) {
    const Yardstick yardstick;
    Driver driver({}, Driver::Drawing::OnlyShots);
    driver.Obey(fmt::format("level {} 25", state.range()));
    if (!TheGame::Instance) return state.SkipWithError("the level did not load");
    yardstick.Measure(state);
}
BENCHMARK(FrameOfThePlayScreen)->Apply(ForEachChapter);

/// Behind a box the dimmer shows a blur that it drew once, over the play screen that goes on beneath it.
void FrameOfThePausedPlayScreen(benchmark::State& state) {
    const Yardstick yardstick;
    Driver driver({}, Driver::Drawing::OnlyShots);
    driver.Obey(fmt::format("level {} 25", state.range()));
    driver.Obey("key back");
    if (!TheGame::Instance || Desktop::main()->modalWindows().empty()) return state.SkipWithError("no pause box");
    yardstick.Measure(state);
}
BENCHMARK(FrameOfThePausedPlayScreen)->Apply(ForEachChapter);

/// Eight screens of blended texture, as much as a level draws, with a strip across them that covers a share of the
/// screen and moves: what a frame costs repainted where it changed, against drawn whole. Where the two meet, drawing
/// whole is the better.
void RepaintingAShareOfTheScreen(benchmark::State& state) {
    constexpr int kScreens = 8;
    const float share = static_cast<float>(state.range()) / 100;
    const OffscreenGraphics graphics;
    Engine::Reset();
    AddScreensOfTexture(kScreens);
    auto& strip = Entity::Create("Strip").Add<MeshRenderer>();
    strip.mesh = Mesh::Quad({Screen::size().x, Screen::size().y * share - 4});
    strip.entity().Add<Bobbing>();
    strip.sortingOrder = 1;
    const float usual = std::exchange(RenderBackend::wholeAbove, 1.0f);
    double partly = 0;
    for ([[maybe_unused]] auto iteration : state) state.SetIterationTime(partly = SecondsPerFrame());
    state.counters["repainted"] = RenderBackend::current().repaintedShare();
    {
        const Setting whole("MARIVOLE_FULL_REDRAW", "1");
        state.counters["whole ms"] = SecondsPerFrame() * 1e3;
    }
    state.counters["part ms"] = partly * 1e3;
    RenderBackend::wholeAbove = usual;
    Engine::Reset();
}
BENCHMARK(RepaintingAShareOfTheScreen)
    ->ArgName("percent")
    ->Arg(5)
    ->Arg(20)
    ->Arg(35)
    ->Arg(50)
    ->Arg(65)
    ->Arg(80)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marivole
