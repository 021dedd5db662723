/*
 * Opens message boxes that need just a text, and keeps track of the one loading indicator. Showing
 * it while it is already up does nothing, not even change its text; hiding it when there is none
 * is harmless.
 */
#include "ui/boxes/desktop_utils.h"

#include <utility>

#include "session/locale.h"
#include "ui/boxes/confirmation_box.h"
#include "ui/boxes/loading_thingy.h"

namespace marivole {
namespace {

constexpr std::string_view kLoadingIndicator = "UI/LoadingThingy";

}  // namespace

void DesktopUtils::ShowMessageBox(std::string txt, std::function<void()> closeAction, bool exclusive) {
    // The "continue" button makes Show use the action for cancelling too, so the button and the
    // back key both run it.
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
    loadingIndicator = WindowA::Create<LoadingThingy>(kLoadingIndicator);
    if (!loadingIndicator) return Widget::LogMissingTemplate(kLoadingIndicator);
    SetLoadingIndicatorText(std::move(txt));
    loadingIndicator->ShowModal();
}

void DesktopUtils::HideLoadingIndicator() {
    if (loadingIndicator && !loadingIndicator->IsClosing()) loadingIndicator->Close(0);
    // Forgotten even if it is still closing, so the next call to show one creates a new window.
    loadingIndicator = nullptr;
}

void DesktopUtils::SetLoadingIndicatorText(std::string txt) {
    if (!loadingIndicator) return;
    Text* message = Widget::Expect(loadingIndicator->message.get(), loadingIndicator->entity(), "message");
    if (message) message->text = std::move(txt);
}

}  // namespace marivole
