/*
 * Reads the theme part of a document that is being opened and passes its contents to the host's
 * drawing document. One handler serves as callback for the root and for the four children it
 * wants: it takes the name from the root's attributes, has each wanted child built as a whole
 * element, and then picks the conversion by the element's token.
 */
#include "formatting/theme/theme_import.h"

#include "framework/dx_document.h"
#include "platform/host/theme.h"
#include "platform/lum/dml/theme_part.h"
#include "platform/lum/drawing/theme_transforms.h"
#include "platform/lum/xml/element.h"

namespace inlet {
namespace {

using enum xml::Token;

class _NDxThemeHandler final : public xml::XmlAttrCallback, public xml::XmlAttrDefaultHandler {
 public:
  _NDxThemeHandler(INTxHostDrawingDocument& host, drawing::INDrawingHelper& helper)
      : m_host(host), m_helper(helper) {}

  void OnAttributes(const xml::Element& root) override {
    if (const auto name = root.String(at_name)) m_host.SetThemeName(*name);
  }

  xml::XmlAttrCallback* OnChildElement(xml::Token token) override {
    // This list and the switch in OnElementBuilt belong together: a token added to just one of
    // them has no effect.
    const bool isWanted = token == a_themeElements || token == a_objectDefaults ||
                          token == a_extraClrSchemeLst || token == a_custClrLst;
    return isWanted ? this : nullptr;
  }

  void OnElementBuilt(const xml::Element& element) override {
    switch (element.GetToken()) {
      case a_themeElements: return ReadBaseStyles(element);
      case a_objectDefaults:
        return drawing::NThemeDefObjectTrans::transform(element, m_host, m_helper);
      case a_extraClrSchemeLst:
        return drawing::NThemeExtraClrSchemeLstTrans::transform(element, m_host, m_helper);
      case a_custClrLst: return ReadCustomColors(element);
      default: return;
    }
  }

 private:
  // The schemes are gathered into one value first, so the host gets the base styles in a single
  // call and not piece by piece.
  void ReadBaseStyles(const xml::Element& element) {
    drawing::ThemeBaseStyles styles;
    for (const xml::Element& scheme : element) {
      drawing::NThemeElementsTrans::readTransform(scheme, styles, m_helper);
    }
    m_host.SetThemeBaseStyles(std::move(styles));
  }

  void ReadCustomColors(const xml::Element& element) {
    drawing::ThemeCustColorLst colors;
    drawing::NThemeCustColorLstTrans::readTransform(element, colors, m_helper);
    m_host.SetThemeCustomColors(std::move(colors));
  }

  INTxHostDrawingDocument& m_host;
  drawing::INDrawingHelper& m_helper;
};

void ReadThemePart(NDxDocument& document) {
  const auto part = document.GetMainPart().GetThemePart();
  ComPtr<INTxHostDrawingDocument> host;
  // The host document is asked only if there is a theme part. The pointer stays null otherwise, so
  // the one check below covers a missing part as well as a host that gives no drawing document.
  if (part) document.GetHostDocument().GetDrawingDocument(host);
  if (!host) return;

  // The scope must stay open until Read returns, since the handler converts elements during the
  // read.
  const PartScope scope(document, part);
  _NDxThemeHandler handler(*host, document.GetDrawingHelper());
  part->Read(handler);
}

}  // namespace

void ReadThemeStep(NDxDocument& document) {
  if (document.GetImportMode().IsOpenMode() && !document.IsCancelled()) ReadThemePart(document);
}

}  // namespace inlet
