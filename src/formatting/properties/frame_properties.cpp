/*
 * Collects a paragraph's own frame properties in a separate bag, writes its drop cap straight into
 * the paragraph's bag, then works out whether any frame is left. For a body paragraph the test
 * looks at that frame laid over those of its style chain, and nulls are stored when the result
 * equals the defaults. Otherwise a frame bag with content is wrapped in an atom. The collected bag
 * serves only the test; what gets stored is the paragraph's own part.
 */
#include "formatting/properties/frame_properties.h"

#include <algorithm>

#include "formatting/properties/set_mapped.h"
#include "formatting/styles/effective_value.h"
#include "formatting/styles/style_sheet_builder.h"
#include "framework/importer.h"
#include "platform/host/atoms.h"
#include "platform/host/properties/frame.h"
#include "platform/host/properties/paragraph.h"
#include "platform/lum/wml/properties/frame.h"
#include "platform/os/saturate.h"

namespace inlet {
namespace {

using lum::NPropertyBagRef;
using paragraph::DropCapRecord;

constexpr EnumMap<wml::DropCap, DropCapRecord::Type> kDropCaps{
    {wml::DropCap::Drop, DropCapRecord::Type::InText},
    {wml::DropCap::Margin, DropCapRecord::Type::InMargin}};

constexpr EnumMap<wml::FrameWrap, frame::Wrap> kWraps{
    {wml::FrameWrap::NotBeside, frame::Wrap::NotBeside},
    {wml::FrameWrap::Around, frame::Wrap::Around}};

constexpr EnumMap<wml::Anchor, frame::Anchor> kAnchors{{wml::Anchor::Text, frame::Anchor::Text},
                                                       {wml::Anchor::Margin, frame::Anchor::Margin},
                                                       {wml::Anchor::Page, frame::Anchor::Page}};

constexpr EnumMap<wml::XAlign, int32_t> kXAligns{{wml::XAlign::Left, frame::kAlignLeft},
                                                 {wml::XAlign::Center, frame::kAlignCenter},
                                                 {wml::XAlign::Right, frame::kAlignRight},
                                                 {wml::XAlign::Inside, frame::kAlignInside},
                                                 {wml::XAlign::Outside, frame::kAlignOutside}};

constexpr EnumMap<wml::YAlign, int32_t> kYAligns{{wml::YAlign::Inline, frame::kAlignInline},
                                                 {wml::YAlign::Top, frame::kAlignTop},
                                                 {wml::YAlign::Center, frame::kAlignMiddle},
                                                 {wml::YAlign::Bottom, frame::kAlignBottom},
                                                 {wml::YAlign::Inside, frame::kAlignInsideEdge},
                                                 {wml::YAlign::Outside, frame::kAlignOutsideEdge}};

// A file gives a position plus 1, and keeps a few numbers for the alignments.
constexpr EnumMap<int32_t, int32_t> kReservedX{
    {0, frame::kAlignLeft},   {-1, frame::kAlignLeft},    {-4, frame::kAlignCenter},
    {-8, frame::kAlignRight}, {-12, frame::kAlignInside}, {-16, frame::kAlignOutside}};
// The numbers don't match those for x: -4 is the top here and the centre there, and 0 is inline
// instead of left.
constexpr EnumMap<int32_t, int32_t> kReservedY{
    {0, frame::kAlignInline},       {-1, frame::kAlignTop},     {-4, frame::kAlignTop},
    {-8, frame::kAlignMiddle},      {-12, frame::kAlignBottom}, {-16, frame::kAlignInsideEdge},
    {-20, frame::kAlignOutsideEdge}};

// A stored 721 gives 720. In 64 bits the lowest int32_t can't wrap round when 1 is taken off; it
// stays as it is.
int32_t ToPosition(int32_t stored) { return Saturate<int32_t>(int64_t{stored} - 1); }

// Only Exact adds the flag: 400 without a rule stays 400. A missing or negative height counts as
// 0, and Auto drops any height given.
uint32_t ToHeight(const wml::FrameProperty& source) {
  if (source.heightRule == wml::HeightRule::Auto) return 0;
  const uint32_t height = std::max(source.height.value_or(0), 0);
  return source.heightRule == wml::HeightRule::Exact ? height | frame::kExact : height;
}

// A kind outside the table stores an empty record instead of leaving the property out, so the
// paragraph has a value of its own.
void ConvertDropCap(const wml::FrameProperty& source, NPropertyBagRef& paragraphBag) {
  if (!source.dropCap) return;
  const auto type = Lookup(kDropCaps, *source.dropCap);
  paragraphBag.Set(paragraph::kDropCap,
                   type ? DropCapRecord{*type, source.lines.value_or(0)} : DropCapRecord{});
}

void ConvertFrameProperties(const wml::FrameProperty& source, NPropertyBagRef& bag) {
  SetMapped(bag, frame::kWrap, kWraps, source.wrap);
  // The flag is added whatever the size. A zero or negative width leaves the bare flag, which
  // IsDefaultFrame takes for an unchanged width.
  if (source.width) bag.Set(frame::kWidth, std::max(*source.width, 0) | frame::kExact);
  if (source.height || source.heightRule) bag.Set(frame::kHeight, ToHeight(source));
  bag.SetIfPresent(frame::kHorizontalSpace, source.horizontalSpace);
  bag.SetIfPresent(frame::kVerticalSpace, source.verticalSpace);
  bag.SetIfPresent(frame::kAnchorLocked, source.anchorLock);
  SetMapped(bag, frame::kHorizontalAnchor, kAnchors, source.horizontalAnchor);
  SetMapped(bag, frame::kVerticalAnchor, kAnchors, source.verticalAnchor);

  // A position wins over an alignment.
  SetMapped(bag, frame::kX, kXAligns, source.xAlign);
  // The reserved numbers are tried first, since taking 1 off would turn -4 into position -5 and
  // not into the centre.
  if (source.x) bag.Set(frame::kX, Lookup(kReservedX, *source.x).value_or(ToPosition(*source.x)));
  SetMapped(bag, frame::kY, kYAligns, source.yAlign);
  if (source.y) bag.Set(frame::kY, Lookup(kReservedY, *source.y).value_or(ToPosition(*source.y)));
}

/// The paragraph's own frame over those of its styles, the nearest winning. Null without any.
NPropertyBagRef CollectStyleChainFrame(NTxDocumentImporter& importer, NPropertyBagRef frameBag,
                                       const NPropertyBagRef& paragraphBag) {
  if (!GetEffectivePropertyValue(importer, paragraphBag, paragraph::kFrame)) return frameBag;

  // Counting the styles ends the walk even if the host's are based on each other.
  size_t count = importer.GetStyleSheetBuilder().GetStyleChains().Of(paragraphBag).depth + 1;
  // The first round reads the paragraph's own style, and each later one the style named in the bag
  // of the style before.
  NPropertyBagRef styleBag = paragraphBag;
  for (; count > 0; --count) {
    INTxHostStyle* style = styleBag.Get(paragraph::kStyle);
    if (!style || Failed(style->GetPropertyBag(styleBag))) break;
    const auto atom = GetEffectivePropertyValue(importer, styleBag, paragraph::kFrame);
    // The walk leads away from the paragraph, so what was collected earlier stays on top. A style
    // whose frame is null adds nothing but doesn't end the walk.
    if (atom && *atom) frameBag = LayOver(frameBag, (*atom)->GetBag());
  }
  return frameBag;
}

bool IsDefaultFrame(NTxDocumentImporter& importer, const NPropertyBagRef& frameBag,
                    const NPropertyBagRef& paragraphBag) {
  if (!frameBag) return false;
  bool hasTestedValue = false;
  // Notes on the way whether the frame gives a tested property. The && chain may stop before later
  // ones are noted, but then the answer is false already.
  const auto isAbsentOr = [&](const auto& property, auto value) {
    hasTestedValue = hasTestedValue || frameBag.Has(property);
    return frameBag.Find(property).value_or(value) == value;
  };
  const bool isUnchanged = isAbsentOr(frame::kWrap, frame::Wrap::Around) &&
                           isAbsentOr(frame::kVerticalAnchor, frame::Anchor::Margin) &&
                           isAbsentOr(frame::kX, frame::kAlignLeft) &&
                           isAbsentOr(frame::kHorizontalAnchor, frame::Anchor::Text) &&
                           isAbsentOr(frame::kWidth, frame::kExact) &&
                           isAbsentOr(frame::kY, frame::kAlignInline) &&
                           (frameBag.Get(frame::kHeight) & ~frame::kExact) == 0;
  if (!isUnchanged) return false;
  const auto dropCap = GetEffectivePropertyValue(importer, paragraphBag, paragraph::kDropCap);
  // An effective drop cap value decides: a real one keeps the frame, a null one doesn't. Without
  // such a value at least one tested property must be present, so a bag with nothing but a height
  // of 0 isn't a default frame.
  return dropCap ? *dropCap == nullptr : hasTestedValue;
}

}  // namespace

void ConvertParagraphFrame(NTxDocumentImporter& importer, const wml::FrameProperty* source,
                           bool isBodyParagraph, NPropertyBagRef& paragraphBag) {
  NPropertyBagRef frameBag;
  if (source) {
    frameBag = NPropertyBagRef(GetDefaultFrameTemplate());
    // Has to come before the test below, which reads the drop cap back from the paragraph's bag.
    ConvertDropCap(*source, paragraphBag);
    ConvertFrameProperties(*source, frameBag);
  }
  if (isBodyParagraph &&
      IsDefaultFrame(importer, CollectStyleChainFrame(importer, frameBag, paragraphBag),
                     paragraphBag)) {
    paragraphBag.SetNull(paragraph::kDropCap);
    paragraphBag.SetNull(paragraph::kFrame);
    return;
  }
  if (IsPropertyBagEmpty(frameBag)) return;
  // The atom is made with the data layer of the host's document; without one the frame is left
  // out.
  if (const auto layer = GetService<lum::INDataLayer>(importer.GetHostDocument())) {
    paragraphBag.Set(paragraph::kFrame, MakeCom<NFrameAtom>(*layer, frameBag).Get());
  }
}

}  // namespace inlet
