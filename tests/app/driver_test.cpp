/*
 * Drives a launched game by script lines and checks what comes of them: the callbacks a component
 * gets, the errors that bad lines raise, the pixels of a saved shot, and whether a seeded run
 * repeats. Two tests swap the game's scene for a single white square, so that taps and pixels have
 * known targets. The last one keeps the game's own scene and compares text dumps of it.
 */
#include "drive/driver.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "host/canvas/canvas.h"
#include "host/canvas/image.h"
#include "host/canvas/pointer.h"
#include "host/core/time.h"
#include "host/files/bytes.h"
#include "host/scene/entity.h"
#include "host/scene/scene.h"
#include "support/temporary_folder.h"

namespace marivole {
namespace {

// Appends a word for each event to a string that the test owns. That string must outlive the
// driver, since closing the game still writes to it.
struct Recorder : Component, PointerListener {
    std::string* log = nullptr;

    void OnPointerClick(Vec2) override { *log += "click "; }
    void OnApplicationPause(bool paused) override { *log += paused ? "pause " : "resume "; }
    void OnApplicationQuit() override { *log += "quit"; }
    void OnUpdate() override {
        if (Input::KeyWentDown(Key::Escape)) *log += "back ";
    }
};

/// Puts a white square named "Target" in the lower-left corner, in place of the game's own scene.
Entity& StageTarget() {
    // The old roots are switched off before the new ones exist, so the camera and canvas below
    // stay active.
    for (Entity* root : Scene::roots()) root->setActive(false);
    Canvas::FitToScreen(Entity::Create("Camera").Add<Camera>());
    Entity& canvas = Entity::Create("Canvas").Add<Canvas>().entity();
    return AddImage(canvas, "Target", Placement::Pinned(Anchor::kBottomLeft, {0, 0}, {100, 100}), kWhite).entity();
}

TEST(Driver, GivesRealInputAndClosesTheGameAtTheEnd) {
    std::string log;
    {
        Driver driver({});
        StageTarget().Add<Recorder>().log = &log;
        std::istringstream script("tap Target\ntap 0.9 0.9\n\ntap 0.05 0.05\nkey back\npause\nresume\n");
        driver.ObeyAll(script);

        const std::int64_t before = Time::frame();
        driver.Obey("wait 1.5");
        // Game time runs at 60 frames a second, so 1.5 s is 90 frames.
        EXPECT_EQ(Time::frame() - before, 90);
    }
    // The tap at 0.9 0.9 misses the square and logs nothing, while 0.05 0.05 hits it. The last
    // pause and quit come as the driver goes out of scope.
    EXPECT_EQ(log, "click click back pause resume pause quit");
}

TEST(Driver, RefusesWhatCannotBeDone) {
    Driver driver({});
    for (const char* line :
         {"dance", "wait", "wait -1", "wait nan", "wait 1s", "wait 1e30", "key sideways", "tap Nothing",
          "window UI/Nothing", "until Nothing", "tap 2 0", "pause now", "shot undrawn.png"}) {
        EXPECT_THROW(driver.Obey(line), DriveError) << line;
    }
}

TEST(Driver, SavesTheScreenTheRightWayUp) {
    const TemporaryFolder folder;
    LaunchOptions options;
    options.screenSize = {180, 320};
    Driver driver(options, Driver::Drawing::OnlyShots);
    StageTarget();
    driver.SaveShot(folder.path() / "shot.png");

    std::ifstream file(folder.path() / "shot.png", std::ios::binary);
    const Pixels shot = Pixels::DecodePng(Bytes(std::istreambuf_iterator<char>(file), {})).value();
    EXPECT_EQ(shot.height, 320);
    // The square sits at the bottom, so y counts upwards here; a flipped shot would swap these two
    // colours.
    EXPECT_EQ(shot.ColorAt(10, 10), kWhite);
    EXPECT_EQ(shot.ColorAt(10, 310), kBlack);
    EXPECT_THROW(driver.SaveShot(folder.path() / "missing" / "shot.png"), DriveError);
}

/// Where everything in the scene stands, one line an object.
std::string Placements() {
    std::string lines;
    const auto add = [&lines](const auto& self, const Entity& entity) -> void {
        const Vec3 at = entity.position();
        // fmt writes a float in the shortest form that reads back the same, so equal lines mean
        // equal positions.
        lines += fmt::format("{} {} {} {} {}\n", entity.name, entity.active(), at.x, at.y, at.z);
        for (const Entity* child : entity.children()) self(self, *child);
    };
    for (const Entity* root : Scene::roots()) add(add, *root);
    return lines;
}

TEST(Driver, ARunWithTheSameSeedAndInputRepeatsExactly) {
    const auto run = [] {
        LaunchOptions options;
        options.seed = 11;
        Driver driver(options);
        std::istringstream script("until MainMenuScreen\nwait 2\n");
        driver.ObeyAll(script);
        std::string placements = Placements();
        script = std::istringstream("level 1 3\nmoves RRUL\nswipe down\nwait 3.5\nlevel 3 2\nmoves LURD\n");
        driver.ObeyAll(script);
        return placements + Placements();
    };
    const std::string first = run();
    EXPECT_TRUE(run() == first) << "the placements differ";
}

}  // namespace
}  // namespace marivole
