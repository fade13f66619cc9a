// The importer of a word-processing document.
#pragma once

#include <vector>

#include "framework/ooxml_document.h"
#include "platform/lum/wml/main_part.h"

namespace inlet {

class CellBags;
class DirectFormatting;
class NDxComments;
class NDxDrawingCallBack;
class NDxFootEndnote;
class NDxToggleHandle;
class NTxNumberingImporter;
class NTxCustomDataReader;
class NTxOpenSdtStack;
class NTxRevisionStack;
class NTxStyleCache;
class NTxStylesPartHolder;

namespace wml {
struct ParagraphPr;
}

class NDxDocument final : public NOoxmlDocumentBase {
 public:
  /// Only the importer of a glossary has a parent.
  NDxDocument(INTxImportTarget& target, INTxImportSite* site, NDxDocument* parent = nullptr);
  ~NDxDocument() override;

  /// Opens the package, reads its parts in order and always finishes (read_sequence.cpp).
  HRESULT Import(const NTxImportSource& source, FormatId format) override;
  void ImportFootnoteContent(const NTxNoteKey& key) override;
  void ImportEndnoteContent(const NTxNoteKey& key) override;
  void ImportTextBoxContent(wml::WmlContents& content) override;
  INTxDrawingCallBack& GetDrawingCallback() override;
  /// The same for the glossary of the parent's package. Damage in it does not fail the parent.
  void ImportAsGlossary(const wml::WordMainPart& part);
  NDxDocument* GetParentDocument() const { return m_parent; }

  /// Only while the package is being read.
  const wml::WordMainPart& GetMainPart() const { return m_mainPart.value(); }
  bool HasMainPart() const { return m_mainPart.has_value(); }

  /// A part that many places name, such as a header, is parsed once and read from memory after.
  enum class StoryReads { Once, Often };

  /// Reads a part that holds text, with that part current. When it is damaged, what was read stays
  /// and the import fails once the body is done.
  void ReadStoryPart(const wml::WmlPart& part, wml::WmlContentCallBack& callback,
                     StoryReads reads = StoryReads::Once);

  /// Whether the document may use the product's own extensions.
  bool IsOwnProduct() const { return m_isOwnProduct; }
  void MarkAsOwnProduct() { m_isOwnProduct = true; }

  /// The w:pPr elements of the current cell that wait for its next paragraph, oldest first.
  std::vector<const wml::ParagraphPr*>& GetQueuedParagraphSets() { return m_queuedParagraphSets; }

  // Members made on first use

  NTxNumberingImporter& GetNumberingImporter();
  DirectFormatting& GetDirectFormatting();
  CellBags& GetCellBags();
  NDxComments& GetComments();
  NDxFootEndnote& GetFootEndnote();
  /// Empty unless the product wrote the document.
  NTxCustomDataReader& GetCustomDataReader();
  NTxOpenSdtStack& GetOpenSdtStack();
  NTxRevisionStack& GetRevisionStack();
  NTxStyleCache& GetStyleCache();
  NTxStylesPartHolder& GetStylesPartHolder();
  NDxToggleHandle& GetToggleHandle();

 private:
  void SetUpImport();
  HRESULT ReadParts();
  HRESULT ReadContentOnly();
  HRESULT ReadBody();
  void FinishImport();

  NDxDocument* m_parent;
  std::optional<wml::WordMainPart> m_mainPart;
  std::vector<const wml::ParagraphPr*> m_queuedParagraphSets;
  bool m_isOwnProduct = false;
  bool m_hasDamagedStory = false;

  std::unique_ptr<NTxNumberingImporter> m_numberingImporter;
  std::unique_ptr<DirectFormatting> m_directFormatting;
  std::unique_ptr<CellBags> m_cellBags;
  std::unique_ptr<NDxComments> m_comments;
  std::unique_ptr<NDxDrawingCallBack> m_drawingCallback;
  std::unique_ptr<NDxFootEndnote> m_footEndnote;
  std::unique_ptr<NTxCustomDataReader> m_customDataReader;
  std::unique_ptr<NTxOpenSdtStack> m_openSdtStack;
  std::unique_ptr<NTxRevisionStack> m_revisionStack;
  std::unique_ptr<NTxStyleCache> m_styleCache;
  std::unique_ptr<NTxStylesPartHolder> m_stylesPartHolder;
  std::unique_ptr<NDxToggleHandle> m_toggleHandle;
};

}  // namespace inlet
