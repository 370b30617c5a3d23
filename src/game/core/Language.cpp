/*
 * Holds the game's texts in English with partial translations laid over them. A text is known by
 * its position in its table, so each translated table has to follow the order of the English one.
 * SetLanguage puts the chosen tables in place, and Texts::operator[] decides for each entry
 * between the translation and the English.
 */
#include "game/core/Language.h"

#include <algorithm>
#include <array>

namespace Language {
namespace {

// Positions count, so new texts belong at the end. The two empty entries keep places 7 and 8,
// which leaves "Menu" at 9.
constexpr std::string_view englishMiscTexts[] = {
    "Like our page!",
    "Supporting us allows us to grow and keep improving the game.",
    "Give Rating!",
    "5 Star ratings help the game to grow and allow us to expand investment!",
    "Contact Support",
    "Noticed a bug? Want to ask a question? We love to hear from you so get in touch!",
    "Shop",
    "",
    "",
    "Menu",
    "Fan Page",
    "Support",
    "Sound",
};

constexpr std::string_view englishButtonTexts[] = {
    "Accept", "OK", "Next", "Buy", "Cancel", "Sell", "Discount!", "Like it", "Rate it", "Contact",
};

constexpr std::string_view englishErrorTexts[] = {
    "Cant Afford!",
    "Not Ready!",
    "Can't put there!",
    "Unlocks at a higher Difficulty",
    "Insufficient Energy",
    "Maximum Allowed",
    "Kill Zombies to increase your Level",
    "Not enough Metal!",
    "Need more Gems!!",
    "No game ID",
    "Name taken",
    "Name has invalid characters",
    "Learn more Skills at the Battle Hall.",
    "You have unassigned skills!",
    "Learn at least 3 Skills before Attacking!",
    "No Zombies here!",
    "Not enough Mana!",
    "Already learning!",
    "Unlocks later!",
    "Upgrade Minter to Level 2",
    "Daily Battles used, try a reject",
    "Upgrade Energy Tube to hold more",
    "Text too BIG!",
    "Invalid email address",
    "Password too short!",
    "No accounts matching these details",
    "Email already used.",
    "Already logged in!",
    "Beat previous reject!",
    "Invitation withdrawn",
    "Disk full: your game is not being saved!",
};

// The last entry is two literals that the compiler joins. A comma between them would make a fifth
// text and cut the message short.
constexpr std::string_view englishModalDialogTexts[] = {
    "Oops there's a problem!",
    "There has been an error connecting. Please check your connection and try again",
    "OK",
    "You've been logged out. This can happen if you have not been playing for a long time or another computer logged "
    "into your account. Please log in again.",
};

// The translations are far from finished. An empty entry, like a missing one, reads as the English text.

constexpr std::string_view RATING_PLEA = "5 Star ratings help the game to grow and motivate us to release new updates!";

constexpr std::string_view italianMiscTexts[] = {"", "", "", RATING_PLEA};
// Only entry 3 differs: it replaces "Unlocks at a higher Difficulty".
constexpr std::string_view italianErrorTexts[] = {"", "", "", "Insufficient Level"};

constexpr std::string_view spanishMiscTexts[] = {
    "Gusta nuestra página!",
    "Con vuestra ayuda, creceremos y expandiremos el juego.",
    "",
    RATING_PLEA,
};
// Seven empty entries lead up to place 7, where the English table has "Like it".
constexpr std::string_view spanishButtonTexts[] = {"", "", "", "", "", "", "", "Me Gusta!"};

// Tables left out of an entry below start empty, which reads as English throughout.
struct Translation {
    std::string_view name;
    LanguageId id;
    Texts::Table misc;
    Texts::Table buttons;
    Texts::Table errors;
};

// Spanish borrows the Italian error table, so a change there shows in both languages. Japanese and
// Korean set only the language id and still show English.
constexpr std::array<Translation, 5> TRANSLATIONS{{
    {"English", english},
    {"Italian", italian, italianMiscTexts, {}, italianErrorTexts},
    {"Spanish", spanish, spanishMiscTexts, spanishButtonTexts, italianErrorTexts},
    {"Japanese", japanese},
    {"Korean", korean},
}};

}  // namespace

// constinit has these four ready before any code runs, so the start-up code of other files can
// read them.
constinit Texts miscTexts{englishMiscTexts};
constinit Texts buttonTexts{englishButtonTexts};
constinit Texts errorTexts{englishErrorTexts};
constinit Texts modalDialogTexts{englishModalDialogTexts};

std::string_view Texts::operator[](size_t index) const {
    // The size is tested before the entry is read, as a translated table may be shorter. In
    // Spanish, misc text 2 is empty and gives "Give Rating!", and 9 lies past the four entries and
    // gives "Menu". An index beyond the English table too, such as 40, gives an empty text.
    if (index < translated_.size() && !translated_[index].empty()) return translated_[index];
    return index < english_.size() ? english_[index] : "";
}

void SetLanguage(std::string_view lang) {
    const auto* translation = std::ranges::find(TRANSLATIONS, lang, &Translation::name);
    // The name has to match exactly, capitals included. An unknown one changes nothing, so the
    // language in use stays.
    if (translation == TRANSLATIONS.end()) return;
    language = translation->id;
    // All three tables are handed over even when empty, so that going from Spanish to English
    // leaves no Spanish behind. The modal dialog texts have no translation and stay English.
    miscTexts.Translate(translation->misc);
    buttonTexts.Translate(translation->buttons);
    errorTexts.Translate(translation->errors);
}

}  // namespace Language
