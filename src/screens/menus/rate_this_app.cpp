/*
 * Ties the three answer buttons to closing the box: a click closes it with that button's answer,
 * passed on as an int.
 */
#include "screens/menus/rate_this_app.h"

namespace marivole {

void RateThisApp::OnStart() {
    MessageBox::OnStart();
    CloseOnClick(*rateNowButton, ReturnValues::Now);
    CloseOnClick(*rateLaterButton, ReturnValues::Later);
    CloseOnClick(*rateNeverButton, ReturnValues::Never);
}

void RateThisApp::CloseOnClick(Widget& button, ReturnValues answer) {
    button.OnClick.Subscribe(this, [this, answer] { Close(static_cast<int>(answer)); });
}

}  // namespace marivole
