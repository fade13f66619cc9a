/*
 * Builds a RunPr from the children of a w:rPr element. ReadRunPr passes each child to
 * ReadProperty, which handles the common properties and hands the tokens it doesn't know to
 * ReadRareProperty. That one stores most of its values in a separate RareRunPr, made when the
 * first such value turns up, and the revision marks and the former properties in members of the
 * RunPr itself. Reading a tracked change calls ReadRunPr again for the nested w:rPr.
 */
#include "platform/lum/wml/properties/run_pr.h"

#include "platform/lum/wml/text_effects/text_effects.h"
#include "platform/lum/xml/element.h"
#include "platform/os/ensure.h"

namespace inlet::wml {
namespace {

using enum xml::Token;

// Shared by the four theme attributes in ReadFonts, so a script may point to the theme font of
// another one, such as w:asciiTheme with "minorHAnsi".
constexpr NameMap<ThemeFont> kThemeFonts{
    {"majorEastAsia", ThemeFont::MajorEastAsia}, {"majorBidi", ThemeFont::MajorBidi},
    {"majorAscii", ThemeFont::MajorAscii},       {"majorHAnsi", ThemeFont::MajorHAnsi},
    {"minorEastAsia", ThemeFont::MinorEastAsia}, {"minorBidi", ThemeFont::MinorBidi},
    {"minorAscii", ThemeFont::MinorAscii},       {"minorHAnsi", ThemeFont::MinorHAnsi}};

constexpr NameMap<FontHint> kHints{
    {"default", FontHint::Default}, {"eastAsia", FontHint::EastAsia}, {"cs", FontHint::Cs}};

constexpr NameMap<UnderlineStyle> kUnderlines{{"single", UnderlineStyle::Single},
                                              {"none", UnderlineStyle::None},
                                              {"words", UnderlineStyle::Words},
                                              {"double", UnderlineStyle::Double},
                                              {"thick", UnderlineStyle::Thick},
                                              {"dotted", UnderlineStyle::Dotted},
                                              {"dottedHeavy", UnderlineStyle::DottedHeavy},
                                              {"dash", UnderlineStyle::Dash},
                                              {"dashedHeavy", UnderlineStyle::DashedHeavy},
                                              {"dashLong", UnderlineStyle::DashLong},
                                              {"dashLongHeavy", UnderlineStyle::DashLongHeavy},
                                              {"dotDash", UnderlineStyle::DotDash},
                                              {"dashDotHeavy", UnderlineStyle::DashDotHeavy},
                                              {"dotDotDash", UnderlineStyle::DotDotDash},
                                              {"dashDotDotHeavy", UnderlineStyle::DashDotDotHeavy},
                                              {"wave", UnderlineStyle::Wave},
                                              {"wavyHeavy", UnderlineStyle::WavyHeavy},
                                              {"wavyDouble", UnderlineStyle::WavyDouble}};

constexpr NameMap<HighlightColor> kHighlights{{"none", HighlightColor::None},
                                              {"black", HighlightColor::Black},
                                              {"blue", HighlightColor::Blue},
                                              {"cyan", HighlightColor::Cyan},
                                              {"green", HighlightColor::Green},
                                              {"magenta", HighlightColor::Magenta},
                                              {"red", HighlightColor::Red},
                                              {"yellow", HighlightColor::Yellow},
                                              {"white", HighlightColor::White},
                                              {"darkBlue", HighlightColor::DarkBlue},
                                              {"darkCyan", HighlightColor::DarkCyan},
                                              {"darkGreen", HighlightColor::DarkGreen},
                                              {"darkMagenta", HighlightColor::DarkMagenta},
                                              {"darkRed", HighlightColor::DarkRed},
                                              {"darkYellow", HighlightColor::DarkYellow},
                                              {"darkGray", HighlightColor::DarkGray},
                                              {"lightGray", HighlightColor::LightGray}};

constexpr NameMap<VerticalAlignment> kVerticalAlignments{
    {"baseline", VerticalAlignment::Baseline},
    {"superscript", VerticalAlignment::Superscript},
    {"subscript", VerticalAlignment::Subscript}};

constexpr NameMap<EmphasisMark> kEmphasisMarks{{"none", EmphasisMark::None},
                                               {"dot", EmphasisMark::Dot},
                                               {"comma", EmphasisMark::Comma},
                                               {"circle", EmphasisMark::Circle},
                                               {"underDot", EmphasisMark::UnderDot}};

// None has no name here; ReadEastAsianLayout supplies it when the lookup gives nothing.
constexpr NameMap<CombineBrackets> kBrackets{{"round", CombineBrackets::Round},
                                             {"square", CombineBrackets::Square},
                                             {"angle", CombineBrackets::Angle},
                                             {"curly", CombineBrackets::Curly}};

// Names that join several kinds, such as "standardContextual", have no row. ReadRareProperty
// passes Several as the fallback, so the exact mix isn't kept.
constexpr NameMap<Ligatures> kLigatures{{"none", Ligatures::None},
                                        {"standard", Ligatures::Standard},
                                        {"contextual", Ligatures::Contextual},
                                        {"historical", Ligatures::Historical},
                                        {"discretional", Ligatures::Discretional}};

// Default has no row in this table or the next; it comes in as the fallback in ReadRareProperty.
constexpr NameMap<NumberForm> kNumberForms{{"lining", NumberForm::Lining},
                                           {"oldStyle", NumberForm::OldStyle}};

constexpr NameMap<NumberSpacing> kNumberSpacings{{"proportional", NumberSpacing::Proportional},
                                                 {"tabular", NumberSpacing::Tabular}};

constexpr int32_t kFullScale = 100;
// Each set takes one bit of a uint32_t in ReadStylisticSets, so this can't go above 32 without a
// wider mask.
constexpr int32_t kStylisticSetCount = 20;

// A name and a theme font for the same script are stored side by side, and neither replaces the
// other here. With both w:ascii and w:asciiTheme present, fonts.ascii has its name and its theme
// set, and the user of the fonts decides which one counts.
void ReadFonts(const xml::Element& element, RunFonts& fonts) {
  for (const xml::Attribute& attribute : element.Attributes()) {
    const std::string_view value = attribute.Value();
    switch (attribute.token) {
      case w_hint: fonts.hint = Lookup(kHints, value); break;
      case w_ascii: fonts.ascii.name = value; break;
      case w_eastAsia: fonts.eastAsian.name = value; break;
      case w_cs: fonts.complexScript.name = value; break;
      case w_hAnsi: fonts.highAnsi.name = value; break;
      case w_asciiTheme: fonts.ascii.theme = Lookup(kThemeFonts, value); break;
      case w_eastAsiaTheme: fonts.eastAsian.theme = Lookup(kThemeFonts, value); break;
      case w_cstheme: fonts.complexScript.theme = Lookup(kThemeFonts, value); break;
      case w_hAnsiTheme: fonts.highAnsi.theme = Lookup(kThemeFonts, value); break;
      default: break;
    }
  }
}

// The attribute for Latin text is plain w:val, while the other two are named after their script.
// Languages that aren't mentioned keep what an earlier w:lang set.
void ReadLanguages(const xml::Element& element, Languages& languages) {
  for (const xml::Attribute& attribute : element.Attributes()) {
    switch (attribute.token) {
      case w_val: languages.latin = attribute.Value(); break;
      case w_eastAsia: languages.eastAsian = attribute.Value(); break;
      case w_bidi: languages.complexScript = attribute.Value(); break;
      default: break;
    }
  }
}

Underline ReadUnderline(const xml::Element& element) {
  // The values are given by position, colour first and style second, so the order has to match the
  // members of Underline. The colour is under w:color here, but under w:val in a w:color element,
  // which is why ReadColor takes the attribute as an argument.
  return {ReadColor(element, w_color), element.Enum(w_val, kUnderlines, UnderlineStyle::Single)};
}

// Missing flags become false and missing brackets None, so the result can't tell an absent
// attribute from one that is switched off.
EastAsianLayout ReadEastAsianLayout(const xml::Element& element) {
  return {.isVertical = element.Bool(w_vert).value_or(false),
          .isCompressed = element.Bool(w_vertCompress).value_or(false),
          .isCombined = element.Bool(w_combine).value_or(false),
          .brackets = element.Enum(w_combineBrackets, kBrackets).value_or(CombineBrackets::None)};
}

// Packs the chosen sets into a mask in which set n has bit n - 1. Sets 1 and 3 give 1 | 4 = 5, and
// set 20 gives bit 19. Zero means that no set is on.
uint32_t ReadStylisticSets(const xml::Element& element) {
  uint32_t sets = 0;
  for (const xml::Element& child : element) {
    // Entries that are off are skipped and don't clear a bit, so an "off" after an "on" for the
    // same id has no effect.
    if (child.GetToken() != w14_styleSet || child.OnOff(w14_val) != true) continue;
    // A missing id becomes 0, which the range check below drops.
    const int32_t id = child.Int(w14_id).value_or(0);
    // The check has to come before the shift: an id of 0 would shift by -1 and an id of 33 by 32,
    // both undefined for a 32-bit value.
    if (id >= 1 && id <= kStylisticSetCount) sets |= 1U << (id - 1);
  }
  return sets;
}

std::unique_ptr<RunPrChange> ReadChange(const xml::Element& element) {
  auto change = std::make_unique<RunPrChange>();
  change->attributes = ReadChangeAttr(element);
  // Without a nested w:rPr the change still carries its attributes, and former is left as
  // RunPrChange sets it up.
  if (const xml::Element* former = element.Child(w_rPr)) change->former = ReadRunPr(*former);
  return change;
}

// Gets the tokens that ReadProperty has no case for. A token listed in both switches would never
// reach this one.
void ReadRareProperty(const xml::Element& child, RunPr& run) {
  // Delays making the RareRunPr until a case calls it. Calling it before the switch would give one
  // to each run that has a revision mark or an unknown child.
  const auto rare = [&]() -> RareRunPr& { return Ensure(run.rare); };
  switch (child.GetToken()) {
    case w_bdr: rare().border = ReadBorder(child); break;
    case w_shd: rare().shading = ReadShading(child); break;
    case w_w: rare().scale = child.Percentage(w_val, kFullScale); break;
    case w_position: rare().position = child.Measure(w_val, xml::Unit::HalfPoint); break;
    case w_fitText: rare().fitTextWidth = child.Twips(w_val); break;
    case w_eastAsianLayout: rare().eastAsianLayout = ReadEastAsianLayout(child); break;
    case w_em: rare().emphasisMark = child.Enum(w_val, kEmphasisMarks, EmphasisMark::None); break;
    case w14_ligatures:
      rare().ligatures = child.Enum(w14_val, kLigatures, Ligatures::Several);
      break;
    case w14_numForm:
      rare().numberForm = child.Enum(w14_val, kNumberForms, NumberForm::Default);
      break;
    case w14_numSpacing:
      rare().numberSpacing = child.Enum(w14_val, kNumberSpacings, NumberSpacing::Default);
      break;
    case w14_stylisticSets: rare().stylisticSets = ReadStylisticSets(child); break;
    case w14_cntxtAlts: rare().contextualAlternates = child.OnOff(w14_val); break;
    case w14_glow:
    case w14_shadow:
    case w14_reflection:
    case w14_textOutline:
    case w14_textFill:
    case w14_scene3d:
    // The seven effects share one object, so each call adds to what the earlier ones left. These
    // are the w14 elements: w14:shadow ends up here, whereas w:shadow is a simple switch in
    // ReadProperty.
    case w14_props3d: ReadTextEffect(child, Ensure(rare().effects)); break;
    // The four marks are separate members of one revisions object, so a run can be both inserted
    // and deleted. None of them touches the RareRunPr.
    case w_ins: Ensure(run.revisions).insertion = ReadChangeAttr(child); break;
    case w_del: Ensure(run.revisions).deletion = ReadChangeAttr(child); break;
    case w_moveFrom: Ensure(run.revisions).moveFrom = ReadChangeAttr(child); break;
    case w_moveTo: Ensure(run.revisions).moveTo = ReadChangeAttr(child); break;
    // Replaces the whole change, so with a repeated w:rPrChange the last one counts.
    case w_rPrChange: run.change = ReadChange(child); break;
    default: break;
  }
}

void ReadProperty(const xml::Element& child, RunPr& run) {
  switch (child.GetToken()) {
    case w_rStyle: run.styleId = child.String(w_val).value_or(WStr()); break;
    case w_rFonts: ReadFonts(child, Ensure(run.fonts)); break;
    case w_lang: ReadLanguages(child, Ensure(run.languages)); break;
    case w_u: Ensure(run.underline) = ReadUnderline(child); break;
    case w_color: run.color = ReadColor(child, w_val); break;
    // A bare w:val counts half points here, so 24 stands for 12 points. The unit has to be passed
    // along, as w:spacing below takes its bare numbers as twips.
    case w_sz: run.size = child.Measure(w_val, xml::Unit::HalfPoint); break;
    case w_szCs: run.complexScriptSize = child.Measure(w_val, xml::Unit::HalfPoint); break;
    case w_kern: run.kerning = child.Measure(w_val, xml::Unit::HalfPoint); break;
    case w_spacing: run.spacing = child.Twips(w_val); break;
    // The fallback is the value that means no highlight, as Baseline is the neutral one for
    // w:vertAlign below.
    case w_highlight: run.highlight = child.Enum(w_val, kHighlights, HighlightColor::None); break;
    case w_vertAlign:
      run.verticalAlignment = child.Enum(w_val, kVerticalAlignments, VerticalAlignment::Baseline);
      break;
    // The switches for complex script, such as w:bCs and w:iCs, go to fields of their own and
    // don't follow w:b and w:i here.
    case w_b: run.bold = child.OnOff(); break;
    case w_bCs: run.complexScriptBold = child.OnOff(); break;
    case w_i: run.italic = child.OnOff(); break;
    case w_iCs: run.complexScriptItalic = child.OnOff(); break;
    case w_smallCaps: run.smallCaps = child.OnOff(); break;
    case w_caps: run.allCaps = child.OnOff(); break;
    case w_strike: run.strike = child.OnOff(); break;
    case w_dstrike: run.doubleStrike = child.OnOff(); break;
    case w_outline: run.outline = child.OnOff(); break;
    case w_shadow: run.shadow = child.OnOff(); break;
    case w_emboss: run.emboss = child.OnOff(); break;
    case w_imprint: run.imprint = child.OnOff(); break;
    case w_rtl: run.rightToLeft = child.OnOff(); break;
    case w_snapToGrid: run.snapToGrid = child.OnOff(); break;
    case w_vanish: run.hidden = child.OnOff(); break;
    // The way to the rarer properties; a child that has no case there either is ignored without an
    // error.
    default: ReadRareProperty(child, run); break;
  }
}

}  // namespace

// Defined at this point, after text_effects.h is included, so that members whose types come from
// that header are built and destroyed where those types are complete. A unique_ptr can't delete an
// incomplete type.
RareRunPr::RareRunPr() = default;
RareRunPr::~RareRunPr() = default;

std::unique_ptr<RunPr> ReadRunPr(const xml::Element& element) {
  auto run = std::make_unique<RunPr>();
  for (const xml::Element& child : element) {
    ReadProperty(child, *run);
    // Cleared for each child element, even one that both switches ignore. A false isEmpty thus
    // says that the w:rPr had content, not that a field of the RunPr was set.
    run->isEmpty = false;
  }
  return run;
}

}  // namespace inlet::wml
