// Our own small versions of the advert network and the social network, which this game has no account with. They
// take every call the game makes, answer as the real ones would, a moment later, and log what they were asked.
#pragma once

#include <functional>
#include <vector>

#include "engine/Services.h"

/// Runs what a service answers on the main thread, between frames, as a real one would.
class Answers {
  public:
    void Later(std::function<void()> answer) { waiting_.push_back(std::move(answer)); }
    void RunDue();

  private:
    std::vector<std::function<void()>> waiting_;
};

/// Always has an advert ready; showing one only logs it.
class StandInAdverts final : public AdvertService {
  public:
    void ShowInterstitial() override;
    /// From the main loop: tells the game an advert is ready, once someone listens.
    void Tick();

  private:
    Answers answers_;
    bool toldLoaded_ = false;
};

/// A player who is always there to log in and whose shares always go through.
class StandInSocial final : public SocialService {
  public:
    static constexpr const char* USER_ID = "local-player";

    void Init(std::function<void()> onReady, std::function<void(bool covered)> onCover) override;
    bool IsInitialised() const override { return initialised_; }
    bool IsLoggedIn() const override { return loggedIn_; }
    void ActivateApp() override;
    void LogIn(std::vector<std::string> permissions, std::function<void(const LogInResult&)> onDone) override;
    void LogOut() override;
    void Invite(std::string_view message) override;
    void Share(const Link& link, std::function<void(const ShareResult&)> onDone) override;

    /// From the main loop: delivers the answers.
    void Tick() { answers_.RunDue(); }

  private:
    Answers answers_;
    bool initialised_ = false;
    bool loggedIn_ = false;
    int shares_ = 0;
};
