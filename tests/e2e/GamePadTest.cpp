// Playing without a mouse, headless through the real executable: a virtual game pad (SDL's virtual
// joystick, plugged in by the input script) and the keyboard move the game's pointer, click, and reach the
// hint, the journal, the pause menu and the map; a name typed into the new-player field keeps its letters
// even where they are shortcut keys elsewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "TestSupport.h"
#include "app/hxCPadPointer.h"
#include "engine/TEngine.h"
#include "profile/hxCDataFile.h"

using namespace fernwood_test;

namespace {

constexpr Point kTutorialSkip{863, 134};
constexpr Point kStudyCompass{1035, 374}; // REQ-compass
constexpr Point kStudyScissors{886, 495}; // REQ-scissors
constexpr int kStepMs = 16;               // the runs' fixed clock step: one update per frame

// Writes the input lines that bring the game's pointer where a test wants it. The game's own pointer class is
// run beside the script, frame by frame, with the same input, so the script knows where the pointer is.
class PointerPlan {
  public:
    // Leans the stick towards the point each frame, just enough not to overshoot, then lets go. Returns the
    // frame after the stop.
    int StickTo(int frame, Point to) {
        int movingMs = 0;
        for (int guard = 0; guard < 400 && Distance(to) >= 0.5f; ++guard, ++frame) {
            const hxSPoint at = pad.GetPosition();
            const float dx = static_cast<float>(to.x - at.x);
            const float dy = static_cast<float>(to.y - at.y);
            const float distance = std::hypot(dx, dy);
            movingMs = std::min(movingMs + kStepMs, hxCPadPointer::kAccelerationMs);
            const float speed =
                hxCPadPointer::kStartSpeed + (hxCPadPointer::kTopSpeed - hxCPadPointer::kStartSpeed) *
                                                 movingMs / hxCPadPointer::kAccelerationMs;
            const float lean = std::min(1.0f, distance / (speed * kStepMs / 1000.0f));
            Stick(frame, Axis(dx / distance * lean), Axis(dy / distance * lean));
        }
        Stick(frame, 0, 0);
        return frame + 1;
    }
    // Holds the arrow keys towards the point, one axis after the other, letting go when the next step would
    // carry it past. Returns the frame after the last key is let go.
    int ArrowsTo(int frame, Point to) {
        for (int axis = 0; axis < 2; ++axis) {
            auto remaining = [&] {
                const hxSPoint at = pad.GetPosition();
                return axis == 0 ? to.x - at.x : to.y - at.y;
            };
            if (std::abs(remaining()) < hxCPadPointer::kNudgePixels)
                continue;
            const int key = axis == 0 ? (remaining() > 0 ? RT50::kKeyRight : RT50::kKeyLeft)
                                      : (remaining() > 0 ? RT50::kKeyDown : RT50::kKeyUp);
            text << frame << " keydown " << key << '\n';
            pad.OnKeyDown(key);
            int movingMs = 0;
            for (int guard = 0; guard < 400; ++guard) {
                movingMs = std::min(movingMs + kStepMs, hxCPadPointer::kAccelerationMs);
                const float step =
                    (hxCPadPointer::kStartSpeed + (hxCPadPointer::kTopSpeed - hxCPadPointer::kStartSpeed) *
                                                      movingMs / hxCPadPointer::kAccelerationMs) *
                    kStepMs / 1000.0f;
                // The update of the frame the key is let go in still moves the pointer one step.
                if (std::abs(remaining()) <= 1.5f * step) {
                    text << frame << " keyup " << key << '\n';
                    pad.OnKeyUp(key);
                    pad.Update(kStepMs);
                    ++frame;
                    break;
                }
                pad.Update(kStepMs);
                ++frame;
            }
        }
        return frame;
    }
    // A pad button pressed in the frame and let go in the next; returns the frame after.
    int Button(int frame, const std::string& button) {
        text << frame << " paddown " << button << '\n' << frame + 1 << " padup " << button << '\n';
        pad.Update(kStepMs);
        if (button == "a") {
            pad.OnKeyDown(RT50::kKeyReturn);
            pad.OnKeyUp(RT50::kKeyReturn);
        }
        pad.Update(kStepMs);
        return frame + 2;
    }
    // A keyboard key pressed and let go the same way (with the character it types, as a keyboard gives it).
    int Key(int frame, int key, bool types) {
        text << frame << " keydown " << key << '\n';
        if (types)
            text << frame << " char " << (key >= 'A' && key <= 'Z' ? key + 32 : key) << '\n';
        text << frame + 1 << " keyup " << key << '\n';
        pad.Update(kStepMs);
        pad.Update(kStepMs);
        return frame + 2;
    }
    void Line(const std::string& line) { text << line << '\n'; }
    std::string Text() const { return text.str(); }
    hxSPoint Where() const { return pad.GetPosition(); }

  private:
    float Distance(Point to) const {
        const hxSPoint at = pad.GetPosition();
        return std::hypot(static_cast<float>(to.x - at.x), static_cast<float>(to.y - at.y));
    }
    // A stick axis for a lean from -1 to 1: just past the dead zone for the least lean.
    static int Axis(float lean) {
        if (lean == 0.0f)
            return 0;
        const float range = 32767.0f - hxCPadPointer::kStickDeadZone;
        const int size = hxCPadPointer::kStickDeadZone + 1 + static_cast<int>(std::fabs(lean) * range);
        return lean < 0 ? -std::min(size, 32767) : std::min(size, 32767);
    }
    void Stick(int frame, int x, int y) {
        text << frame << " padstick " << x << ' ' << y << '\n';
        pad.OnStick(x, y);
        pad.Update(kStepMs);
    }

    std::ostringstream text;
    hxCPadPointer pad{[](int, const hxSPoint&) {}, {}, 1366, 768};
};

class WithoutAMouse : public testing::Test {
  protected:
    void WriteWren() {
        std::filesystem::create_directories(user);
        scratch.Write(
            "user/globalValues.dat",
            hxCDataFile::BuildImage({{"profile0", "Wren"}, {"profileFn0", "user00"}, {"lastProfile", "0"}}));
    }
    GameRun Run(const std::string& script, int frames) {
        std::filesystem::create_directories(user);
        const auto path = scratch.Write("script.txt", script);
        return RunGame({"--headless", "--frames", std::to_string(frames), "--fixed-step",
                        std::to_string(kStepMs), "--input-script", path.string(), "--user-dir", user.string(),
                        "--data-dir", DataFolder().string(), "--screenshot",
                        (scratch.Path() / "last.png").string()});
    }
    static size_t Find(const std::string& text, const std::string& wanted, size_t from = 0) {
        return text.find(wanted, from);
    }

    ScratchFolder scratch{"fernwood-nomouse"};
    std::filesystem::path user = scratch.Path() / "user";
};

// From the splash pictures to the study with the pad alone: A clicks where the stick took the pointer, X
// asks for a hint, Y opens the journal and B closes it, Start opens the pause menu and B closes it, and
// Back opens the map. Each step shows only if the one before worked (the map button answers only with no
// dialog open).
TEST_F(WithoutAMouse, APadPlaysFromTheSplashToTheMap) {
    WriteWren();
    PointerPlan plan;
    plan.Line("5 padattach");
    int frame = 40;
    for (int splash = 0; splash < 3; ++splash) // the pointer starts in the middle, on the splash picture
        frame = plan.Button(frame + 3, "a");
    frame = plan.StickTo(frame, kMainNewGameOrContinue);
    frame = plan.Button(std::max(frame, 100), "a");
    frame = plan.StickTo(frame, kSkipMovie);
    frame = plan.Button(std::max(frame, 200), "a");
    frame = plan.StickTo(frame, kConversationNext);
    frame = plan.Button(std::max(frame, 230), "a");
    // A button blocks input while it shows its press: the next press waits for that.
    frame = plan.Button(std::max(frame + 20, 255), "a");
    frame = plan.StickTo(frame, kTutorialSkip);
    frame = plan.Button(std::max(frame, 285), "a");
    frame = plan.StickTo(frame, kStudyCompass);
    frame = plan.Button(std::max(frame, 320), "a");
    frame = plan.StickTo(frame, kStudyScissors);
    frame = plan.Button(frame, "a");
    frame = plan.Button(frame + 20, "x");
    frame = plan.Button(frame + 20, "y");
    frame = plan.Button(frame + 30, "b");
    frame = plan.Button(frame + 30, "start");
    frame = plan.Button(frame + 30, "b");
    frame = plan.Button(frame + 30, "back");
    GameRun run = Run(plan.Text(), frame + 120);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string& out = run.output;
    EXPECT_NE(Find(out, "gamepad: Virtual Controller plugged in"), std::string::npos) << out;
    const size_t started = Find(out, "Level: scenes/study/study.txt act 1 started");
    const size_t compass = Find(out, "Level: found REQ-compass", started);
    const size_t scissors = Find(out, "Level: found REQ-scissors", compass);
    const size_t hint = Find(out, "Hint: ", scissors);
    const size_t journal = Find(out, "Journal: page", hint);
    const size_t pause = Find(out, "Menu: hxCHOGPauseMenu opened", journal);
    const size_t map = Find(out, "Level: scenes/map/map.lua act 1 started", pause);
    ASSERT_NE(started, std::string::npos) << out;
    EXPECT_NE(compass, std::string::npos) << out;
    EXPECT_NE(scissors, std::string::npos) << out;
    EXPECT_NE(hint, std::string::npos) << out;
    EXPECT_NE(journal, std::string::npos) << out;
    EXPECT_NE(pause, std::string::npos) << out;
    EXPECT_NE(map, std::string::npos) << out;
}

// A new player's name typed with the keyboard keeps its letters h, j and m (the hint, journal and map keys in
// a scene), and Enter confirms it without clicking; then the arrow keys and Enter play the study, and H, J,
// Escape and M do there what the bar's buttons do.
TEST_F(WithoutAMouse, TheKeyboardTypesNamesAndPlays) {
    PointerPlan plan;
    int frame = 40;
    for (int splash = 0; splash < 3; ++splash)
        frame = plan.Key(frame + 3, RT50::kKeyReturn, false);
    // The new-player dialog is open at once on a first run, its name field waiting.
    frame = std::max(frame, 100);
    for (char letter : std::string("HJM"))
        frame = plan.Key(frame + 2, letter, true);
    frame = plan.Key(frame + 5, RT50::kKeyReturn, true);
    frame = plan.ArrowsTo(frame + 60, kSkipMovie);
    frame = plan.Key(std::max(frame, 220), RT50::kKeyReturn, false);
    // Keys pressed while a button shows its press are not handed out: the arrows wait for it.
    frame = plan.ArrowsTo(frame + 20, kConversationNext);
    frame = plan.Key(std::max(frame, 250), RT50::kKeyReturn, false);
    // A button blocks input while it shows its press: the next press waits for that.
    frame = plan.Key(std::max(frame + 20, 275), RT50::kKeyReturn, false);
    frame = plan.ArrowsTo(frame + 20, kTutorialSkip);
    frame = plan.Key(std::max(frame, 305), RT50::kKeyReturn, false);
    frame = plan.ArrowsTo(frame + 20, kStudyCompass);
    frame = plan.Key(std::max(frame, 340), RT50::kKeyReturn, false);
    frame = plan.Key(frame + 20, 'H', true);
    frame = plan.Key(frame + 20, 'J', true);
    frame = plan.Key(frame + 30, RT50::kKeyEscape, true);
    frame = plan.Key(frame + 30, 'M', true);
    GameRun run = Run(plan.Text(), frame + 120);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string& out = run.output;
    EXPECT_EQ(LoadSave(user / "globalValues.dat")["profile0"], "hjm") << out;
    const size_t started = Find(out, "Level: scenes/study/study.txt act 1 started");
    const size_t compass = Find(out, "Level: found REQ-compass", started);
    const size_t hint = Find(out, "Hint: ", compass);
    const size_t journal = Find(out, "Journal: page", hint);
    const size_t map = Find(out, "Level: scenes/map/map.lua act 1 started", journal);
    ASSERT_NE(started, std::string::npos) << out;
    EXPECT_NE(compass, std::string::npos) << out;
    EXPECT_NE(hint, std::string::npos) << out;
    EXPECT_NE(journal, std::string::npos) << out;
    EXPECT_NE(map, std::string::npos) << out;
    // Nothing but the name field took the letters typed there.
    EXPECT_EQ(Find(out, "Hint: "), hint) << out;
}

} // namespace
