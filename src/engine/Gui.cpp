#include "engine/Gui.h"

#include "engine/GuiDraw.h"
#include "engine/GuiPass.h"

GuiMatrix GuiMatrix::operator*(const GuiMatrix& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, Apply(inner.offset)};
}

namespace {
bool painting = false;
std::vector<GuiDrawCommand> drawList;
}  // namespace

namespace Gui {

bool IsPainting() { return painting; }
Vec2 Pointer() { return {}; }
bool IsPointerOver(const Rect&) { return false; }
void RotateAround(float, Vec2) {}
void ScaleAround(Vec2, Vec2) {}
void Box(const Rect&, std::string_view, std::string_view) {}
bool Button(const Rect&) { return false; }
bool Button(const Rect&, std::string_view, std::string_view) { return false; }
bool RepeatButton(const Rect&, std::string_view, std::string_view) { return false; }
void TextField(const Rect&, std::string&, int) {}
void PasswordField(const Rect&, std::string&, int) {}
void TextArea(const Rect&, std::string&, int) {}
Vec2 BeginScrollView(const Rect&, Vec2 offset, const Rect&) { return offset; }
void EndScrollView() {}
Vec2 TextSize(std::string_view, std::string_view) { return {}; }
float TextHeight(std::string_view, std::string_view, float) { return 0; }
const std::vector<GuiDrawCommand>& DrawList() { return drawList; }

}  // namespace Gui

namespace GuiPass {

void BeginFrame() {}
void Begin(bool paint) { painting = paint; }
void BeginComponent(int guiDepth) {
    Gui::tint = {};
    Gui::matrix = {};
    Gui::depth = guiDepth;
}
void End() {}

}  // namespace GuiPass
