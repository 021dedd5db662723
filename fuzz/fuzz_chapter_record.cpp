// A chapter's progress record, as the preferences hold it, read as the session starts and merged with a second one.
// The first byte chooses whether the rest is the record, which is put in Base64 here, or the text itself.

#include "harness.h"
#include "host/files/base64.h"
#include "host/files/preferences.h"
#include "session/game_session.h"

using namespace marivole;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const FuzzRun run;
    const bool isText = data[0] & 1;
    const std::string text = isText ? FuzzHost::TextOf(data + 1, size - 1) : Base64::Encode({data + 1, size - 1});
    const int chapter = data[0] >> 1 & 1;
    Preferences::SetString(Chapter(chapter, 0, 0).PrefsKey(), text);
    FuzzHost::StartSession();
    Chapter& loaded = GameSession::chapters.at(chapter);
    loaded.MergeFromSavedString(text);
    (void)loaded.GetProgressInfoString();
    FuzzHost::Win(chapter, loaded.levelsCompleted, 3);
    return 0;
}
