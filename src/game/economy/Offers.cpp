#include "game/economy/Offers.h"

#include "engine/Unbuilt.h"

bool Passive::OfferVisible(int /*offer*/) {
    Unbuilt();
    return false;
}
