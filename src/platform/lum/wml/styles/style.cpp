/*
 * Builds a WmlStyle from one w:style element. Attributes give the id, type and custom flag, simple
 * children fill named members, and whatever is left goes to ReadFormatting. A w:tblStylePr passes
 * its own children through that same function, so a table region takes formatting just as the
 * style does. Formatting models are shared and const, which is why a repeated element leads to
 * another model instead of a change to the existing one.
 */
#include "platform/lum/wml/styles/style.h"

#include "platform/lum/package/part.h"
#include "platform/lum/xml/element.h"
#include "platform/lum/xml/markup_cache.h"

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

/// The first of a kind comes from the markup cache. A later one is laid over those before it, in a
/// model of the style's own.
template <class Model>
void ReadLaidOver(const xml::Element& parent, const xml::Element& element, const lum::Part& part,
                  std::unique_ptr<Model> (&read)(const xml::Element&),
                  void (&readInto)(const xml::Element&, Model&),
                  std::shared_ptr<const Model>& slot) {
  if (!slot) {
    slot = part.GetMarkupCache().Read(element, read);
    return;
  }
  // The cached model may serve other styles too, so it is left alone and the layers are read again
  // into a new one. With two w:tblPr, A and B, the first call takes A from the cache; the second
  // reads A and then B into one model.
  auto model = std::make_shared<Model>();
  for (const xml::Element& child : parent) {
    if (child.GetToken() == element.GetToken()) readInto(child, *model);
    // Compares addresses, so `element` must be the parent's own child, not a copy. Stopping here
    // keeps later siblings out; each of them gets its own call.
    if (&child == &element) break;
  }
  slot = std::move(model);
}

void ReadFormatting(const xml::Element& parent, const xml::Element& element, const lum::Part& part,
                    StyleFormatting& formatting) {
  xml::MarkupCache& cache = part.GetMarkupCache();
  switch (element.GetToken()) {
    // A repeated w:pPr or w:rPr replaces the earlier one whole, unlike the table properties below.
    case w_pPr: formatting.paragraph = cache.Read(element, ReadParagraphPr); break;
    case w_rPr: formatting.run = cache.Read(element, ReadRunPr); break;
    case w_tblPr:
      // The same name is passed twice: the parameter types pick the overload that returns a model
      // and the one that fills a given model.
      ReadLaidOver(parent, element, part, ReadTablePr, ReadTablePr, formatting.table);
      break;
    case w_trPr:
      ReadLaidOver(parent, element, part, ReadTblRowPr, ReadTblRowPr, formatting.row);
      break;
    case w_tcPr:
      ReadLaidOver(parent, element, part, ReadTblCellPr, ReadTblCellPr, formatting.cell);
      break;
    default: break;
  }
}

void ReadRegion(const xml::Element& element, const lum::Part& part,
                std::vector<TableStylePr>& regions) {
  const auto region = element.Enum(w_type, kRegions);
  // Formatting whose region can't be told is dropped, as TableStylePr has no value for an unknown
  // region.
  if (!region) return;
  regions.push_back({*region, {}});
  for (const xml::Element& child : element) {
    ReadFormatting(element, child, part, regions.back().formatting);
  }
}

}  // namespace

WmlStyle ReadStyle(const xml::Element& element, const lum::Part& part) {
  WmlStyle style;
  style.id = element.String(w_styleId).value_or(WStr());
  // A style that states no type counts as a paragraph style.
  style.type = element.Enum(w_type, kStyleTypes).value_or(StyleType::Paragraph);
  style.isCustom = element.Bool(w_customStyle).value_or(false);
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case w_name: style.name = ReadText(child); break;
      case w_basedOn: style.basedOn = ReadText(child); break;
      case w_next: style.next = ReadText(child); break;
      case w_link: style.link = ReadText(child); break;
      case w_hidden: style.isHidden = child.OnOff().value_or(false); break;
      // These stay optional, so a style that says nothing differs from one that says off; isHidden
      // above folds the two together.
      case w_locked: style.visibility.isLocked = child.OnOff(); break;
      case w_semiHidden: style.visibility.isSemiHidden = child.OnOff(); break;
      case w_unhideWhenUsed: style.visibility.unhideWhenUsed = child.OnOff(); break;
      case w_qFormat: style.visibility.isQFormat = child.OnOff(); break;
      case w_uiPriority: style.visibility.uiPriority = child.Int(w_val); break;
      case w_tblStylePr: ReadRegion(child, part, style.regions); break;
      default: ReadFormatting(element, child, part, style.formatting); break;
    }
  }
  return style;
}

}  // namespace inlet::wml
