#include "session/platform/device_feedback.h"

#include "host/services/services.h"

namespace marivole {
namespace {

JavaValue Activity() {
    return Services::Java().FindClass(JavaBridge::kPlayerClass).Field("currentActivity");
}

JavaValue Vibrator() {
    return Activity().Call("getSystemService", {std::string("vibrator")});
}

}  // namespace

void NativeVibration::Vibrate() {
    Vibrator().Call("vibrate");
}

void NativeVibration::Vibrate(std::int64_t milliseconds) {
    Vibrator().Call("vibrate", {milliseconds});
}

void NativeVibration::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    Vibrator().Call("vibrate", {pattern, repeat});
}

void NativeVibration::Cancel() {
    Vibrator().Call("cancel");
}

bool HapticFeedback::Execute() {
    const JavaValue tick = Services::Java().FindClass("android.view.HapticFeedbackConstants").Field("CLOCK_TICK");
    return Activity().Field("playerView").Call("performHapticFeedback", {tick}).As<bool>();
}

}  // namespace marivole
