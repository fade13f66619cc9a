// Builds styles parts, and finds the host's styles.
#pragma once

#include "host/styles/style_sheet.h"
#include "support/import.h"

namespace inlet::test {

/// An element with only a w:val: Val("basedOn", "Normal").
std::string Val(std::string_view name, std::string_view value);
std::string PPr(std::string_view content);
std::string RPr(std::string_view content);
/// Run properties with only a font size.
std::string SizePr(int halfPoints);
std::string TabStopXml(std::string_view kind, int position);

/// A w:style. Its name defaults to its id, which makes it a built-in style if the name is one.
std::string StyleXml(std::string_view type, std::string_view id, std::string_view content = "",
                     std::string_view name = "", std::string_view attributes = "");
std::string ParagraphStyle(std::string_view id, std::string_view content = "");
std::string CharacterStyle(std::string_view id, std::string_view content = "");
std::string TableStyle(std::string_view id, std::string_view content = "");
/// The arguments are the children of the default run and paragraph properties.
std::string DocDefaults(std::string_view run, std::string_view paragraph = "");

Package Styled(std::string_view styles, std::string_view body = "");

host::StyleSheet& SheetOf(const Imported& document);
/// Throws when the host has no style of that name.
host::Style& StyleOf(const Imported& document, std::string_view name);
lum::NPropertyBagRef StyleBag(const Imported& document, std::string_view name);
/// The bag of the style's companion.
lum::NPropertyBagRef StyleRunBag(const Imported& document, std::string_view name);

/// The name of the style that a bag names; empty for none.
std::string StyleName(const lum::NPropertyBagRef& bag);
std::vector<int32_t> TabPositions(const lum::NPropertyBagRef& bag);

}  // namespace inlet::test
