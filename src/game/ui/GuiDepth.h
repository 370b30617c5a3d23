#pragma once

/// The interface's layers, front to back, for Component::guiDepth and Gui::depth.
enum GuiDepth : int {
    DEPTH_TUTORIAL_ARROW,
    DEPTH_TUTORIAL_PANEL,
    DEPTH_BUILDING_WINDOW,
    DEPTH_MAIN_SCREEN,
};
