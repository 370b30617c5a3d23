/*
 * Passes log-in, sharing and inviting on to the social service, and does nothing when there is
 * none. A share or invite asked for while logged out is parked in doAction: FBLogin starts the
 * log-in, and onLogin then calls the same method again, this time with the user logged in. The
 * free functions in JStoC look up the FBholder object on each call and forward to it. SetLanguage
 * fills the share and invite texts, which stay empty until it has run with a known language.
 */
#include "game/server/SocialBridge.h"

#include "engine/Devices.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "game/persistence/LocalStore.h"

namespace {

// Null when there is no such object or it lacks the component; the callers then skip the call.
FBholder* Holder() {
    Object* object = FindObject("FBholder");
    return object ? object->Get<FBholder>() : nullptr;
}

}  // namespace

void FBholder::Init() {
    SocialService* social = Devices::social;
    if (!social) return;
    if (social->IsInitialised()) {
        social->ActivateApp();
        return;
    }
    // The callbacks hold the service and not this component, so they do not depend on it still
    // being there.
    social->Init(
        [social] {
            if (!social->IsInitialised()) {
                LogLine("Failed to initialise the social network");
                return;
            }
            LogLine("Social network initialised");
            social->ActivateApp();
        },
        // The service's own screens cover the game, which waits underneath.
        [](bool covered) { Time::scale = covered ? 0.0f : 1.0f; });
}

void FBholder::FBLogin(int action) {
    doAction = action;
    if (!Devices::social) return;
    // The answer may come after this component is gone, so the callback holds a Ref and checks it
    // instead of keeping a bare pointer.
    const Ref<FBholder> self(this);
    Devices::social->LogIn(perms, [self](const SocialService::LogInResult& result) {
        if (FBholder* holder = self.Get()) holder->onLogin(result);
    });
}

void FBholder::onLogin(const SocialService::LogInResult& result) {
    // Goes by the service's state and not by the result, so a log-in that failed for another
    // reason is logged as cancelled too, and the parked action is not carried out.
    if (!Devices::social || !Devices::social->IsLoggedIn()) {
        LogLine("User cancelled login");
        return;
    }
    for (const std::string& permission : result.permissions) LogLine(permission);
    if (doAction == 1) FBShare();
    if (doAction == 0) FBInvite();
}

void FBholder::FBLogOut() {
    if (Devices::social) Devices::social->LogOut();
}

void FBholder::FBInvite() {
    if (!Devices::social) return;
    if (!Devices::social->IsLoggedIn()) {
        FBLogin(0);
        return;
    }
    Devices::social->Invite(inviteText);
}

void FBholder::FBShare() {
    if (!Devices::social) return;
    if (!Devices::social->IsLoggedIn()) {
        FBLogin(1);
        return;
    }
    const Ref<FBholder> self(this);
    Devices::social->Share({shareLink, "Lunbrae", shareText, shareImage},
                           [self](const SocialService::ShareResult& result) {
                               if (FBholder* holder = self.Get()) holder->onShare(result);
                           });
}

void FBholder::onShare(const SocialService::ShareResult& result) {
    // A cancelled share ends here as well, even with an empty error text, and is not recorded as
    // shared.
    if (result.cancelled || !result.error.empty()) {
        LogLine("ShareLink Error: " + result.error);
        return;
    }
    SaveLoad::SaveLocal("shared", "1");
    LogLine(result.postId.empty() ? "ShareLink success!" : result.postId);
}

void FBholder::SetLanguage(int type) {
    switch (type) {
        case 0:
            language = "English";
            shareText = "Lunbrae is a free game where you build your own flower farm empire!";
            inviteText = "Come play this great game!";
            break;
        case 1:
            language = "Italian";
            shareText = "Lunbrae è un gioco gratis dove puoi costruirti un impero floreale!";
            inviteText = "Prova questo gioco avvincente!";
            break;
        case 2:
            language = "Spanish";
            shareText = "Lunbrae es un juego gratuito en donde tendrás que construir tu propio imperio de flores!";
            inviteText = "Ven y juega este gran juego!";
            break;
        default: break;
    }
}

namespace JStoC {

void FBLogin() {
    // The facade carries no follow-up: the log-in only logs in.
    if (FBholder* holder = Holder()) holder->FBLogin(-1);
}

void FBLogOut() {
    if (FBholder* holder = Holder()) holder->FBLogOut();
}

void FBShare() {
    if (FBholder* holder = Holder()) holder->FBShare();
}

void FBInvite() {
    if (FBholder* holder = Holder()) holder->FBInvite();
}

void SetLanguage(int type) {
    if (FBholder* holder = Holder()) holder->SetLanguage(type);
}

}  // namespace JStoC
