// A locale's text file, read in place of the shipped English one, and some of its texts laid out as rich text.

#include "harness.h"
#include "host/files/resources.h"
#include "host/text/rich_text.h"
#include "session/locale.h"

using namespace marivole;

namespace {

constexpr std::string_view kKeys[] = {"QUIT_CONFIRM", "GS_CANNOT_CONNECT", "ACHIEVEMENT_CHAPTER", "COME_BACK_TITLE"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzRun run;
    ResourceOverlay texts;
    texts.Add("Texts/texts_en_US", FuzzHost::BytesOf(data, size));
    Locale::LoadLocale("en_US");
    for (const std::string_view key : kKeys) {
        (void)RichText::Parse(Locale::GetString(key, 7));
    }
    return 0;
}
