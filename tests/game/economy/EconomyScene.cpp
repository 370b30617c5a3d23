/*
 * Sets up a playable base for the economy tests and stands in for the server that approves gem
 * spends. The constructor points the global device slots at the fixture's own members, sets the
 * session keys, loads the skin and price table, and resets the global game state. Coins made from
 * the two gold templates are recorded in a shared list that tests read for values and landings.
 * Requests wait until a test polls the server; the answer function then deciphers each one, prices
 * it and enciphers the reply.
 */
#include "EconomyScene.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "content/Styles.h"
#include "engine/Camera.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/Buyables.h"
#include "game/core/Camera.h"
#include "game/core/Language.h"
#include "game/core/Notifications.h"
#include "game/core/Prices.h"
#include "game/core/WindowState.h"
#include "game/defences/Upgrades.h"
#include "game/economy/Economy.h"
#include "game/economy/Interactable.h"
#include "game/economy/Pickups.h"
#include "game/economy/Researcher.h"
#include "game/economy/StatusMarks.h"
#include "game/persistence/GamePrices.h"
#include "game/server/Config.h"
#include "game/server/RequestCipher.h"
#include "game/server/Session.h"
#include "game/tutorial/Objectives.h"
#include "game/tutorial/StarField.h"
#include "rules/Cipher.h"
#include "rules/Ids.h"
#include "rules/Text.h"

namespace {

// Built from this source file's path, three levels up from its folder, so the tests do not depend
// on the directory they are started in.
const std::filesystem::path ASSETS = std::filesystem::path(__FILE__).parent_path() / "../../../assets";
const std::string TUNINGFILE = std::filesystem::path(__FILE__).parent_path() / "../../../data/prices.toml";

// A reference turns empty when its coin is destroyed, and that is how LetCoinsLand knows that a
// coin has gone.
std::vector<Ref<Gold>> coins;

// What the server would answer a spend with: the gems left after the table's price, or the routine's kind.
HttpReply Agree(const HttpRequest& request) {
    const std::string& data = request.form.front().value;
    const std::optional<std::string> body =
        Rules::Decipher(std::string_view(data).substr(Rules::ENVELOPEHEAD), SaveLoad::GetDynamicKey(), Config::iv);
    // A body that cannot be deciphered becomes an empty string, which splits into fewer than two
    // fields and ends in the bad data error.
    const std::vector<std::string> fields = Rules::Split(body.value_or(""), '/');
    if (fields.size() < 2) return {HttpReply::Outcome::Answered, "ERROR:bad data"};
    const int type = std::stoi(fields[1]);
    std::string answer = fields[1];
    if (request.url.ends_with("spendgems.php")) {
        // Only the hotpot has a fixed price; another type sent to this address is priced by the
        // research time still left.
        const int64_t price = type == GEMS_HOTPOT ? Passive::prices.boostPrice
                                                  : Passive::GemsNeeded(static_cast<float>(Researcher::SecondsLeft()));
        if (Passive::gems < price) return {HttpReply::Outcome::Answered, "ERROR:cant afford"};
        // The reply carries the balance after the spend and the type, so 50 gems at a price of 20
        // answer "30^" and the type. The game's own gem count is only read here.
        answer = std::to_string(Passive::gems - price) + "^" + fields[1];
    }
    return {HttpReply::Outcome::Answered, "SUCCESS:" + SaveLoad::AESEncryptor(answer, SaveLoad::AESDYNAMIC)};
}

Template CoinTemplate(const char* name) {
    return Template(name, [](Object& coin) { coins.emplace_back(coin.Add<Gold>()); });
}

}  // namespace

Object& PlaceBuilding(int type, float x, float z) {
    Object& object = Object::Create("Building", {x, 0, z});
    object.Add<Interactable>();
    // The type is used directly as an index, so it must be a valid slot of placedObjects.
    Passive::placedObjects[static_cast<size_t>(type)].emplace_back(object);
    return object;
}

EconomyScene::EconomyScene() {
    // These globals hold plain pointers to members of this fixture, so the destructor has to clear
    // them before the members go.
    Devices::notifications = &reminders;
    Devices::preferences = &store;
    Devices::http = &server;
    server.SetAnswer(Agree);
    Config::APP_BASE_URL = "http://127.0.0.1/";
    // Fixed keys let Agree decipher what the game sends and let the game read the answer.
    Config::basicKey = "BasicKey0123456789abcdefghijklmn";
    Config::iv = "0123456789abcdef";
    Config::dynamicKey = "DynamicKey16char";
    SaveLoad::sessionToken = "tok123456";
    Passive::StartSession();
    Passive::notificationsEnabled = true;
    Content::InstallSkin(ASSETS);
    std::string error;
    // A constructor cannot use gtest's ASSERT macros, since they return a value, so a failed load
    // is reported and setup carries on.
    EXPECT_TRUE(SaveLoad::ApplyPriceFile(TUNINGFILE, &error)) << error;
    for (auto& placed : Passive::placedObjects) placed.clear();
    Passive::ResetBuyables();
    Passive::ResetBalances();
    Passive::ResetEconomy();
    Objectives::objective = 75;
    coins.clear();
    Passive::mySmallGold = CoinTemplate("SmallCoin");
    Passive::myBigGold = CoinTemplate("BigCoin");
    Passive::aHalo = Template("Halo", [](Object&) {});
    Passive::aZed = Template("Zed", [](Object&) {});
    Objectives::starTemplate = Template("Stars", [](Object&) {});  // the lab's backdrop
    // The specimens are coins too, but never fly.
    Passive::mySmallGold.Specimen();
    Passive::myBigGold.Specimen();
    // Making the specimens ran the builders and recorded two coins that never leave, so without
    // this LetCoinsLand would never succeed.
    coins.clear();
    camera = &Object::Create("Camera", {0, 100, 0});
    camera->Rotate(85, 0, 0);
    Passive::mainCam = camera->Add<Camera>();
    Passive::mainCamTrans = camera;
}

EconomyScene::~EconomyScene() {
    coins.clear();
    Devices::notifications = nullptr;
    Devices::preferences = nullptr;
    Devices::http = nullptr;
}

void EconomyScene::ServerAnswers() { server.Poll(0); }

bool EconomyScene::Shows(int error) { return Passive::error == Language::errorTexts[static_cast<size_t>(error)]; }

std::vector<Ref<Gold>>& EconomyScene::Coins() { return coins; }

std::vector<int> EconomyScene::CoinValues(size_t first) {
    std::vector<int> values;
    // A coin that has already gone counts as 0, so values have to be read before the coins land.
    for (size_t i = first; i < coins.size(); ++i) values.push_back(coins[i] ? coins[i]->mintedValue : 0);
    return values;
}

bool EconomyScene::LetCoinsLand() {
    for (int frame = 0; frame < 60 * 30; ++frame) {
        // Tested before stepping, so an empty list succeeds at once without running a frame.
        if (std::ranges::none_of(coins, [](const Ref<Gold>& coin) { return static_cast<bool>(coin); })) return true;
        Step();
    }
    return false;
}
