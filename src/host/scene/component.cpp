/*
 * Settles whether a component runs: the enabled switch, admission to the scene and activation of
 * the entity all end in `RefreshRunning`, which acts only on a real change, while destruction
 * bypasses it.
 */
#include "host/scene/component.h"

#include <cstdlib>

#include <cxxabi.h>

#include "host/scene/scene.h"

namespace marivole {
namespace {

Routine CallAfter(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

std::string ComponentKind::ClassName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // The search for ':' begins at the first '<', so "a::Slot<b::Item>" gives "Slot<b::Item>".
    // Without any ':' npos + 1 wraps to 0 and the whole name stays.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

void Component::setEnabled(bool enabled) {
    _enabled = enabled;
    RefreshRunning();
}

void Component::DestroyComponent() {
    if (destroyed()) return;
    MarkDestroyed();
    // Cleared directly, so `OnRunningChanged` is not called.
    _running = false;
    Scene::ScheduleDestruction(*this);
}

RoutineId Component::RunAfter(float seconds, std::function<void()> action) {
    return Run(CallAfter(seconds, std::move(action)));
}

void Component::RefreshRunning() {
    // False until `OnCreate` has returned, so a switch inside that hook takes effect only
    // afterwards.
    const bool running = _created && _enabled && !destroyed() && _entity->activeInScene();
    if (running == _running) return;
    _running = running;
    if (running && !_started) Scene::ScheduleStart(*this);
    OnRunningChanged(running);
}

}  // namespace marivole
