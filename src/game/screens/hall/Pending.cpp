// What the hall's windows call of the hall itself and of the replay, until those are built.
#include "engine/Unbuilt.h"
#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/battle/Replay.h"

namespace Arena {

void PutSkillsInWindow(int /*tab*/) { Unbuilt(); }
int GetOffset(int64_t /*cost*/, int /*perDigit*/) {
    Unbuilt();
    return 0;
}
void QuickFinish() { Unbuilt(); }
void StartUpgrading(int /*skill*/) { Unbuilt(); }
int GetRefreshGems() {
    Unbuilt();
    return 0;
}
std::string BuildTitleNumString() {
    Unbuilt();
    return {};
}
void GetRandomAccounts(std::string /*titles*/) { Unbuilt(); }
Routine ViewMap(int /*index*/) {
    Unbuilt();
    co_return;
}
int PoshReject(std::string /*name*/) {
    Unbuilt();
    return 0;
}
void GetMap(std::string /*name*/) { Unbuilt(); }
Routine FadeOut() {
    Unbuilt();
    co_return;
}
void LoadRevengeMap() { Unbuilt(); }
Routine ChangeNameRequest(std::string /*name*/) {
    Unbuilt();
    co_return;
}

}  // namespace Arena

Routine Passive::ShowReplay(bool /*fromHall*/) {
    Unbuilt();
    co_return;
}
