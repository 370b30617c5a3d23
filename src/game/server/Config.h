// How this build reaches its server and the outside world. Start-up fills these from the settings file; nothing
// writes them later.
#pragma once

#include <cstdint>
#include <string>

namespace Config {

inline std::string APP_BASE_URL;     ///< the folder of the endpoints, ending in "/"
inline std::string LINK_FBPAGE;      ///< the fan page; empty opens nothing
inline std::string LINK_STOREPAGE;   ///< the store page, for rating and updating
inline std::string LINK_CONTACT;     ///< the maker's contact page
inline std::string LINK_SHARE;       ///< where a post about the game on the social network leads
inline std::string LINK_SHAREIMAGE;  ///< the picture of such a post
inline bool allowPlainHttp = false;  ///< plain http to a host other than this machine is refused unless set
/// Where the game's own server keeps the player's saves; empty when another server keeps them.
inline std::string ownSavesFolder;

inline std::string appVersion = "1.0.0";  ///< what the load tells the server, to hear of updates

inline constexpr uint32_t LOGIN_TIMEOUT_SEC = 10;
inline constexpr uint32_t LOAD_DATA_TIMEOUT_SEC = 10;
inline constexpr uint32_t SAVE_DATA_TIMEOUT_SEC = 10;

// Shared with the server. They protect nothing on their own: a server that is not on this machine is reached over
// https.
inline std::string basicKey;    ///< 32 letters and digits: the key of requests made outside a session
inline std::string iv;          ///< 16 lower-case hexadecimal digits, for both keys
inline std::string dynamicKey;  ///< 16 letters and digits, the built-in part of every session key
inline std::string proof;       ///< the body of requests that only need to prove the session
inline std::string confirm;     ///< the server's answer to a gift deletion that took eggs

inline std::string accountMakerCode;  ///< 19 characters; empty: there is no account maker
inline bool developerBuild = false;
inline bool debugBuild = false;

}  // namespace Config
