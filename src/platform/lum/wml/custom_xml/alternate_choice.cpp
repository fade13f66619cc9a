/*
 * Looks in the mc:Choice of an alternate content element for an extension property and returns the
 * first one recognised, with the prefix that the choice requires. ReadExtension decides by token,
 * and each result is one alternative of the variant in WmlAlternateChoice.
 */
#include "platform/lum/wml/custom_xml/alternate_choice.h"

#include "platform/lum/xml/element.h"

namespace inlet::wml {
namespace {

using enum xml::Token;
using Extension = decltype(WmlAlternateChoice::value);

WmlCustomDiagonals ReadDiagonals(const xml::Element& element) {
  WmlCustomDiagonals list;
  for (const xml::Element& child : element) {
    if (child.GetToken() != orv_diagonal) continue;
    // A missing start or end stays unset, so the diagonal is kept even without its points.
    list.diagonals.push_back({child.Int(at_start), child.Int(at_end), ReadBorder(child)});
  }
  return list;
}

std::optional<Extension> ReadExtension(const xml::Element& element) {
  switch (element.GetToken()) {
    case orv_markFlag: return CustomMarkFlag{element.OnOff(at_val).value_or(false)};
    case orv_diagonals: return ReadDiagonals(element);
    case orv_lineNumbering: return CustomLineNumbering{};
    case orv_fieldText:
      // Missing or empty text counts as no extension, so the search in ReadAlternateChoice moves
      // on to the next child.
      if (auto text = element.String(at_val); text && !text->empty()) return CustomFieldText{*text};
      return std::nullopt;
    default: return std::nullopt;
  }
}

}  // namespace

std::unique_ptr<WmlAlternateChoice> ReadAlternateChoice(const xml::Element& alternateContent) {
  const xml::Element* choice = alternateContent.Child(mc_Choice);
  // Only the choice is considered; a fallback is never read here.
  if (!choice) return nullptr;
  for (const xml::Element& child : *choice) {
    if (auto extension = ReadExtension(child)) {
      // Without a Requires attribute the prefix is empty, and the extension is still returned.
      const std::string prefix(choice->Value(at_Requires).value_or(""));
      return std::make_unique<WmlAlternateChoice>(
          WmlAlternateChoice{prefix, *std::move(extension)});
    }
  }
  return nullptr;
}

}  // namespace inlet::wml
