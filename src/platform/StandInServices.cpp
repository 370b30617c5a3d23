/*
 * A call that has an answer logs itself and queues that answer, which runs at a later Tick, so the
 * caller's own code finishes first. Being initialised or logged in therefore becomes true only
 * when the answer runs, whereas LogOut takes effect at once.
 */
#include "platform/StandInServices.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/Log.h"

void Answers::RunDue() {
    // An answer may lead to another call, whose answer waits for the next round.
    std::vector<std::function<void()>> due;
    // The swap also keeps the loop below valid: an answer that queues another grows waiting_, not
    // the vector being walked.
    due.swap(waiting_);
    for (const std::function<void()>& answer : due) answer();
}

void StandInAdverts::ShowInterstitial() {
    Log("Adverts: an advert is shown");
    answers_.Later([this] {
        toldLoaded_ = false;
        if (onLoadedChanged) onLoadedChanged(false);
    });
}

void StandInAdverts::Tick() {
    // Answers run first, so after an advert the listener hears false and then true within the same
    // tick.
    answers_.RunDue();
    if (!toldLoaded_ && onLoadedChanged) {
        toldLoaded_ = true;
        onLoadedChanged(true);
    }
}

void StandInSocial::Init(std::function<void()> onReady, std::function<void(bool)> /*onCover*/) {
    Log("Social: started");
    answers_.Later([this, onReady = std::move(onReady)] {
        initialised_ = true;
        if (onReady) onReady();
    });
}

void StandInSocial::ActivateApp() { Log("Social: the game is active"); }

void StandInSocial::LogIn(std::vector<std::string> permissions, std::function<void(const LogInResult&)> onDone) {
    Log("Social: log in, asking for {}", fmt::join(permissions, ", "));
    answers_.Later([this, permissions = std::move(permissions), onDone = std::move(onDone)] {
        loggedIn_ = true;
        if (onDone) onDone({USER_ID, permissions});
    });
}

void StandInSocial::LogOut() {
    Log("Social: log out");
    loggedIn_ = false;
}

void StandInSocial::Invite(std::string_view message) { Log("Social: invite friends with \"{}\"", message); }

void StandInSocial::Share(const Link& link, std::function<void(const ShareResult&)> onDone) {
    Log("Social: share {} titled \"{}\"", link.url, link.title);
    answers_.Later([this, onDone = std::move(onDone)] {
        ShareResult result;
        // Looked up when the answer runs, not when Share was called: a log-out in between makes
        // the share fail.
        if (loggedIn_) {
            result.postId = fmt::format("local-post-{}", ++shares_);
        } else {
            result.error = "Not logged in";
        }
        if (onDone) onDone(result);
    });
}
