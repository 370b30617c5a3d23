// The forms that the change logs and the spends share with the secure-data record.
#include "rules/Numbers.h"
#include "rules/SecureRecord.h"

namespace Rules {

// Rounds both coordinates before formatting them and puts x ahead of z.
std::string FormatPosition(GroundPoint position) {
    return FormatFloat(RoundTo(position.x, 10)) + "/" + FormatFloat(RoundTo(position.z, 10));
}

std::string FormatButtresses(const std::vector<PlacedButtress>& buttresses) {
    std::string text;
    for (const PlacedButtress& buttress : buttresses) {
        // The slash goes between entries, not after the last: levels 2 and 3 on walls 0 and 5 give
        // 2/0/3/5.
        if (!text.empty()) text += '/';
        text += std::to_string(buttress.level) + "/" + std::to_string(buttress.wall);
    }
    return text;
}

std::string FormatDefenceLayout(const std::array<int, NUMDEFENCESLOTS>& defenceIndeces) {
    std::string text;
    for (int defence : defenceIndeces) {
        // One character per slot, without separators: neighbouring slots holding 2 and -1 give
        // "2n".
        text += defence >= 0 && defence < NUMDEFENCES ? static_cast<char>('0' + defence) : 'n';
    }
    return text;
}

}  // namespace Rules
