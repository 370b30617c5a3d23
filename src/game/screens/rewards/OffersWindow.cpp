// The store: a card for each offer on show, with its count-down and contents, and the gem packs below.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Time.h"
#include "game/battle/Opponents.h"
#include "game/core/Difficulty.h"
#include "game/core/Notifications.h"
#include "game/core/Numbers.h"
#include "game/core/Prices.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/economy/FlyingStart.h"
#include "game/economy/Offers.h"
#include "game/screens/rewards/RewardWindows.h"
#include "game/server/Spending.h"
#include "game/ui/Kit.h"
#include "rules/Ids.h"
#include "rules/Offers.h"

namespace Passive {
namespace {

constexpr float CARDHEIGHT = 402;
constexpr float CARDSTEP = 412;
constexpr float PACKSTEP = 200;
constexpr float SCROLLINTIME = 0.7f;
constexpr float BUBBLEGUARD = 0.4f;  ///< a release sooner than this leaves the egg's bubble up
constexpr float GLOWMARGIN = 120;    ///< a card scrolled further above the view than this shows no glow

std::string clickInfo;  ///< the text of the bubble of a card's golden egg, while it is up
float clickInfoTime = 0;

/// The colours of a card's texts: light ones on a dark picture, and the other way round.
struct Palette {
    std::string_view text, gems, gold, mana, energy, speedUps;
};

constexpr Palette DARKCARD{"Font20WhiteC",   "Font20PurpleBold", "Font20YellowBold",
                           "Font20BlueBold", "Font20PurpleBold", "Font20PaleYellowBold"};
constexpr Palette LIGHTCARD{"Font20BlackC",    "Font20GemOffer",    "Font20GoldOffer",
                            "Font20ManaOffer", "Font20EnergyOffer", "Font20GoldOffer"};

/// How far an amount moves the next item along: wider numbers take more room.
float Advance(int amount, float base) {
    if (amount < 100) return base;
    if (amount < 1000) return base + 10;
    if (amount < 10000) return base + 20;
    return base + 30;
}

bool GlowsAt(float y) { return scrollSnapped && scrollPosition.y < ShapeScale(CurrentAnchor()) * y + GLOWMARGIN; }

/// The contents row of a card: what it gives, each item after the first behind a "+".
void DrawContents(const Offer& offer, const Rules::OfferContents& contents, const Palette& palette, float ox, float y) {
    const std::vector<Rules::SpeedUpStack> stacks = Rules::SpeedUpStacks(contents);
    const std::array amountsGiven{contents.gems, contents.gold, contents.mana, contents.energy};
    const auto amounts =
        static_cast<int>(std::count_if(amountsGiven.begin(), amountsGiven.end(), [](int a) { return a != 0; }));
    float x = 351 - 44.0f * static_cast<float>(amounts) - 54.0f * static_cast<float>(stacks.size()) -
              (offer.bonus ? 42.0f : 0.0f);
    bool first = true;
    const auto plus = [&] {
        if (!first) Label({x + ox, y + 196, 20, 90}, "+", palette.text);
        first = false;
    };
    if (offer.bonus) {
        // Its style is centred, so its box is the room it takes.
        Label({x + ox - 15, y + 195, 95, 90}, "BONUS:", "FontBONUS");
        x += 95;
    }
    if (contents.gems != 0) {
        plus();
        Picture({x + ox, y + 220, 40, 40}, "GemsMedium");
        Label({x + ox + 40, y + 220, 200, 40}, std::to_string(contents.gems), palette.gems);
        x += Advance(contents.gems, 70);
    }
    if (contents.gold != 0) {
        plus();
        Picture({x + ox + 25, y + 220, 30, 30}, "DollarSign");
        Label({x + ox + 55, y + 220, 200, 40}, std::to_string(contents.gold), palette.gold);
        x += Advance(contents.gold, 85);
    }
    if (contents.mana != 0) {
        plus();
        Picture({x + ox + 20, y + 216, 35, 35}, "Mana");
        Label({x + ox + 55, y + 220, 40, 40}, std::to_string(contents.mana), palette.mana);
        x += Advance(contents.mana, 85);
    }
    if (contents.energy != 0) {
        plus();
        Picture({x + ox + 20, y + 216, 40, 40}, "EnergyIcon");
        Label({x + ox + 55, y + 220, 40, 40}, std::to_string(contents.energy), palette.energy);
        x += Advance(contents.energy, 85);
    }
    for (const Rules::SpeedUpStack& stack : stacks) {
        plus();
        Picture({x + ox + 20, y + 206, 60, 60}, SpeedUpIcon(stack.minutes));
        Label({x + ox + 80, y + 220, 40, 40}, "x" + std::to_string(stack.count), palette.speedUps);
        x += stack.count < 10 ? 110 : stack.count < 100 ? 120 : 130;
    }
}

/// Every offer sends a golden egg to each friend; a tap on the egg says so.
void DrawGiftEgg(float ox, float y) {
    const float now = Time::Now();
    const float s = 1 + PingPong(now * 50, 15) / 180;
    const float x = ox + 410 - 22.5f * s;
    Picture({x, y + 302, 53 * s, 70 * s}, "EggGold");
    if (HitButton({x, y + 275, 74, 99})) {
        clickInfo = "A Level 10 Egg for you \nAND all of your Friends!";
        clickInfoTime = now;
    }
    if (clickInfo.empty()) return;
    if (now - clickInfoTime > BUBBLEGUARD && Input::Released()) {
        clickInfo.clear();
        return;
    }
    const float w = std::min(6 * (now - clickInfoTime), 1.0f);
    DrawWindow({ox + 440, y + 300, 220 * w, 80}, {.colour = WINDOWBLACK, .alpha = 0.6f});
    if (w < 1) return;
    Label({ox + 450, y + 304, 220, 20}, "Includes:", "Font16GreenBoldItalic");
    Label({ox + 450, y + 320, 220, 60}, clickInfo, "Font16White");
}

/// One offer's card at the top `y` of the list. True when it is taken.
bool DrawOfferCard(int index, float y) {
    const Offer& offer = offers[static_cast<size_t>(index)];
    const Palette& palette = offer.palette == OfferPalette::Dark ? DARKCARD : LIGHTCARD;
    const auto ox = static_cast<float>(offer.offset);
    Picture({15, y, 669, CARDHEIGHT}, offer.style);
    Label({ox + 15, y + 20, 669, 90}, offer.name, offer.titleStyle);
    Label({ox + 15, y + 70, 669, 90}, SecsToHours(static_cast<int>(offerSeconds)), palette.text);
    Label({ox + 15, y + 140, 669, 90}, offer.text, palette.text);
    DrawContents(offer, prices.offers[static_cast<size_t>(index)], palette, ox, y);
    if (GlowsAt(y)) {
        DrawWindow({ox + 304, y + 334, 84, 30}, {.colour = WINDOWBLACK, .glow = GLOWANIMGOLD});
        DrawWindow({ox + 387, y + 340, 60, 0}, {.colour = WINDOWBLACK, .glow = GLOWBASICGOLD});
    }
    DrawGiftEgg(ox, y);
    return DecoratedButton({ox + 295, y + 330, 104, 38}, "ButtonGreen", "Take");
}

/// The five packs of gems, from the top `y` of the list. Gives the pack taken, or NONE.
int DrawGemPacks(float y) {
    constexpr std::array<std::string_view, Rules::NUMGEMPACKS> ICONS{"GemsSmall", "GemsSmall", "GemsMedium", "GemsBig",
                                                                     "GemsBig"};
    int taken = NONE;
    for (int k = 0; k < Rules::NUMGEMPACKS; ++k) {
        const float r = y + PACKSTEP * static_cast<float>(k);
        const Glow glow = GlowsAt(r) ? GLOWANIMPURPLE : GLOWBASICPURPLE;
        DrawWindow({185, r + 60, 128, 128}, {.corners = CUTCORNERS, .colour = WINDOWBLACK, .glow = glow});
        Picture({185, r + 60, 128, 128}, ICONS[static_cast<size_t>(k)]);
        const int amount = prices.gemPacks[static_cast<size_t>(k)];
        Label({185, r + 145, 128, 50}, "x" + std::to_string(amount), "Font32PurpleBoldC");
        Label({345, r + 135, 100, 50}, "=", "Font40Gold");
        if (DecoratedButton({395, r + 148, 100, 40}, "ButtonYellow", "Take")) taken = k;
    }
    return taken;
}

/// The one-time offer of a month of daily pay. Only the server's yes pays, so the button waits for it.
void DrawFlyingStartCard() {
    Picture({15, 0, 669, CARDHEIGHT}, "Offer_FlyingStart");
    Label({160, -8, 669, 90}, "Flying Start", "FontFLYINGSTART");
    Label({200, 38, 669, 90}, "(One Time Offer)", "FontOneTimeOffer");
    Label({120, 150, 669, 90}, "Every day for 30 days!", "Font28White");
    Label({120, 204, 669, 90}, "You get:", "Font20White");
    Picture({220, 230, 30, 30}, "DollarSign");
    Label({250, 230, 200, 40}, std::to_string(flyingStartMoney), "Font20YellowBold");
    Label({295, 204, 20, 90}, "+", "Font20WhiteC");
    Picture({320, 230, 40, 40}, "GemsMedium");
    Label({360, 230, 200, 40}, std::to_string(flyingStartGems), "Font20PurpleBold");
    DrawWindow({304, 334, 84, 30}, {.colour = WINDOWBLACK, .glow = GLOWANIMGOLD});
    if (ServerButton({295, 330, 104, 38}, "ButtonGreen", "Take", {329, 330, 38, 38})) {
        Launch(StartRoutine(ROUTINE_FLYINGSTART, "", [](int /*purpose*/) { PayFlyingStart(); }));
    }
}

/// While the flying start pays, a badge at the screen's left edge leads to its window.
void DrawFlyingStartBadge() {
    if (!FlyingStartRunning()) return;
    const ScopedAnchor left(0.01f);
    DrawWindow({12, 10, 80, 60}, {.colour = WINDOWBLUE, .glow = GLOWANIMGOLD, .alpha = 0.8f});
    Picture({2, 20, 80, 42}, "Plumquill");
    Label({12, 10, 80, 30}, "Active", "Font20DarkGreenC");
    if (HitButton(Enlarged({2, 0, 100, 80}))) windowState = FLYINGSTART;
}

/// At the screen's right edge, the way to the support window.
void DrawSupportLink() {
    const ScopedAnchor right(0.99f);
    Picture({950, 0, 64, 64}, "Support");
    // Level with the icon, so that it keeps clear of the window's close icon below.
    Label({854, 17, 96, 30}, "Support", "Font20HorrorWhite");
    if (HitButton({945, 0, 80, 80})) windowState = SUPPORT;
}

void CloseOffers() {
    windowState = NONE;
    closedOffers = true;
    CheckNotifications();
    closedOffers = false;
    Sounds::PlaySound(Sounds::INTERACT);
}

/// The list slides up into place as the window opens; after that the player's swipes move it.
void ScrollIn(int cards) {
    const float now = Time::Now();
    if (now - openWindowTime < SCROLLINTIME) {
        scrollPosition.y = ShapeScale(CurrentAnchor()) * (CARDHEIGHT * static_cast<float>(cards) + 1000) * 0.5f *
                           (openWindowTime + SCROLLINTIME - now);
    } else if (!scrollSnapped) {
        scrollSnapped = true;
        scrollPosition.y = 0;
    }
}

}  // namespace

void OpenOffersWindow() {
    OpenWindow(OFFERS);
    scrollSnapped = false;
}

void DrawOffersWindow() {
    DrawWindow({168, 92, 693, 505}, {.alpha = 0.8f});
    DrawTombStone({162, 94, 700, 496});
    DrawFlyingStartBadge();
    DrawSupportLink();
    Label({370, 38, 500, 40}, "Offers", "Font50HorrorWhite");
    if (CloseIcon(805, 50)) {
        CloseOffers();
        return;
    }

    std::vector<int> shown;
    shortestTime = 1e8f;
    for (int i = 0; i < NUMOFFERS; ++i) {
        if (OfferVisible(i)) shown.push_back(i);
    }
    // The flying start is offered from its difficulty on, or after a first win, until it is taken.
    const bool flyingStartCard = flyingStart == 0 && (difficulty >= FLYINGSTARTDIFFICULTY || Arena::numWins >= 1);
    const int cards = static_cast<int>(shown.size()) + (flyingStartCard ? 1 : 0);
    ScrollIn(cards);

    int taken = NONE;
    int pack = NONE;
    {
        // As wide as the cards and a little more, so that the list's marker runs down inside the window's edge.
        const ScrollList list({162, 108, 695, 480}, {100, CARDHEIGHT * static_cast<float>(cards) + 1050});
        float y = 0;
        if (flyingStartCard) {
            DrawFlyingStartCard();
            y += CARDSTEP;
        }
        for (const int i : shown) {
            // Asked again, so that the card's count-down is its own.
            OfferVisible(i);
            if (DrawOfferCard(i, y)) taken = i;
            y += CARDSTEP;
        }
        // Only when there is an offer to count down to.
        if (shown.empty() && !flyingStartCard && shortestTime < 1e8f) {
            Label({290, y + 10, 128, 50}, "Offer resets in " + SecsToHours(static_cast<int>(shortestTime)),
                  "Font28PurpleCi");
            y += 60;
        }
        pack = DrawGemPacks(y);
    }
    // Taken once the list is drawn: a taken offer leaves it.
    if (taken != NONE) {
        clickInfo.clear();
        DeliverOffer(taken);
    }
    if (pack != NONE) DeliverGemPack(prices.gemPacks[static_cast<size_t>(pack)]);
}

}  // namespace Passive
