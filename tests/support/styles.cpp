#include "support/styles.h"

#include "platform/host/properties/paragraph.h"

namespace inlet::test {
namespace {

std::string Wrap(const std::string& name, std::string_view content) {
  return "<w:" + name + ">" + std::string(content) + "</w:" + name + ">";
}

}  // namespace

std::string Val(std::string_view name, std::string_view value) {
  return "<w:" + std::string(name) + " w:val='" + std::string(value) + "'/>";
}

std::string PPr(std::string_view content) { return Wrap("pPr", content); }
std::string RPr(std::string_view content) { return Wrap("rPr", content); }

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
  return Wrap("docDefaults", Wrap("rPrDefault", RPr(run)) + Wrap("pPrDefault", PPr(paragraph)));
}

Package Styled(std::string_view styles, std::string_view body) {
  return Package(body).Part("styles", styles);
}

host::StyleSheet& SheetOf(const Imported& document) {
  return document.Host().Get<host::StyleSheet>();
}

host::Style& StyleOf(const Imported& document, std::string_view name) {
  host::Style* style = SheetOf(document).Find(FromUtf8(name));
  if (!style) throw std::runtime_error("no style is named " + std::string(name));
  return *style;
}

lum::NPropertyBagRef StyleBag(const Imported& document, std::string_view name) {
  return StyleOf(document, name).GetDefinition().bag;
}

lum::NPropertyBagRef StyleRunBag(const Imported& document, std::string_view name) {
  const host::Style* companion = StyleOf(document, name).GetDefinition().companion;
  return companion ? companion->GetDefinition().bag : lum::NPropertyBagRef();
}

std::string StyleName(const lum::NPropertyBagRef& bag) {
  const host::Style* style = host::Style::From(bag.Get(paragraph::kStyle));
  return style ? ToUtf8(style->GetDefinition().name) : "";
}

}  // namespace inlet::test
