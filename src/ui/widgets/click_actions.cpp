/*
 * Subscribes to the clicks of the entity's widget at the start and answers them by handing a link
 * to the device; a mail is such a link too, with the mailto scheme.
 */
#include "ui/widgets/click_actions.h"

#include "host/canvas/text.h"
#include "host/device/device.h"
#include "ui/widgets/widget.h"

namespace marivole {

void ClickAction::OnStart() {
    if (Widget* widget = entity().Get<Widget>()) widget->OnClick.Subscribe(this, &ClickAction::OnClicked);
}

void ClickAction::DefaultToOwnText(std::string& target) const {
    const Text* label = entity().Get<Text>();
    // A target that is already set wins. The label is read once, so a text changed later does not
    // reach the target.
    if (target.empty() && label) target = label->text;
}

void OpenLinkOnPress::OnStart() {
    ClickAction::OnStart();
    DefaultToOwnText(url);
}

void OpenLinkOnPress::OnClicked() {
    if (!url.empty()) Device::OpenLink(url);
}

void SendEmailOnPress::OnStart() {
    ClickAction::OnStart();
    DefaultToOwnText(emailAddress);
}

void SendEmailOnPress::OnClicked() {
    Device::OpenLink("mailto:" + emailAddress);
}

}  // namespace marivole
