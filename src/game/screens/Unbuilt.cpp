// What the rest of the game already calls of the main screens, until they are built.
#include "engine/Unbuilt.h"

#include "game/screens/shop/ShopAnim.h"

void ShopAnim::DestroyMe() { Unbuilt(); }
