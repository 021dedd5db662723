// The preference file, which the session reads as it starts and writes when a level is won.

#include "harness.h"
#include "host/files/stored_file.h"

using namespace marivole;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzRun run;
    StoredFile(FuzzHost::DataFolder(), "preferences").Save(FuzzHost::BytesOf(data, size));
    FuzzHost::StartSession();
    FuzzHost::Win(0, 0, 3);
    FuzzHost::Win(1, 2, 1);
    return 0;
}
