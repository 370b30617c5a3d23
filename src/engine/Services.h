// What the game asks of the machine around it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;

    /// "" for a key that is absent.
    virtual std::string Get(const std::string& key) const = 0;
    /// Stored by the time this returns.
    virtual void Set(const std::string& key, const std::string& value) = 0;
};

class Desktop {
  public:
    virtual ~Desktop() = default;

    /// Opens an http or https address in the browser; anything else, "" included, opens nothing.
    virtual void OpenLink(const std::string& url) = 0;
    virtual std::string Clipboard() = 0;
    /// Ends the program after this frame.
    virtual void Quit() = 0;
};

class NotificationService {
  public:
    virtual ~NotificationService() = default;

    /// Takes "title/message/delay in whole seconds".
    virtual void ScheduleCustom(std::string_view request) = 0;
    virtual void CancelAll() = 0;
};

class AdvertService {
  public:
    virtual ~AdvertService() = default;

    virtual void ShowInterstitial() = 0;

    /// Told when an advert becomes ready to show (true) and when it is gone (false).
    std::function<void(bool loaded)> onLoadedChanged;
};

class SocialService {
  public:
    struct LogInResult {
        std::string userId;
        std::vector<std::string> permissions;
    };
    struct Link {
        std::string url, title, description, picture;
    };
    struct ShareResult {
        bool cancelled = false;
        std::string error;
        std::string postId;
    };

    virtual ~SocialService() = default;

    /// onCover is told when the service's own interface covers (true) or uncovers the game.
    virtual void Init(std::function<void()> onReady, std::function<void(bool covered)> onCover) = 0;
    virtual bool IsInitialised() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogIn(std::vector<std::string> permissions, std::function<void(const LogInResult&)> onDone) = 0;
    virtual void LogOut() = 0;
    virtual void Invite(std::string_view message) = 0;
    virtual void Share(const Link& link, std::function<void(const ShareResult&)> onDone) = 0;
};
