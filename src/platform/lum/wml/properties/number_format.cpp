/*
 * Translates the name of a number format, as an attribute spells it, into a NumberFormat through a
 * single table. The attribute is chosen by the caller, so the same table serves elements that keep
 * the format under different names.
 */
#include "platform/lum/wml/properties/number_format.h"

#include "platform/lum/xml/element.h"

namespace inlet::wml {
namespace {

// Each row pairs a name with its enumerator, so a lookup doesn't depend on the position of the
// row. That matters because the enum has a gap: ChineseCountingThousand is 39 and KoreanDigital is
// 41. An array indexed by value would need a filler at 40. A new format needs both an enumerator
// and a row here, and an enumerator put in before None must not shift the codes of those after it.
constexpr NameMap<NumberFormat> kFormats{
    {"decimal", NumberFormat::Decimal},
    {"upperRoman", NumberFormat::UpperRoman},
    {"lowerRoman", NumberFormat::LowerRoman},
    {"upperLetter", NumberFormat::UpperLetter},
    {"lowerLetter", NumberFormat::LowerLetter},
    {"ordinal", NumberFormat::Ordinal},
    {"cardinalText", NumberFormat::CardinalText},
    {"ordinalText", NumberFormat::OrdinalText},
    {"hex", NumberFormat::Hex},
    {"chicago", NumberFormat::Chicago},
    {"ideographDigital", NumberFormat::IdeographDigital},
    {"japaneseCounting", NumberFormat::JapaneseCounting},
    {"aiueo", NumberFormat::Aiueo},
    {"iroha", NumberFormat::Iroha},
    {"decimalFullWidth", NumberFormat::DecimalFullWidth},
    {"decimalHalfWidth", NumberFormat::DecimalHalfWidth},
    {"japaneseLegal", NumberFormat::JapaneseLegal},
    {"japaneseDigitalTenThousand", NumberFormat::JapaneseDigitalTenThousand},
    {"decimalEnclosedCircle", NumberFormat::DecimalEnclosedCircle},
    {"decimalFullWidth2", NumberFormat::DecimalFullWidth2},
    {"aiueoFullWidth", NumberFormat::AiueoFullWidth},
    {"irohaFullWidth", NumberFormat::IrohaFullWidth},
    {"decimalZero", NumberFormat::DecimalZero},
    {"bullet", NumberFormat::Bullet},
    {"ganada", NumberFormat::Ganada},
    {"chosung", NumberFormat::Chosung},
    {"decimalEnclosedFullstop", NumberFormat::DecimalEnclosedFullstop},
    {"decimalEnclosedParen", NumberFormat::DecimalEnclosedParen},
    {"decimalEnclosedCircleChinese", NumberFormat::DecimalEnclosedCircleChinese},
    {"ideographEnclosedCircle", NumberFormat::IdeographEnclosedCircle},
    {"ideographTraditional", NumberFormat::IdeographTraditional},
    {"ideographZodiac", NumberFormat::IdeographZodiac},
    {"ideographZodiacTraditional", NumberFormat::IdeographZodiacTraditional},
    {"taiwaneseCounting", NumberFormat::TaiwaneseCounting},
    {"ideographLegalTraditional", NumberFormat::IdeographLegalTraditional},
    {"taiwaneseCountingThousand", NumberFormat::TaiwaneseCountingThousand},
    {"taiwaneseDigital", NumberFormat::TaiwaneseDigital},
    {"chineseCounting", NumberFormat::ChineseCounting},
    {"chineseLegalSimplified", NumberFormat::ChineseLegalSimplified},
    {"chineseCountingThousand", NumberFormat::ChineseCountingThousand},
    {"koreanDigital", NumberFormat::KoreanDigital},
    {"koreanCounting", NumberFormat::KoreanCounting},
    {"koreanLegal", NumberFormat::KoreanLegal},
    {"koreanDigital2", NumberFormat::KoreanDigital2},
    {"hebrew1", NumberFormat::Hebrew1},
    {"arabicAlpha", NumberFormat::ArabicAlpha},
    {"hebrew2", NumberFormat::Hebrew2},
    {"arabicAbjad", NumberFormat::ArabicAbjad},
    {"hindiVowels", NumberFormat::HindiVowels},
    {"hindiConsonants", NumberFormat::HindiConsonants},
    {"hindiNumbers", NumberFormat::HindiNumbers},
    {"hindiCounting", NumberFormat::HindiCounting},
    {"thaiLetters", NumberFormat::ThaiLetters},
    {"thaiNumbers", NumberFormat::ThaiNumbers},
    {"thaiCounting", NumberFormat::ThaiCounting},
    {"vietnameseCounting", NumberFormat::VietnameseCounting},
    {"numberInDash", NumberFormat::NumberInDash},
    {"russianLower", NumberFormat::RussianLower},
    {"russianUpper", NumberFormat::RussianUpper},
    {"none", NumberFormat::None},
    {"bahtText", NumberFormat::BahtText},
    {"dollarText", NumberFormat::DollarText},
    {"custom", NumberFormat::Custom}};

}  // namespace

// An empty result and NumberFormat::None are different answers: the name "none" gives an optional
// that holds None, which has the value 60, while an empty optional means that no format was read.
// Decimal has the value 0, so a caller must test whether the optional is filled and not whether
// the format is nonzero.
std::optional<NumberFormat> ReadNumberFormat(const xml::Element& element, xml::Token attribute) {
  // No fallback is passed, so Decimal isn't put in place of a format that can't be read.
  return element.Enum(attribute, kFormats);
}

}  // namespace inlet::wml
