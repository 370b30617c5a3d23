#include "drive/Monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <vector>

#include "drive/Driver.h"
#include "drive/FaultyHttp.h"
#include "engine/Camera.h"
#include "engine/GuiDraw.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/persistence/LoadState.h"

namespace Monkey {
namespace {

/// Seconds of frames (not of game time, which a window can stop) after which a state counts as stuck.
constexpr float LOADINGPATIENCE = 180;
constexpr float PURCHASEPATIENCE = 120;
constexpr float FROZENPATIENCE = 300;
constexpr float WARNINGPATIENCE = 10;  // the save-failure warning has no way out

/// A poor line: about one request in six loses its way or its answer, and as many answers come late.
constexpr FaultyHttp::Odds BADNETWORK{.lostRequest = 0.08f, .lostReply = 0.08f, .lateReply = 0.15f, .lateSeconds = 20};

constexpr const char* TYPED[] = {"Roo", "a@b.c", "hello there", "^#|,:;", "Ünïcødé ✓", "123456789012345678901234567890",
                                 "",    "\n",    "DROP TABLE",  "  "};
/// How many of the objects that were made last catch the eye most.
constexpr int NEWEST = 3;
constexpr int SIZES[][2] = {{1024, 600}, {1920, 1080}, {1024, 768}, {2560, 1080}, {800, 480}};

class Player {
  public:
    Player(Driver& driver, uint32_t seed, std::ostream& log) : driver_(driver), random_(seed), log_(log) {}

    bool Play(float seconds, uint32_t seed, std::string& error) {
        FaultyHttp* network = driver_.Network();
        if (network != nullptr) {
            network->SetOdds(BADNETWORK, seed ^ 0x9e3779b9u);
            if (tracing_) network->TraceTo(&log_);
        }
        const float end = Seconds() + seconds;
        bool stuck = false;
        while (!stuck && !driver_.Closed() && Seconds() < end) {
            Act();
            stuck = !Watch(error);
            ++actions_;
        }
        if (network != nullptr) {
            network->SetOdds({}, 0);
            network->TraceTo(nullptr);
            const FaultyHttp::Counts& done = network->Done();
            log_ << fmt::format("monkey: of {} requests, {} lost on the way, {} lost their answer, {} answered late\n",
                                done.requests, done.lostRequests, done.lostReplies, done.lateReplies);
        }
        log_ << fmt::format("monkey: {} actions in {:.0f} s of play\n", actions_, Seconds() - (end - seconds));
        if (stuck) return false;
        if (driver_.Closed()) {
            log_ << fmt::format("monkey: the game closed itself, from window {} with load state {}\n",
                                Passive::windowState, SaveLoad::loadState);
            return true;
        }
        return Settle(error);
    }

  private:
    /// The player stops: once the game has synced, what it holds is what the server holds.
    bool Settle(std::string& error) {
        bool synced = false;
        if (!driver_.Sync(synced, error)) return false;
        if (synced && !driver_.Agree(error)) {
            error = "after the last sync, " + error;
            return false;
        }
        return true;
    }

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

    /// Whether an object, or a part of it, does more than look: the chicken, a gun, a zombie, an arrow, unlike a rock.
    static bool DoesSomething(const Object& object) {
        for (const auto& component : object.Components()) {
            if (dynamic_cast<const Renderer*>(component.get()) == nullptr) return true;
        }
        return std::ranges::any_of(object.Children(), [](const Object* child) { return DoesSomething(*child); });
    }

    /// Something that the camera shows, as a player taps what they see, most often what does something. Each object
    /// counts once, however many parts it is drawn with.
    Vec2 SomethingInTheScene() {
        const std::vector<const Camera*> cameras = Scene::ActiveCameras();
        if (cameras.empty()) return AnyPoint();
        const Camera& camera = *cameras.front();
        const auto width = static_cast<float>(Screen::Width());
        const auto height = static_cast<float>(Screen::Height());
        std::set<const Object*> seen;
        std::vector<Vec2> shown, lively;
        Scene::ForEachRenderer([&](const Renderer& renderer, const Mat4& world) {
            const Object* top = &renderer.Owner();
            while (top->Parent() != nullptr) top = top->Parent();
            if (!seen.insert(top).second) return;
            const Vec3 at = camera.WorldToScreen(TransformPoint(world, {}));
            if (at.z <= 0 || at.x < 0 || at.y < 0 || at.x >= width || at.y >= height) return;
            shown.emplace_back(at.x, at.y);
            if (DoesSomething(*top)) lively.emplace_back(at.x, at.y);
        });
        if (!lively.empty() && Below(4) != 0) {
            // The eye goes to what has just appeared, such as an arrow, and the scene lists it last.
            const int newest = std::min(static_cast<int>(lively.size()), NEWEST);
            const int pick = Below(2) == 0 ? static_cast<int>(lively.size()) - 1 - Below(newest)
                                           : Below(static_cast<int>(lively.size()));
            return lively[static_cast<size_t>(pick)];
        }
        if (shown.empty()) return AnyPoint();
        return shown[static_cast<size_t>(Below(static_cast<int>(shown.size())))];
    }

    /// Where a player's finger goes: mostly to what is drawn over the scene or in it.
    Vec2 SomewhereToTouch() {
        const int roll = Below(100);
        if (roll < 65) return SomethingDrawn();
        if (roll < 84) return SomethingInTheScene();
        return AnyPoint();
    }

    void Act() {
        const int roll = Below(100);
        if (roll < 62) {
            const Vec2 at = SomewhereToTouch();
            Trace(fmt::format("tap {:.0f} {:.0f}", at.x, at.y));
            driver_.TapScreen(at);
        } else if (roll < 68) {
            const Vec2 from = AnyPoint(), to = AnyPoint();
            Trace(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
            driver_.DragScreen(from, to);
        } else if (roll < 72) {
            // Held still, as a piece is picked up, and now and then moved before it is let go.
            const Vec2 at = SomewhereToTouch();
            const float seconds = Uniform(0.4f, 2.5f);
            const std::optional<Vec2> to = Below(2) == 0 ? std::optional<Vec2>(AnyPoint()) : std::nullopt;
            Trace(to ? fmt::format("hold {:.0f} {:.0f} {:.1f} then drag to {:.0f} {:.0f}", at.x, at.y, seconds, to->x,
                                   to->y)
                     : fmt::format("hold {:.0f} {:.0f} {:.1f}", at.x, at.y, seconds));
            driver_.HoldScreen(at, seconds, to);
        } else if (roll < 76) {
            const float notches = Uniform(-3, 3);
            Trace(fmt::format("wheel {:.1f}", notches));
            driver_.WheelBy(notches);
        } else if (roll < 81) {
            const char* typed = TYPED[Below(std::size(TYPED))];
            Trace(fmt::format("type {}", typed));
            driver_.TypeText(typed);
        } else if (roll < 83) {
            const auto& size = SIZES[Below(std::size(SIZES))];
            Trace(fmt::format("size {}x{}", size[0], size[1]));
            driver_.Resize(size[0], size[1]);
        } else if (roll < 85) {
            const float seconds = Uniform(5, 8 * 3600);
            Trace(fmt::format("away {:.0f}", seconds));
            driver_.GoAway(seconds);
        } else {
            driver_.Run(Uniform(0.1f, 3));
        }
    }

    /// With LASTROOST_MONKEY_TRACE set, each action as it is done, in screen pixels from the bottom left.
    void Trace(const std::string& action) {
        if (tracing_) log_ << fmt::format("{:8.2f} s, window {:3}: {}\n", Seconds(), Passive::windowState, action);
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
            error = fmt::format("{} for {:.0f} s, after {} actions, with window {} open", what, now - since, actions_,
                                Passive::windowState);
            return true;
        };
        if (stuck(SaveLoad::loadState == SaveLoad::LOADING, loadingSince_, LOADINGPATIENCE, "still loading")) {
            return false;
        }
        if (stuck(Passive::waitingForServer, waitingSince_, PURCHASEPATIENCE, "still waiting for a purchase")) {
            return false;
        }
        if (stuck(Time::scale == 0, frozenSince_, FROZENPATIENCE, "the game's clock stood still")) return false;
        if (stuck(Passive::windowState == Passive::DEBUGWARNING, warningSince_, WARNINGPATIENCE,
                  "the save warning stayed open")) {
            return false;
        }
        return true;
    }

    Driver& driver_;
    std::mt19937 random_;
    std::ostream& log_;
    int actions_ = 0;
    float loadingSince_ = 0;
    float waitingSince_ = 0;
    float frozenSince_ = 0;
    float warningSince_ = 0;
    bool tracing_ = std::getenv("LASTROOST_MONKEY_TRACE") != nullptr;
};

}  // namespace

bool Play(Driver& driver, uint32_t seed, float seconds, std::ostream& log, std::string& error) {
    Player player(driver, seed, log);
    return player.Play(seconds, seed, error);
}

}  // namespace Monkey
