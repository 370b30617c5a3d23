// A game that talks to a server of the test's making, over the headless network.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Devices.h"
#include "engine/Services.h"
#include "game/core/WindowState.h"
#include "game/persistence/LoadState.h"
#include "game/server/Config.h"
#include "game/server/RequestCipher.h"
#include "game/server/Session.h"
#include "game/server/Transport.h"
#include "platform/FilePreferences.h"
#include "platform/HeadlessHttp.h"
#include "rules/Cipher.h"
#include "support/SceneFixture.h"

class ServerFixture : public SceneFixture {
  public:
    static constexpr const char* BASICKEY = "BasicKey0123456789abcdefghijklmn";
    static constexpr const char* IV = "0123456789abcdef";
    static constexpr const char* DYNAMICKEY = "DynamicKey16char";
    static constexpr const char* TOKEN = "tok123456";
    static constexpr const char* ACCOUNT = "ab12cd34ef";

  protected:
    ServerFixture() {
        Devices::http = &http;
        Devices::preferences = &preferences;
        Config::APP_BASE_URL = "http://127.0.0.1:1/";
        Config::basicKey = BASICKEY;
        Config::iv = IV;
        Config::dynamicKey = DYNAMICKEY;
        Config::proof = "proof";
        SaveLoad::ID = ACCOUNT;
        SaveLoad::sessionToken = TOKEN;
        Passive::StartSession();
        Passive::windowState = NONE;
        WWWPHP::clientTimeOut = NONE;
    }

    /// Answers every request with this text, as the server's whole reply.
    void AnswerWith(const std::string& reply) {
        http.SetAnswer([reply](const HttpRequest&) { return HttpReply{HttpReply::Outcome::Answered, reply}; });
    }
    /// "SUCCESS:" and the data under the session's key.
    static std::string Success(std::string_view data, SaveLoad::KeyType key = SaveLoad::AESDYNAMIC) {
        return "SUCCESS:" + SaveLoad::AESEncryptor(data, key);
    }

    /// Runs the handlers of what was sent, then a frame.
    void Exchange() {
        http.Poll(0);
        Step();
    }

    /// The body of a session request, deciphered as the server would.
    static std::string SessionBody(const HttpRequest& request) {
        const std::string& data = DataOf(request);
        return Rules::Decipher(std::string_view(data).substr(Rules::ENVELOPEHEAD), SaveLoad::GetDynamicKey(), IV)
            .value_or("(does not decipher)");
    }
    static std::string BasicBody(const HttpRequest& request) {
        return Rules::Decipher(DataOf(request), BASICKEY, IV).value_or("(does not decipher)");
    }
    static const std::string& DataOf(const HttpRequest& request) {
        static const std::string none;
        for (const auto& field : request.form) {
            if (field.name == "Data") return field.value;
        }
        return none;
    }
    static std::string EndpointOf(const HttpRequest& request) { return request.url.substr(request.url.rfind('/') + 1); }

    HeadlessHttp http;
    MemoryPreferences preferences;
};
