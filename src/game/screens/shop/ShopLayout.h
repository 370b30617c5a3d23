#pragma once

#include "engine/Math.h"
#include "rules/None.h"

// Where the shop's parts stand on the canvas.
namespace Passive {

inline constexpr Rect shopScrollWindow{132, 145, 330, 430};  ///< the list of items
inline constexpr Rect BUYCAMWINDOW{433, 145, 476, 431};      ///< the live preview of the item picked
inline constexpr int TABHEIGHT = 50;                         ///< of one row of the list
inline constexpr float ROWWIDTH = 300;                       ///< of one row of the list

inline int selectedShop = NONE;  ///< the row of the list that is picked, not the object type

}  // namespace Passive
