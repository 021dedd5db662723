#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace marivole {

enum class SystemLanguage {
    Other,
    English,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    French,
    German,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
};

enum class Reachability { NotReachable, CarrierDataNetwork, LocalAreaNetwork };

/// What `Device` needs from the operating system.
class DeviceBackend {
public:
    virtual ~DeviceBackend() = default;

    /// A locale id such as "pt_BR" or "de"; empty when the system names none.
    virtual std::string PreferredLocale() = 0;
    virtual bool OpenLink(const std::string& link) = 0;
};

/// Facts about the machine that the game runs on, and what the game may ask of it.
struct Device {
    /// Without a back end the device speaks American English and links are only recorded.
    static void SetBackend(DeviceBackend* backend);

    /// Overrides the system's locale, unless the id is empty. "zh_TW", "zh-TW" and "zh_TW.UTF-8" mean the same.
    static void SetLocale(std::string id);
    static std::string LanguageCode();
    static std::string CountryCode();
    /// Chinese is always reported as the general value; the country tells the scripts apart.
    static SystemLanguage Language();

    /// The desktop's services live in a folder, so they count as being on the local network unless a test objects.
    static Reachability InternetReachability();
    static void SetInternetReachability(Reachability reachability);
    static bool IsOnline() { return InternetReachability() != Reachability::NotReachable; }

    static std::string_view ApplicationVersion();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// Opens an http, https or mailto link. Any other is refused and logged.
    static bool OpenLink(const std::string& link);
    static const std::vector<std::string>& OpenedLinks();

    /// Asks the main loop to close the application after this frame.
    static void RequestQuit();
    static bool QuitRequested();
};

}  // namespace marivole
