#include "engine/Input.h"

#include "engine/InputFeed.h"

namespace {
int screenWidth = 1280;
int screenHeight = 720;
}  // namespace

namespace Input {

Vec2 Pointer() { return {}; }
bool Pressed() { return false; }
bool Released() { return false; }
bool Held() { return false; }
bool SecondaryHeld() { return false; }
std::span<const Touch> Touches() { return {}; }

}  // namespace Input

namespace Screen {

int Width() { return screenWidth; }
int Height() { return screenHeight; }

}  // namespace Screen

namespace InputFeed {

void Push(InputEvent) {}
void SetScreenSize(int width, int height) {
    screenWidth = width;
    screenHeight = height;
}
void Reset() {}

}  // namespace InputFeed
