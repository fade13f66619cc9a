#include "platform/lum/wml/math/equation.h"

#include "platform/lum/xml/element.h"
#include "platform/lum/xml/writer.h"
#include "platform/os/com_object.h"

namespace inlet::wml {
namespace {

using enum xml::Token;

class MathSource final : public ComObject<IMathSource> {
 public:
  explicit MathSource(std::string xml) : m_xml(std::move(xml)) {}
  std::string_view GetXml() const override { return m_xml; }

 private:
  std::string m_xml;
};

void CollectShapeIds(const xml::Element& picture, std::vector<WStr>& ids) {
  for (const xml::Element& child : picture) {
    // A shape type has an id too, but is only a pattern for shapes.
    if (child.GetName().localName == "shapetype") continue;
    if (auto id = child.String(at_id)) ids.push_back(std::move(*id));
  }
}

void CollectReferences(const xml::Element& element, WmlEquation& equation) {
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case w_pict:
      case w_object: CollectShapeIds(child, equation.shapeIds); break;
      case w_rFonts:
        for (const xml::Token script : {w_ascii, w_hAnsi, w_eastAsia, w_cs}) {
          if (auto font = child.String(script)) equation.fonts.insert(std::move(*font));
        }
        break;
      default: CollectReferences(child, equation);
    }
  }
}

}  // namespace

std::unique_ptr<WmlEquation> ReadEquation(const xml::Element& element) {
  auto equation = std::make_unique<WmlEquation>();
  equation->source = MakeCom<MathSource>(xml::ToXml(element));
  CollectReferences(element, *equation);
  return equation;
}

}  // namespace inlet::wml
