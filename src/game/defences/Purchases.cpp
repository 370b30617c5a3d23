#include "game/defences/Purchases.h"

#include "engine/Time.h"
#include "game/core/Pointer.h"
#include "game/core/Selection.h"
#include "game/core/Sounds.h"
#include "game/defences/EnergyTube.h"
#include "game/defences/Placement.h"
#include "game/defences/TapSelection.h"
#include "game/defences/Upgrades.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "game/server/Spending.h"
#include "game/server/Sync.h"
#include "game/ui/Celebrations.h"
#include "game/ui/EnergyBar.h"
#include "game/ui/UpgradePanel.h"
#include "rules/Ids.h"
#include "rules/SecureRecord.h"

namespace Passive {

void SpendMoney(int purpose, std::string info, int64_t cost) {
    SpendRefusal refused;
    if (purpose == MONEY_BUYTURRET) {
        refused = [] {
            DiscardPositioning();
            isPositioning = confirmWindow = false;
        };
    }
    // The server builds a defence into the slot that the purchase named, though the player may have opened another
    // slot's page while the answer was on its way.
    const int slot = selectedWall;
    Launch(SpendMoney(
        purpose, std::move(info), cost, [slot](int answered) { ApplyMoneySpend(answered, slot); }, std::move(refused)));
}

void ApplyMoneySpend(int purpose, int slot) {
    switch (purpose) {
        case MONEY_SPIKES:
        case MONEY_ELECTRICITY:
        case MONEY_EXPLOSIVES:
        case MONEY_GRINDWHEEL: {
            // The slot must be empty or hold this defence already; a defence that stands elsewhere stays there.
            const int standing = DefenceSlot(purpose);
            int into = standing != NONE ? standing : slot;
            if (into < 0 || into >= NUMDEFENCESLOTS) return;
            const bool taken = defenceIndeces[into] != NONE && defenceIndeces[into] != purpose;
            // A swap has moved another defence into the slot while the answer was on its way. The server has built
            // this one all the same: it goes into the slot that the swap left empty, and the server hears of it.
            if (taken) into = DefenceSlot(NONE);
            if (into == NONE) return;
            UpgradeDefence(purpose, into);
            if (taken) {
                defenceChanges = Rules::FormatDefenceLayout(defenceIndeces);
                syncTimer = Time::Now() + 5;
            }
            Sounds::PlaySound(Sounds::POSITIVE);
            PrettyExplosion(512, 300, 25, upgradeStars, 0.03f, 0.98f, false);
            defenceWindow = false;
            break;
        }
        case MONEY_WALL:
            UpgradeWall();
            WallShadows();
            break;
        // The object that was paid for, whatever has been selected since.
        case MONEY_UPGRADETURRET: CompleteUpgrade(); break;
        case MONEY_BUYTURRET:
            Position();
            confirmWindow = false;
            clickedTime = Time::Now() + 0.5f;
            break;
        case MONEY_UPGRADETUBE:
            if (NextTubeCost()) UpgradeTube();
            energyGUI = false;
            Sounds::PlaySound(Sounds::WOW);
            break;
        default: break;
    }
}

}  // namespace Passive
