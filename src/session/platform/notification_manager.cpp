#include "session/platform/notification_manager.h"

#include <memory>

#include "host/core/log.h"
#include "host/core/run_state.h"
#include "host/services/services.h"

namespace marivole {
namespace {

/// Made on first use.
std::unique_ptr<NotificationPluginInterface> backEnd;
const RunState::Resetter kReset([] { backEnd.reset(); });

NotificationPluginInterface& BackEnd() {
    if (!backEnd) {
        backEnd = std::make_unique<NotificationPluginAndroid>();
        Log::Info("[NotificationManager] init plugin interface: NotificationPluginAndroid");
    }
    return *backEnd;
}

}  // namespace

void NotificationManager::ScheduleLocalNotification(const std::string& key, const std::string& title,
                                                    const std::string& body, std::int64_t seconds) {
    BackEnd().ScheduleLocalNotification(key, title, body, seconds);
}

void NotificationManager::CancelLocalNotification(const std::string& key) {
    BackEnd().CancelLocalNotification(key);
}

NotificationPluginAndroid::NotificationPluginAndroid()
    : _notificationControllerClass(Services::Java().FindClass(AndroidControllerClassName)) {
    if (_notificationControllerClass.empty()) {
        Log::Error("NotificationPluginAndroid: failed to initialize Java class {}", AndroidControllerClassName);
    }
}

void NotificationPluginAndroid::ScheduleLocalNotification(const std::string& key, const std::string& title,
                                                          const std::string& body, std::int64_t seconds) {
    CancelLocalNotification(key);
    _notificationControllerClass.Call("ScheduleNotification", {key, title, body, seconds});
}

void NotificationPluginAndroid::CancelLocalNotification(const std::string& key) {
    _notificationControllerClass.Call("CancelNotification", {key});
}

}  // namespace marivole
