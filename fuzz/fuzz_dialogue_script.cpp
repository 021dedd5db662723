// A dialogue script, told on the shipped level whose story it stands in for while the player swipes.

#include "harness.h"
#include "host/files/resources.h"
#include "session/game_events.h"

using namespace marivole;

namespace {

constexpr int kFramesOfStory = 240;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzRun run;
    static const Bytes level = FuzzHost::ShippedLevel("Levels/c01l01");
    ResourceOverlay script;
    script.Add("Scripts/c01l01", FuzzHost::BytesOf(data, size));
    FuzzBoard board(level);
    // As the play screen does once the board has slid in; the script starts with it.
    GameEvents::Send(GameEvents::Sender::System, GameEvents::EventType::GameplayEnteredFirst, "chapter1");
    FuzzHost::RunFrames(kFramesOfStory / 2);
    board.Play("UL");
    FuzzHost::RunFrames(kFramesOfStory / 2);
    return 0;
}
