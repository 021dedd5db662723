/*
 * Times engine steps without a picture over 2000 entities, each with one component whose update
 * merely adds the frame's time to a sum, so the cost is mostly that of reaching the components.
 */
#include <benchmark/benchmark.h>

#include "host/core/time.h"
#include "host/engine.h"
#include "host/scene/entity.h"

namespace marivole {
namespace {

class Clock : public Component {
public:
    void OnUpdate() override { _seconds += Time::delta(); }

private:
    float _seconds = 0;
};

void FrameOf2000UpdatingComponents(benchmark::State& state) {
    Engine::Reset();
    for (int i = 0; i < 2000; ++i) Entity::Create("Clock").Add<Clock>();
    for ([[maybe_unused]] auto iteration : state) Engine::Step(Engine::Picture::Skip);
    Engine::Reset();
}
BENCHMARK(FrameOf2000UpdatingComponents)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marivole
