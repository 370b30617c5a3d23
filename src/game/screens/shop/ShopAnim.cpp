#include "game/screens/shop/ShopAnim.h"

#include "engine/Unbuilt.h"

void ShopAnim::DestroyMe() { Unbuilt(); }
