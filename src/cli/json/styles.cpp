/*
 * Writes each style definition of the style sheet as one object of the array "styles". WriteStyle
 * puts out the identity, flags and links to other styles first, then the properties through the
 * bag writer that fits the style's type. A table style also gets "regions", where WriteRegion
 * splits the formatting of each part of the table into up to four bags.
 */
#include "cli/json/styles.h"

#include "cli/json/bag.h"
#include "cli/json/tables.h"
#include "host/document.h"
#include "host/styles/style_sheet.h"
#include "platform/os/enum_map.h"

namespace inlet::cli {
namespace {

using wml::TableRegion;

constexpr NameMap<StyleType> kTypes{{"paragraph", StyleType::Paragraph},
                                    {"character", StyleType::Character},
                                    {"table", StyleType::Table}};

// WriteFlags tests each of these masks against StyleDefinition::flags. The flags kept as separate
// bools have no entry here.
constexpr NameMap<StyleFlags> kFlags{{"hidden", style_flag::kHidden},
                                     {"changed", style_flag::kChanged},
                                     {"locked", style_flag::kLocked},
                                     {"semiHidden", style_flag::kSemiHidden},
                                     {"unhideWhenUsed", style_flag::kUnhideWhenUsed},
                                     {"qFormat", style_flag::kQFormat}};

// Must name each region that a style can hold: WriteRegions dereferences the result of the reverse
// lookup without a test.
constexpr NameMap<TableRegion> kRegions{{"wholeTable", TableRegion::WholeTable},
                                        {"firstRow", TableRegion::FirstRow},
                                        {"lastRow", TableRegion::LastRow},
                                        {"firstColumn", TableRegion::FirstColumn},
                                        {"lastColumn", TableRegion::LastColumn},
                                        {"oddColumnBand", TableRegion::OddColumnBand},
                                        {"evenColumnBand", TableRegion::EvenColumnBand},
                                        {"oddRowBand", TableRegion::OddRowBand},
                                        {"evenRowBand", TableRegion::EvenRowBand},
                                        {"topRightCell", TableRegion::TopRightCell},
                                        {"topLeftCell", TableRegion::TopLeftCell},
                                        {"bottomRightCell", TableRegion::BottomRightCell},
                                        {"bottomLeftCell", TableRegion::BottomLeftCell}};

void WriteRegion(Json& json, const host::RegionBags& bags) {
  // Leaves out an empty bag, so a region that sets only cell properties has the one member "cell".
  // Each writer is passed by its bare name and must be callable with a Json and a bag; a second
  // overload of that name would make the type of "write" ambiguous.
  const auto member = [&](std::string_view key, const lum::NPropertyBagRef& bag, auto write) {
    if (!lum::IsPropertyBagEmpty(bag)) json.Object(key, [&] { write(json, bag); });
  };
  // Row properties go through the same writer as paragraph properties.
  member("row", bags.row, WriteParagraphBag);
  member("cell", bags.cell, WriteBag<cell::Properties>);
  member("paragraph", bags.paragraph, WriteParagraphBag);
  member("run", bags.run, WriteRunBag);
}

void WriteRegions(Json& json, const host::StyleDefinition& style) {
  for (const auto& region : style.regions) {
    json.Object(*ReverseLookup(kRegions, region.first), [&] { WriteRegion(json, region.second); });
  }
}

// Fills an array of names in which only what is set appears. The bits come first and the bools
// after them: kLocked together with isUsed gives "locked", "used".
void WriteFlags(Json& json, const host::StyleDefinition& style) {
  for (const auto& [name, flag] : kFlags) {
    if ((style.flags & flag) != 0) Write(json, name);
  }
  if (style.isLinked) Write(json, "linked");
  if (style.isUsed) Write(json, "used");
  if (style.isCommitted) Write(json, "committed");
}

void WriteStyle(Json& json, const host::StyleDefinition& style) {
  // Refers to another style by its name, the same text as that style's own "name". A null pointer
  // leaves the member out.
  const auto reference = [&](std::string_view key, const host::Style* other) {
    if (other) json.Member(key, other->GetDefinition().name);
  };
  json.Member("name", style.name);
  json.Member("type", ReverseLookup(kTypes, style.type));
  // The index is shown only for a built-in style; others are known by their name alone.
  if (IsBuiltin(style.index)) json.Member("builtin", style.index);
  json.Array("flags", [&] { WriteFlags(json, style); });
  json.Member("priority", style.uiPriority);
  json.Member("shortcutKey", style.shortcutKey);
  reference("next", style.next);
  reference("link", style.link);
  reference("companion", style.companion);
  reference("owner", style.owner);
  // The bag of a character style holds run properties. Paragraph and table styles both take the
  // other branch.
  if (style.type == StyleType::Character) {
    WriteRunBag(json, style.bag);
  } else {
    WriteParagraphBag(json, style.bag);
  }
  // Present for each table style, even when it has no regions, and for no other type.
  if (style.type == StyleType::Table) json.Object("regions", [&] { WriteRegions(json, style); });
}

}  // namespace

void WriteStyles(Json& json, const host::Document& document) {
  json.Objects("styles", document.Get<host::StyleSheet>().GetStyles(),
               [&](const auto& style) { WriteStyle(json, style->GetDefinition()); });
}

}  // namespace inlet::cli
