#include "platform/lum/dml/text_body.h"

#include "platform/lum/dml/attributes.h"
#include "platform/lum/dml/color.h"
#include "platform/lum/dml/non_visual.h"
#include "platform/lum/xml/alternate_content.h"
#include "platform/os/enum_map.h"

namespace inlet::dml {
namespace {

using enum xml::Token;

// Text bodies stand in several namespaces (wps, a, and those of other products), and their
// children are those of DrawingML; so they go by their local names, as the shapes do.

constexpr size_t kMaxTypeface = 255;

constexpr NameMap<TextAlign> kAlignments{{"l", TextAlign::Left},
                                         {"ctr", TextAlign::Center},
                                         {"r", TextAlign::Right},
                                         {"just", TextAlign::Justify},
                                         {"justLow", TextAlign::JustifyLow},
                                         {"dist", TextAlign::Distributed},
                                         {"thaiDist", TextAlign::ThaiDistributed}};

constexpr NameMap<TextFontAlign> kFontAlignments{{"auto", TextFontAlign::Auto},
                                                 {"t", TextFontAlign::Top},
                                                 {"ctr", TextFontAlign::Center},
                                                 {"base", TextFontAlign::Baseline},
                                                 {"b", TextFontAlign::Bottom}};

constexpr NameMap<TextTabAlign> kTabAlignments{{"l", TextTabAlign::Left},
                                               {"ctr", TextTabAlign::Center},
                                               {"r", TextTabAlign::Right},
                                               {"dec", TextTabAlign::Decimal}};

constexpr NameMap<TextStrike> kStrikes{{"noStrike", TextStrike::None},
                                       {"sngStrike", TextStrike::Single},
                                       {"dblStrike", TextStrike::Double}};

constexpr NameMap<TextCaps> kCaps{
    {"none", TextCaps::None}, {"small", TextCaps::Small}, {"all", TextCaps::All}};

constexpr NameMap<TextUnderline> kUnderlines{{"none", TextUnderline::None},
                                             {"words", TextUnderline::Words},
                                             {"sng", TextUnderline::Single},
                                             {"dbl", TextUnderline::Double},
                                             {"heavy", TextUnderline::Heavy},
                                             {"dotted", TextUnderline::Dotted},
                                             {"dottedHeavy", TextUnderline::DottedHeavy},
                                             {"dash", TextUnderline::Dash},
                                             {"dashHeavy", TextUnderline::DashHeavy},
                                             {"dashLong", TextUnderline::DashLong},
                                             {"dashLongHeavy", TextUnderline::DashLongHeavy},
                                             {"dotDash", TextUnderline::DotDash},
                                             {"dotDashHeavy", TextUnderline::DotDashHeavy},
                                             {"dotDotDash", TextUnderline::DotDotDash},
                                             {"dotDotDashHeavy", TextUnderline::DotDotDashHeavy},
                                             {"wavy", TextUnderline::Wavy},
                                             {"wavyHeavy", TextUnderline::WavyHeavy},
                                             {"wavyDbl", TextUnderline::WavyDouble}};

constexpr NameMap<AutoNumberScheme> kSchemes{
    {"alphaLcParenBoth", AutoNumberScheme::AlphaLcParenBoth},
    {"alphaLcParenR", AutoNumberScheme::AlphaLcParenR},
    {"alphaLcPeriod", AutoNumberScheme::AlphaLcPeriod},
    {"alphaUcParenBoth", AutoNumberScheme::AlphaUcParenBoth},
    {"alphaUcParenR", AutoNumberScheme::AlphaUcParenR},
    {"alphaUcPeriod", AutoNumberScheme::AlphaUcPeriod},
    {"arabic1Minus", AutoNumberScheme::Arabic1Minus},
    {"arabic2Minus", AutoNumberScheme::Arabic2Minus},
    {"arabicDbPeriod", AutoNumberScheme::ArabicDbPeriod},
    {"arabicDbPlain", AutoNumberScheme::ArabicDbPlain},
    {"arabicParenBoth", AutoNumberScheme::ArabicParenBoth},
    {"arabicParenR", AutoNumberScheme::ArabicParenR},
    {"arabicPeriod", AutoNumberScheme::ArabicPeriod},
    {"arabicPlain", AutoNumberScheme::ArabicPlain},
    {"circleNumDbPlain", AutoNumberScheme::CircleNumDbPlain},
    {"circleNumWdBlackPlain", AutoNumberScheme::CircleNumWdBlackPlain},
    {"circleNumWdWhitePlain", AutoNumberScheme::CircleNumWdWhitePlain},
    {"ea1ChsPeriod", AutoNumberScheme::Ea1ChsPeriod},
    {"ea1ChsPlain", AutoNumberScheme::Ea1ChsPlain},
    {"ea1ChtPeriod", AutoNumberScheme::Ea1ChtPeriod},
    {"ea1ChtPlain", AutoNumberScheme::Ea1ChtPlain},
    {"ea1JpnChsDbPeriod", AutoNumberScheme::Ea1JpnChsDbPeriod},
    {"ea1JpnKorPeriod", AutoNumberScheme::Ea1JpnKorPeriod},
    {"ea1JpnKorPlain", AutoNumberScheme::Ea1JpnKorPlain},
    {"hebrew2Minus", AutoNumberScheme::Hebrew2Minus},
    {"hindiAlpha1Period", AutoNumberScheme::HindiAlpha1Period},
    {"hindiAlphaPeriod", AutoNumberScheme::HindiAlphaPeriod},
    {"hindiNumParenR", AutoNumberScheme::HindiNumParenR},
    {"hindiNumPeriod", AutoNumberScheme::HindiNumPeriod},
    {"romanLcParenBoth", AutoNumberScheme::RomanLcParenBoth},
    {"romanLcParenR", AutoNumberScheme::RomanLcParenR},
    {"romanLcPeriod", AutoNumberScheme::RomanLcPeriod},
    {"romanUcParenBoth", AutoNumberScheme::RomanUcParenBoth},
    {"romanUcParenR", AutoNumberScheme::RomanUcParenR},
    {"romanUcPeriod", AutoNumberScheme::RomanUcPeriod},
    {"thaiAlphaParenBoth", AutoNumberScheme::ThaiAlphaParenBoth},
    {"thaiAlphaParenR", AutoNumberScheme::ThaiAlphaParenR},
    {"thaiAlphaPeriod", AutoNumberScheme::ThaiAlphaPeriod},
    {"thaiNumParenBoth", AutoNumberScheme::ThaiNumParenBoth},
    {"thaiNumParenR", AutoNumberScheme::ThaiNumParenR},
    {"thaiNumPeriod", AutoNumberScheme::ThaiNumPeriod}};

constexpr std::string_view kLevelNames[kTextLevelCount] = {"lvl1pPr", "lvl2pPr", "lvl3pPr",
                                                           "lvl4pPr", "lvl5pPr", "lvl6pPr",
                                                           "lvl7pPr", "lvl8pPr", "lvl9pPr"};

bool Is(const xml::Element& element, std::string_view localName) {
  return element.GetName().localName == localName;
}

template <class Value, size_t kSize>
std::optional<Value> ReadEnum(const xml::Element& element, xml::Token attribute,
                              const Mapping<std::string_view, Value> (&names)[kSize]) {
  const auto name = element.Value(attribute);
  return name ? Lookup(names, *name) : std::nullopt;
}

WStr ReadTypeface(const xml::Element& element) {
  WStr typeface = element.String(at_typeface).value_or(WStr());
  if (typeface.size() > kMaxTypeface) typeface.resize(kMaxTypeface);
  return typeface;
}

/// The first child of a:lnSpc, a:spcBef or a:spcAft that says an amount.
std::optional<TextSpacing> ReadSpacing(const xml::Element& element) {
  for (const xml::Element& child : element) {
    if (Is(child, "spcPts")) {
      if (const auto points = child.Int(at_val)) return TextSpacing{false, *points};
    } else if (Is(child, "spcPct")) {
      if (const auto percent = child.Percentage(at_val, kWholePercentage)) {
        return TextSpacing{true, *percent};
      }
    }
  }
  return std::nullopt;
}

std::vector<TextTab> ReadTabs(const xml::Element& element) {
  std::vector<TextTab> tabs;
  for (const xml::Element& child : element) {
    if (!Is(child, "tab")) continue;
    tabs.push_back({child.Int64(at_pos).value_or(0),
                    ReadEnum(child, at_algn, kTabAlignments).value_or(TextTabAlign::Left)});
  }
  return tabs;
}

/// A bullet without a character is none.
TextBullet ReadCharacterBullet(const xml::Element& element) {
  TextBullet bullet;
  WStr text = element.String(at_char).value_or(WStr());
  if (text.empty()) return bullet;
  const bool isPair = (text[0] & 0xFC00) == 0xD800 && text.size() > 1;
  const size_t length = isPair ? 2 : 1;
  bullet.kind = TextBullet::Kind::Character;
  bullet.character = text.substr(0, length);
  return bullet;
}

TextBullet ReadAutoNumberBullet(const xml::Element& element) {
  TextBullet bullet{.kind = TextBullet::Kind::AutoNumber};
  bullet.scheme = ReadEnum(element, at_type, kSchemes);
  bullet.start = element.Int(at_startAt).value_or(1);
  return bullet;
}

TextBullet ReadPictureBullet(const xml::Element& element) {
  TextBullet bullet{.kind = TextBullet::Kind::Picture};
  for (const xml::Element& child : element) {
    if (Is(child, "blip")) {
      bullet.picture.embed = FromUtf8(ReadName(child, r_embed));
      bullet.picture.link = FromUtf8(ReadName(child, r_link));
    }
  }
  return bullet;
}

void ReadRunPrChild(const xml::Element& child, const lum::Part& part, TextRunPr& properties) {
  if (Is(child, "ln")) {
    properties.line = std::make_unique<Line>(ReadLine(child));
  } else if (Is(child, "effectLst")) {
    properties.effects = std::make_unique<EffectList>(ReadEffectList(child));
  } else if (Is(child, "highlight")) {
    properties.highlight = ReadColor(child);
  } else if (Is(child, "uFillTx")) {
    properties.underlineFill = UnderlineFill{};
  } else if (Is(child, "uFill")) {
    properties.underlineFill = UnderlineFill{ReadFill(child)};
  } else if (Is(child, "latin")) {
    properties.latinFont = ReadTypeface(child);
  } else if (Is(child, "ea")) {
    properties.eastAsianFont = ReadTypeface(child);
  } else if (Is(child, "cs")) {
    properties.complexScriptFont = ReadTypeface(child);
  } else if (Is(child, "sym")) {
    properties.symbolFont = ReadTypeface(child);
  } else if (Is(child, "hlinkClick")) {
    // Without a target that its id names, the run is plain text, whatever it would inherit.
    const auto id = child.Value(r_id);
    properties.hyperlink =
        id && part.FindRelationship(FromUtf8(*id)) ? ReadHyperlink(child, part).target : WStr();
  } else if (auto fill = ReadFillElement(child)) {
    properties.fill = std::move(fill);
  }
}

std::unique_ptr<TextRunPr> ReadRunPr(const xml::Element& element, const lum::Part& part) {
  auto properties = std::make_unique<TextRunPr>();
  properties->kumimoji = element.Bool(at_kumimoji);
  properties->size = element.Int(at_sz);
  properties->bold = element.Bool(at_b);
  properties->italic = element.Bool(at_i);
  properties->underline = ReadEnum(element, at_u, kUnderlines);
  properties->strike = ReadEnum(element, at_strike, kStrikes);
  properties->kerning = ReadUnsigned(element, at_kern);
  properties->caps = ReadEnum(element, at_cap, kCaps);
  properties->baseline = element.Percentage(at_baseline, kWholePercentage);
  xml::ForEachChosenChild(
      element, part, [&](const xml::Element& child) { ReadRunPrChild(child, part, *properties); });
  return properties;
}

void ReadParaPrChild(const xml::Element& child, const lum::Part& part, TextParaPr& properties) {
  if (Is(child, "lnSpc")) {
    properties.lineSpacing = ReadSpacing(child);
  } else if (Is(child, "spcBef")) {
    properties.spaceBefore = ReadSpacing(child);
  } else if (Is(child, "spcAft")) {
    properties.spaceAfter = ReadSpacing(child);
  } else if (Is(child, "tabLst")) {
    properties.tabs = ReadTabs(child);
  } else if (Is(child, "buNone")) {
    properties.bullet = TextBullet{};
  } else if (Is(child, "buChar")) {
    properties.bullet = ReadCharacterBullet(child);
  } else if (Is(child, "buAutoNum")) {
    properties.bullet = ReadAutoNumberBullet(child);
  } else if (Is(child, "buBlip")) {
    properties.bullet = ReadPictureBullet(child);
  } else if (Is(child, "buFontTx")) {
    properties.bulletFont = BulletFont{.followsText = true};
  } else if (Is(child, "buFont")) {
    properties.bulletFont = BulletFont{false, ReadTypeface(child)};
  } else if (Is(child, "buClrTx")) {
    properties.bulletColor = BulletColor{.followsText = true};
  } else if (Is(child, "buClr")) {
    properties.bulletColor = BulletColor{false, ReadColor(child)};
  } else if (Is(child, "buSzTx")) {
    properties.bulletSize = BulletSize{};
  } else if (Is(child, "buSzPct")) {
    if (const auto fraction = ReadFraction(child, at_val)) {
      properties.bulletSize = BulletSize{.kind = BulletSize::Kind::Percent, .fraction = *fraction};
    }
  } else if (Is(child, "buSzPts")) {
    if (const auto points = child.Int(at_val)) {
      properties.bulletSize = BulletSize{.kind = BulletSize::Kind::Points, .points = *points};
    }
  } else if (Is(child, "defRPr")) {
    properties.defaultRunPr = ReadRunPr(child, part);
  }
}

std::unique_ptr<TextParaPr> ReadParaPr(const xml::Element& element, const lum::Part& part) {
  auto properties = std::make_unique<TextParaPr>();
  if (const auto level = element.Int(at_lvl); level && *level >= 0 && *level < kTextLevelCount) {
    properties->level = *level;
  }
  properties->leftMargin = element.Int64(at_marL);
  properties->rightMargin = element.Int64(at_marR);
  properties->indent = element.Int64(at_indent);
  properties->align = ReadEnum(element, at_algn, kAlignments);
  properties->fontAlign = ReadEnum(element, at_fontAlgn, kFontAlignments);
  properties->rightToLeft = element.Bool(at_rtl);
  properties->eastAsianLineBreak = element.Bool(at_eaLnBrk);
  properties->latinLineBreak = element.Bool(at_latinLnBrk);
  properties->hangingPunctuation = element.Bool(at_hangingPunct);
  xml::ForEachChosenChild(
      element, part, [&](const xml::Element& child) { ReadParaPrChild(child, part, *properties); });
  return properties;
}

/// The characters of an a:t, as they are written.
WStr ReadRunText(const xml::Element& element) {
  std::string text(element.Text());
  for (const xml::Element& child : element) {
    if (child.GetToken() == Characters) text += child.Text();
  }
  return FromUtf8(text);
}

TextRun ReadRun(const xml::Element& element, const lum::Part& part, TextRun::Kind kind) {
  TextRun run{.kind = kind};
  for (const xml::Element& child : element) {
    if (Is(child, "rPr")) {
      run.properties = ReadRunPr(child, part);
    } else if (Is(child, "t")) {
      run.text += ReadRunText(child);
    }
  }
  return run;
}

TextPara ReadParagraph(const xml::Element& element, const lum::Part& part) {
  TextPara paragraph;
  xml::ForEachChosenChild(element, part, [&](const xml::Element& child) {
    if (Is(child, "pPr")) {
      paragraph.properties = ReadParaPr(child, part);
    } else if (Is(child, "r")) {
      paragraph.runs.push_back(ReadRun(child, part, TextRun::Kind::Text));
    } else if (Is(child, "br")) {
      paragraph.runs.push_back(ReadRun(child, part, TextRun::Kind::Break));
    } else if (Is(child, "fld")) {
      paragraph.runs.push_back(ReadRun(child, part, TextRun::Kind::Field));
    }
  });
  return paragraph;
}

void ReadListStyle(const xml::Element& element, const lum::Part& part, TextBody& body) {
  for (const xml::Element& child : element) {
    for (int32_t level = 0; level < kTextLevelCount; ++level) {
      if (Is(child, kLevelNames[level])) body.levels[level] = ReadParaPr(child, part);
    }
  }
}

}  // namespace

TextBody ReadTextBody(const xml::Element& element, const lum::Part& part) {
  TextBody body;
  xml::ForEachChosenChild(element, part, [&](const xml::Element& child) {
    if (Is(child, "lstStyle")) {
      ReadListStyle(child, part, body);
    } else if (Is(child, "p")) {
      body.paragraphs.push_back(ReadParagraph(child, part));
    }
  });
  return body;
}

}  // namespace inlet::dml
