// What every sheet of the gallery is made with, and the pictures that each file of it takes. Each taker writes its
// pictures into `dir` and says whether all of them were written.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/Catalog.h"
#include "engine/GuiDraw.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "platform/Graphics.h"

namespace Gallery {

namespace fs = std::filesystem;

inline constexpr int WIDTH = 1024, HEIGHT = 600;
inline constexpr Color SKY = Rgb(0x8FB7C9);
inline constexpr Color OUTLINE = Rgb(0x23201C);

/// Shots laid out in a grid.
struct Sheet {
    Image image;
    int columns;
    int cell;
    int count = 0;

    Sheet(int columnCount, int shots, int cellSize);

    /// Puts the middle square of a frame in the next cell, scaled to fit by a box filter.
    void Add(const Image& shot);
};

GuiDrawCommand Text(std::string text, Vec2 baseline, float size, Color color = Rgb(0xFFFFFF));
GuiDrawCommand PictureAt(std::shared_ptr<const Picture> picture, Rect rect, std::string style);
/// A caption at the foot of the middle square of the frame, which is what a sheet keeps.
GuiDrawCommand Caption(const std::string& text);

/// Lets the game run `frames` frames without drawing them.
void RunFrames(int frames);
/// Builds the farm anew and lets the game run its first `frames` frames, in which it starts up and clears the map.
void FreshFarm(int frames);

/// Writes the picture and names it on standard output; false, said on standard error, when it cannot.
bool Save(const Image& image, const fs::path& file);
/// The scene as it stands, with the GUI commands over it.
Image Shoot(Graphics& graphics, const std::vector<GuiDrawCommand>& gui);
/// Where the camera stands for a picture, and which way it looks: turned by `rotation`, at `target`, or as it was.
struct Viewpoint {
    Vec3 position;
    std::optional<Quat> rotation;
    std::optional<Vec3> target;
};
/// Moves the camera there, takes the scene as it stands and writes the picture.
bool ShootFrom(Graphics& graphics, Object& camera, const Viewpoint& view, const fs::path& file);
/// One picture of a list: where the main camera stands for it, and its file.
struct View {
    Viewpoint from;
    std::string file;
};
/// Takes each in turn from the main camera into `dir`; false when there is no camera or a picture was not written.
bool ShootViews(Graphics& graphics, const fs::path& dir, const std::vector<View>& views);
/// The GUI commands alone.
Image ShootGuiOnly(Graphics& graphics, const std::vector<GuiDrawCommand>& gui);

/// A camera that frames a sphere, looking down at `pitch` from the direction `yaw`.
void AddCamera(Vec3 centre, float radius, float pitch, float yaw);
/// A model on its own, standing as the game stands it.
Object& Place(const Content::Model& model);
Vec3 WorldCentre(const Content::Model& model);

// ModelShots.cpp
bool ModelSheet(Graphics& graphics, const fs::path& dir);
bool ClipSheet(Graphics& graphics, const fs::path& dir);

// FarmShots.cpp
bool FarmShots(Graphics& graphics, const fs::path& dir);
bool TurretShots(Graphics& graphics, const fs::path& dir);
bool WallShots(Graphics& graphics, const fs::path& dir);
bool ZombieShots(Graphics& graphics, const fs::path& dir);
bool FeedbackShots(Graphics& graphics, const fs::path& dir);
bool NewEnemyShots(Graphics& graphics, const fs::path& dir);

// EconomyShots.cpp; `tuning` is the price file that a server would send.
bool EconomyShots(Graphics& graphics, const fs::path& dir, const fs::path& tuning);

// BattleShots.cpp
bool HallShots(Graphics& graphics, const fs::path& dir);
bool PracticeBaseShots(Graphics& graphics, const fs::path& dir);
bool AttackShots(Graphics& graphics, const fs::path& dir);
bool BattleEndShots(Graphics& graphics, const fs::path& dir, const fs::path& tuning);

// HallWindowShots.cpp
bool HallWindowShots(Graphics& graphics, const fs::path& dir);

// InterfaceShots.cpp
bool PictureSheets(Graphics& graphics, const fs::path& dir);
bool FontSheet(Graphics& graphics, const fs::path& dir);
bool TutorialShots(Graphics& graphics, const fs::path& dir);

}  // namespace Gallery
