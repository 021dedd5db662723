/*
 * Looks up the key on start and again once it differs from the key last looked up.
 */
#include "ui/text/localized_text.h"

#include "host/canvas/text.h"
#include "session/locale.h"

namespace marivole {

void LocalizedText::OnUpdate() {
    if (text != prevText) Refresh();
}

void LocalizedText::Refresh() {
    prevText = text;
    if (Text* myText = entity().Get<Text>()) myText->text = Locale::GetString(text);
}

}  // namespace marivole
