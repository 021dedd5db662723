// The saved game of the account, as the folder of saved games holds it, read when the player signs in.

#include "harness.h"
#include "host/files/stored_file.h"
#include "session/platform/gpg_manager.h"

using namespace marivole;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzRun run;
    StoredFile(FuzzHost::DataFolder() / "services", GPGManager::savedGameFilename).Save(FuzzHost::BytesOf(data, size));
    FuzzHost::StartSession();
    FuzzHost::SignIn();
    FuzzHost::Win(0, 0, 2);
    return 0;
}
