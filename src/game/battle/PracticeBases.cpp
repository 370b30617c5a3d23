#include "game/battle/PracticeBases.h"

namespace Arena {

// Each is an opponent's entry as the server sends one: a number and "/", then the base's record with its slots
// joined by "^". Only what an attack reads is filled in: the wall, the defences and their sides, the turrets (level
// "/" x "/" z, joined by "!") and the chicken. Each teaches a lesson of the tutorial:
// 1. no wall, the chicken in the middle with a gun and a sniper beside her, and the rest bunched in the north-east
//    corner: a stream alone is shot down, and the horde sent after it gets through from any side but that corner,
//    late enough for the lesson on Accelerate;
// 2. guns, snipers, tar and throwers massed to the north behind spikes, the chicken by the south wall: attack from
//    the south;
// 3. a wall of 3000 and a defence on every side but the west, which a horde and a giant break together;
// 4. a SAM by the chicken at the south, which a stream of zombies keeps busy while the hordes come through;
// 5. a little base for practising at will; beating it never counts.
// clang-format off
const std::array<std::string_view, NUMREJECTS + 1> rejectData{
    "",
    "113/^^^^^^^^^^^^^^^0^2^2^1^1^nnnn^^^^^^^^^^^^^^^^^^^0/-5/-5!0/31.5/35.5!0/31.5/31.5^^0/27.5/35.5!0/5/5^^^^^^^^^0/0^^^^^^^^^^^^^^^^^^^^",
    "116/^^^^^^^^^^^^^^^1^2^2^1^1^0nnn^^^^^^^^^^^^^^^^^^^0/-10/18!0/10/18!0/-24/12!0/24/12^^"
    "0/-6/31!0/6/31!0/-16/-22!0/16/-22^^^^"
    "0/-30/27!0/-25.4/27!0/-20.8/27!0/-16.2/27!0/-11.5/27!0/-6.9/27!0/-2.3/27!"
    "0/2.3/27!0/6.9/27!0/11.5/27!0/16.2/27!0/20.8/27!0/25.4/27!0/30/27^"
    "^^^^0/-30^^^^^^^^^^^^^^^^^^^1/-20/35!1/0/35!1/20/35!2/-31/34!2/31/34^",
    "113/^^^^^^^^^^^^^^^4^6^3^1^1^031n^^^^^^^^^^^^^^^^^^^1/10/10!1/10/-10!1/22/0!1/0/20!1/0/-20^^"
    "0/-6/14!0/6/24!0/14/16!0/24/14!0/-6/-14!0/6/-24!0/14/-16!0/24/-14^0/-28/31!0/28/31!0/-28/-31!0/28/-31^^^"
    "0/0/29!0/-8/29!0/8/29^^^^^-14/0^^^^^^^^^^^^^^^^^^^2/0/35!2/31/0!2/0/-35^",
    "97/^^^^^^^^^^^^^^^2^2^2^1^1^nnn0^^^^^^^^^^^^^^^^^^^0/-12/24!0/12/24!0/-24/14!0/24/14^0/0/-6^"
    "0/0/30!0/-18/30!0/18/30!0/-8/16!0/8/16^0/-28/31!0/28/31!0/-28/-31!0/28/-31^^^"
    "0/-4/33!0/4/33!0/-30/24!0/30/24!0/0/20^^^^^0/-26^^^^^^^^^^^^^^^^^^^1/-12/35!2/12/35^",
    "113/^^^^^^^^^^^^^^^0^6^3^1^1^nnnn^^^^^^^^^^^^^^^^^^^0/-8/6!0/8/6^^0/0/-9^^^^^^^^^0/0^^^^^^^^^^^^^^^^^^^0/0/28^",
};
// clang-format on

}  // namespace Arena
