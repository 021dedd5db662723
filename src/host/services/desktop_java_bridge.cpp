/*
 * Answers lookups of Java classes with objects made of two maps, one of functions and one of field
 * values. The constructor fills the class table, FindClass hands out its entries, and a call on
 * one reaches StandIn, which finds the member by name. The notification methods load and rewrite
 * one JSON file, which ScheduledNotification reads back. Vibrator and haptic calls overwrite the
 * bridge's single record of the last feedback.
 */
#include "host/services/desktop_java_bridge.h"

#include <functional>

#include "host/core/log.h"
#include "host/device/device.h"
#include "host/files/data_folder.h"
#include "host/files/json.h"
#include "host/files/stored_file.h"

namespace marivole {
namespace {

using Arguments = std::vector<JavaValue>;
using Method = std::function<JavaValue(const Arguments&)>;
using Methods = std::map<std::string, Method, std::less<>>;
using Fields = std::map<std::string, JavaValue, std::less<>>;

// Stored as a 32-bit value, so the field must be read with As<std::int32_t>; asking for another
// type gives that type's default.
constexpr std::int32_t kClockTick = 4;

class StandIn final : public JavaObject {
public:
    StandIn(Methods methods, Fields fields) : _methods(std::move(methods)), _fields(std::move(fields)) {}

    JavaValue Call(std::string_view method, const Arguments& arguments) override {
        const auto found = _methods.find(method);
        return found != _methods.end() ? found->second(arguments) : Missing(method);
    }

    JavaValue Field(std::string_view name) override {
        const auto found = _fields.find(name);
        return found != _fields.end() ? found->second : Missing(name);
    }

private:
    // An unknown member is logged and gives an empty value, so a chain of calls carries on and
    // ends empty.
    static JavaValue Missing(std::string_view member) {
        Log::Error("[DesktopJavaBridge] no such member: {}", member);
        return {};
    }

    Methods _methods;
    Fields _fields;
};

JavaValue Object(Methods methods, Fields fields = {}) {
    return std::shared_ptr<JavaObject>(std::make_shared<StandIn>(std::move(methods), std::move(fields)));
}

// An argument that is absent or holds another type becomes a default T. The type must match
// exactly: a 32-bit 60 read as std::int64_t gives 0.
template <typename T>
T Argument(const Arguments& arguments, std::size_t index) {
    return index < arguments.size() ? arguments[index].As<T>() : T();
}

// Language and country are asked of Device when the method is called, not when the locale object
// is made.
JavaValue DefaultLocale(const Arguments&) {
    return Object({{"getLanguage", [](const Arguments&) { return Device::LanguageCode(); }},
                   {"getCountry", [](const Arguments&) { return Device::CountryCode(); }}});
}

StoredFile NotificationsFile() {
    return {DataFolder::Path(), "notifications"};
}

JavaValue ScheduleNotification(const Arguments& arguments) {
    Json notifications = NotificationsFile().LoadJson();
    // The first argument is the key, so scheduling the same key again replaces the earlier
    // notification.
    notifications[Argument<std::string>(arguments, 0)] = {{"title", Argument<std::string>(arguments, 1)},
                                                          {"body", Argument<std::string>(arguments, 2)},
                                                          {"seconds", Argument<std::int64_t>(arguments, 3)}};
    NotificationsFile().SaveJson(notifications);
    return {};
}

JavaValue CancelNotification(const Arguments& arguments) {
    Json notifications = NotificationsFile().LoadJson();
    // Cancelling a key that is not recorded leaves the file unwritten.
    if (notifications.erase(Argument<std::string>(arguments, 0)) > 0) NotificationsFile().SaveJson(notifications);
    return {};
}

// The recording functions keep a reference to lastCall, which lives in the bridge, so objects
// obtained from here must not be called once the bridge is gone.
JavaValue Activity(DesktopJavaBridge::FeedbackCall& lastCall) {
    const auto remembered = [&lastCall](const std::string& method) {
        return Methods::value_type(method, [&lastCall, method](const Arguments& arguments) {
            lastCall = {method, arguments};
            return true;
        });
    };
    const JavaValue vibrator = Object({remembered("vibrate"), remembered("cancel")});
    // Each request for "vibrator" gives the same object; any other service name gives an empty
    // value without a log entry.
    const Method systemService = [vibrator](const Arguments& arguments) {
        return Argument<std::string>(arguments, 0) == "vibrator" ? vibrator : JavaValue();
    };
    return Object({{"getSystemService", systemService}},
                  {{"playerView", Object({remembered("performHapticFeedback")})}});
}

}  // namespace

// Reads the file afresh, so it sees what any bridge has recorded. A notification without a usable
// title, body or seconds gets an empty string or 0 there.
std::optional<DesktopJavaBridge::Notification> DesktopJavaBridge::ScheduledNotification(std::string_view key) {
    const Json notifications = NotificationsFile().LoadJson();
    const auto found = notifications.find(key);
    if (found == notifications.end()) return std::nullopt;
    return Notification{StringMember(*found, "title").value_or(""), StringMember(*found, "body").value_or(""),
                        IntMember(*found, "seconds").value_or(0)};
}

DesktopJavaBridge::DesktopJavaBridge() {
    _classes["java.util.Locale"] = Object({{"getDefault", DefaultLocale}});
    _classes["android.view.HapticFeedbackConstants"] = Object({}, {{"CLOCK_TICK", kClockTick}});
    _classes["com.velmorstudio.velmorlib.LocalNotificationController"] =
        Object({{"ScheduleNotification", ScheduleNotification}, {"CancelNotification", CancelNotification}});
    _classes[std::string(kPlayerClass)] = Object({}, {{"currentActivity", Activity(_lastFeedback)}});
}

JavaValue DesktopJavaBridge::FindClass(std::string_view name) {
    const auto found = _classes.find(name);
    return found != _classes.end() ? found->second : JavaValue();
}

}  // namespace marivole
