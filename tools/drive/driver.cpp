#include "drive/driver.h"

#include <istream>
#include <iterator>
#include <sstream>

#include <fmt/format.h>

#include "drive/commands.h"
#include "host/canvas/canvas.h"
#include "host/canvas/pointer.h"
#include "host/core/time.h"
#include "host/device/device.h"
#include "host/device/wall_clock.h"
#include "host/engine.h"
#include "host/graphics/camera.h"
#include "host/graphics/render_backend.h"

namespace marivole {
namespace {

constexpr int kDragFrames = 6;
/// As a share of the screen's width.
constexpr float kSwipeLength = 0.25f;

/// The picture of the board, which takes the swipes of a level.
constexpr std::string_view kBoardPicture = "GameAreaProjection";
/// How far apart, as a share of the screen's width, the places are that a finger tries.
constexpr float kFingerStep = 0.05f;
constexpr int kFingerSteps = 8;

/// Where a player puts a finger down to swipe: the middle of the screen, unless something there that takes the
/// pointer, a speech bubble say, stands over the board; then the nearest place where the board can be touched.
Vec2 SwipeStart() {
    const Vec2 center = Screen::size() / 2.0f;
    const auto onBoard = [](Vec2 place) {
        const Entity* receiver = Pointer::ReceiverAt(place);
        return receiver && receiver->name == kBoardPicture;
    };
    if (onBoard(center) || !Canvas::FindVisible(kBoardPicture)) return center;
    const float step = kFingerStep * Screen::size().x;
    for (int ring = 1; ring <= kFingerSteps; ++ring) {
        for (int x = -ring; x <= ring; ++x) {
            for (int y = -ring; y <= ring; ++y) {
                const Vec2 place = center + step * Vec2(x, y);
                if (std::max(std::abs(x), std::abs(y)) == ring && onBoard(place)) return place;
            }
        }
    }
    return center;
}

int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * Time::kFramesPerSecond));
}

}  // namespace

Driver::Driver(const LaunchOptions& options, Drawing drawing) : _drawing(drawing) {
    if (drawing != Drawing::Never) _graphics.emplace();
    WallClock::MakeVirtual();
    _launch.emplace(options);
    // The start hooks put up the first screen, which the first command may already need.
    RunFrames();
}

Driver::~Driver() {
    _launch.reset();
    WallClock::MakeReal();
}

void Driver::Obey(std::string_view line) {
    std::istringstream stream{std::string(line)};
    const std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
    if (words.empty() || words.front().starts_with('#')) return;
    try {
        RunCommand(*this, words);
    } catch (const DriveError& error) {
        throw DriveError(fmt::format("{}: {}", line, error.what()));
    }
}

void Driver::ObeyAll(std::istream& lines) {
    for (std::string line; !Device::QuitRequested() && std::getline(lines, line);) Obey(line);
}

void Driver::RunFrames(int count) const {
    for (; count > 0 && !Engine::paused() && !Device::QuitRequested(); --count) {
        Engine::Step(_drawing == Drawing::EveryFrame ? Engine::Picture::Draw : Engine::Picture::Skip);
        if (afterEachFrame) afterEachFrame();
    }
}

void Driver::RunSeconds(float seconds) const {
    RunFrames(FramesIn(seconds));
}

void Driver::RunUntil(std::string_view awaited, const std::function<bool()>& done) const {
    for (int frames = 0; !done(); ++frames) {
        if (frames == FramesIn(kPatience))
            throw DriveError(fmt::format("waited {} s in vain for {}", kPatience, awaited));
        RunFrames();
    }
}

void Driver::PressKey(Key key) const {
    Send(KeyInput{key, true});
    Send(KeyInput{key, false});
}

void Driver::Press(Vec2 position, float seconds) const {
    Send(MouseInput{PointerPhase::Down, position});
    RunSeconds(seconds);
    Send(MouseInput{PointerPhase::Up, position});
}

void Driver::Drag(Vec2 from, Vec2 to) const {
    Send(MouseInput{PointerPhase::Down, from});
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        Send(MouseInput{PointerPhase::Move, Lerp(from, to, static_cast<float>(frame) / kDragFrames)});
    }
    Send(MouseInput{PointerPhase::Up, to});
}

void Driver::Swipe(Vec2 direction) const {
    const Vec2 start = SwipeStart();
    Drag(start, start + direction * kSwipeLength * Screen::size().x);
}

void Driver::SaveShot(const std::filesystem::path& file) const {
    if (_drawing == Drawing::Never) throw DriveError("needs --draw");
    if (_drawing == Drawing::OnlyShots) Camera::RenderAll();
    if (!RenderBackend::current().ReadPixels(nullptr).SavePng(file)) throw DriveError("cannot write the file");
}

void Driver::Send(const InputMessage& message) const {
    Input::Post(message);
    RunFrames();
}

}  // namespace marivole
