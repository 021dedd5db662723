#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/services/java_bridge.h"

namespace marivole {

/// The desktop's stand-ins for the Java classes of a phone. The default locale is the device's, notifications are
/// recorded in the data folder, and the vibrator only remembers what it was told.
class DesktopJavaBridge final : public JavaBridge {
public:
    struct Notification {
        std::string title;
        std::string body;
        std::int64_t seconds = 0;
    };
    struct FeedbackCall {
        std::string method;
        std::vector<JavaValue> arguments;
    };

    static std::optional<Notification> ScheduledNotification(std::string_view key);

    DesktopJavaBridge();
    DesktopJavaBridge(const DesktopJavaBridge&) = delete;
    DesktopJavaBridge& operator=(const DesktopJavaBridge&) = delete;

    JavaValue FindClass(std::string_view name) override;
    /// Behaves from now on like a phone that lacks the class.
    void RemoveClass(const std::string& name) { _classes.erase(name); }

    /// The latest call to the vibrator or for haptic feedback.
    const FeedbackCall& lastFeedback() const { return _lastFeedback; }

private:
    std::map<std::string, JavaValue, std::less<>> _classes;
    FeedbackCall _lastFeedback;
};

}  // namespace marivole
