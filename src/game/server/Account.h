#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Routine.h"
#include "game/server/Transport.h"

// The account: fetching it whole, starting a new one, logging in to a secured one and resetting its password.
namespace SaveLoad {

inline constexpr const char* LOCALID = "VENDRIKAL_ID";
inline constexpr const char* LOCALNOTICE = "n04n-";  ///< the last server notice shown

inline std::string battleVideo;          ///< an attack on the base, delivered with the account
inline std::string noticeText;           ///< the notice that the boot screen shows, with its line breaks
inline std::string data;                 ///< after a load, the save record; after a failed one, why
inline double serverTimeWhenLoaded = 0;  ///< seconds since 1970

inline bool accountMaker = false;
inline std::string recoverEmail;
inline std::string recoverPass;
inline int failedLogins = 0;
inline float loginDelay = 2.0f;
inline int failedPassResets = 0;
inline float passResetDelay = 2.0f;
inline std::string helperTip;
inline bool accountLoader = false;  ///< the log-in form is open
inline bool emailSent = false;
inline bool forgotPass = false;  ///< the log-in form shows its password-reset part

/// "load.php" as the server answers it.
struct LoadReply {
    std::string syncData;
    std::string serverId;
    std::string versionFlag;  ///< "", "0" an update is offered, "1" one is needed
    std::string notice;
    std::string prices;  ///< empty when the stored table is current
    std::string name;
    int rank = 0;  ///< as sent, with its marks
    std::string accepting;
    std::string token;
    double lastSave = 0;
    double now = 0;
    std::string secureData;
    std::string savePart;  ///< scrambled
    std::string video;
};

/// Nothing when the text is not a whole reply.
std::optional<LoadReply> ParseLoadReply(std::string_view text);

/// "newgame.php" as the server answers it.
struct NewGameReply {
    std::string prices;
    std::string token;
    double now = 0;
    std::string id;
};

std::optional<NewGameReply> ParseNewGameReply(std::string_view text);

/// "YYYY-MM-DD HH:MM:SS", UTC, into seconds since 1970.
std::optional<double> ParseServerTime(std::string_view text);

void onLoad(const WWWPHP::Response& response);

/// The last step of every load of the own base.
void UnlockGame();

void NewGame();
void onNewGame(const WWWPHP::Response& response);
void InitAccountMaker();

/// Letters and digits of the device's secret, which every log-in carries.
inline constexpr size_t DEVICESECRETLENGTH = 32;
/// The device's secret, made and kept on the first call; "" when the system has no random source to make it.
std::string DeviceSecret();

Routine TryLogin();
void onRetrieveID(const WWWPHP::Response& response);
Routine TryPasswordReset(std::string email);
void onPasswordReset(const WWWPHP::Response& response);

/// Checks of the log-in form; a refusal shows its own banner.
bool ValidPass(std::string_view pass);
bool ValidEmail(std::string_view email);

/// The log-in form, drawn in place of the main menu while `accountLoader` is set.
void AccountLoaderGUI();

/// What a new account or another account starts without: the old one's inbox, requests and change logs.
void ForgetAccountState();

}  // namespace SaveLoad

namespace Arena {

inline std::string myName;            ///< the battle name; empty until chosen
inline int myTitle = 1;               ///< the rank; a player starts at 1
inline bool titleChallenged = false;  ///< a title fight against this base is pending
inline std::string myData;            ///< the own base's save record while another base is on show

/// The rank as the account block sends it: 255 is rank 1, and above 100 a challenge is pending on rank - 101.
void SetTitleFromServer(int rank);

}  // namespace Arena

namespace Passive {

inline double loggedTime = 0;  ///< the server's clock at the new game, seconds since 1970
inline float loadedTime = 0;   ///< when the own base was last loaded

}  // namespace Passive
