/*
 * Starts, loads and recovers an account by exchanging encrypted text with the server. LoadServer
 * and NewGame send a request, and their callbacks parse the whole reply into a structure before
 * any game state changes. A sound load reply then sets prices, session, messages and rank in turn,
 * and leaves the unpacked save in `data` for ContinueLoad. Recovering an account yields an
 * identifier, clears what belonged to the previous account and goes through LoadServer again.
 * Progress is reported through loadState, and failed logins lengthen the wait before the next
 * attempt.
 */
#include "game/server/Account.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/Log.h"
#include "engine/Time.h"
#include "game/battle/Opponents.h"
#include "game/battle/Skills.h"
#include "game/battle/Verdict.h"
#include "game/core/Banners.h"
#include "game/core/Buyables.h"
#include "game/core/Clock.h"
#include "game/core/WindowState.h"
#include "game/defences/EnergyTube.h"
#include "game/defences/PowerRating.h"
#include "game/economy/Researcher.h"
#include "game/persistence/BattleCheck.h"
#include "game/persistence/GamePrices.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/Loading.h"
#include "game/persistence/LocalStore.h"
#include "game/server/Config.h"
#include "game/server/Messages.h"
#include "game/server/RequestCipher.h"
#include "game/server/Session.h"
#include "game/server/Sync.h"
#include "game/server/SyncReply.h"
#include "game/tutorial/Boot.h"
#include "game/tutorial/Objectives.h"
#include "game/ui/Animations.h"
#include "rules/Cipher.h"
#include "rules/Encode.h"
#include "rules/Numbers.h"
#include "rules/PriceTable.h"
#include "rules/SecureRecord.h"
#include "rules/Text.h"

namespace SaveLoad {
namespace {

// Replies to a new game carry the token and the date with no separator, so these lengths are what
// cuts them apart.
constexpr size_t TOKENLENGTH = 9;
constexpr size_t DATELENGTH = 19;

std::string Endpoint(std::string_view name) { return Config::APP_BASE_URL + std::string(name); }

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // January and February count as the end of the previous year, which puts a leap day last in
    // its year.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down. An era is
    // 400 years, after which the calendar repeats.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Days since 1 March: that day gives 0, and 29 February gives 337 + 28 = 365.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days, and the last number moves the zero to 1970. For 1970-01-01 the era
    // is 4 and doe is 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

bool PricesSound(std::string_view prices) { return Rules::ParsePriceTable(prices).has_value(); }

void FailLoad(std::string why) {
    loadState = NOTLOADED;
    // An identifier that the server does not know is removed from the device. Other failures keep
    // it, so a later start can try again.
    if (why == "NOT_FOUND") SaveLocal(LOCALID, "");
    // `data` holds the reason after a failure and the save after a success, so loadState must be
    // consulted before reading it.
    data = std::move(why);
}

// Everything after the header's checks: the reply is whole and sound, so it can be put in force.
void ApplyLoadReply(const LoadReply& reply) {
    // A notice is shown once: it is stored as it came and compared with the next one. Its state
    // replaces an update offer that onLoad has just set.
    if (!reply.notice.empty() && reply.notice != LoadLocal(LOCALNOTICE)) {
        SaveLocal(LOCALNOTICE, reply.notice);
        noticeText = Rules::ReplaceAll(reply.notice, "\\n", "\n");
        loadState = NOTICE;
    }
    // Without new prices the stored table stays. It is loaded in either case, and before the tube
    // is set up.
    if (!reply.prices.empty()) ApplyGamePrices(reply.prices);
    LoadGamePrices();
    Passive::InitTube();

    debugID = reply.serverId;
    sessionToken = reply.token;
    Passive::StartSession();
    mySecureData = reply.secureData;
    const std::optional<Rules::SecureRecord> stored = Rules::ParseSecureRecord(reply.secureData, Rules::PERSONAL);
    // A record that does not parse leaves no synced difficulty, rather than that of an earlier
    // load.
    Passive::syncedDifficulty = stored ? stored->difficulty : NONE;

    // The stored messages are loaded and put in order before ProcessSync handles what the server
    // sent along.
    LoadMessages();
    Passive::OrderMessages();
    LoadIncomingRequests();
    ProcessSync(reply.accepting, reply.syncData);

    Arena::myName = reply.name;
    Arena::SetTitleFromServer(reply.rank);
    serverTimeWhenLoaded = reply.now;
    // Both times come from the server, so the device's clock has no say. A save at 10:00:00 and a
    // load at 10:05:00 give 300, and a save dated after the load gives 0.
    secondsOffline = static_cast<float>(std::max(0.0, reply.now - reply.lastSave));
    savedSecondsOffline = secondsOffline;

    battleVideo = reply.video;
    data = Encode::Decompress(Encode::Decrypt(reply.savePart));
}

}  // namespace

std::optional<double> ParseServerTime(std::string_view text) {
    // The length is tested first, which keeps every index below inside the text.
    if (text.size() != DATELENGTH || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    const auto field = [&](size_t at, size_t length) { return Rules::ParseInt(text.substr(at, length)); };
    const auto year = field(0, 4), month = field(5, 2), day = field(8, 2);
    const auto hour = field(11, 2), minute = field(14, 2), second = field(17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    // Second 60 is let through for leap seconds and counts as the first second of the next minute.
    if (*month < 1 || *month > 12 || *day < 1 || *day > 31 || *hour > 23 || *minute > 59 || *second > 60) {
        return std::nullopt;
    }
    const int64_t days = DaysFromCivil(*year, *month, *day);
    // "1970-01-02 01:00:00" becomes 86400 + 3600 = 90000.
    return static_cast<double>(days * 86400 + *hour * 3600 + *minute * 60 + *second);
}

// The text is a header of six fields split by "&", then "*", the counted save and perhaps a video.
// The sixth field is itself split by "%". Only the video may be missing or unreadable; any other
// defect refuses the whole reply, so the caller never sees half of one.
std::optional<LoadReply> ParseLoadReply(std::string_view text) {
    const size_t star = text.find('*');
    if (star == std::string_view::npos) return std::nullopt;
    const std::vector<std::string> header = Rules::Split(text.substr(0, star), '&');
    if (header.size() != 6) return std::nullopt;

    LoadReply reply;
    reply.syncData = header[0];
    reply.serverId = header[1];
    reply.versionFlag = header[2];
    reply.notice = header[3];
    reply.prices = header[4];
    // Empty means no update, "0" an optional one and "1" a required one, as onLoad treats them.
    if (!reply.versionFlag.empty() && reply.versionFlag != "0" && reply.versionFlag != "1") return std::nullopt;
    if (!reply.prices.empty() && !PricesSound(reply.prices)) return std::nullopt;

    // The secure record runs to the end of the block: only the first six "%" are separators.
    std::string_view block = header[5];
    std::string_view fields[6];
    for (std::string_view& field : fields) {
        const auto piece = Rules::TakeUntil(block, '%');
        if (!piece) return std::nullopt;
        field = *piece;
    }
    const std::optional<int> rank = Rules::ParseInt(fields[1]);
    const std::optional<double> lastSave = ParseServerTime(fields[4]);
    const std::optional<double> now = ParseServerTime(fields[5]);
    // The rank has no upper limit here, because SetTitleFromServer gives values above 100 a
    // meaning of their own.
    if (!rank || *rank < 0 || fields[3].size() != TOKENLENGTH || !lastSave || !now) return std::nullopt;
    reply.name = fields[0];
    reply.rank = *rank;
    reply.accepting = fields[2];
    reply.token = fields[3];
    reply.lastSave = *lastSave;
    reply.now = *now;
    reply.secureData = block;

    std::string_view rest = text.substr(star + 1);
    const std::string_view whole = rest;
    if (!Rules::TakeCounted(rest)) return std::nullopt;
    // TakeCounted shortens `rest`, and the difference is the save together with its count, which
    // Decrypt expects. If 120 characters shrink to 20, the first 100 are kept.
    reply.savePart = whole.substr(0, whole.size() - rest.size());
    // A save that does not unscramble would only stop the base's load part-way.
    if (Encode::Decrypt(reply.savePart) == Encode::FAIL) return std::nullopt;
    // A missing video does not refuse the load; the field just stays empty.
    if (const auto video = Rules::TakeCounted(rest, '%'); video && !video->empty()) reply.video = *video;
    return reply;
}

std::optional<NewGameReply> ParseNewGameReply(std::string_view text) {
    const size_t caret = text.find('^');
    if (caret == std::string_view::npos) return std::nullopt;
    NewGameReply reply;
    reply.prices = text.substr(0, caret);
    std::string_view rest = text.substr(caret + 1);
    // Token and date take 28 characters, so at least 29 are needed for an identifier of one
    // character or more.
    if (rest.size() <= TOKENLENGTH + DATELENGTH || !PricesSound(reply.prices)) return std::nullopt;
    reply.token = rest.substr(0, TOKENLENGTH);
    const std::optional<double> now = ParseServerTime(rest.substr(TOKENLENGTH, DATELENGTH));
    if (!now) return std::nullopt;
    reply.now = *now;
    reply.id = rest.substr(TOKENLENGTH + DATELENGTH);
    return reply;
}

void LoadServer(std::string id) {
    const std::string stored = LoadLocal(PRICES);
    // The price version is whatever stands before the first slash. With no slash, find returns
    // npos and the whole text is taken; with nothing stored, the version is empty.
    const std::string version = stored.substr(0, stored.find('/'));
    const std::string body = fmt::format("{}/{}/{}", version, Config::appVersion, id);
    Launch(WWWPHP::SendRequest(Endpoint("load.php"), WWWPHP::DataForm(AESEncryptor(body, AESBASIC)), onLoad,
                               Config::LOAD_DATA_TIMEOUT_SEC));
    Passive::updatingSession = true;
    loadState = LOADING;
}

void onLoad(const WWWPHP::Response& response) {
    if (response.status != WWWPHP::State::PHPSuccess) {
        FailLoad(response.data);
        return;
    }
    const std::string text = AESDecryptor(response.data, AESBASIC);
    Passive::loading = false;
    const std::optional<LoadReply> reply = ParseLoadReply(text);
    if (!reply) {
        FailLoad("Unexpected response from php");
        return;
    }
    // Emptied before the reply is applied, so that a text found afterwards can only be a notice
    // from this load.
    noticeText.clear();
    // A required update stops here, before the reply has touched prices, session or save.
    if (reply->versionFlag == "1") {
        loadState = UPDATENEEDED;
        return;
    }
    // Set before the reply is applied, so that a new notice can take precedence over the offer.
    if (reply->versionFlag == "0") loadState = UPDATEAVAILABLE;
    ApplyLoadReply(*reply);
    // The new session carries what the last run could not upload.
    Passive::ResumeUploads();
    // An update offer or a notice waits for its button, which finishes the load.
    if (!reply->versionFlag.empty() || !noticeText.empty()) return;
    ContinueLoad();
}

void UnlockGame() {
    // An account with no objective but more than one machine gun is given 999 before LoadObjective
    // reads the value.
    if (Objectives::objective == NONE && Passive::placedObjects[MACHINEGUN].size() > 1) {
        Objectives::objective = 999;
    }
    Objectives::LoadObjective();
    Passive::loadedTime = Time::Now();
    Passive::CalcTurretPower();
}

void NewGame() {
    Passive::syncTimer = Time::Now() + 30.0f;
    WWWPHP::Form form;
    // The form stays empty for ordinary players; only an account maker with a code sends one.
    if (accountMaker && !Config::accountMakerCode.empty()) form = WWWPHP::DataForm(Config::accountMakerCode);
    Launch(WWWPHP::SendRequest(Endpoint("newgame.php"), std::move(form), onNewGame, Config::LOAD_DATA_TIMEOUT_SEC));
}

void onNewGame(const WWWPHP::Response& response) {
    // A reply that does not decipher or read would leave the account without its identifier: it changes nothing, and
    // the game, which has opened on the empty base, says that it could not start.
    const std::optional<NewGameReply> reply = response.status == WWWPHP::State::PHPSuccess
                                                  ? ParseNewGameReply(AESDecryptor(response.data, AESBASIC))
                                                  : std::nullopt;
    if (!reply) {
        loadState = NOTLOADED;
        return;
    }

    Passive::syncTimer = Time::Now() + 30.0f;
    // A new account starts with empty battle slots, whatever the device held for the last one.
    Passive::numSlots = Passive::INITSLOTS;
    Passive::attackSkills.assign(Passive::INITSLOTS, NONE);
    Passive::attackCooldowns.assign(Passive::INITSLOTS, NONE);
    SaveAttackSkills();
    // The inbox and change logs of the previous account go before the new token and identifier are
    // set, so they are not carried into the new session.
    ForgetAccountState();
    Passive::syncedDifficulty = NONE;
    ApplyGamePrices(reply->prices);
    Passive::InitTube();
    sessionToken = reply->token;
    Passive::StartSession();
    Passive::loggedTime = reply->now;
    ID = reply->id;
    SaveLocal(LOCALID, ID);
    // An ordinary player begins with the objectives, while an account maker gets the game unlocked
    // at once and paused.
    if (!accountMaker) {
        Objectives::NewGame();
    } else {
        UnlockGame();
        Passive::paused = true;
    }
}

std::string DeviceSecret() {
    std::string secret = LoadLocal(DEVICESECRET);
    // A stored secret is reused only with the exact length and nothing but letters and digits;
    // otherwise a new one replaces it. The cast is needed because isalnum is undefined for
    // negative char values.
    const bool sound = secret.size() == DEVICESECRETLENGTH &&
                       std::ranges::all_of(secret, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
    if (sound) return secret;
    secret = Rules::RandomSecret(DEVICESECRETLENGTH);
    // If no random secret could be made, nothing is stored and the empty result tells TryLogin to
    // leave it out.
    if (!secret.empty()) SaveLocal(DEVICESECRET, secret);
    return secret;
}

void InitAccountMaker() {
    for (int type = 0; type < static_cast<int>(Passive::buyables.size()); ++type) {
        const bool single = type == RESEARCHER || type == ARENA;
        Passive::buyables[type].maxOwned = single ? 1 : 100;
    }
}

Routine TryLogin() {
    co_yield Seconds(loginDelay);
    // The length in front marks where the password ends, so it may contain any character, even
    // "%". The password "secret12" gives "8%secret12", with the address straight after it.
    std::string body = fmt::format("{}%{}{}", Rules::Utf16Length(recoverPass), recoverPass, recoverEmail);
    // The device's secret follows, so that a crowd guessing the password does not keep this device out.
    if (const std::string device = DeviceSecret(); !device.empty()) body += "%" + device;
    Launch(WWWPHP::SendRequest(Endpoint("recoverid.php"), WWWPHP::DataForm(AESEncryptor(body, AESBASIC)), onRetrieveID,
                               Config::LOGIN_TIMEOUT_SEC));
}

void onRetrieveID(const WWWPHP::Response& response) {
    WWWPHP::clientTimeOut = NONE;
    if (response.status == WWWPHP::State::PHPSuccess) {
        const std::string id = AESDecryptor(response.data, AESBASIC);
        // With no identifier the current account stays as it is, and the attempt does not count as
        // a failure.
        if (id.empty()) return;
        accountLoader = false;
        // Recovering the account already in use keeps its inbox and change logs, but it is still
        // loaded again below.
        if (id == ID) {
            Passive::SetError(Passive::ERROR_USINGID);
        } else {
            ID = id;
            SaveLocal(LOCALID, ID);
            ForgetAccountState();
            if (Passive::windowState == Passive::MENU) {
                Launch(Passive::FadeScreen("FadeBlack", false, 2.0f));
                Passive::SetBroadcast("Switched Accounts!");
                Passive::windowState = NONE;
            }
        }
        // The account's own load brings back what it has; nothing of the last one may stand in for it.
        Researcher::ResetResearches();
        Arena::dataArray.clear();
        for (int skill = 0; skill < NUMSKILLS; ++skill) {
            // Passive skills start at level 1 and all others at 0.
            Arena::skillLevels[static_cast<size_t>(skill)] = Arena::IsPassive(skill) ? 1 : 0;
        }
        battleValidated = false;
        Arena::titleChallenged = false;
        LoadServer(ID);
        return;
    }
    // Only an error answered by the server counts against the player. Other failures, such as a
    // timeout, do not lengthen the wait.
    if (response.status != WWWPHP::State::PHPError) return;
    if (response.data == "NOT_FOUND") Passive::SetError(Passive::ERROR_NOSUCHACCOUNT);
    ++failedLogins;
    // The first four failures add 2, 3, 1 and 1 seconds, 7 in all. Each later one multiplies the
    // wait by 1.2, so 10 seconds become 12 and then 14.4.
    switch (failedLogins) {
        case 1: loginDelay += 2, helperTip = "dOuBlE ChE cK CaSe sEnSiTiViTy:"; break;
        case 2: loginDelay += 3, helperTip = "See any hidden spaces?"; break;
        case 3: loginDelay += 1, helperTip = "Maybe the details were different?"; break;
        case 4: loginDelay += 1, helperTip = "Try resetting your password.."; break;
        default: loginDelay *= 1.2f, helperTip = "Contact support for help."; break;
    }
}

Routine TryPasswordReset(std::string email) {
    co_yield Seconds(passResetDelay);
    Launch(WWWPHP::SendRequest(Endpoint("passwordreset.php"), WWWPHP::DataForm(AESEncryptor(email, AESBASIC)),
                               onPasswordReset, Config::LOGIN_TIMEOUT_SEC));
}

void onPasswordReset(const WWWPHP::Response& response) {
    WWWPHP::clientTimeOut = NONE;
    if (response.status != WWWPHP::State::PHPSuccess) return;
    // The counter rises with each successful reply, so every further mail takes longer to ask for:
    // 3, 5 and 8 seconds more, then 1.4 times the last wait.
    ++failedPassResets;
    switch (failedPassResets) {
        case 1: passResetDelay += 3; break;
        case 2: passResetDelay += 5; break;
        case 3: passResetDelay += 8; break;
        default: passResetDelay *= 1.4f; break;
    }
    emailSent = true;
}

bool ValidPass(std::string_view pass) {
    // At least eight UTF-16 units, the same measure that TryLogin sends. A character outside the
    // basic plane counts as two.
    if (Rules::Utf16Length(pass) > 7) return true;
    Passive::SetError(Passive::ERROR_PASSTOOSHORT);
    return false;
}

bool ValidEmail(std::string_view email) {
    const auto valid = [&] {
        const size_t at = email.find('@');
        if (at == std::string_view::npos || email.find('@', at + 1) != std::string_view::npos) return false;
        // There must be something before the "@" and at least three bytes after it.
        if (at == 0 || email.size() - at - 1 < 3) return false;
        const size_t dot = email.rfind('.');
        // The last dot needs a character between it and the "@" and another after it. With the "@"
        // at index 1, the dot may stand at 3 or later, but not at the end.
        return dot != std::string_view::npos && dot >= at + 2 && dot != email.size() - 1;
    };
    if (valid()) return true;
    Passive::SetError(Passive::ERROR_EMAILINVALID);
    return false;
}

void ForgetAccountState() {
    ClearInbox();
    Passive::ClearChangeLogs();
}

}  // namespace SaveLoad

void Arena::SetTitleFromServer(int rank) {
    // Each load says afresh whether a challenge is pending: one that has ended must not linger.
    titleChallenged = false;
    // This value must be tested before the general case, which would turn it into title 154 with a
    // challenge.
    if (rank == 255) {
        myTitle = 1;
        return;
    }
    myTitle = rank;
    // Above 100 the number carries both the title and a pending challenge: 101 is title 0 and 105
    // is title 4, both challenged. 100 itself is taken as a plain title.
    if (rank > 100) {
        myTitle = rank - 101;
        titleChallenged = true;
        Log("Arena.myTitle = {} so, setting titleChallenged = true", rank);
    }
}
