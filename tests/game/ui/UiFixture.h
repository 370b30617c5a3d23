// The game's own skin, a screen of a chosen size, and passes of the GUI on demand.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "content/Assets.h"
#include "content/Styles.h"
#include "engine/GuiDraw.h"
#include "engine/GuiHarness.h"
#include "engine/InputFeed.h"
#include "game/ui/Layout.h"
#include "support/SceneFixture.h"

class UiFixture : public SceneFixture {
  protected:
    UiFixture() {
        Content::InstallSkin(Content::FindAssetFolder(std::filesystem::path(__FILE__).parent_path()));
        Screen(1024, 600);
    }

    /// The screen and the layout's idea of it, which the frame would bring into line.
    static void Screen(int width, int height) {
        InputFeed::SetScreenSize(width, height);
        Passive::screenWidth = width;
        Passive::screenHeight = height;
    }

    /// The pictures of the last paint pass, in drawing order.
    static std::vector<GuiDrawCommand> Pictures() {
        std::vector<GuiDrawCommand> pictures;
        for (const GuiDrawCommand& command : Gui::DrawList()) {
            if (command.kind == GuiDrawCommand::Kind::Picture) pictures.push_back(command);
        }
        return pictures;
    }

    static std::vector<std::string> PictureStyles() {
        std::vector<std::string> styles;
        for (const GuiDrawCommand& command : Pictures()) styles.push_back(command.style);
        return styles;
    }

    static const GuiDrawCommand* FirstPicture(std::string_view style) {
        for (const GuiDrawCommand& command : Gui::DrawList()) {
            if (command.kind == GuiDrawCommand::Kind::Picture && command.style == style) return &command;
        }
        return nullptr;
    }
};
