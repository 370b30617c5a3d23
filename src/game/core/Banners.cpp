#include "game/core/Banners.h"

#include <utility>

#include "engine/Time.h"
#include "game/core/Language.h"
#include "game/core/Sounds.h"
#include "game/ui/Animations.h"
#include "game/ui/Layout.h"
#include "rules/Text.h"

namespace Passive {
namespace {

/// How fast the error banner slides in: the width of the canvas in about a third of a second.
constexpr float ERRORSLIDESPEED = 3000.0f;

// The ticker moves 16% of the screen's width a second, long messages at 70% of that. A character is taken to be 2%
// of the width, which decides when a message has left the screen.
constexpr float TICKERSPEED = 0.16f;
constexpr float SLOWTICKER = 0.7f;
constexpr int LONGMESSAGE = 50;
constexpr float CHARACTERWIDTH = 0.02f;

}  // namespace

void SetError(ErrorCode type) {
    if (type == ERROR_AFFORD) ButtonWobble(WOBBLE_GOLDMENU);
    if (type == ERROR_GEMS) ButtonWobble(WOBBLE_GEMS);
    error = Language::errorTexts[type];
    errorX = -BASESCREENWIDTH;
    errorTimer = Time::Now() + ERROR_TIME;
    Sounds::PlaySound(Sounds::ERROR);
}

void ErrorUpdate() {
    if (errorTimer <= Time::Now()) {
        error.clear();
        return;
    }
    // It may overshoot by a frame's worth, and stands in place from the next frame on.
    if (errorX >= 0.0f) {
        errorX = 0.0f;
    } else {
        errorX += ERRORSLIDESPEED * Time::Delta();
    }
}

void ButtonWobble(WobbleButton button) {
    if (wobbleButton != NONE) return;
    wobbleButton = button;
    wobbleStart = Time::Now();
}

void SetBroadcast(std::string message) {
    if (!broadcastMessage.empty()) {
        broadcastQueue = std::move(message);
        return;
    }
    broadcastMessage = std::move(message);
    broadcastX = static_cast<float>(screenWidth);
}

void BroadcastUpdate() {
    if (broadcastMessage.empty()) return;
    const int length = Rules::Utf16Length(broadcastMessage);
    const auto width = static_cast<float>(screenWidth);
    if (broadcastX <= -CHARACTERWIDTH * static_cast<float>(length) * width) {
        broadcastMessage.clear();
        CheckBroadcastQueue();
        return;
    }
    const float speed = TICKERSPEED * width * (length > LONGMESSAGE ? SLOWTICKER : 1.0f);
    broadcastX -= Time::Delta() * speed;
}

void CheckBroadcastQueue() {
    if (broadcastQueue.empty()) return;
    SetBroadcast(broadcastQueue);
    broadcastQueue.clear();
}

void ResetBanners() {
    error.clear();
    errorTimer = 0.0f;
    wobbleButton = NONE;
    broadcastMessage.clear();
    broadcastQueue.clear();
    fadeColour.clear();
}

}  // namespace Passive
