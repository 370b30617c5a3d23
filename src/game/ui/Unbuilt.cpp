// What the interface calls of the zombies until they are part of the game.
#include "engine/Unbuilt.h"

#include "game/zombies/Zombie.h"

[[gnu::weak]] int Zombie::AdjustHealthForDifficulty(int /*type*/) {
    Unbuilt();
    return 0;
}

// The kit's pieces that the building windows use.

#include "game/ui/Controls.h"
#include "game/ui/Scopes.h"
#include "game/ui/Widgets.h"
#include "game/ui/Window.h"

float Passive::CurrentAnchor() {
    Unbuilt();
    return BOXPOS;
}

Passive::ScopedAnchor::ScopedAnchor(float anchor) : previous_(anchor) { Unbuilt(); }

Passive::ScopedAnchor::~ScopedAnchor() = default;

Passive::ScopedTint::ScopedTint(Color tint) : previous_(tint) { Unbuilt(); }

Passive::ScopedTint::~ScopedTint() = default;

Passive::ScrollList::ScrollList(Rect view, Vec2 /*contentSize*/, Vec2& /*offset*/) : screenRect_(view) { Unbuilt(); }

Passive::ScrollList::~ScrollList() = default;

void Passive::DrawWindow(Rect /*rect*/, const WindowLook& /*look*/, float /*anchor*/) { Unbuilt(); }

void Passive::DrawBar(Rect /*rect*/, float /*amount*/, float /*max*/, const BarLook& /*look*/, float /*anchor*/) {
    Unbuilt();
}

void Passive::Label(Rect /*rect*/, std::string_view /*text*/, std::string_view /*style*/, float /*anchor*/) {
    Unbuilt();
}

void Passive::Picture(Rect /*rect*/, std::string_view /*style*/, float /*anchor*/) { Unbuilt(); }

void Passive::FadedPicture(Rect /*rect*/, std::string_view /*style*/, float /*alpha*/, float /*anchor*/) { Unbuilt(); }

bool Passive::HitButton(Rect /*area*/, float /*anchor*/) {
    Unbuilt();
    return false;
}

bool Passive::PlainButton(Rect /*rect*/, std::string_view /*style*/, std::string_view /*label*/, float /*anchor*/) {
    Unbuilt();
    return false;
}

bool Passive::DecoratedButton(Rect /*rect*/, std::string_view /*style*/, std::string_view /*label*/, Rect /*area*/,
                              float /*anchor*/) {
    Unbuilt();
    return false;
}

bool Passive::BusySpinner(Rect /*spinner*/, float /*anchor*/) {
    Unbuilt();
    return false;
}

bool Passive::ServerButton(Rect /*rect*/, std::string_view /*style*/, std::string_view /*label*/, Rect /*spinner*/,
                           Rect /*area*/) {
    Unbuilt();
    return false;
}

bool Passive::ClickedOutside(Rect /*frame*/) {
    Unbuilt();
    return false;
}

Passive::ZombieArm::ZombieArm(float startX) : reach_(0), rect_{startX, 0, 0, 0} { Unbuilt(); }

bool Passive::ZombieArm::Draw(std::string_view /*label*/, bool /*needsServer*/) const {
    Unbuilt();
    return false;
}

bool Passive::ZombieArm::UnderPointer() const {
    Unbuilt();
    return false;
}

Routine Passive::ShopButtonAnim() {
    Unbuilt();
    co_return;
}
