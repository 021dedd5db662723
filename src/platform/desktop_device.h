#pragma once

#include "host/device/device.h"

namespace marivole {

/// Answers for `Device` with the desktop's locale and browser, for as long as it lives.
class DesktopDevice final : public DeviceBackend {
public:
    DesktopDevice() { Device::SetBackend(this); }
    ~DesktopDevice() override { Device::SetBackend(nullptr); }
    DesktopDevice(const DesktopDevice&) = delete;
    DesktopDevice& operator=(const DesktopDevice&) = delete;

    /// LC_ALL, LC_MESSAGES or LANG, as a POSIX program reads them; without them, the system's first language.
    std::string PreferredLocale() override;
    bool OpenLink(const std::string& link) override;
};

}  // namespace marivole
