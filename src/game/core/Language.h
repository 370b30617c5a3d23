#pragma once

#include <span>
#include <string_view>

/// The texts that are looked up by number.
namespace Language {

enum LanguageId : int { english, italian, spanish, japanese, korean };
enum ButtonText : int { ACCEPT, OK, NEXT, BUY, CANCEL, SELL };

/// One table of the current language. What has not been translated comes out in English.
class Texts {
  public:
    using Table = std::span<const std::string_view>;

    explicit constexpr Texts(Table inEnglish) : english_(inEnglish) {}

    std::string_view operator[](size_t index) const;
    void Translate(Table table) { translated_ = table; }

  private:
    Table english_;
    Table translated_;
};

inline LanguageId language = english;

extern Texts miscTexts;
extern Texts buttonTexts;
extern Texts errorTexts;
extern Texts modalDialogTexts;

/// "English", "Italian", "Spanish", "Japanese" or "Korean". Any other name changes nothing.
void SetLanguage(std::string_view lang);

}  // namespace Language
