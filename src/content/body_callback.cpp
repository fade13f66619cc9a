/*
 * Imports the main part while it is being read, each block going into the current story as the
 * reader delivers it. Long tables come in slices: offers of leading rows open a table importer,
 * and the table's own arrival finishes and closes it. The reader's callbacks also note whether a
 * final section came, which decides after the read whether a default one is written.
 */
#include "content/body_callback.h"

#include <optional>
#include <utility>

#include "content/common_content.h"
#include "content/glossary/glossary_import.h"
#include "content/sections/section_import.h"
#include "content/tables/table_import.h"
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
      m_document.GetDrawingImporter().ImportBackground(*color, background.shape);
    }
    return m_document.CancelResult();
  }

  // A table can be as long as the document, so its rows are not kept until it ends.
  HRESULT OfferLeadingRows(wml::WmlTable& table) override {
    // Only the first offer binds a table. Later offers go on with the same importer and ignore
    // their argument until AddTable closes it.
    if (!m_openTable) m_openTable.emplace(m_document, table);
    m_openTable->TakeLeadingRows();
    return m_document.CancelResult();
  }

  HRESULT AddTable(std::unique_ptr<wml::WmlTable> table) override {
    // A table that was never offered in part is imported whole, like any block. Otherwise the
    // importer is finished while the argument still keeps the table alive, and the reset lets the
    // next table open its own.
    if (!m_openTable) return NDxCommonContent::AddTable(std::move(table));
    m_openTable->Finish();
    m_openTable.reset();
    return m_document.CancelResult();
  }

  HRESULT AddLastSectionPr(const wml::SectPr& section) override {
    m_hasFinalSection = true;
    ImportFinalSection(m_document, section);
    return m_document.CancelResult();
  }

  HRESULT AddDocpart(const wml::WmlDocpart& docpart) override {
    if (!m_document.HasCurrentStory()) return S_OK;
    const TextRange written = m_document.GetCurrentStory().GetWrittenRange();
    // The part's text is whatever was written since the last one ended. If the story's length is
    // 40 after the first part and 100 after the second, the first gets offset 0 and length 40, the
    // second offset 40 and length 60.
    const int32_t offset = std::exchange(m_docpartsLength, written.length);
    ImportDocPart(m_document, docpart, {written.start + offset, written.length - offset});
    return S_OK;
  }

  bool HasFinalSection() const { return m_hasFinalSection; }

 private:
  std::optional<TableImport> m_openTable;
  bool m_hasFinalSection = false;
  int32_t m_docpartsLength = 0;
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
