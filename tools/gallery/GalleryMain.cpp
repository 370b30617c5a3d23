// lastroost-gallery DIR: renders contact sheets of every model, clip, picture and font, and writes every sound.
#include <CLI/CLI.hpp>

#include "content/Assets.h"
#include "gallery/Gallery.h"

int main(int argc, char** argv) {
    CLI::App app{"Renders contact sheets of every model, clip, picture and font, and writes every sound as WAV."};
    std::string dir;
    std::string assets;
    app.add_option("DIR", dir, "Where the sheets and sounds go")->required();
    app.add_option("--assets", assets, "The game's assets folder; by default the nearest one above");
    CLI11_PARSE(app, argc, argv);
    std::filesystem::path folder = assets;
    if (folder.empty()) folder = Content::FindAssetFolder(std::filesystem::current_path());
    if (folder.empty()) folder = Content::FindAssetFolder(std::filesystem::canonical("/proc/self/exe").parent_path());
    return Gallery::Run(dir, folder);
}
