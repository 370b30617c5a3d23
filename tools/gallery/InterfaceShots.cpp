// The interface on its own: every picture style and a spread of the fonts; and the tutorial's hints over the farm.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "content/Scenes.h"
#include "engine/Component.h"
#include "engine/Gui.h"
#include "engine/GuiDraw.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Skin.h"
#include "engine/Time.h"
#include "gallery/Shots.h"
#include "game/core/Chicken.h"
#include "game/persistence/LoadState.h"
#include "game/tutorial/Hints.h"
#include "game/ui/Layout.h"
#include "platform/Graphics.h"

namespace Gallery {

namespace {

// A spread of the names the screens use, every colour, flag and typeface among them.
constexpr const char* FONT_SAMPLES[] = {
    "Font20White",          "Font20WhiteC",      "Font20WhiteBold",    "Font24Purple",         "Font20BlackC",
    "Font40WhiteBoldC",     "Font28YellowBoldC", "Font20LightRedC",    "Font20Green",          "Font16GreyItalic",
    "Font24Blue",           "Font20GoldC",       "Font18GreenItalic",  "Font20DarkGreenBoldC", "Font20DarkBlueC",
    "Font20PaleYellowBold", "Font20GemOffer",    "Font20ManaOffer",    "Font20EnergyOffer",    "Font24GreenRight",
    "Font30HorrorGreenC",   "FontHorror60RedC",  "Font50HorrorOrange", "Font70HorrorBlack",    "Font28PurpleCi",
    "FontENERGETIC",        "FontTIME",          "FontMADMONEY",       "Font9LIVES",           "CountDownFont",
    "Font16WhiteFixed300",
};

/// Paints the samples, each in its own style, in the GUI's paint pass.
class FontPage : public Component {
  public:
    void DrawGui() override {
        float y = 8;
        float x = 12;
        for (const char* name : FONT_SAMPLES) {
            const Style& style = Skin::Get(name);
            const float height = std::max(static_cast<float>(style.fontSize) * 1.25f, 24.0f);
            if (y + height > HEIGHT - 8) {
                y = 8;
                x += WIDTH / 2.0f;
            }
            const bool wraps = style.wordWrap;
            Gui::Box({x, y, WIDTH / 2.0f - 24, height}, wraps ? "Wrapped text runs on to a second line here." : name,
                     name);
            y += wraps ? height * 2.4f : height;
        }
    }
};

/// The tutorial's hints as its own component runs them: the panel in the GUI pass, the slide and the hand every frame.
/// The main screen draws the arrow.
class HintsOverlay : public Component {
  public:
    void Update() override {
        Objectives::SlideGUI();
        Objectives::HandUpdate();
    }
    void DrawGui() override { Objectives::DrawPanel(); }
};

/// The chicken's panel with its "Next" sign and the arrow on the quest bar, over the farm with the hand pressing; then

}  // namespace

/// Every picture style, on a light and a dark ground, with its name.
bool PictureSheets(Graphics& graphics, const fs::path& dir) {
    Scene::Clear();
    std::vector<const Style*> pictures;
    for (const Style* style : Skin::All()) {
        if (style->picture) pictures.push_back(style);
    }
    constexpr int COLUMNS = 6, ROWS = 4;
    constexpr float CELL_W = static_cast<float>(WIDTH) / COLUMNS, CELL_H = static_cast<float>(HEIGHT) / ROWS;
    const auto backdrop = std::make_shared<Picture>();
    backdrop->svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 2"><rect width="1" height="2" )"
                    R"(fill="#6FAE45"/><rect x="1" width="1" height="2" fill="#3A3631"/></svg>)";
    bool ok = true;
    for (size_t page = 0; page * COLUMNS * ROWS < pictures.size(); ++page) {
        std::vector<GuiDrawCommand> gui{PictureAt(backdrop, {0, 0, WIDTH, HEIGHT}, "")};
        for (size_t i = 0; i < COLUMNS * ROWS && page * COLUMNS * ROWS + i < pictures.size(); ++i) {
            const Style& style = *pictures[page * COLUMNS * ROWS + i];
            const float x = static_cast<float>(i % COLUMNS) * CELL_W, y = static_cast<float>(i / COLUMNS) * CELL_H;
            gui.push_back(PictureAt(style.picture, {x + 14, y + 8, CELL_W - 28, CELL_H - 40}, style.name));
            // Long names are cut at the cell's edge rather than run into the next.
            GuiDrawCommand label = Text(style.name, {x + 6, y + CELL_H - 10}, 14);
            label.clip = {x, y, CELL_W - 4, CELL_H};
            gui.push_back(std::move(label));
        }
        ok = Save(ShootGuiOnly(graphics, gui), dir / fmt::format("pictures-{}.png", page + 1)) && ok;
    }
    return ok;
}

bool FontSheet(Graphics& graphics, const fs::path& dir) {
    Scene::Clear();
    Object::Create("Fonts").Add<FontPage>();
    const auto backdrop = std::make_shared<Picture>();
    backdrop->svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 2"><rect width="2" height="2" )"
                    R"(fill="#8FB7C9"/><rect x="1" width="1" height="2" fill="#F4F1E8"/></svg>)";
    Frame::Step();
    std::vector<GuiDrawCommand> gui{PictureAt(backdrop, {0, 0, WIDTH, HEIGHT}, "")};
    for (const GuiDrawCommand& c : Gui::DrawList()) gui.push_back(c);
    return Save(ShootGuiOnly(graphics, gui), dir / "fonts.png");
}

bool TutorialShots(Graphics& graphics, const fs::path& dir) {
    FreshFarm(5);
    SaveLoad::loadState = SaveLoad::LOADED;
    Object::Create("Hints").Add<HintsOverlay>();
    Objectives::objectiveText = "Excellent, you can pick up your guns by holding down Press over them for a second.";
    Objectives::nextButton = Time::Now() + 0.5f;
    Objectives::GUIArrow = true;
    Objectives::arrowAnim = true;
    Objectives::AimArrow({550, 515}, 120, Passive::BOXPOS);
    Objectives::ShowHand(Passive::chickenPos + Vec3{-10, 6, -6});
    bool ok = true;
    for (const auto& [name, frames] : {std::pair{"tutorial-hints", 90}, {"tutorial-hand-lifted", 20}}) {
        // Painted frames: the arrow's slide counts them.
        for (int i = 0; i < frames; ++i) Frame::Step();
        std::vector<GuiDrawCommand> gui(Gui::DrawList().begin(), Gui::DrawList().end());
        ok = Save(Shoot(graphics, gui), dir / fmt::format("{}.png", name)) && ok;
    }
    Objectives::HideHand();
    Objectives::objectiveText.clear();
    Objectives::GUIArrow = false;
    return ok;
}

}  // namespace Gallery
