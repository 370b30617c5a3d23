// The news ticker on the real screen: whatever window is open, it runs on top, where the player can read it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "engine/GuiDraw.h"
#include "engine/Object.h"
#include "game/battle/Hall.h"
#include "game/core/Banners.h"
#include "game/core/Buyables.h"
#include "game/core/Rotations.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/economy/Minter.h"
#include "game/persistence/LoadState.h"
#include "rules/Ids.h"
#include "support/NewBaseScene.h"

namespace {

// The ticker is recognised in the draw list by this text alone, so nothing else on the screen may
// read the same.
constexpr std::string_view NEWS = "Learned Giant Skill!";

class TickerOverWindows : public NewBaseScene {
  protected:
    template <class T>
    static T& Place(int type, Vec3 at) {
        // Spawning alone does not make the object part of the base: it is also entered in
        // placedObjects, as a real placement would be. The template has to hold a T on itself or a
        // child, since the result is dereferenced.
        Object& object = Passive::buyableObjects[type].Spawn(at, Passive::INITROT);
        Passive::placedObjects[type].emplace_back(object);
        return *object.GetInChildren<T>();
    }

    static Rect OnScreen(const GuiDrawCommand& command) {
        // A text is placed by its baseline, so its box is estimated: the top lies one size above
        // the baseline, and each character counts as half a size wide. The 20 characters of the
        // news at size 40 give a box 400 wide and 40 high.
        const Rect box = command.kind == GuiDrawCommand::Kind::Text
                             ? Rect{command.baseline.x, command.baseline.y - command.size,
                                    static_cast<float>(command.text.size()) * command.size * 0.5f, command.size}
                             : command.rect;
        // Two opposite corners are carried through the matrix and sorted again, so a mirroring
        // matrix still gives a positive width and height.
        const Vec2 a = command.matrix.Apply({box.x, box.y});
        const Vec2 b = command.matrix.Apply({box.x + box.width, box.y + box.height});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }

    static bool Overlap(const Rect& a, const Rect& b) {
        // The comparisons are strict, so boxes that merely share an edge do not overlap.
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }

    /// The ticker's line as painted, and what was painted over it afterwards; empty when it was not painted.
    static std::optional<std::string> CoveredBy() {
        // The list is in order of painting, so whatever stands after the ticker was painted on top
        // of it.
        const std::vector<GuiDrawCommand>& drawn = Gui::DrawList();
        const auto ticker = std::ranges::find_if(drawn, [](const GuiDrawCommand& c) { return c.text == NEWS; });
        // No value means the ticker was absent, which differs from an empty text, where it was
        // painted and nothing covered it.
        if (ticker == drawn.end()) return std::nullopt;
        const Rect line = OnScreen(*ticker);
        std::string over;
        for (auto later = ticker + 1; later != drawn.end(); ++later) {
            // The lessons speak over everything, the news included.
            const bool lesson = later->depth < 0;
            // Only pictures count as cover; later texts are ignored. The style is collected so
            // that a failure names the culprit.
            if (!lesson && later->kind == GuiDrawCommand::Kind::Picture && Overlap(OnScreen(*later), line)) {
                over += later->style + " ";
            }
        }
        return over;
    }
};

TEST_F(TickerOverWindows, TheTickerRunsOverEveryKindOfWindow) {
    Minter& minter = Place<Minter>(MINTER, {-10, 0, 10});
    Place<BattleHall>(ARENA, {10, 0, 20});
    // The placed objects get a step of the scene before their windows are opened.
    Step();
    struct Case {
        const char* window;
        std::function<void()> open;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"the minter's", [&] { minter.Interact(true); }, [&] { minter.Interact(false); }},
        {"the battle hall's", [] { Arena::Interact(true); }, [] { Arena::Interact(false); }},
        {"the shop", [] { Passive::windowState = Passive::SHOP; }, [] { Passive::windowState = NONE; }},
    };
    for (const Case& c : cases) {
        c.open();
        // The window has a few frames to open before the news starts.
        Step(3);
        Passive::SetBroadcast(std::string(NEWS));
        // Looked at all the way across the screen.
        int seen = 0;
        std::string over;
        // Every fifth frame is looked at, at most 120 times. The loop ends early once the message
        // is cleared, which means the ticker has run its course.
        for (int frame = 0; frame < 600 && !Passive::broadcastMessage.empty(); frame += 5) {
            Step(5);
            const std::optional<std::string> covered = CoveredBy();
            if (!covered) continue;
            ++seen;
            over += *covered;
        }
        // Without this, a ticker that was never painted would pass the next check, since nothing
        // can cover what is not there.
        EXPECT_GT(seen, 10) << "the ticker was not seen over " << c.window << " window";
        EXPECT_EQ(over, "") << "drawn over the ticker in " << c.window << " window";
        c.close();
        // News left over would run on into the next case; the extra steps let the closed window go
        // away first.
        Passive::broadcastMessage.clear();
        Step(20);
    }
}

}  // namespace
