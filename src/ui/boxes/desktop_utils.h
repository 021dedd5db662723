#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "host/core/object.h"

namespace marivole {

class LoadingThingy;

/// Shortcuts to the boxes that only need a text.
struct DesktopUtils {
    /// A box with one button. `closeAction` runs however the player dismisses it.
    static void ShowMessageBox(std::string txt, std::function<void()> closeAction = {}, bool exclusive = false);
    static void ShowLocalizedMessageBox(std::string_view key, std::function<void()> closeAction = {},
                                        bool exclusive = false);
    static void ShowNotAvailable();

    /// There is one indicator at most; it has neither a cancel button nor a percentage.
    static void ShowLoadingIndicator(bool showCancelButton = false, bool percents = false, std::string txt = {});
    static void HideLoadingIndicator();
    static void SetLoadingIndicatorText(std::string txt);

private:
    static inline Ref<LoadingThingy> loadingIndicator;
};

}  // namespace marivole
