#include "game/persistence/LoadState.h"

#include <optional>

#include "game/core/WindowState.h"
#include "game/persistence/Loading.h"
#include "game/persistence/OwnBase.h"
#include "rules/SaveRecord.h"
#include "rules/SecureRecord.h"

std::string SaveLoad::SecureData() { return Rules::FormatSecureRecord(SecureState()); }

Routine SaveLoad::LoadPersonal(std::string data, std::string secureData) {
    // Both records are read whole before the base is touched; one that cannot be read leaves the warning up with the
    // step that failed. A base that has never run yet has no running state to read.
    int failedStep = NONE;
    std::optional<Rules::SecureRecord> secure = Rules::ParseSecureRecord(secureData, Rules::PERSONAL, &failedStep);
    std::optional<Rules::SaveRecord> record;
    if (secure) record = data.empty() ? Rules::SaveRecord{} : Rules::ParseSaveRecord(data, &failedStep);
    if (!secure || !record) {
        Passive::windowState = Passive::DEBUGWARNING;
        Passive::crashLog = failedStep;
        co_return;
    }
    Task load = Launch(LoadOwnBase(std::move(*record), std::move(*secure)));
    co_yield load;
}
