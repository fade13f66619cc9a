/*
 * Composes the markup of styles as strings, which Styled places in a package's styles part, and
 * reads the result back from an imported document. The readers reach a style by its name through
 * StyleOf and hand out its property bags, from which StyleName and TabPositions take single
 * values.
 */
#include "support/styles.h"

#include "platform/host/properties/paragraph.h"
#include "support/markup.h"

namespace inlet::test {

// The value stands unescaped between single quotes, so it must not contain an apostrophe.
std::string Val(std::string_view name, std::string_view value) {
  return "<w:" + std::string(name) + " w:val='" + std::string(value) + "'/>";
}

std::string PPr(std::string_view content) { return Tag("pPr", content); }
std::string RPr(std::string_view content) { return Tag("rPr", content); }
// w:sz counts half points: SizePr(24) is 12 points.
std::string SizePr(int halfPoints) { return RPr(Val("sz", std::to_string(halfPoints))); }

// The position is in twentieths of a point, so 720 is half an inch.
std::string TabStopXml(std::string_view kind, int position) {
  return "<w:tab w:val='" + std::string(kind) + "' w:pos='" + std::to_string(position) + "'/>";
}

// `attributes` goes into the start tag as written, for instance w:default='1'. The name element
// comes before `content`, as the schema wants it first.
std::string StyleXml(std::string_view type, std::string_view id, std::string_view content,
                     std::string_view name, std::string_view attributes) {
  return "<w:style w:type='" + std::string(type) + "' w:styleId='" + std::string(id) + "' " +
         std::string(attributes) + ">" + Val("name", name.empty() ? id : name) +
         std::string(content) + "</w:style>";
}

std::string ParagraphStyle(std::string_view id, std::string_view content) {
  return StyleXml("paragraph", id, content);
}

std::string CharacterStyle(std::string_view id, std::string_view content) {
  return StyleXml("character", id, content);
}

std::string TableStyle(std::string_view id, std::string_view content) {
  return StyleXml("table", id, content);
}

std::string DocDefaults(std::string_view run, std::string_view paragraph) {
  return Tag("docDefaults", Tag("rPrDefault", RPr(run)) + Tag("pPrDefault", PPr(paragraph)));
}

Package Styled(std::string_view styles, std::string_view body) {
  return Package(body).Part("styles", styles);
}

host::StyleSheet& SheetOf(const Imported& document) {
  return document.Host().Get<host::StyleSheet>();
}

host::Style& StyleOf(const Imported& document, std::string_view name) {
  host::Style* style = SheetOf(document).Find(FromUtf8(name));
  // Throwing ends the test with the missing name in the message, and lets callers use the
  // reference without a check.
  if (!style) throw std::runtime_error("no style is named " + std::string(name));
  return *style;
}

lum::NPropertyBagRef StyleBag(const Imported& document, std::string_view name) {
  return StyleOf(document, name).GetDefinition().bag;
}

lum::NPropertyBagRef StyleRunBag(const Imported& document, std::string_view name) {
  const host::Style* companion = StyleOf(document, name).GetDefinition().companion;
  // A style without a companion gives a default-constructed reference, whereas an unknown name
  // throws in StyleOf.
  return companion ? companion->GetDefinition().bag : lum::NPropertyBagRef();
}

std::string StyleName(const lum::NPropertyBagRef& bag) {
  const host::Style* style = host::Style::From(bag.Get(paragraph::kStyle));
  return style ? ToUtf8(style->GetDefinition().name) : "";
}

std::vector<int32_t> TabPositions(const lum::NPropertyBagRef& bag) {
  std::vector<int32_t> positions;
  const TabTable* table = bag.Get(paragraph::kTabs);
  // `table` is tested before its count is read, so a bag without tabs gives an empty list.
  for (int i = 0; table && i < table->count; ++i) positions.push_back(+table->positions[i]);
  return positions;
}

}  // namespace inlet::test
