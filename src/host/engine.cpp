/*
 * Drives a frame from input to saved preferences, and handles pause, quit and relaunch. `Step`
 * moves the clocks first, so that all later stages see the same frame time, and frees destroyed
 * objects near the end. Start hooks run again ahead of contacts, updates, late updates and
 * presenting, since the stages before may have added components.
 */
#include "host/engine.h"

#include "host/animation/tween.h"
#include "host/canvas/pointer.h"
#include "host/core/run_state.h"
#include "host/core/time.h"
#include "host/device/wall_clock.h"
#include "host/files/preferences.h"
#include "host/graphics/camera.h"
#include "host/input/input.h"
#include "host/physics/collider.h"
#include "host/scene/scene.h"
#include "host/services/services.h"

namespace marivole {
namespace {

bool isPaused = false;

/// Input, pointer events and the completions of services.
void TakeInTheOutsideWorld() {
    Input::BeginFrame();
    Pointer::Dispatch();
    Services::DeliverCompletions();
}

void Simulate() {
    Scene::RunStartHooks();
    Collider::ReportContacts();
    Scene::RunStartHooks();
    Scene::RunUpdates();
    Routines::ResumeDue();
    Tween::StepAll();
    Scene::RunAnimations();
    Scene::RunStartHooks();
    Scene::RunLateUpdates();
}

/// Layout and drawing.
void Present(Engine::Picture picture) {
    Scene::RunStartHooks();
    if (picture == Engine::Picture::Draw) {
        Camera::RenderAll();
    } else {
        Camera::NotifyAll();
    }
}

/// Destruction, then the preferences.
void TidyUp() {
    Scene::FreeDestroyed();
    Preferences::SaveIfChanged();
}

template <class Notice>
void TellEveryone(Notice notice) {
    // `running` is asked right before each notice, so a component that an earlier notice stopped
    // is skipped. Destroyed objects are freed only after the loop, which keeps these raw pointers
    // valid.
    for (Component* component : Scene::FindAll<Component>()) {
        if (component->running()) notice(*component);
    }
    // No frame follows a pause or a quit, so this may be the last chance to store anything.
    Scene::FreeDestroyed();
    Preferences::Save();
}

}  // namespace

void Engine::Step(Picture picture) {
    Time::Advance();
    // Whole ticks only: with a nanosecond clock a step is 16666666, so sixty steps fall 40 ns
    // short of a second.
    WallClock::Advance(WallClock::Duration(std::chrono::seconds(1)) / Time::kFramesPerSecond);
    TakeInTheOutsideWorld();
    Simulate();
    Present(picture);
    // Comes before `TidyUp`, so routines resumed here can still reach objects destroyed in this
    // frame.
    Routines::ResumeAtEndOfFrame();
    TidyUp();
}

void Engine::SetPaused(bool paused) {
    if (paused == isPaused) return;
    // Set before the notices, so a component that asks `paused` gets the new state, and a nested
    // call with the same value returns at once.
    isPaused = paused;
    TellEveryone([paused](Component& component) { component.OnApplicationPause(paused); });
}

bool Engine::paused() {
    return isPaused;
}

void Engine::Quit() {
    // Sends nothing when already paused; the quit notice below goes out either way.
    SetPaused(true);
    TellEveryone([](Component& component) { component.OnApplicationQuit(); });
}

void Engine::Reset() {
    // The scene goes first, because its objects may still touch routines, tweens or run state
    // while they are destroyed.
    Scene::Clear();
    Routines::Clear();
    Tween::Clear();
    RunState::Reset();
    isPaused = false;
}

}  // namespace marivole
