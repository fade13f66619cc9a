/*
 * Keeps an equation as serialized XML and lists what that XML refers to. ReadEquation gives the
 * string to a MathSource, then CollectReferences walks the same tree for font names and picture
 * relationships.
 */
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
  // The view points into the string that this object owns, so a caller must hold a reference to
  // the object while using it.
  std::string_view GetXml() const override { return m_xml; }

 private:
  std::string m_xml;
};

void CollectReferences(const xml::Element& element, WmlEquation& equation) {
  for (const xml::Element& child : element) {
    if (child.GetToken() == w_rFonts) {
      for (const xml::Token script : {w_ascii, w_hAnsi, w_eastAsia, w_cs}) {
        // The set merges repeated names, whereas pictureIds keeps duplicates in document order.
        if (auto font = child.String(script)) equation.fonts.insert(std::move(*font));
      }
    } else if (child.GetToken() == a_blip || child.GetToken() == v_imagedata) {
      auto id = child.String(child.GetToken() == a_blip ? r_embed : r_id);
      if (id) equation.pictureIds.push_back(std::move(*id));
    }
    // Matched elements are searched too, so references count at any depth.
    CollectReferences(child, equation);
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
