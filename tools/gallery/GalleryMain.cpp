// lastroost-gallery DIR: renders contact sheets of every model, clip, picture and font, and writes every sound.
#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/Paths.h"
#include "gallery/Gallery.h"

int main(int argc, char** argv) {
    CLI::App app{"Renders contact sheets of every model, clip, picture and font, and writes every sound as WAV."};
    std::string dir;
    std::string assets = Paths::AssetFolder().string();
    app.add_option("DIR", dir, "Where the sheets and sounds go")->required();
    app.add_option("--assets", assets, "The game's assets folder")->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    // The sheets are drawn off screen: no display is needed, and none is opened.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return Gallery::Run(dir, assets);
}
