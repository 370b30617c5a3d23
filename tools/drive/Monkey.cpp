#include "drive/Monkey.h"

#include <fmt/format.h>

#include <ostream>
#include <random>
#include <vector>

#include "drive/Driver.h"
#include "engine/GuiDraw.h"
#include "engine/Input.h"
#include "engine/InputFeed.h"
#include "engine/Time.h"
#include "game/defences/Placement.h"
#include "game/persistence/LoadState.h"

namespace Monkey {
namespace {

/// Seconds of frames (not of game time, which a window can stop) after which a state counts as stuck.
constexpr float LOADINGPATIENCE = 180;
constexpr float PURCHASEPATIENCE = 120;
constexpr float FROZENPATIENCE = 300;

constexpr const char* TYPED[] = {"Roo", "a@b.c", "hello there", "^#|,:;", "Ünïcødé ✓", "123456789012345678901234567890",
                                 "",    "\n",    "DROP TABLE",  "  "};
constexpr int SIZES[][2] = {{1024, 600}, {1920, 1080}, {1024, 768}, {2560, 1080}, {800, 480}};

class Player {
  public:
    Player(Driver& driver, uint32_t seed, std::ostream& log) : driver_(driver), random_(seed), log_(log) {}

    bool Play(float seconds, std::string& error) {
        const float end = Seconds() + seconds;
        while (Seconds() < end) {
            Act();
            if (!Watch(error)) return false;
            ++actions_;
        }
        log_ << fmt::format("monkey: {} actions in {:.0f} s of play\n", actions_, seconds);
        return true;
    }

  private:
    /// Frames played, in seconds: while a window stops the game's clock, the player's goes on.
    static float Seconds() { return static_cast<float>(Time::Frame()) / Time::FRAME_RATE; }

    float Uniform(float from, float to) { return std::uniform_real_distribution<float>(from, to)(random_); }
    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    Vec2 AnyPoint() {
        return {Uniform(0, static_cast<float>(Screen::Width())), Uniform(0, static_cast<float>(Screen::Height()))};
    }

    /// Somewhere that something is drawn, most often a button's plaque or caption.
    Vec2 SomethingDrawn() {
        const std::vector<GuiDrawCommand>& drawn = Gui::DrawList();
        if (drawn.empty()) return AnyPoint();
        const GuiDrawCommand& pick = drawn[static_cast<size_t>(Below(static_cast<int>(drawn.size())))];
        Rect box = pick.rect;  // a mirrored picture has a negative size
        if (box.width < 0) box = {box.x + box.width, box.y, -box.width, box.height};
        if (box.height < 0) box = {box.x, box.y + box.height, box.width, -box.height};
        const Vec2 centre = pick.matrix.Apply(box.Center());
        return {centre.x, static_cast<float>(Screen::Height()) - centre.y};
    }

    void Act() {
        const int roll = Below(100);
        if (roll < 45) {
            driver_.TapScreen(SomethingDrawn());
        } else if (roll < 62) {
            driver_.TapScreen(AnyPoint());
        } else if (roll < 72) {
            driver_.DragScreen(AnyPoint(), AnyPoint());
        } else if (roll < 76) {
            driver_.WheelBy(Uniform(-3, 3));
        } else if (roll < 81) {
            driver_.TypeText(TYPED[Below(std::size(TYPED))]);
        } else if (roll < 83) {
            const auto& size = SIZES[Below(std::size(SIZES))];
            InputFeed::SetScreenSize(size[0], size[1]);
            driver_.Run(0.1f);
        } else if (roll < 85) {
            driver_.GoAway(Uniform(5, 8 * 3600));
        } else {
            driver_.Run(Uniform(0.1f, 3));
        }
    }

    /// Whether the game still answers as a player expects.
    bool Watch(std::string& error) {
        const float now = Seconds();
        const auto stuck = [&](bool holds, float& since, float patience, const char* what) {
            if (!holds) {
                since = now;
                return false;
            }
            if (now - since <= patience) return false;
            error = fmt::format("{} for {:.0f} s, after {} actions", what, now - since, actions_);
            return true;
        };
        if (stuck(SaveLoad::loadState == SaveLoad::LOADING, loadingSince_, LOADINGPATIENCE, "still loading")) {
            return false;
        }
        if (stuck(Passive::waitingForServer, waitingSince_, PURCHASEPATIENCE, "still waiting for a purchase")) {
            return false;
        }
        if (stuck(Time::scale == 0, frozenSince_, FROZENPATIENCE, "the game's clock stood still")) return false;
        return true;
    }

    Driver& driver_;
    std::mt19937 random_;
    std::ostream& log_;
    int actions_ = 0;
    float loadingSince_ = 0;
    float waitingSince_ = 0;
    float frozenSince_ = 0;
};

}  // namespace

bool Play(Driver& driver, uint32_t seed, float seconds, std::ostream& log, std::string& error) {
    Player player(driver, seed, log);
    return player.Play(seconds, error);
}

}  // namespace Monkey
