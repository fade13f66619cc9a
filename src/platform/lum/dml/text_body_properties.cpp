/*
 * Turns a text body element into a TextBodyPr. ReadAttributes takes what the element itself
 * states, then ReadTextBodyPr walks the children and adds the warp, autofit, 3D and flat text
 * settings to the same record. What the input leaves out is left unset where it can be, so that a
 * later reader can tell it from a value that was stated; the insets and the anchor have fallbacks
 * of their own. The tables at the top translate attribute names into drawing enums.
 */
#include "platform/lum/dml/text_body_properties.h"

#include "platform/lum/dml/attributes.h"

namespace inlet::dml {
namespace {

using enum xml::Token;
using drawing::AutofitKind;
using drawing::TextAnchor;
using drawing::TextOverflow;
using drawing::TextWrap;
using Vertical = drawing::TextVerticalType;

constexpr NameMap<Vertical> kVerticals{{"horz", Vertical::Horizontal},
                                       {"vert", Vertical::Vertical},
                                       {"vert270", Vertical::Vertical270},
                                       {"wordArtVert", Vertical::WordArtVertical},
                                       {"eaVert", Vertical::EastAsianVertical},
                                       {"mongolianVert", Vertical::MongolianVertical},
                                       {"wordArtVertRtl", Vertical::WordArtVerticalRightToLeft}};

constexpr NameMap<TextAnchor> kAnchors{{"t", TextAnchor::Top},
                                       {"ctr", TextAnchor::Center},
                                       {"b", TextAnchor::Bottom},
                                       {"just", TextAnchor::Justified},
                                       {"dist", TextAnchor::Distributed}};

constexpr NameMap<TextOverflow> kOverflows{{"overflow", TextOverflow::Overflow},
                                           {"ellipsis", TextOverflow::Ellipsis},
                                           {"clip", TextOverflow::Clip}};

constexpr NameMap<TextWrap> kWraps{{"none", TextWrap::None}, {"square", TextWrap::Square}};

// Both are in EMU, of which an inch has 914400: 0.1 inch at the left and right, 0.05 inch at the
// top and bottom.
constexpr int32_t kDefaultSideInset = 91440;
constexpr int32_t kDefaultEndInset = 45720;

std::optional<drawing::TextInsets> ReadInsets(const xml::Element& element) {
  const auto left = element.Measure(at_lIns, xml::Unit::Emu);
  const auto right = element.Measure(at_rIns, xml::Unit::Emu);
  const auto top = element.Measure(at_tIns, xml::Unit::Emu);
  const auto bottom = element.Measure(at_bIns, xml::Unit::Emu);
  // The test asks for presence and not for value, so an inset of 0 counts as given. With lIns at 0
  // and the rest absent, the result is {0, 91440, 45720, 45720}.
  if (!left && !right && !top && !bottom) return std::nullopt;
  return drawing::TextInsets{left.value_or(kDefaultSideInset), right.value_or(kDefaultSideInset),
                             top.value_or(kDefaultEndInset), bottom.value_or(kDefaultEndInset)};
}

TextBodyPr ReadAttributes(const xml::Element& element) {
  // Designated initializers must follow the order in which TextBodyPr declares its fields, so a
  // new field needs the same place in both.
  TextBodyPr body{.rotation = element.Int(at_rot),
                  .vertical = element.Enum(at_vert, kVerticals),
                  .insets = ReadInsets(element),
                  .verticalOverflow = element.Enum(at_vertOverflow, kOverflows),
                  .horizontalOverflow = element.Enum(at_horzOverflow, kOverflows),
                  .wrap = element.Enum(at_wrap, kWraps),
                  .columnCount = element.Int(at_numCol),
                  .columnSpacing = element.Measure(at_spcCol, xml::Unit::Emu),
                  .spaceFirstAndLastParagraph = element.Bool(at_spcFirstLastPara),
                  .rightToLeftColumns = element.Bool(at_rtlCol),
                  .fromWordArt = element.Bool(at_fromWordArt),
                  .anchorCenter = element.Bool(at_anchorCtr),
                  .forceAntiAlias = element.Bool(at_forceAA),
                  .upright = element.Bool(at_upright),
                  .compatibleLineSpacing = element.Bool(at_compatLnSpc)};
  // The anchor is read apart from the rest because of its fallback: a name that kAnchors lacks
  // counts as Top, while an absent attribute leaves the anchor unset.
  if (const auto name = element.Value(at_anchor)) {
    body.anchor = Lookup(kAnchors, *name).value_or(TextAnchor::Top);
  }
  return body;
}

}  // namespace

// Children are taken in document order, so a repeated one overwrites what the earlier one set, and
// unknown ones are skipped.
TextBodyPr ReadTextBodyPr(const xml::Element& element) {
  TextBodyPr body = ReadAttributes(element);
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case a_prstTxWarp: body.textWarp = ReadTextWarp(child); break;
      // None is a stated choice, unlike an autofit that stays unset because no such child was
      // there.
      case a_noAutofit: body.autofit = AutofitKind::None; break;
      case a_spAutoFit: body.autofit = AutofitKind::Shape; break;
      case a_normAutofit:
        body.autofit = AutofitKind::Normal;
        // Only this case sets the two fractions; they stay unset when the sole autofit child is
        // one of the other two.
        body.fontScale = ReadFraction(child, at_fontScale);
        body.lineSpacingReduction = ReadFraction(child, at_lnSpcReduction);
        break;
      // The record owns its scene and depth through unique_ptr, so it can be moved but not copied.
      case a_scene3d: body.scene3D = std::make_unique<Scene3D>(ReadScene3D(child)); break;
      case a_sp3d: body.shape3D = std::make_unique<Shape3D>(ReadShape3D(child)); break;
      // An element without z still sets flatText, with an empty z inside, so its presence is not
      // lost.
      case a_flatTx: body.flatText = TextBodyPr::FlatText{child.Emu(at_z)}; break;
      default: break;
    }
  }
  return body;
}

}  // namespace inlet::dml
