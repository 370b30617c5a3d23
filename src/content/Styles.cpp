/*
 * Makes the styles of the skin from two sources. Font styles are read out of their own names: a
 * title is first translated through a table, then a small grammar picks out size, colour and
 * layout. Picture styles come from the SVG files, either as they are or, for the drawings under
 * families, recoloured once for each variant. InstallSkin ties both together: it hands the parser
 * to the skin and then adds the pictures. The text controls are dressed last, because that step
 * changes pictures already in the skin.
 */
#include "content/Styles.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "content/Assets.h"
#include "engine/Log.h"

namespace Content {
namespace {

// Also serves as the dark text colour of the text controls.
constexpr Color OUTLINE = Rgb(0x23201C);
// Dark text is lifted off a dark plate by a faint light rim rather than a dark one.
constexpr Color LIGHT_RIM{1, 1, 1, 0.4f};

struct Ink {
    std::string_view word;
    Color color;
    bool light;  // needs an outline to read on the farm and on light plates
};

// Where one word begins another ("gold" and "goldoffer"), the longer comes first.
constexpr std::array INKS{
    Ink{"goldoffer", Rgb(0xFFC933), true},  Ink{"gemoffer", Rgb(0xB65CF2), true},
    Ink{"manaoffer", Rgb(0x3FA9F5), true},  Ink{"energyoffer", Rgb(0xB6F03C), true},
    Ink{"paleyellow", Rgb(0xFFF0A0), true}, Ink{"lightgreen", Rgb(0xB6F03C), true},
    Ink{"lightred", Rgb(0xFF7F73), true},   Ink{"darkgreen", Rgb(0x2E6B2A), false},
    Ink{"darkblue", Rgb(0x1E4E8C), false},  Ink{"darkgrey", Rgb(0x7A766E), false},
    Ink{"white", Rgb(0xFFFFFF), true},      Ink{"black", Rgb(0x23201C), false},
    Ink{"yellow", Rgb(0xFFD83A), true},     Ink{"gold", Rgb(0xFFC933), true},
    Ink{"orange", Rgb(0xFF9A2E), true},     Ink{"purple", Rgb(0xB65CF2), true},
    Ink{"red", Rgb(0xE8453C), true},        Ink{"green", Rgb(0x6CCB3F), true},
    Ink{"grey", Rgb(0xC4C2BA), true},       Ink{"blue", Rgb(0x3FA9F5), true},
};

// Titles whose names say what they are for rather than how they look.
constexpr std::array<std::pair<std::string_view, std::string_view>, 21> TITLES{{
    {"fontenergetic", "Font44HorrorYellowC"},
    {"fonttime", "Font44HorrorBlueC"},
    {"fontmadmoney", "Font44HorrorGoldC"},
    {"fontslot", "Font40HorrorPurpleBoldC"},
    {"font9lives", "Font44HorrorLightRedC"},
    {"fontmetalmayhem", "Font44HorrorGreyBoldC"},
    {"fontmanamania", "Font44HorrorBlueC"},
    {"fontbattleon", "Font44HorrorRedBoldC"},
    {"fontbonus", "Font36HorrorYellowC"},
    {"fontflyingstart", "Font50HorrorYellowC"},
    {"fontonetimeoffer", "Font22WhiteC"},
    {"fontpresents", "Font40WhiteC"},
    {"countdownfont", "Font80HorrorYellowC"},
    {"countdownfont2", "Font40HorrorWhiteC"},
    {"hotpottitle", "Font50HorrorBlackC"},
    {"font_upgradetitle", "Font26WhiteBoldC"},
    {"font_itemtitle", "Font22WhiteFixed228C"},
    {"font_killedbig", "Font56HorrorRedBoldC"},
    {"font_killedsmall", "Font28WhiteBoldC"},
    // The tutorial's speech bubble: dark on its paper, inside its rim.
    {"objectivefont", "Font26BlackFixed252C"},
    {"objectivefontsmall", "Font22BlackFixed252C"},
}};

/// Titles set at the top of a plate, kept clear of its rim: canvas units on every side.
constexpr std::array<std::pair<std::string_view, float>, 1> INSETS{{
    {"font_itemtitle", 4},
}};

// std::tolower is undefined for negative values, which a plain char can hold, hence the cast to
// unsigned char.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// On failure the text is left untouched, so a chain of calls can try one word after another at the
// same spot.
bool Take(std::string_view& rest, std::string_view word) {
    if (!rest.starts_with(word)) return false;
    rest.remove_prefix(word.size());
    return true;
}

/// The number at the front, taken off; nothing if there is none or it is absurd.
std::optional<int> TakeNumber(std::string_view& rest) {
    int value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // Accepts 1 to 2000. Zero, a negative number, one too big for an int and text without a digit
    // in front are all refused, and nothing is taken off.
    if (error != std::errc{} || value <= 0 || value > 2000) return std::nullopt;
    rest.remove_prefix(static_cast<size_t>(end - rest.data()));
    return value;
}

// Reads "font", an optional "horror", the size, and then words in any order until nothing is left;
// one unknown word refuses the whole name. `rest` must already be in lower case, while `original`
// keeps its spelling for the style's name. "Font44HorrorYellowC" gives size 44, the Horror
// typeface, yellow text with a dark outline, and centring.
std::optional<Style> ParseGrammar(std::string_view original, std::string_view rest) {
    if (!Take(rest, "font")) return std::nullopt;
    Style style;
    style.name = std::string(original);
    style.horizontal = Align::Start;
    style.vertical = Align::Center;
    if (Take(rest, "horror")) style.typeface = Typeface::Horror;
    const std::optional<int> size = TakeNumber(rest);
    if (!size) return std::nullopt;
    style.fontSize = *size;

    const Ink* ink = nullptr;
    bool bold = false;
    while (!rest.empty()) {
        // The first match wins, so the order of INKS decides: with "gold" ahead of "goldoffer",
        // the latter would leave "offer" behind and the name would be refused.
        const auto found =
            std::find_if(INKS.begin(), INKS.end(), [&](const Ink& i) { return rest.starts_with(i.word); });
        if (found != INKS.end()) {
            // A name carries one colour; a second is refused, not allowed to replace the first.
            if (ink) return std::nullopt;
            ink = &*found;
            rest.remove_prefix(found->word.size());
        } else if (Take(rest, "horror")) {
            style.typeface = Typeface::Horror;
        } else if (Take(rest, "bold")) {
            bold = true;
        } else if (Take(rest, "italic") || Take(rest, "i")) {
            // "italic" has to be tried before "i", which would otherwise take its first letter and
            // leave "talic", a word nothing matches.
            style.italic = true;
        } else if (Take(rest, "left")) {
            style.horizontal = Align::Start;
        } else if (Take(rest, "right")) {
            style.horizontal = Align::End;
        } else if (Take(rest, "c")) {
            style.horizontal = Align::Center;
        } else if (Take(rest, "fixed")) {
            const std::optional<int> width = TakeNumber(rest);
            if (!width) return std::nullopt;
            // A fixed width means a block of text, so it wraps and starts at the top.
            // "Font22WhiteFixed228C" wraps at 228, and the C that follows still centres its lines.
            style.wordWrap = true;
            style.fixedWidth = static_cast<float>(*width);
            style.vertical = Align::Start;
        } else {
            return std::nullopt;
        }
    }
    // The colour is required: "font22bold" gives no style.
    if (!ink) return std::nullopt;
    style.textColor = ink->color;
    const bool horror = style.typeface == Typeface::Horror;
    // Light inks always get the dark outline. Dark ones get the faint rim only when bold or in
    // Horror, so "Font50HorrorBlackC" has it and "Font22BlackFixed252C" keeps the default outline.
    if (ink->light) {
        style.outlineColor = OUTLINE;
    } else if (bold || horror) {
        style.outlineColor = LIGHT_RIM;
    }
    return style;
}

}  // namespace

// Titles must match as a whole, ignoring case; other names go to the grammar as they stand.
std::optional<Style> ParseFontStyle(std::string_view name) {
    const std::string lower = Lower(name);
    for (const auto& [title, meaning] : TITLES) {
        if (lower == title) {
            // The table's entry supplies the look, but the style keeps the name it was asked for.
            // So "font_itemtitle" looks like "Font22WhiteFixed228C" under its own name, plus a
            // padding of 4.
            std::optional<Style> style = ParseGrammar(name, Lower(meaning));
            for (const auto& [inset, padding] : INSETS) {
                if (style && lower == inset) style->padding = padding;
            }
            return style;
        }
    }
    return ParseGrammar(name, lower);
}

// Goes through the drawing once and never looks again at what it has written. If one swap turns A
// into B and another B into C, an A still ends as B; replacing colour by colour could carry it on
// to C.
std::string Recolour(std::string svg, const std::map<std::string, std::string>& swaps) {
    std::string out;
    out.reserve(svg.size());
    for (size_t i = 0; i < svg.size();) {
        bool swapped = false;
        if (svg[i] == '#') {
            // A hash and six digits, compared without regard to case. Near the end of the text the
            // piece is shorter and matches no full colour code.
            const std::string code = Lower(std::string_view(svg).substr(i, 7));
            for (const auto& [from, to] : swaps) {
                if (Lower(from) == code) {
                    out += to;
                    i += 7;
                    swapped = true;
                    break;
                }
            }
        }
        if (!swapped) out += svg[i++];
    }
    return out;
}

namespace {

/// One drawing, coloured many ways: each variant names the colours that replace the drawing's own.
struct Family {
    std::string_view drawing;             // under families/
    std::vector<std::string_view> names;  // style name of each variant, with {} for the variant's word
    std::vector<std::string> keys;        // the drawing's own colours, in order
    // Each variant is its word and its colours, which replace the keys position by position. An
    // empty list borrows the window's variants in AddFamilies.
    std::vector<std::pair<std::string_view, std::vector<std::string>>> variants;
    float slice = 0;
    bool keepsShape = false;
    bool labelled = false;
};

// Wraps the SVG text in a Picture owned through a shared pointer, so a copy of the style can go on
// using the same drawing.
Style PictureStyle(std::string name, std::string svg, float slice, bool keepsShape) {
    Style style;
    style.name = std::move(name);
    auto picture = std::make_shared<Picture>();
    picture->svg = std::move(svg);
    picture->slice = slice;
    picture->keepsShape = keepsShape;
    style.picture = std::move(picture);
    return style;
}

/// A button's label: white on the button's colour, outlined, in the middle.
void Label(Style& style) {
    style.fontSize = 22;
    style.textColor = Rgb(0xFFFFFF);
    style.outlineColor = OUTLINE;
    style.horizontal = Align::Center;
    style.vertical = Align::Center;
    style.shrinksToFit = true;
    style.padding = 6;
}

// Window.svg has to stay second, because AddFamilies takes the corners' colours from index 1. The
// values after the variants are slice, keepsShape and labelled: buttons have 16, false, true, and
// eggs have 0, true.
std::vector<Family> Families() {
    return {
        {"Button.svg",
         {"Button{}"},
         {"#9BE05A", "#4FA82A", "#2F7A18"},
         {
             {"Green", {"#9BE05A", "#4FA82A", "#2F7A18"}},
             {"Yellow", {"#FFE47A", "#F5B21C", "#B07208"}},
             {"Red", {"#FF8A73", "#DC3F2C", "#952016"}},
             {"Purple", {"#DDA8FF", "#9C4FE0", "#5F2797"}},
             {"Blue", {"#93D6FF", "#2F8FE0", "#1B5794"}},
             {"Orange", {"#FFC67E", "#F2861A", "#A4520A"}},
             {"Grey", {"#E2E1DA", "#A3A29A", "#686761"}},
             {"Pink", {"#FFB6D5", "#EA5F9D", "#A03163"}},
         },
         16,
         false,
         true},
        {"Window.svg",
         {"WindowColour{}"},
         {"#3F7FD0"},
         {
             {"Blue", {"#3F7FD0"}},
             {"LightBlue", {"#7CC4F0"}},
             {"Green", {"#5DAF3A"}},
             {"Yellow", {"#F2C230"}},
             {"Orange", {"#F0892E"}},
             {"Red", {"#D2443A"}},
             {"Purple", {"#8E4FC9"}},
             {"Pink", {"#F07FB0"}},
             {"White", {"#F4F1E8"}},
             {"LightGrey", {"#C9C7C0"}},
             {"DarkGrey", {"#55524C"}},
             {"Black", {"#23201C"}},
         }},
        {"WindowCorner.svg", {"WindowColourCorner{}"}, {"#3F7FD0"}, {}},
        {"WindowCornerSmooth.svg", {"WindowColourCorner{}smooth"}, {"#3F7FD0"}, {}},
        {"Egg.svg",
         {"Egg{}"},
         {"#F6E7C8", "#D9B98A", "#E0553F"},
         {
             {"1", {"#F6E7C8", "#D9B98A", "#E0553F"}},
             {"2", {"#D8F3FF", "#8CC6E8", "#2F7FD0"}},
             {"3", {"#E2FFD0", "#9ED77E", "#3E9A2A"}},
             {"4", {"#FFE3F1", "#EBA2C6", "#B6409A"}},
             {"5", {"#F1E2FF", "#BE9BE6", "#6C32B8"}},
             {"6", {"#4A4742", "#2B2925", "#FFC933"}},
             {"Gold", {"#FFE88A", "#E8A920", "#FFFFFF"}},
         },
         0,
         true},
        {"EggOpen.svg",
         {"Egg{}Open"},
         {"#F6E7C8", "#D9B98A", "#E0553F"},
         {
             {"1", {"#F6E7C8", "#D9B98A", "#E0553F"}},
             {"2", {"#D8F3FF", "#8CC6E8", "#2F7FD0"}},
             {"3", {"#E2FFD0", "#9ED77E", "#3E9A2A"}},
             {"4", {"#FFE3F1", "#EBA2C6", "#B6409A"}},
             {"5", {"#F1E2FF", "#BE9BE6", "#6C32B8"}},
             {"6", {"#4A4742", "#2B2925", "#FFC933"}},
             {"Gold", {"#FFE88A", "#E8A920", "#FFFFFF"}},
         },
         0,
         true},
        {"Card.svg",
         {"OpponentColour{}"},
         {"#FFE47A", "#F5B21C"},
         {
             {"Yellow", {"#FFE47A", "#F5B21C"}},
             {"Red", {"#FF8A73", "#DC3F2C"}},
             {"Green", {"#9BE05A", "#4FA82A"}},
             {"Orange", {"#FFC67E", "#F2861A"}},
         },
         18},
    };
}

// The pattern must contain {}; without it replace would throw, as find would return npos.
// "Egg{}Open" with "Gold" becomes "EggGoldOpen".
std::string Named(std::string_view pattern, std::string_view word) {
    std::string name(pattern);
    name.replace(name.find("{}"), 2, word);
    return name;
}

// Adds one style for each pairing of variant and name pattern and returns how many. With all the
// drawings present that is 62: 8 buttons, 12 windows, 24 corners, 14 eggs and 4 cards.
int AddFamilies(const std::filesystem::path& folder) {
    int added = 0;
    std::vector<Family> families = Families();
    // The window's corners come in the window's colours.
    for (Family& f : families) {
        if (f.variants.empty()) f.variants = families[1].variants;
    }
    for (const Family& f : families) {
        const std::string drawing = ReadFile(folder / f.drawing);
        // One lost drawing costs only its own family; the others are still added.
        if (drawing.empty()) {
            Log("The drawing {} is missing", f.drawing);
            continue;
        }
        for (const auto& [word, colours] : f.variants) {
            std::map<std::string, std::string> swaps;
            // Stops at the shorter list, so a key without a colour keeps the drawing's own.
            for (size_t k = 0; k < f.keys.size() && k < colours.size(); ++k) swaps[f.keys[k]] = colours[k];
            for (std::string_view pattern : f.names) {
                Style style = PictureStyle(Named(pattern, word), Recolour(drawing, swaps), f.slice, f.keepsShape);
                if (f.labelled) Label(style);
                Skin::Add(std::move(style));
                ++added;
            }
        }
    }
    return added;
}

/// The text controls type dark on their light wells, from the left.
void DressTextControls() {
    for (const std::string_view name : {Skin::TEXT_FIELD, Skin::TEXT_AREA}) {
        const Style* picture = Skin::Find(name);
        // Without its picture in the skin, a control is left undressed.
        if (!picture) continue;
        // Made anew, so that the skin knows these sizes for the ones that the text is made at.
        Style style = *picture;
        style.fontSize = 20;
        style.textColor = OUTLINE;
        // Fully transparent, which means no outline.
        style.outlineColor = {0, 0, 0, 0};
        style.horizontal = Align::Start;
        // The area fills from the top and wraps; the field is a single line, centred in its
        // height.
        style.vertical = name == Skin::TEXT_AREA ? Align::Start : Align::Center;
        style.wordWrap = name == Skin::TEXT_AREA;
        style.padding = 8;
        Skin::Add(std::move(style));
    }
}

}  // namespace

int AddPictures(const std::filesystem::path& assetFolder) {
    int added = 0;
    for (const std::filesystem::path& file : FindPictures(assetFolder)) {
        // The family drawings are only ever seen through their palettes.
        if (file.parent_path().filename() == "families") continue;
        std::string svg = ReadFile(file);
        if (svg.empty()) {
            Log("Cannot read the picture {}", file.string());
            continue;
        }
        // The style's name is the file name without folder or extension, so pictures in different
        // folders need different names.
        Skin::Add(PictureStyle(file.stem().string(), std::move(svg), 0, false));
        ++added;
    }
    added += AddFamilies(assetFolder / "families");
    // Comes after every picture is added, since it looks the two controls up in the skin and adds
    // altered copies under the same names.
    DressTextControls();
    return added;
}

// Registers the font parser and loads the pictures; the count of added styles is not used here.
void InstallSkin(const std::filesystem::path& assetFolder) {
    Skin::parser = ParseFontStyle;
    AddPictures(assetFolder);
}

}  // namespace Content
