// How the number of a list item, a note or a page is written.
#pragma once

#include <cstdint>
#include <optional>

namespace inlet::xml {
class Element;
enum class Token : uint16_t;
}  // namespace inlet::xml

namespace inlet::wml {

/// Before `None`, the values are the host's codes for the same formats.
enum class NumberFormat : uint8_t {
  Decimal,
  UpperRoman,
  LowerRoman,
  UpperLetter,
  LowerLetter,
  Ordinal,
  CardinalText,
  OrdinalText,
  Hex,
  Chicago,
  IdeographDigital,
  JapaneseCounting,
  Aiueo,
  Iroha,
  DecimalFullWidth,
  DecimalHalfWidth,
  JapaneseLegal,
  JapaneseDigitalTenThousand,
  DecimalEnclosedCircle,
  DecimalFullWidth2,
  AiueoFullWidth,
  IrohaFullWidth,
  DecimalZero,
  Bullet,
  Ganada,
  Chosung,
  DecimalEnclosedFullstop,
  DecimalEnclosedParen,
  DecimalEnclosedCircleChinese,
  IdeographEnclosedCircle,
  IdeographTraditional,
  IdeographZodiac,
  IdeographZodiacTraditional,
  TaiwaneseCounting,
  IdeographLegalTraditional,
  TaiwaneseCountingThousand,
  TaiwaneseDigital,
  ChineseCounting,
  ChineseLegalSimplified,
  ChineseCountingThousand,
  KoreanDigital = 41,
  KoreanCounting,
  KoreanLegal,
  KoreanDigital2,
  Hebrew1,
  ArabicAlpha,
  Hebrew2,
  ArabicAbjad,
  HindiVowels,
  HindiConsonants,
  HindiNumbers,
  HindiCounting,
  ThaiLetters,
  ThaiNumbers,
  ThaiCounting,
  VietnameseCounting,
  NumberInDash,
  RussianLower,
  RussianUpper,
  None,
  BahtText,
  DollarText,
  Custom,
};

std::optional<NumberFormat> ReadNumberFormat(const xml::Element& element, xml::Token attribute);

}  // namespace inlet::wml
