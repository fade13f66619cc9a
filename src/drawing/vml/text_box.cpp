/*
 * Writes the text settings of a VML shape into host shape properties, then imports the box's
 * content as a story of its own. ApplyOrvTextBox runs the steps in order: the shape's style, the
 * inset mode, the four insets, the text box's style, and last the story. A later step overwrites
 * an earlier one where both set the same property, as with the text anchor. A property whose
 * source attribute is absent is left as the host shape has it.
 */
#include "drawing/vml/text_box.h"

#include <iterator>

#include "drawing/host_shapes.h"
#include "drawing/import_state.h"
#include "framework/importer.h"
#include "platform/host/properties/host_shape.h"
#include "platform/host/shape.h"
#include "platform/lum/vml/length.h"
#include "platform/lum/vml/shape.h"
#include "platform/lum/wml/custom_xml/custom_data.h"
#include "values/twips.h"

namespace inlet {
namespace {

using vml::CssProperty;

// Indexed by the numeric value of the VML anchor, so the order of the entries is the mapping: 4
// gives middle and centered.
constexpr int32_t kTextAnchors[] = {
    host_shape::kAnchorTop,
    host_shape::kAnchorMiddle,
    host_shape::kAnchorBottom,
    host_shape::kAnchorTop | host_shape::kAnchorCentered,
    host_shape::kAnchorMiddle | host_shape::kAnchorCentered,
    host_shape::kAnchorBottom | host_shape::kAnchorCentered,
    host_shape::kAnchorTop | host_shape::kAnchorBaseline,
    host_shape::kAnchorBottom | host_shape::kAnchorBaseline,
    host_shape::kAnchorTop | host_shape::kAnchorCentered | host_shape::kAnchorBaseline,
    host_shape::kAnchorBottom | host_shape::kAnchorCentered | host_shape::kAnchorBaseline};
constexpr int32_t kLayoutFlows[] = {0, 5, 13, 8, 3, 1};
constexpr int32_t kTextDirections[] = {2, 0, 1};
constexpr int32_t kNoTextWrap = 2;
/// The product's own name of a direction, which no layout flow of VML has.
constexpr std::u16string_view kStackedDirection = u"V_L2R_U2D_T";
constexpr int32_t kStackedFlow = 9;

template <size_t kSize>
int32_t MapIndex(const int32_t (&table)[kSize], int32_t value, int32_t otherwise) {
  // The lower bound is tested first, so a negative value never reaches the table. Layout flow 2
  // gives 13, while 6 or -1 gives the fallback 0.
  return value >= 0 && value < static_cast<int32_t>(kSize) ? table[value] : otherwise;
}

template <class Enum>
int32_t Code(Enum value) {
  return static_cast<int32_t>(value);
}

void ApplyInset(const lum::MUnit& length, const Property<int32_t>& id, INTxHostShape& target) {
  if (!HasLengthValue(length)) return;
  // A length that has a value but does not convert to EMU is written as 0, whereas a length
  // without a value leaves the inset alone.
  SetHostShapeProperty(target, id, RoundHalfUp(LengthToEmu(length).value_or(0)));
}

void ApplyTextBoxStyle(NTxDrawingImportState& state, const wml::CustomShapeInfo* custom,
                       const vml::NVmlTextBoxStyle* style, INTxHostShape& target) {
  // The stacked direction wins over both layout flows and holds without a style, so it is tested
  // before the null check. Of the two flows, the alternative one wins when both are present.
  if (custom && custom->textDirection == kStackedDirection) {
    SetHostShapeProperty(target, host_shape::kTextFlow, kStackedFlow);
  } else if (!style) {
    return;
  } else if (style->TestMasker(CssProperty::MsoLayoutFlowAlt)) {
    SetHostShapeProperty(target, host_shape::kTextFlow,
                         MapVmlLayoutFlow(Code(style->layoutFlowAlt)));
  } else if (style->TestMasker(CssProperty::LayoutFlow)) {
    SetHostShapeProperty(target, host_shape::kTextFlow, MapVmlLayoutFlow(Code(style->layoutFlow)));
  }
  if (!style) return;
  if (style->TestMasker(CssProperty::VTextAnchor)) {
    SetHostShapeProperty(target, host_shape::kTextAnchor,
                         MapVmlTextAnchor(Code(style->textAnchor)));
  }
  if (style->TestMasker(CssProperty::MsoFitShapeToText)) {
    SetHostShapeProperty(target, host_shape::kFitShapeToText, style->fitShapeToText);
  }
  if (style->TestMasker(CssProperty::MsoFitTextToShape)) {
    SetHostShapeProperty(target, host_shape::kFitTextToShape, style->fitTextToShape);
  }
  if (style->TestMasker(CssProperty::MsoRotate))
    SetHostShapeProperty(target, host_shape::kTextRotation, style->textRotation);
  if (style->TestMasker(CssProperty::MsoRotateWithShape)) {
    SetHostShapeProperty(target, host_shape::kRotateTextWithShape, style->rotateWithShape);
  }
  if (style->TestMasker(CssProperty::MsoTextScale)) {
    // Unlike an inset, a scale that does not convert is not written at all.
    if (const auto scale = LengthToFixed(style->textScale))
      SetHostShapeProperty(target, host_shape::kTextScale, *scale);
  }
  if (style->TestMasker(CssProperty::Direction)) {
    SetHostShapeProperty(target, host_shape::kTextDirection,
                         MapVmlTextDirection(Code(style->textDir)));
  }
  if (style->TestMasker(CssProperty::MsoNextTextbox)) {
    // No link is made here: the next box's id is noted with this shape's address, which must stay
    // valid until the list is used.
    state.vmlTextBoxLinks.emplace_back(style->nextTextBoxId, &target);
  }
}

/// Only the main story and headers and footers hold text boxes; elsewhere the shape stays without
/// its text, and no box in a box gets a story.
void FillTextBoxStory(NTxDrawingImportState& state, wml::WmlContents& content,
                      INTxHostShape& target) {
  NTxDocumentImporter& importer = state.GetImporter();
  if (state.GetImportMode().IsModeClass02()) return;
  if (!IsItemAllowedInCurrentStory(importer, StoryItem::Drawing)) return;

  // Read before BeginStory, while the current story is still the one that holds the shape.
  const bool isInHeader = importer.GetCurrentStory().GetKind() == StoryKind::HeaderFooter;
  importer.BeginStory(isInHeader ? StoryKind::HeaderTextBox : StoryKind::TextBox);
  try {
    importer.ImportTextBoxContent(content);
  } catch (...) {
    // The story is closed on failure too, so that BeginStory and EndStory stay paired. What
    // EndStory returns is dropped here, and the shape gets no story.
    importer.EndStory();
    throw;
  }
  if (const ComPtr<INTxHostRange> story = importer.EndStory()) {
    state.GetDrawingContext().AttachTextBoxStory(target, *story);
  }
}

}  // namespace

int32_t MapVmlTextAnchor(int32_t value) {
  return MapIndex(kTextAnchors, value, host_shape::kAnchorTop);
}

int32_t MapVmlLayoutFlow(int32_t value) { return MapIndex(kLayoutFlows, value, 0); }

// Value 0 gives 2, 1 gives 0 and 2 gives 1; anything else gives 0, the same as value 1.
int32_t MapVmlTextDirection(int32_t value) { return MapIndex(kTextDirections, value, 0); }

void ApplyOrvTextBox(NTxDrawingImportState& state, const vml::NVmlShape& shape,
                     const wml::CustomShapeInfo* custom, INTxHostShape& target) {
  // The style holds only the wrapping and the anchor: the rest stands without it.
  if (const vml::NVmlShapeStyle* style = shape.Style()) {
    if (style->TestMasker(CssProperty::MsoWrapStyle)) {
      // Any wrap style other than 0 becomes 2; an explicit 0 is written as 0 rather than skipped.
      SetHostShapeProperty(target, host_shape::kTextWrap, style->wrapStyle != 0 ? kNoTextWrap : 0);
    }
    if (style->TestMasker(CssProperty::VTextAnchor)) {
      SetHostShapeProperty(target, host_shape::kTextAnchor,
                           MapVmlTextAnchor(Code(style->textAnchor)));
    }
  }
  if (shape.TestMasker(vml::ShapeMasker::InsetMode)) {
    SetHostShapeProperty(target, host_shape::kAutoInsets,
                         shape.TxtInsetMode() == vml::InsetMode::Auto);
  }
  const vml::NVmlOrvTextBox* box = shape.OrvTextBox();
  if (box) {
    // Default distances are not written, even where a single length holds a value.
    if (!box->isDefaultDist) {
      ApplyInset(box->distLeft, host_shape::kTextInsetLeft, target);
      ApplyInset(box->distRight, host_shape::kTextInsetRight, target);
      ApplyInset(box->distTop, host_shape::kTextInsetTop, target);
      ApplyInset(box->distBottom, host_shape::kTextInsetBottom, target);
    }
    ApplyTextBoxStyle(state, custom, box->Style(), target);
  }
  if (box && box->WpsTxbxContent()) FillTextBoxStory(state, *box->WpsTxbxContent(), target);
}

}  // namespace inlet
