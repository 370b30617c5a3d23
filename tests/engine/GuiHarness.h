// Drives the GUI as the frame does, with plain functions standing in for components.
#pragma once

#include <functional>
#include <vector>

#include "engine/Gui.h"
#include "engine/GuiDraw.h"
#include "engine/GuiPass.h"
#include "engine/Input.h"
#include "engine/InputFeed.h"
#include "engine/Skin.h"

namespace GuiHarness {

struct Part {
    int guiDepth = 0;
    std::function<void()> drawGui;
};

/// Adds a style that draws a picture, and names its text nothing special.
inline void AddPictureStyle(std::string_view name) {
    Style style;
    style.name = std::string(name);
    style.picture = std::make_shared<Picture>();
    Skin::Add(style);
}

/// One frame as the loop runs it: the input taken, the input pass front to back, then the paint pass back to front.
inline void Frame(std::vector<Part> parts) {
    std::ranges::stable_sort(parts, [](const Part& a, const Part& b) { return a.guiDepth < b.guiDepth; });
    GuiPass::BeginFrame();
    for (const bool painting : {false, true}) {
        if (painting) std::ranges::reverse(parts);
        GuiPass::Begin(painting);
        for (const Part& part : parts) {
            GuiPass::BeginComponent(part.guiDepth);
            part.drawGui();
        }
        GuiPass::End();
    }
}

inline void Frame(std::function<void()> drawGui) { Frame({{0, std::move(drawGui)}}); }

/// Events at GUI points, from the top left.
inline InputEvent At(InputEvent::Kind kind, Vec2 gui) {
    InputEvent event;
    event.kind = kind;
    event.position = {gui.x, static_cast<float>(Screen::Height()) - gui.y};
    return event;
}
inline void Move(Vec2 gui) { InputFeed::Push(At(InputEvent::Kind::PointerMove, gui)); }
inline void Down(Vec2 gui) { InputFeed::Push(At(InputEvent::Kind::PointerDown, gui)); }
inline void Up(Vec2 gui) { InputFeed::Push(At(InputEvent::Kind::PointerUp, gui)); }
inline void Wheel(float notches) {
    InputEvent event;
    event.kind = InputEvent::Kind::Wheel;
    event.amount = notches;
    InputFeed::Push(event);
}
inline void Type(std::string text) {
    InputEvent event;
    event.kind = InputEvent::Kind::Text;
    event.text = std::move(text);
    InputFeed::Push(event);
}
inline void Press(InputEvent::KeyCode key) {
    InputEvent event;
    event.kind = InputEvent::Kind::Key;
    event.key = key;
    InputFeed::Push(event);
}

/// The texts of the last paint pass, in drawing order.
inline std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const auto& command : Gui::DrawList()) {
        if (command.kind == GuiDrawCommand::Kind::Text) texts.push_back(command.text);
    }
    return texts;
}

}  // namespace GuiHarness
