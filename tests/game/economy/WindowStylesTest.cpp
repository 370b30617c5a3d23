// Every picture and text style that the building windows name is in the skin.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/Styles.h"
#include "engine/Skin.h"

namespace {

const std::filesystem::path ASSETS = std::filesystem::path(__FILE__).parent_path() / "../../../assets";

TEST(WindowStyles, EveryStyleTheBuildingWindowsNameExists) {
    Content::InstallSkin(ASSETS);
    const std::vector<std::string> styles{
        // The frame and its controls.
        "Close", "CloseLight", "ZombieArm", "ButtonGreen", "ButtonRed", "ButtonPurple", "QuestionMark",
        // The minter.
        "MinterGUI", "MinterGUIDecor", "MinterInsignia1", "MinterInsignia5", "SmallCash", "MediumCash", "BigCash",
        "MinterProgressBar", "MinterProgressBarBack", "DollarSign", "Font70HorrorBlackC", "Font28YellowC",
        "Font20WhiteBoldC", "Font20WhiteC", "Font28Yellow",
        // The spring.
        "SpringGUI", "SpringGUIDecor", "SpringBar", "SpringGUIMeasurements", "Mana", "Font50HorrorBlack",
        "Font16WhiteC", "Font20DarkBlueC", "Font28White",
        // The hot pot.
        "HotPotGUI", "HotPotGUIDecor", "HotPotTitle", "GemsMedium", "Font20White", "Font20Green", "Font20GreenLeft",
        "Font20LightRedC",
        // The lab.
        "ResearcherGUI", "ResearcherGUIDecor", "ResearchSlot", "EnergyIcon", "hourglass", "FlashGlow",
        "Font30HorrorBlack", "Font24Purple", "Font20WhiteFixed300", "Font24White", "Font32WhiteC", "WallIcon",
        "AutoBonus", "AutoMint",
        // A picked coin's value.
        "Font20YellowC"};
    for (const std::string& style : styles) EXPECT_NE(Skin::Find(style), nullptr) << style;
}

}  // namespace
