#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Services.h"
#include "game/server/Config.h"

// The bridge to the social network: log-in, sharing a link and inviting friends.
class FBholder final : public Component {
  public:
    static inline int doAction = -1;  ///< what a log-in goes on with: 0 an invite, 1 a share

    const std::vector<std::string> perms{"public_profile", "email", "user_friends"};
    std::string shareLink = Config::LINK_SHARE;        ///< the page that a share points to
    std::string shareImage = Config::LINK_SHAREIMAGE;  ///< its picture
    std::string shareText;
    std::string inviteText;
    std::string language;

    /// Starts the service, or tells it that the game is active again.
    void Init() override;

    void FBLogin(int action);
    void FBLogOut();
    void FBShare();
    void FBInvite();
    /// 0 English, 1 Italian, 2 Spanish; anything else keeps the texts.
    void SetLanguage(int type);

  private:
    void onLogin(const SocialService::LogInResult& result);
    void onShare(const SocialService::ShareResult& result);
};

/// Reaches the bridge from anywhere.
namespace JStoC {

void FBLogin();
void FBLogOut();
void FBShare();
void FBInvite();
void SetLanguage(int type);

}  // namespace JStoC
