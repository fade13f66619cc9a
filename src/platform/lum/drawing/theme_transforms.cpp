/*
 * Turns the elements of a theme part into the drawing model's values. Each entry point gets a
 * converter from the drawing helper, then walks the children, parses them with the dml readers and
 * passes what they yield through that converter. Base styles and custom colours go into structures
 * that the caller owns, while object defaults and extra colour schemes are handed to the host's
 * theme one at a time. Elements that aren't recognised are passed over, so a theme with additions
 * still yields the rest.
 */
#include "platform/lum/drawing/theme_transforms.h"

#include "platform/lum/dml/attributes.h"
#include "platform/lum/drawing/drawing_helper.h"
#include "platform/lum/drawing/theme_helper.h"

namespace inlet::drawing {
namespace {

using enum xml::Token;

/// In the order of `SchemeColor`.
constexpr std::array<xml::Token, kThemeColorCount> kColorElements{
    a_dk1,     a_lt1,     a_dk2,     a_lt2,     a_accent1, a_accent2,
    a_accent3, a_accent4, a_accent5, a_accent6, a_hlink,   a_folHlink};

constexpr EnumMap<xml::Token, DefaultObjectKind> kDefaultObjects{
    {a_spDef, DefaultObjectKind::Shape},
    {a_lnDef, DefaultObjectKind::Line},
    {a_txDef, DefaultObjectKind::Text}};

// A missing attribute and an empty one both come back as an empty string.
WStr ReadText(const xml::Element& element, xml::Token attribute) {
  return element.String(attribute).value_or(WStr());
}

ColorScheme ReadColorScheme(const xml::Element& element, NThemeHelper& helper) {
  ColorScheme scheme{ReadText(element, at_name)};
  // The index is both the element's place in kColorElements and the slot it fills: a_accent1
  // stands at 4 and so sets colors[4]. Reordering the array would silently swap colours. A role
  // without an element keeps its initial value.
  for (size_t i = 0; i < kColorElements.size(); ++i) {
    if (const xml::Element* color = element.Child(kColorElements[i])) {
      scheme.colors[i] = helper.ConvertColor(dml::ReadColor(*color));
    }
  }
  return scheme;
}

SchemeColorMapping ReadColorMapping(const xml::Element& element, NThemeHelper& helper) {
  SchemeColorMapping mapping;
  for (const xml::Attribute& attribute : element.Attributes()) {
    // The attribute's name is the role being mapped and its value is the theme colour that the
    // role takes: bg1="lt1" makes bg1 show lt1. The pair is skipped unless both names are known,
    // which also drops unrelated attributes.
    const auto target = dml::MapSchemeColorValue(attribute.name->localName);
    const auto source = dml::MapSchemeColorValue(attribute.Value());
    if (target && source) {
      mapping.setMapping(helper.ConvertSchemeColor(*target), helper.ConvertSchemeColor(*source));
    }
  }
  return mapping;
}

ThemeFont ReadFont(const xml::Element& element) {
  return {ReadText(element, at_typeface), element.String(at_panose), element.Int(at_pitchFamily),
          element.Int(at_charset)};
}

FontCollection ReadFontCollection(const xml::Element* element) {
  FontCollection fonts;
  // Callers pass the result of Child directly, so a missing major or minor font element arrives as
  // null and gives an empty collection.
  if (!element) return fonts;
  for (const xml::Element& font : *element) {
    switch (font.GetToken()) {
      case a_latin: fonts.latin = ReadFont(font); break;
      case a_ea: fonts.eastAsian = ReadFont(font); break;
      case a_cs: fonts.complexScript = ReadFont(font); break;
      case a_font:
        // Script fonts pile up in file order, repeats included, whereas a repeated latin, ea or cs
        // element replaces the one before.
        fonts.scripts.push_back({ReadText(font, at_script), ReadText(font, at_typeface)});
        break;
      default: break;
    }
  }
  return fonts;
}

FontScheme ReadFontScheme(const xml::Element& element) {
  return {ReadText(element, at_name), ReadFontCollection(element.Child(a_majorFont)),
          ReadFontCollection(element.Child(a_minorFont))};
}

FormatScheme ReadFormatScheme(const xml::Element& element, NThemeHelper& helper) {
  FormatScheme scheme{ReadText(element, at_name)};
  // Goes two levels down, lists and then their styles, and lets each style's own element choose
  // its vector. File order must be kept because style references count from 1: reference 3 to a
  // line means the third a_ln, held in lines[2].
  for (const xml::Element& list : element) {
    for (const xml::Element& style : list) {
      if (style.GetToken() == a_ln) {
        scheme.lines.push_back(helper.ConvertOutline(dml::ReadLine(style)));
      } else if (style.GetToken() == a_effectStyle) {
        scheme.effects.push_back(helper.ConvertAppearance(dml::ReadShapeProperties(style)));
      } else if (const auto fill = dml::ReadFillElement(style)) {
        // Both fill lists hold the same kinds of element, so only the enclosing list tells a
        // background fill from an ordinary one.
        auto& fills = list.GetToken() == a_bgFillStyleLst ? scheme.backgroundFills : scheme.fills;
        fills.push_back(helper.ConvertFill(*fill));
      }
    }
  }
  return scheme;
}

ShapeProperties ReadDefaultObject(const xml::Element& element, NThemeHelper& helper) {
  ShapeProperties object;
  if (const xml::Element* shape = element.Child(a_spPr)) {
    // This assigns the whole object, so it has to come before the text frame and the style are
    // set, or it would wipe them out. A child that is absent leaves its part at the default.
    object = helper.ConvertAppearance(dml::ReadShapeProperties(*shape));
  }
  if (const xml::Element* body = element.Child(a_bodyPr)) {
    object.textFrame = helper.ConvertTextFrame(dml::ReadTextBodyPr(*body));
  }
  if (const xml::Element* style = element.Child(a_style)) {
    object.style = helper.ConvertStyle(dml::ReadShapeStyle(*style));
  }
  return object;
}

}  // namespace

// Replaces just the one scheme that the element describes and leaves the other two in `styles` as
// they were, so the caller builds up the full set by calling once per child.
void NThemeElementsTrans::readTransform(const xml::Element& scheme, ThemeBaseStyles& styles,
                                        INDrawingHelper& helper) {
  const auto converter = helper.MakeThemeHelper();
  switch (scheme.GetToken()) {
    case a_clrScheme: styles.colorScheme = ReadColorScheme(scheme, *converter); break;
    case a_fontScheme: styles.fontScheme = ReadFontScheme(scheme); break;
    case a_fmtScheme: styles.formatScheme = ReadFormatScheme(scheme, *converter); break;
    default: break;
  }
}

void NThemeDefObjectTrans::transform(const xml::Element& defaults, INTheme& theme,
                                     INDrawingHelper& helper) {
  const auto converter = helper.MakeThemeHelper();
  for (const xml::Element& object : defaults) {
    if (const auto kind = Lookup(kDefaultObjects, object.GetToken())) {
      theme.SetObjectDefault(*kind, ReadDefaultObject(object, *converter));
    }
  }
}

void NThemeExtraClrSchemeLstTrans::transform(const xml::Element& list, INTheme& theme,
                                             INDrawingHelper& helper) {
  const auto converter = helper.MakeThemeHelper();
  for (const xml::Element& entry : list) {
    const xml::Element* colors = entry.Child(a_clrScheme);
    // An entry needs a colour scheme to be added, but not a map: without one, the mapping stays as
    // default-constructed.
    if (!colors) continue;
    ExtraColorScheme extra{ReadColorScheme(*colors, *converter)};
    if (const xml::Element* map = entry.Child(a_clrMap)) {
      extra.mapping = ReadColorMapping(*map, *converter);
    }
    theme.AddExtraColorScheme(std::move(extra));
  }
}

void NThemeCustColorLstTrans::readTransform(const xml::Element& list, ThemeCustColorLst& colors,
                                            INDrawingHelper& helper) {
  const auto converter = helper.MakeThemeHelper();
  for (const xml::Element& entry : list) {
    if (entry.GetToken() != a_custClr) continue;
    // Appends without clearing `colors`, so a list read twice appears twice. The entry itself is
    // given to ReadColor, as it is the element that wraps the colour.
    colors.push_back({ReadText(entry, at_name), converter->ConvertColor(dml::ReadColor(entry))});
  }
}

}  // namespace inlet::drawing
