/*
 * Changes a data folder in place before the game opens it: first the save in the server's store,
 * then the preference file. The account comes from the preference file, its row from the store,
 * and the save is unpacked, cut, edited and packed again. The first failure ends the work with its
 * reason in `error`. The preference line goes in last, so the account is looked up in the file as
 * it stood before.
 */
#include "drive/Damage.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

#include "backend/Store.h"
#include "game/server/Account.h"
#include "platform/FilePreferences.h"
#include "rules/Encode.h"

namespace DriveDamage {
namespace {

std::filesystem::path PreferenceFile(const std::filesystem::path& folder) { return folder / "preferences"; }

/// The device's account, as its preference file names it: read here, since the store that reads it for the game
/// would set a damaged file aside.
std::string DeviceAccount(const std::filesystem::path& folder) {
    std::ifstream in(PreferenceFile(folder), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::map<std::string, std::string> entries;
    FilePreferences::Parse(text.str(), entries);
    const auto id = entries.find(SaveLoad::LOCALID);
    return id == entries.end() ? std::string() : id->second;
}

/// The text with the field at `index` replaced: the fields of a save are the values between its "," and "/".
bool ReplaceField(std::string& text, int index, const std::string& with) {
    // In "a,b/c" the field 2 starts after two separators, at "c". An index beyond the last
    // separator returns false with the text untouched.
    size_t start = 0;
    for (int field = 0; field < index; ++field) {
        start = text.find_first_of(",/", start);
        if (start == std::string::npos) return false;
        ++start;
    }
    // The last field has no separator behind it, so its end falls back to the end of the text.
    const size_t end = std::min(text.find_first_of(",/", start), text.size());
    text.replace(start, end - start, with);
    return true;
}

bool DamageSave(const Damage& damage, const std::filesystem::path& folder, std::string& error) {
    const std::string id = DeviceAccount(folder);
    if (id.empty()) {
        error = "the device keeps no account whose save could be damaged";
        return false;
    }
    Backend::Store store(folder / "server");
    Backend::Statement read = store.Prepare("SELECT save FROM accounts WHERE id = ?");
    read.Bind(id);
    if (!read.Step()) {
        error = "the server's store has no account for the device";
        return false;
    }
    // A stored save is compressed and then encrypted, so reading undoes the two in reverse.
    std::string save = Encode::Decompress(Encode::Decrypt(read.Text(0)));
    if (save.empty() || save == Encode::FAIL) {
        error = "the account has no save that reads";
        return false;
    }
    // Negative lengths count as 0, and a length beyond the text keeps all of it. The cut comes
    // first, so a field to replace must lie within what is left.
    if (damage.cutSave) save = save.substr(0, static_cast<size_t>(std::max(0, *damage.cutSave)));
    if (!damage.replaceSaveField.empty()) {
        const std::string& given = damage.replaceSaveField;
        const size_t colon = given.find(':');
        int index = 0;
        const auto [end, failed] = std::from_chars(given.data(), given.data() + std::min(colon, given.size()), index);
        // The number must reach right up to the colon: "12:abc" passes, "1x:abc" stops at the x
        // and is refused. The test for a missing colon stands first, since the pointer sum after
        // it needs a real position.
        if (colon == std::string::npos || failed != std::errc() || end != given.data() + colon ||
            !ReplaceField(save, index, given.substr(colon + 1))) {
            error = fmt::format("\"{}\" names no field of the save", given);
            return false;
        }
    }
    // The row is written after both edits have succeeded, so a refused field leaves the stored
    // save as it was.
    store.Prepare("UPDATE accounts SET save = ? WHERE id = ?")
        .Bind(Encode::Encrypt(Encode::Compress(save)))
        .Bind(id)
        .Run();
    return true;
}

}  // namespace

bool Apply(const Damage& damage, const std::filesystem::path& folder, std::string& error) {
    // Without damage to the save the store is not opened, so a folder that has no account yet can
    // still take a preference line.
    if ((damage.cutSave || !damage.replaceSaveField.empty()) && !DamageSave(damage, folder, error)) return false;
    if (!damage.preferenceLine.empty()) {
        std::ofstream out(PreferenceFile(folder), std::ios::binary | std::ios::app);
        out << damage.preferenceLine << '\n';
        if (!out) {
            error = "cannot append to the preference file";
            return false;
        }
    }
    return true;
}

}  // namespace DriveDamage
