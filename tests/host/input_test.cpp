/*
 * Posts raw mouse, key and touch input, then runs frames and checks what the input state shows
 * after them.
 */
#include "host/input/input.h"

#include "support/host_test.h"

namespace marivole {
namespace {

using InputTest = HostTest;

TEST_F(InputTest, AFlickWithinOneFrameIsSeenStepByStep) {
    Input::Post(MouseInput{PointerPhase::Down, {1, 1}});
    // Both moves land in the second frame, which shows just the last x, 50; the press has the
    // first frame to itself and the release waits for the third.
    Input::Post(MouseInput{PointerPhase::Move, {20, 1}});
    Input::Post(MouseInput{PointerPhase::Move, {50, 1}});
    Input::Post(MouseInput{PointerPhase::Up, {50, 1}});

    RunFrames();
    EXPECT_TRUE(Input::pointerWentDown());
    EXPECT_EQ(Input::pointerPosition().x, 1);
    RunFrames();
    EXPECT_TRUE(Input::pointerHeld());
    EXPECT_EQ(Input::pointerPosition().x, 50);
    RunFrames();
    EXPECT_TRUE(Input::pointerWentUp());
    EXPECT_FALSE(Input::pointerHeld());
}

TEST_F(InputTest, QuickKeysKeepTheirOrderAndASecondFingerCanBeIgnored) {
    for (const Key key : {Key::Right, Key::Up}) {
        Input::Post(KeyInput{key, true});
        Input::Post(KeyInput{key, false});
    }
    RunFrames();
    EXPECT_TRUE(Input::KeyWentDown(Key::Right) && !Input::KeyWentDown(Key::Up));
    RunFrames();
    // A key's release waits for the frame after its press, yet another key's press may share that
    // frame: Right goes up as Up goes down.
    EXPECT_TRUE(Input::KeyWentDown(Key::Up) && !Input::KeyHeld(Key::Right));

    Input::multiTouch = false;
    Input::Post(TouchInput{PointerPhase::Down, {.id = 1}});
    Input::Post(TouchInput{PointerPhase::Down, {.id = 2}});
    RunFrames(3);
    EXPECT_EQ(Input::touchCount(), 1);
}

}  // namespace
}  // namespace marivole
