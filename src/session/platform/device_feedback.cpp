/*
 * Vibrates the phone and gives the haptic tick by calling Android's Java objects. The objects are
 * looked up on first use and kept in two file-wide optionals, so later calls go straight to the
 * vibrator or the view. A reset of the run state empties both, and the next use looks them up
 * again.
 */
#include "session/platform/device_feedback.h"

#include <optional>

#include "host/core/run_state.h"
#include "host/services/services.h"

namespace marivole {
namespace {

/// The player's activity and its vibrator, taken once, when the vibrator is first used.
struct VibrationBridge {
    // The order of these members matters: each one's initialiser uses the member above it.
    JavaValue playerClass = Services::Java().FindClass(JavaBridge::kPlayerClass);
    JavaValue currentActivity = playerClass.Field("currentActivity");
    JavaValue vibrator = currentActivity.Call("getSystemService", {std::string("vibrator")});
};

/// The tick constant and the player's view, taken once, when the tick is first given.
struct HapticFeedbackManager {
    JavaValue clockTick = Services::Java().FindClass("android.view.HapticFeedbackConstants").Field("CLOCK_TICK");
    JavaValue playerView =
        Services::Java().FindClass(JavaBridge::kPlayerClass).Field("currentActivity").Field("playerView");
};

std::optional<VibrationBridge> vibration;
std::optional<HapticFeedbackManager> mHapticFeedbackManager;
const RunState::Resetter kReset([] {
    vibration.reset();
    mHapticFeedbackManager.reset();
});

// The reference points into the optional and ends with its reset, so callers use it at once and
// don't keep it.
const JavaValue& Vibrator() {
    if (!vibration) vibration.emplace();
    return vibration->vibrator;
}

}  // namespace

void NativeVibration::Vibrate() {
    Vibrator().Call("vibrate");
}

void NativeVibration::Vibrate(std::int64_t milliseconds) {
    // The value stays 64 bits wide, as Android's method takes a Java long.
    Vibrator().Call("vibrate", {milliseconds});
}

void NativeVibration::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    Vibrator().Call("vibrate", {pattern, repeat});
}

void NativeVibration::Cancel() {
    Vibrator().Call("cancel");
}

bool HapticFeedback::Execute() {
    if (!mHapticFeedbackManager) mHapticFeedbackManager.emplace();
    // Android answers false when the view didn't perform the feedback, for instance because haptic
    // feedback is turned off for it.
    return mHapticFeedbackManager->playerView.Call("performHapticFeedback", {mHapticFeedbackManager->clockTick})
        .As<bool>();
}

}  // namespace marivole
