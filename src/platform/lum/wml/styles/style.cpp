#include "platform/lum/wml/styles/style.h"

#include "platform/lum/xml/element.h"
#include "platform/os/ensure.h"

namespace inlet::wml {
namespace {

using enum xml::Token;

constexpr NameMap<StyleType> kStyleTypes{{"paragraph", StyleType::Paragraph},
                                         {"character", StyleType::Character},
                                         {"table", StyleType::Table},
                                         {"numbering", StyleType::Numbering}};

constexpr NameMap<TableRegion> kRegions{
    {"wholeTable", TableRegion::WholeTable},    {"firstRow", TableRegion::FirstRow},
    {"lastRow", TableRegion::LastRow},          {"firstCol", TableRegion::FirstColumn},
    {"lastCol", TableRegion::LastColumn},       {"band1Vert", TableRegion::OddColumnBand},
    {"band2Vert", TableRegion::EvenColumnBand}, {"band1Horz", TableRegion::OddRowBand},
    {"band2Horz", TableRegion::EvenRowBand},    {"neCell", TableRegion::TopRightCell},
    {"nwCell", TableRegion::TopLeftCell},       {"seCell", TableRegion::BottomRightCell},
    {"swCell", TableRegion::BottomLeftCell}};

WStr ReadText(const xml::Element& element) { return element.String(w_val).value_or(WStr()); }

void ReadFormatting(const xml::Element& element, StyleFormatting& formatting) {
  switch (element.GetToken()) {
    case w_pPr: formatting.paragraph = ReadParagraphPr(element); break;
    case w_rPr: formatting.run = ReadRunPr(element); break;
    case w_tblPr: ReadTablePr(element, Ensure(formatting.table)); break;
    case w_trPr: ReadTblRowPr(element, Ensure(formatting.row)); break;
    case w_tcPr: ReadTblCellPr(element, Ensure(formatting.cell)); break;
    default: break;
  }
}

void ReadRegion(const xml::Element& element, std::vector<TableStylePr>& regions) {
  const auto region = element.Enum(w_type, kRegions);
  if (!region) return;
  regions.push_back({*region, {}});
  for (const xml::Element& child : element) ReadFormatting(child, regions.back().formatting);
}

}  // namespace

WmlStyle ReadStyle(const xml::Element& element) {
  WmlStyle style;
  style.id = element.String(w_styleId).value_or(WStr());
  style.type = element.Enum(w_type, kStyleTypes).value_or(StyleType::Paragraph);
  style.isCustom = element.Bool(w_customStyle).value_or(false);
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case w_name: style.name = ReadText(child); break;
      case w_basedOn: style.basedOn = ReadText(child); break;
      case w_next: style.next = ReadText(child); break;
      case w_link: style.link = ReadText(child); break;
      case w_hidden: style.isHidden = child.OnOff().value_or(false); break;
      case w_locked: style.visibility.isLocked = child.OnOff(); break;
      case w_semiHidden: style.visibility.isSemiHidden = child.OnOff(); break;
      case w_unhideWhenUsed: style.visibility.unhideWhenUsed = child.OnOff(); break;
      case w_qFormat: style.visibility.isQFormat = child.OnOff(); break;
      case w_uiPriority: style.visibility.uiPriority = child.Int(w_val); break;
      case w_tblStylePr: ReadRegion(child, style.regions); break;
      default: ReadFormatting(child, style.formatting); break;
    }
  }
  return style;
}

}  // namespace inlet::wml
