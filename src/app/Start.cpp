#include "app/Start.h"

#include "app/Paths.h"
#include "content/Scenes.h"
#include "game/persistence/GamePrices.h"

bool App::StartGame(const GameOptions& options, std::string& error) {
    Content::Load(Paths::AssetFolder());
    // Until a server hands out its price table, the game is tuned from the file that the server would read.
    if (!SaveLoad::ApplyPriceFile(Paths::PriceFile().string(), &error)) return false;
    if (options.scene == "trailer") {
        Content::BuildTrailerScene();
    } else {
        Content::BuildHomeScene();
    }
    return true;
}
