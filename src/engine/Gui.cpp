/*
 * An immediate-mode GUI: a control call handles input or queues draw commands, according to the
 * pass that is running. GuiPass::Begin opens the pass, BeginComponent resets matrix, tint and clip
 * for each component, and End settles press and focus or publishes the sorted draw list. Controls
 * have no objects of their own; one shared State remembers the held press and the focused text
 * control and finds them again by layer, place and style. The first control under the pointer
 * takes it, so the input pass must visit the nearest component first.
 */
#include "engine/Gui.h"

#include <optional>

#include "engine/Devices.h"
#include "engine/GuiDraw.h"
#include "engine/GuiPass.h"
#include "engine/HeadlessFonts.h"
#include "engine/InputFrame.h"
#include "engine/TextLayout.h"

// The product applies `inner` first and this matrix second, so `matrix * turn` turns things within
// the coordinates that are already in force.
GuiMatrix GuiMatrix::operator*(const GuiMatrix& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, Apply(inner.offset)};
}

namespace {

const Rect NO_CLIP = GuiDrawCommand{}.clip;
// How far one notch of the wheel moves a scroll view, in pixels at Skin::scale 1.
constexpr float WHEEL_STEP = 40;
// The position marker of a scroll view runs along its far edge, at Skin::scale 1.
constexpr float THUMB_WIDTH = 6;
constexpr float THUMB_INSET = 2;
// A press in a scroll view that moves this far, in pixels, is a swipe of the list and presses nothing.
constexpr float SWIPE_DISTANCE = 10;

/// The control that a press began on. It is known again in later frames by its component's layer, its style and a
/// rectangle near enough to the one it had, so that it may drift or swell a little while held.
struct Press {
    // This holds a guiDepth, not an identity: components at the same depth are told apart only by
    // style and rectangle.
    int component = 0;
    std::string style;
    Rect rect;
    // Cleared when an input pass begins and set when the control turns up again. If it is still
    // false at the end, the press is dropped.
    bool seen = true;  // in this input pass
    // Only a press that began inside a scroll view can turn into a swipe.
    bool inList = false;
    Vec2 start;  // the pointer, in GUI pixels
};

// What BeginScrollView saves for EndScrollView: the outer matrix and clip to restore, and the
// figures from which the position marker is drawn.
struct ScrollFrame {
    GuiMatrix matrix;
    Rect clip;
    Rect view;
    Vec2 room;  // how far the content can move
    Vec2 offset;
};

struct State {
    bool inPass = false;  // controls outside the passes see nothing
    bool painting = false;
    Rect clip = NO_CLIP;
    std::vector<ScrollFrame> scrolls;
    // Commands gather in `drawing` and reach `drawn` only when a painting pass ends, so readers of
    // `drawn` get a finished list, even in frames that do not paint.
    std::vector<GuiDrawCommand> drawing;
    std::vector<GuiDrawCommand> drawn;

    // The input pass: the first control under the pointer takes it, and the press is remembered by the control it
    // began on, so that controls may come and go before the release.
    bool pointerTaken = false;
    std::optional<Press> pressed;
    int componentDepth = 0;
    bool wheelTaken = false;
    std::vector<Rect> scrollViews;

    // The text control that has the keyboard, and its caret in characters.
    std::optional<uint64_t> focus;
    // Set by the focused control in each input pass. Focus is dropped when no control has set it.
    bool focusSeen = false;
    size_t caret = 0;
};

State& S() {
    static State state;
    return state;
}

// Turns a rectangle of negative size into the same area with positive size: x 100 with width -40
// becomes x 60 with width 40. Hit tests need this, while pictures keep the sign they were given.
Rect Normalized(Rect rect) {
    if (rect.width < 0) {
        rect.x += rect.width;
        rect.width = -rect.width;
    }
    if (rect.height < 0) {
        rect.y += rect.height;
        rect.height = -rect.height;
    }
    return rect;
}

/// The screen's axis-aligned bounds of a rectangle under the matrix.
Rect Bounds(const GuiMatrix& matrix, const Rect& rect) {
    // All four corners count, because under a rotation any of them may be the outermost. The
    // result of a turned rectangle is therefore larger than the rectangle itself.
    const Vec2 corners[] = {matrix.Apply({rect.x, rect.y}), matrix.Apply({rect.Right(), rect.y}),
                            matrix.Apply({rect.x, rect.Bottom()}), matrix.Apply({rect.Right(), rect.Bottom()})};
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    for (const Vec2& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// Where a screen point lies in the matrix's own coordinates; empty when the matrix squashes everything flat.
std::optional<Vec2> Unapply(const GuiMatrix& matrix, Vec2 point) {
    // Solves the two linear equations by Cramer's rule. With scale 2 and offset (10, 0), the point
    // (30, 40) becomes p = (20, 40), the determinant is 4 and the result is (10, 20).
    const float determinant = matrix.x.x * matrix.y.y - matrix.y.x * matrix.x.y;
    if (std::abs(determinant) < 1e-12f) return std::nullopt;
    const Vec2 p = point - matrix.offset;
    return Vec2{(p.x * matrix.y.y - p.y * matrix.y.x) / determinant,
                (p.y * matrix.x.x - p.x * matrix.x.y) / determinant};
}

bool PointerOver(const Rect& rect) {
    const Vec2 pointer = InputFrame::Pointer();
    // The clip is in screen coordinates, so it is tested before the pointer is taken into the
    // matrix's own.
    if (!S().clip.Contains(pointer)) return false;
    const std::optional<Vec2> local = Unapply(Gui::matrix, pointer);
    return local && Normalized(rect).Contains(*local);
}

/// Names a text control by its component's layer, where it stands in its own coordinates and its style: the same
/// control from frame to frame, whatever else is drawn before it.
uint64_t ControlKey(const Rect& rect, std::string_view style) {
    uint64_t hash = 14695981039346656037ull;
    const auto mix = [&](uint64_t value) {
        hash ^= value;
        hash *= 1099511628211ull;
    };
    mix(static_cast<uint64_t>(static_cast<int64_t>(S().componentDepth)));
    for (const float value : {rect.x, rect.y, rect.width, rect.height}) {
        // Rounded to quarter pixels, so that float noise rarely changes the key: 10.05 and 10.1
        // both give 40. Scrolling leaves the key alone, as it changes the matrix and not the
        // rectangle, but a control whose rectangle really moves gets a new key and loses the
        // focus.
        mix(static_cast<uint64_t>(static_cast<int64_t>(std::lround(value * 4))));
    }
    for (const char c : style) mix(static_cast<uint64_t>(std::tolower(static_cast<unsigned char>(c))));
    return hash;
}

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// For a control of 100 by 40 that keeps its size, the centre may move 25 pixels sideways and 10 up
// or down between two frames. The floor of 4 keeps very small controls from losing their press.
bool Near(const Rect& was, const Rect& is) {
    const float slackX = std::max(4.0f, std::max(was.width, is.width) / 4);
    const float slackY = std::max(4.0f, std::max(was.height, is.height) / 4);
    const Vec2 moved = glm::abs(was.Center() - is.Center());
    return moved.x <= slackX && moved.y <= slackY && std::abs(was.width - is.width) <= 2 * slackX &&
           std::abs(was.height - is.height) <= 2 * slackY;
}

struct Hit {
    bool over = false;     // the first control under the pointer in this pass
    bool pressed = false;  // the control that the press began on
};

/// In the input pass: whether this control is the first under the pointer, where a press begins on it, and whether it
/// is the one the press began on.
Hit TakePointer(const Rect& rect, std::string_view style) {
    State& s = S();
    Hit hit;
    if (!s.inPass || s.painting) return hit;
    const Rect area = Normalized(rect);
    Press* press = s.pressed ? &*s.pressed : nullptr;
    // The test of `seen` lets one control at most claim the press in a pass, even if several alike
    // stand close together.
    if (press && !press->seen && press->component == s.componentDepth && SameName(press->style, style) &&
        Near(press->rect, area)) {
        press->seen = true;
        // Compared with the last frame's place from now on, so a slow drift may add up to any
        // distance.
        press->rect = area;
        hit.pressed = true;
    }
    // This comes after the press is matched, so that a held control is still marked as seen when
    // the pointer has slid off it or another control has taken the pointer.
    if (s.pointerTaken || !PointerOver(rect)) return hit;
    s.pointerTaken = true;
    hit.over = true;
    if (InputFrame::PressEdge()) {
        s.pressed = Press{s.componentDepth, std::string(style), area, true, !s.scrolls.empty(), InputFrame::Pointer()};
        hit.pressed = true;
    }
    return hit;
}

float FontSize(const Style& style) { return std::max(0.0f, static_cast<float>(style.fontSize) * Skin::scale); }

struct SetLine {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    Vec2 baseline;
};

struct SetText {
    float size = 0;
    float lineHeight = 0;
    float ascent = 0;
    std::vector<SetLine> lines;
};

// The area left for text. Padding wider than the box leaves zero size, never a negative one.
Rect Inner(const Rect& box, const Style& style) {
    Rect inner = Normalized(box);
    if (style.fixedWidth > 0) inner.width = style.fixedWidth * Skin::scale;
    const float padding = style.padding * Skin::scale;
    inner = {inner.x + padding, inner.y + padding, std::max(0.0f, inner.width - 2 * padding),
             std::max(0.0f, inner.height - 2 * padding)};
    return inner;
}

// Places an extent within a room: with start 10, room 100 and extent 40, Center gives 40 and End
// gives 70. An extent larger than the room hangs over both sides when centred, and over the start
// when aligned to the end.
float AlignIn(Align align, float start, float room, float extent) {
    switch (align) {
        case Align::Start: return start;
        case Align::Center: return start + (room - extent) / 2;
        case Align::End: return start + room - extent;
    }
    return start;
}

SetText Layout(const Rect& box, const Style& style, std::string_view text, bool wraps) {
    SetText set;
    set.size = FontSize(style);
    if (set.size <= 0 || text.empty()) return set;
    const FontMetrics& fonts = CurrentFonts();
    const Rect inner = Inner(box, style);
    // Zero asks for no wrapping, so a wrapped box without room must pass at least 1.
    const float wrapWidth = wraps ? std::max(inner.width, 1.0f) : 0;
    std::vector<TextLayout::Line> lines = TextLayout::Break(fonts, style.typeface, set.size, text, wrapWidth);
    if (style.shrinksToFit && !wraps && inner.width > 0) {
        float widest = 0;
        for (const auto& line : lines) widest = std::max(widest, line.width);
        if (widest > inner.width) {
            // Text 200 wide in a room of 150 goes from size 20 to 15. It is broken again because
            // the line widths belong to the old size.
            set.size *= inner.width / widest;
            lines = TextLayout::Break(fonts, style.typeface, set.size, text, 0);
        }
    }
    set.lineHeight = fonts.LineHeight(style.typeface, set.size);
    set.ascent = fonts.Ascent(style.typeface, set.size);
    // The lines are aligned as one block. With top 100, line height 24 and ascent 18, the second
    // baseline lies at 142.
    const float top = AlignIn(style.vertical, inner.y, inner.height, set.lineHeight * static_cast<float>(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& line = lines[i];
        const float left = AlignIn(style.horizontal, inner.x, inner.width, line.width);
        set.lines.push_back(
            {line.begin, line.end, line.width, {left, top + set.lineHeight * static_cast<float>(i) + set.ascent}});
    }
    return set;
}

// Copies the drawing state as it stands at the call, so later changes to Gui::matrix, Gui::tint or
// the clip do not touch commands already queued.
GuiDrawCommand Command(GuiDrawCommand::Kind kind, const Style& style) {
    GuiDrawCommand command;
    command.kind = kind;
    command.depth = Gui::depth;
    command.matrix = Gui::matrix;
    command.tint = Gui::tint;
    command.clip = S().clip;
    command.style = style.name;
    return command;
}

void DrawPicture(const Rect& rect, const Style& style) {
    if (!style.picture) return;
    GuiDrawCommand command = Command(GuiDrawCommand::Kind::Picture, style);
    command.picture = style.picture;
    command.rect = rect;
    // Keeps the sign of the caller's width, so a mirrored picture stays mirrored at its fixed
    // width.
    if (style.fixedWidth > 0) command.rect.width = std::copysign(style.fixedWidth * Skin::scale, rect.width);
    S().drawing.push_back(std::move(command));
}

void DrawText(const Rect& rect, const Style& style, std::string_view text, const SetText& set, Vec2 shift = {},
              const Rect* clip = nullptr) {
    // Each line becomes its own command with its own copy of the text, so the caller's string need
    // not outlive the call. Empty lines still take up height, as their baselines were set in
    // Layout.
    for (const SetLine& line : set.lines) {
        if (line.end == line.begin) continue;
        GuiDrawCommand command = Command(GuiDrawCommand::Kind::Text, style);
        if (clip) command.clip = Intersection(command.clip, *clip);
        command.rect = rect;
        command.text = std::string(text.substr(line.begin, line.end - line.begin));
        command.baseline = line.baseline + shift;
        command.typeface = style.typeface;
        command.size = set.size;
        command.italic = style.italic;
        command.color = style.textColor;
        command.outline = style.outlineColor;
        S().drawing.push_back(std::move(command));
    }
}

// The text controls.

enum class Field { Line, Password, Area };

/// What the control shows: the text itself, or a mask of one star a character.
struct Shown {
    std::string text;
    bool masked = false;

    // The mask is a one-byte star for each character, so byte and character positions are the same
    // there. Unmasked UTF-8 text has to be counted through.
    size_t ByteOf(size_t character) const { return masked ? character : Utf8::ByteOffset(text, character); }
    size_t CharacterAt(size_t byte) const {
        return masked ? byte : Utf8::CountCharacters(std::string_view(text).substr(0, byte));
    }
};

// Finds the last line that begins at or before the byte. Where one line ends at the byte at which
// the next begins, the caret goes to the next.
size_t LineOf(const SetText& set, size_t byte) {
    size_t found = 0;
    for (size_t i = 0; i < set.lines.size(); ++i) {
        if (set.lines[i].begin <= byte) found = i;
    }
    return found;
}

Vec2 CaretPoint(const SetText& set, const Shown& shown, const Style& style, size_t byte) {
    if (set.lines.empty()) return {};
    const SetLine& line = set.lines[LineOf(set, byte)];
    // The byte may lie past the line's end, on a character that the line break left out; the caret
    // then stands at the end of the line.
    const size_t end = std::clamp(byte, line.begin, line.end);
    const float x = TextLayout::Width(CurrentFonts(), style.typeface, set.size,
                                      std::string_view(shown.text).substr(line.begin, end - line.begin));
    return {line.baseline.x + x, line.baseline.y};
}

/// The byte offset nearest to a point, at a boundary between characters.
size_t ByteNearest(const SetText& set, const Shown& shown, const Style& style, Vec2 point) {
    if (set.lines.empty()) return 0;
    size_t index = 0;
    for (size_t i = 0; i < set.lines.size(); ++i) {
        // A point above the text falls to the first line and one below it to the last.
        if (point.y >= set.lines[i].baseline.y - set.ascent) index = i;
    }
    const SetLine& line = set.lines[index];
    const std::string_view text(shown.text);
    float x = line.baseline.x;
    size_t offset = line.begin;
    while (offset < line.end) {
        size_t next = offset;
        const float advance = CurrentFonts().Advance(style.typeface, set.size, Utf8::Decode(text, next));
        // The middle of a character divides before from after: on one 10 wide, a click at 3 puts
        // the caret before it and a click at 7 after it.
        if (point.x < x + advance / 2) break;
        x += advance;
        offset = next;
    }
    return offset;
}

size_t Limit(int limit) { return limit > 0 ? static_cast<size_t>(limit) : SIZE_MAX; }

// Inserts at the caret what fits: with a limit of 10 and 8 characters present, a paste of 5 adds 2
// and moves the caret by 2. Tabs become spaces, and so do newlines in a single line. Carriage
// returns are dropped, so a CR LF pair counts as one newline.
void Insert(std::string& text, size_t& caret, std::string_view typed, size_t limit, bool multiLine) {
    size_t count = Utf8::CountCharacters(text);
    std::string accepted;
    size_t added = 0;
    for (size_t offset = 0; offset < typed.size() && count + added < limit;) {
        char32_t character = Utf8::Decode(typed, offset);
        if (character == '\r') continue;
        if (character == '\n' || character == '\t') {
            if (!multiLine || character == '\t') character = ' ';
        } else if (character < 0x20 || character == 0x7F) {
            continue;
        }
        Utf8::Append(accepted, character);
        ++added;
    }
    text.insert(Utf8::ByteOffset(text, caret), accepted);
    caret += added;
}

// Works on a character index and removes all of that character's bytes, so UTF-8 text is not cut
// in the middle.
void Erase(std::string& text, size_t character) {
    const size_t begin = Utf8::ByteOffset(text, character);
    const size_t end = Utf8::ByteOffset(text, character + 1);
    text.erase(begin, end - begin);
}

void ApplyTyping(std::string& text, size_t limit, bool multiLine) {
    State& s = S();
    using Key = InputEvent::KeyCode;
    for (const InputEvent& event : InputFrame::Typing()) {
        size_t count = Utf8::CountCharacters(text);
        // The caller owns the text and may have shortened it since the last frame, so the caret is
        // brought back into range before each event.
        s.caret = std::min(s.caret, count);
        if (event.kind == InputEvent::Kind::Text) {
            Insert(text, s.caret, event.text, limit, multiLine);
            continue;
        }
        switch (event.key) {
            case Key::Backspace:
                if (s.caret > 0) Erase(text, --s.caret);
                break;
            case Key::Delete:
                if (s.caret < count) Erase(text, s.caret);
                break;
            case Key::Left: s.caret = s.caret > 0 ? s.caret - 1 : 0; break;
            case Key::Right: s.caret = std::min(s.caret + 1, count); break;
            case Key::Home:
            case Key::End: {
                // In a text area, the ends of the caret's own line.
                const size_t byte = Utf8::ByteOffset(text, s.caret);
                if (event.key == Key::Home) {
                    // Searches from before the caret, so a caret just after a newline stays on its
                    // line. In "ab\ncd" with the caret at 4, the newline at 2 gives 3. The check
                    // of `byte` keeps byte - 1 from wrapping round at zero.
                    const size_t newline = multiLine && byte > 0 ? text.rfind('\n', byte - 1) : std::string::npos;
                    s.caret = newline == std::string::npos ? 0 : Utf8::CountCharacters(text.substr(0, newline + 1));
                } else {
                    const size_t newline = multiLine ? text.find('\n', byte) : std::string::npos;
                    s.caret = newline == std::string::npos ? count : Utf8::CountCharacters(text.substr(0, newline));
                }
                break;
            }
            case Key::Enter:
                if (multiLine) Insert(text, s.caret, "\n", limit, true);
                break;
            // Leaves at once, so typing that follows in the same frame does not reach the text.
            case Key::Escape: s.focus.reset(); return;
            case Key::Paste:
                if (Devices::desktop) Insert(text, s.caret, Devices::desktop->Clipboard(), limit, multiLine);
                break;
            case Key::None: break;
        }
    }
}

void EditText(const Rect& rect, std::string& text, int limit, Field kind) {
    State& s = S();
    const size_t most = Limit(limit);
    // Text over the limit is cut in the caller's string itself, whichever pass is running.
    if (Utf8::CountCharacters(text) > most) text.resize(Utf8::Prefix(text, most).size());

    const std::string_view styleName = kind == Field::Area ? Skin::TEXT_AREA : Skin::TEXT_FIELD;
    const Style& style = Skin::Get(styleName);
    const uint64_t key = ControlKey(rect, styleName);
    const bool multiLine = kind == Field::Area;
    const auto shownOf = [&] {
        Shown shown{kind == Field::Password ? std::string(Utf8::CountCharacters(text), '*') : text,
                    kind == Field::Password};
        return shown;
    };

    // A single line slides left to keep the caret in view.
    const Rect inner = Inner(rect, style);
    const auto slide = [&](const SetText& set, const Shown& shown) {
        if (multiLine || s.focus != key) return Vec2{};
        const float caretX = CaretPoint(set, shown, style, shown.ByteOf(s.caret)).x;
        // With the inner right edge at 200, a caret at 230 shifts the text by -32, and one at 150
        // does not shift it. The 2 pixels leave room for the caret itself.
        return Vec2{std::min(0.0f, inner.Right() - 2 - caretX), 0};
    };

    if (!s.painting) {
        if (!s.inPass) return;
        if (TakePointer(rect, styleName).over && InputFrame::PressEdge()) {
            const Shown shown = shownOf();
            const SetText set = Layout(rect, style, shown.text, multiLine);
            const Vec2 local = Unapply(Gui::matrix, InputFrame::Pointer()).value_or(Vec2{});
            // A focused line was painted shifted, so the click has to be taken back by the same
            // amount. This must be worked out before the caret and focus change below, since both
            // decide the shift.
            const Vec2 shift = s.focus == key ? slide(set, shown) : Vec2{};
            s.caret = shown.CharacterAt(ByteNearest(set, shown, style, local - shift));
            s.focus = key;
        }
        if (s.focus == key) {
            s.focusSeen = true;
            ApplyTyping(text, most, multiLine);
        }
        return;
    }

    DrawPicture(rect, style);
    const Shown shown = shownOf();
    const SetText set = Layout(rect, style, shown.text, multiLine);
    const Vec2 shift = slide(set, shown);
    // Unlike a label, what is typed stays inside its box.
    const Rect box = Bounds(Gui::matrix, Normalized(rect));
    DrawText(rect, style, shown.text, set, shift, &box);
    if (s.focus != key) return;
    // The caret is a laid-out bar, which gives it the style's size, baseline and vertical
    // alignment.
    SetText caret = Layout(rect, style, "|", false);
    if (caret.lines.empty()) return;
    Vec2 at = set.lines.empty() ? caret.lines[0].baseline : CaretPoint(set, shown, style, shown.ByteOf(s.caret));
    // Empty text has no line to measure, so the caret stands where text of zero width would be
    // aligned.
    if (set.lines.empty()) {
        at.x = AlignIn(style.horizontal, inner.x, inner.width, 0);
    }
    // Moves the bar left by half its width, so that it straddles the gap between two characters.
    caret.lines[0].baseline = at + shift - Vec2{caret.lines[0].width / 2, 0};
    DrawText(rect, style, "|", caret, {}, &box);
}

}  // namespace

namespace Gui {

bool IsPainting() { return S().painting; }

Vec2 Pointer() {
    const Vec2 pointer = InputFrame::Pointer();
    // Under a flattened matrix the pointer has no place, so it is reported far outside any normal
    // rectangle.
    return Unapply(matrix, pointer).value_or(Vec2{-1e9f, -1e9f});
}

bool IsPointerOver(const Rect& rect) { return PointerOver(rect); }

void RotateAround(float degrees, Vec2 pivot) {
    const float radians = degrees * DEG_TO_RAD;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // The offset is chosen so that the pivot maps to itself. Since y grows downwards, positive
    // degrees turn clockwise.
    const GuiMatrix turn{{c, s}, {-s, c}, pivot - Vec2{c * pivot.x - s * pivot.y, s * pivot.x + c * pivot.y}};
    matrix = matrix * turn;
}

void ScaleAround(Vec2 factor, Vec2 pivot) {
    // The pivot stays put: at 100 with factor 2 the offset is -100, and 100 * 2 - 100 is 100
    // again.
    const GuiMatrix scale{{factor.x, 0}, {0, factor.y}, pivot - factor * pivot};
    matrix = matrix * scale;
}

void Box(const Rect& rect, std::string_view text, std::string_view styleName) {
    // An empty style name draws nothing, but a button given one still takes the pointer.
    if (!S().painting || styleName.empty()) return;
    const Style& style = Skin::Get(styleName);
    DrawPicture(rect, style);
    DrawText(rect, style, text, Layout(rect, style, text, style.wordWrap));
}

bool Button(const Rect& rect) {
    const Hit hit = TakePointer(rect, "");
    return hit.over && hit.pressed && InputFrame::ReleaseEdge();
}

bool Button(const Rect& rect, std::string_view text, std::string_view style) {
    Box(rect, text, style);
    const Hit hit = TakePointer(rect, style);
    // Fires on the release, and only if the press began here and the pointer is here now, so
    // sliding off before letting go cancels it. The input pass alone can return true.
    return hit.over && hit.pressed && InputFrame::ReleaseEdge();
}

bool RepeatButton(const Rect& rect, std::string_view text, std::string_view style) {
    Box(rect, text, style);
    const Hit hit = TakePointer(rect, style);
    // True in every frame while the press is held over the control, so the caller's action repeats
    // at the frame rate.
    return hit.over && hit.pressed && InputFrame::Held();
}

void TextField(const Rect& rect, std::string& text, int limit) { EditText(rect, text, limit, Field::Line); }
void PasswordField(const Rect& rect, std::string& text, int limit) { EditText(rect, text, limit, Field::Password); }
void TextArea(const Rect& rect, std::string& text, int limit) { EditText(rect, text, limit, Field::Area); }

Vec2 BeginScrollView(const Rect& view, Vec2 offset, const Rect& content) {
    State& s = S();
    const Rect area = Normalized(view);
    const Vec2 room{std::max(0.0f, content.width - area.width), std::max(0.0f, content.height - area.height)};
    Vec2 moved = offset;
    if (s.inPass && !s.painting) {
        const Rect onScreen = Intersection(s.clip, Bounds(matrix, area));
        s.scrollViews.push_back(onScreen);
        const float notches = InputFrame::ScrollWheel();
        // The first view to run takes the wheel, so an outer view gets it before one nested inside
        // it.
        if (notches != 0 && !s.wheelTaken && PointerOver(area)) {
            s.wheelTaken = true;
            // Away from the player brings the top of the content into view; a list that is only wide scrolls sideways.
            const float step = notches * WHEEL_STEP * Skin::scale;
            if (room.y <= 0 && room.x > 0) {
                moved.x -= step;
            } else {
                moved.y -= step;
            }
        }
    }
    // The caller must keep the returned offset and pass it in next time, as nothing here remembers
    // it. Content that fits has no room and always gets zero.
    const Vec2 kept = glm::clamp(moved, Vec2{}, room);
    // Saves the outer matrix and clip before the lines below replace them.
    s.scrolls.push_back({matrix, s.clip, area, room, kept});
    s.clip = Intersection(s.clip, Bounds(matrix, area));
    // Drawn as the caller has it, so that a list may slide in from beyond its end; what is returned stays in range.
    const Vec2 origin = Vec2{area.x + content.x, area.y + content.y} - moved;
    // With the view at y 100 and an offset of 30, the content's y = 0 lands at 70.
    matrix = matrix * GuiMatrix{{1, 0}, {0, 1}, origin};
    return kept;
}

void EndScrollView() {
    State& s = S();
    if (s.scrolls.empty()) return;
    const ScrollFrame frame = s.scrolls.back();
    s.scrolls.pop_back();
    // Restored before the marker is drawn, so that it does not scroll with the content; the view's
    // clip stays in force until the end.
    matrix = frame.matrix;
    if (s.painting && (frame.room.x > 0 || frame.room.y > 0)) {
        // The marker shows which part of the content is in view, and how much of it.
        const Rect& view = frame.view;
        const float width = THUMB_WIDTH * Skin::scale;
        const float inset = THUMB_INSET * Skin::scale;
        Rect thumb;
        // At scale 1, a view 200 high with 200 of room shows half its content, so the marker is 98
        // long; at offset 100 it starts 51 below the top. Content that overflows both ways gets
        // only the vertical marker.
        if (frame.room.y > 0) {
            const float shown = view.height / (view.height + frame.room.y);
            const float length = (view.height - 2 * inset) * shown;
            thumb = {view.Right() - inset - width,
                     view.y + inset + frame.offset.y / frame.room.y * (view.height - 2 * inset - length), width,
                     length};
        } else {
            const float shown = view.width / (view.width + frame.room.x);
            const float length = (view.width - 2 * inset) * shown;
            thumb = {view.x + inset + frame.offset.x / frame.room.x * (view.width - 2 * inset - length),
                     view.Bottom() - inset - width, length, width};
        }
        DrawPicture(thumb, Skin::Get(Skin::SCROLL_THUMB));
    }
    s.clip = frame.clip;
}

Vec2 TextSize(std::string_view text, std::string_view styleName) {
    if (styleName.empty()) return {};
    const Style& style = Skin::Get(styleName);
    const float size = FontSize(style);
    const float padding = 2 * style.padding * Skin::scale;
    if (size <= 0) return {padding, padding};
    const FontMetrics& fonts = CurrentFonts();
    const auto lines = TextLayout::Break(fonts, style.typeface, size, text, 0);
    float widest = 0;
    for (const auto& line : lines) widest = std::max(widest, line.width);
    return {widest + padding, fonts.LineHeight(style.typeface, size) * static_cast<float>(lines.size()) + padding};
}

float TextHeight(std::string_view text, std::string_view styleName, float width) {
    if (styleName.empty()) return 0;
    const Style& style = Skin::Get(styleName);
    const float size = FontSize(style);
    const float padding = 2 * style.padding * Skin::scale;
    if (size <= 0) return padding;
    const FontMetrics& fonts = CurrentFonts();
    // Takes off the padding as Layout does, so the measured height matches the lines drawn in a
    // box of this width.
    const float wrapWidth = style.wordWrap ? std::max(1.0f, width - padding) : 0;
    const auto lines = TextLayout::Break(fonts, style.typeface, size, text, wrapWidth);
    return fonts.LineHeight(style.typeface, size) * static_cast<float>(lines.size()) + padding;
}

const std::vector<GuiDrawCommand>& DrawList() { return S().drawn; }

std::optional<Vec2> FindDrawn(std::string_view textOrStyle) {
    const auto& drawn = S().drawn;
    // Goes backwards because later commands lie on top, so the topmost match is found first.
    for (auto command = drawn.rbegin(); command != drawn.rend(); ++command) {
        const bool named = command->kind == GuiDrawCommand::Kind::Text ? command->text == textOrStyle
                                                                       : SameName(command->style, textOrStyle);
        if (!named) continue;
        Vec2 centre = command->matrix.Apply(Normalized(command->rect).Center());
        // A match whose centre is clipped away, such as a row scrolled out of view, is passed over
        // in favour of one further down.
        if (command->clip.Contains(centre)) return centre;
    }
    return std::nullopt;
}

}  // namespace Gui

namespace GuiPass {

void Begin(bool painting) {
    State& s = S();
    s.inPass = true;
    s.painting = painting;
    if (painting) {
        s.drawing.clear();
        return;
    }
    s.pointerTaken = false;
    s.wheelTaken = false;
    s.focusSeen = false;
    s.scrollViews.clear();
    // A new press belongs to nothing until a control takes it.
    if (InputFrame::PressEdge() || (!InputFrame::Held() && !InputFrame::ReleaseEdge())) s.pressed.reset();
    // Dropped before any control runs, so letting go after a swipe does not press the row under
    // the pointer.
    if (s.pressed && s.pressed->inList && Length(InputFrame::Pointer() - s.pressed->start) > SWIPE_DISTANCE) {
        s.pressed.reset();
    }
    if (s.pressed) s.pressed->seen = false;
}

void BeginComponent(int guiDepth) {
    State& s = S();
    // Clears whatever the component before left behind, including a scroll view it did not close.
    Gui::tint = {};
    Gui::matrix = {};
    Gui::depth = guiDepth;
    s.componentDepth = guiDepth;
    s.clip = NO_CLIP;
    s.scrolls.clear();
}

void End() {
    State& s = S();
    // Code that runs between passes finds the default matrix, tint and clip.
    BeginComponent(0);
    s.inPass = false;
    if (!s.painting) {
        // A click anywhere but on the text control that has the keyboard takes the keyboard away from it, and so
        // does the control's going.
        if (!s.focusSeen || (InputFrame::PressEdge() && !s.pointerTaken)) s.focus.reset();
        // A press ends with its release, or with its control: one that skips a frame has gone.
        if (InputFrame::ReleaseEdge() || (s.pressed && !s.pressed->seen)) s.pressed.reset();
        InputFrame::SetScrollViews(std::move(s.scrollViews));
        // A vector that was moved from is in an unspecified state, so it is emptied explicitly.
        s.scrollViews.clear();
        return;
    }
    // Higher depths first, so that the lower lie on top; within a depth, in the order drawn.
    std::ranges::stable_sort(s.drawing, [](const auto& a, const auto& b) { return a.depth > b.depth; });
    // Swapping keeps the storage of both lists for reuse in the next frames.
    s.drawn.swap(s.drawing);
    s.drawing.clear();
    s.painting = false;
}

}  // namespace GuiPass
