#include "content/body_callback.h"

#include "content/common_content.h"
#include "content/sections/section_import.h"
#include "drawing/drawing_importer.h"
#include "formatting/properties/color.h"
#include "framework/dx_document.h"
#include "platform/lum/wml/drawing/drawing_items.h"

namespace inlet {
namespace {

class _NDxBody final : public NDxCommonContent {
 public:
  using NDxCommonContent::NDxCommonContent;

  HRESULT AddBackGround(const wml::WmlBackground& background) override {
    if (const auto color = ConvertColorAttributes(background.color, AutoColor::Background)) {
      m_document.GetDrawingImporter().ImportBackground(*color);
    }
    return m_document.CancelResult();
  }

  HRESULT AddLastSectionPr(const wml::SectPr& section) override {
    m_hasFinalSection = true;
    ImportFinalSection(m_document, section);
    return m_document.CancelResult();
  }

  bool HasFinalSection() const { return m_hasFinalSection; }

 private:
  bool m_hasFinalSection = false;
};

}  // namespace

void ImportMainDocumentBody(NDxDocument& document) {
  const wml::WordMainPart& mainPart = document.GetMainPart();
  _NDxBody body(document);
  document.AdvanceProgressStage(mainPart.GetSize());
  document.ReadStoryPart(mainPart, body);
  if (!body.HasFinalSection()) WriteDefaultSection(document);
}

}  // namespace inlet
