/*
 * Turns the attributes of one w:framePr element into a FrameProperty. The drop cap and the wrap go
 * through name tables kept here, while the height rule, the anchors and the alignments go through
 * the readers that layout.h offers.
 */
#include "platform/lum/wml/properties/frame.h"

#include "platform/lum/xml/element.h"

namespace inlet::wml {
namespace {

using enum xml::Token;

constexpr NameMap<DropCap> kDropCaps{
    {"none", DropCap::None}, {"drop", DropCap::Drop}, {"margin", DropCap::Margin}};

constexpr NameMap<FrameWrap> kWraps{
    {"auto", FrameWrap::Auto},   {"notBeside", FrameWrap::NotBeside}, {"around", FrameWrap::Around},
    {"tight", FrameWrap::Tight}, {"through", FrameWrap::Through},     {"none", FrameWrap::None}};

}  // namespace

FrameProperty ReadFrameProperty(const xml::Element& element) {
  // Designated initializers must keep the order in which frame.h declares the fields. Each
  // attribute is read on its own: a width without a height, or an x beside an xAlign, is passed on
  // as it stands.
  return {.lines = element.Int(w_lines),
          .width = element.Twips(w_w),
          .height = element.Twips(w_h),
          .horizontalSpace = element.Twips(w_hSpace),
          .verticalSpace = element.Twips(w_vSpace),
          .x = element.Twips(w_x),
          .y = element.Twips(w_y),
          .dropCap = element.Enum(w_dropCap, kDropCaps),
          .wrap = element.Enum(w_wrap, kWraps),
          .heightRule = ReadHeightRule(element),
          .horizontalAnchor = ReadAnchor(element, w_hAnchor),
          .verticalAnchor = ReadAnchor(element, w_vAnchor),
          .xAlign = ReadXAlign(element, w_xAlign),
          .yAlign = ReadYAlign(element, w_yAlign),
          .anchorLock = element.Bool(w_anchorLock)};
}

}  // namespace inlet::wml
