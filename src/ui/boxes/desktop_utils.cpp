#include "ui/boxes/desktop_utils.h"

#include <utility>

#include "session/locale.h"
#include "ui/boxes/confirmation_box.h"
#include "ui/boxes/loading_thingy.h"

namespace marivole {

void DesktopUtils::ShowMessageBox(std::string txt, std::function<void()> closeAction, bool exclusive) {
    ConfirmationBox::Show(std::move(txt), std::move(closeAction), {}, "continue", exclusive);
}

void DesktopUtils::ShowLocalizedMessageBox(std::string_view key, std::function<void()> closeAction, bool exclusive) {
    ShowMessageBox(Locale::GetString(key), std::move(closeAction), exclusive);
}

void DesktopUtils::ShowNotAvailable() {
    ShowMessageBox("NOT AVAILABLE IN THIS VERSION!");
}

void DesktopUtils::ShowLoadingIndicator(bool /*showCancelButton*/, bool /*percents*/, std::string txt) {
    // One that is on its way out, as all the boxes are closed, is as good as gone.
    if (loadingIndicator && !loadingIndicator->IsClosing()) return;
    loadingIndicator = WindowA::Create<LoadingThingy>("UI/LoadingThingy");
    SetLoadingIndicatorText(std::move(txt));
    if (loadingIndicator) loadingIndicator->ShowModal();
}

void DesktopUtils::HideLoadingIndicator() {
    if (loadingIndicator && !loadingIndicator->IsClosing()) loadingIndicator->Close(0);
    loadingIndicator = nullptr;
}

void DesktopUtils::SetLoadingIndicatorText(std::string txt) {
    if (loadingIndicator) loadingIndicator->message->text = std::move(txt);
}

}  // namespace marivole
