/*
 * Produces the whole gallery in one pass: it opens hidden graphics, loads the content, writes the
 * sound bank as WAV files and then draws the sheets, one group after another, into the same
 * folder. The groups share one graphics device and one scene, so they run in sequence. A missing
 * folder or device ends the run at once, while a group that fails only clears a flag that decides
 * the exit code at the end.
 */
#include "gallery/Gallery.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ios>
#include <memory>
#include <string>
#include <system_error>

#include "content/Scenes.h"
#include "content/SoundBank.h"
#include "engine/Audio.h"
#include "engine/Devices.h"
#include "engine/InputFeed.h"
#include "engine/Scene.h"
#include "gallery/Shots.h"
#include "platform/Graphics.h"

namespace Gallery {
namespace {

void WriteWav(const Sound& sound, const fs::path& file) {
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<uint32_t>(sound.samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first eight bytes: 1000 samples make 2000 bytes of data,
    // 2036 here and a file of 2044.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // plain PCM
    u16(1);  // mono
    u32(Sound::SAMPLE_RATE);
    u32(Sound::SAMPLE_RATE * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (float s : sound.samples) {
        // Clamped before the narrowing cast, or a sample past full scale would wrap to the other
        // sign. 1.0 becomes 32767 and -1.0 becomes -32767.
        u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))));
    }
    fmt::print("{}\n", file.string());
}

}  // namespace

int Run(const fs::path& dir, const fs::path& assets) {
    std::error_code error;
    // Makes `dir` as well, as the parent of the sounds folder; folders that already exist are no
    // error.
    fs::create_directories(dir / "sounds", error);
    if (error) {
        fmt::print(stderr, "Cannot make the folder {}: {}\n", dir.string(), error.message());
        return 1;
    }
    if (assets.empty()) {
        fmt::print(stderr, "Cannot find the game's assets folder\n");
        return 1;
    }
    GraphicsOptions options;
    options.mode = GraphicsOptions::Mode::Hidden;
    options.window.width = WIDTH;
    options.window.height = HEIGHT;
    std::string why;
    const std::unique_ptr<Graphics> graphics = Graphics::Open(options, &why);
    if (!graphics) {
        fmt::print(stderr, "{}\n", why);
        return 1;
    }
    Devices::fonts = &graphics->Fonts();
    InputFeed::SetScreenSize(graphics->Width(), graphics->Height());
    Content::Load(assets);

    for (const Content::NamedSound& named : Content::SoundBank()) {
        WriteWav(*named.sound, dir / "sounds" / fmt::format("{}.wav", named.name));
    }
    // From here each call stands to the left of `&& ok`, so a failed group never keeps the later
    // ones from being drawn.
    bool ok = ModelSheet(*graphics, dir);
    ok = ClipSheet(*graphics, dir) && ok;
    ok = FarmShots(*graphics, dir) && ok;
    ok = EconomyShots(*graphics, dir, assets.parent_path() / "data" / "prices.toml") && ok;
    ok = HallShots(*graphics, dir) && ok;
    ok = AttackShots(*graphics, dir) && ok;
    ok = PracticeBaseShots(*graphics, dir) && ok;
    ok = BattleEndShots(*graphics, dir, assets.parent_path() / "data" / "prices.toml") && ok;
    ok = TurretShots(*graphics, dir) && ok;
    ok = WallShots(*graphics, dir) && ok;
    ok = ZombieShots(*graphics, dir) && ok;
    ok = FeedbackShots(*graphics, dir) && ok;
    ok = NewEnemyShots(*graphics, dir) && ok;
    ok = PictureSheets(*graphics, dir) && ok;
    ok = FontSheet(*graphics, dir) && ok;
    ok = HallWindowShots(*graphics, dir) && ok;
    ok = TutorialShots(*graphics, dir) && ok;
    // Empties the scene while the graphics are still open; they close when this function returns.
    Scene::Clear();
    return ok ? 0 : 1;
}

}  // namespace Gallery
