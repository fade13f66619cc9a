/*
 * Holds the helpers that the import of one document shares, and reads its story parts. A helper is
 * made when it is first asked for and kept, so the parts of the import work on the same state and
 * an unused feature costs nothing. Most helpers are given the document itself and can reach the
 * others through it.
 */
#include "framework/dx_document.h"

#include "content/block_import.h"
#include "content/comments/comments.h"
#include "content/controls/open_sdt_stack.h"
#include "content/custom_xml/custom_xml_parts.h"
#include "content/direct_formatting.h"
#include "content/notes/foot_endnote.h"
#include "content/notes/note_key.h"
#include "content/revisions/revision_stack.h"
#include "content/tables/cell_bags.h"
#include "drawing/dx_drawing_callback.h"
#include "formatting/lists/numbering_importer.h"
#include "formatting/styles/style_cache.h"
#include "formatting/styles/styles_part_holder.h"
#include "formatting/styles/toggle_handle.h"
#include "platform/os/ensure.h"

namespace inlet {
namespace {

constexpr WStrView kFormatName = u"MSWORD12";

}  // namespace

NDxDocument::NDxDocument(INTxImportTarget& target, INTxImportSite* site, NDxDocument* parent)
    : NOoxmlDocumentBase(target, kFormatName, site), m_parent(parent) {}

// Defaulted here, where the included headers complete the types of the helpers that are destroyed
// with the document.
NDxDocument::~NDxDocument() = default;

NTxNumberingImporter& NDxDocument::GetNumberingImporter() {
  return GetOrMake(m_numberingImporter, *this);
}

NTxCustomDataReader& NDxDocument::GetCustomDataReader() {
  // The reader receives m_isOwnProduct when it is made, so the flag has to be settled before the
  // first call.
  return GetOrMake(m_customDataReader, *this, m_isOwnProduct);
}

NTxOpenSdtStack& NDxDocument::GetOpenSdtStack() { return GetOrMake(m_openSdtStack, *this); }

NTxRevisionStack& NDxDocument::GetRevisionStack() { return GetOrMake(m_revisionStack); }

void NDxDocument::ImportFootnoteContent(const NTxNoteKey& key) {
  // Footnotes and endnotes share one helper, so the story kind must go along with the id to tell
  // them apart.
  GetFootEndnote().ImportNoteContent(StoryKind::Footnote, key.id);
}

void NDxDocument::ImportEndnoteContent(const NTxNoteKey& key) {
  GetFootEndnote().ImportNoteContent(StoryKind::Endnote, key.id);
}

void NDxDocument::ImportTextBoxContent(wml::WmlContents& content) {
  ImportBlockItems(*this, content);
}

INTxDrawingCallBack& NDxDocument::GetDrawingCallback() {
  return GetOrMake(m_drawingCallback, *this);
}

DirectFormatting& NDxDocument::GetDirectFormatting() {
  return GetOrMake(m_directFormatting, *this);
}

CellBags& NDxDocument::GetCellBags() { return GetOrMake(m_cellBags); }

NDxComments& NDxDocument::GetComments() { return GetOrMake(m_comments, *this); }

NDxFootEndnote& NDxDocument::GetFootEndnote() { return GetOrMake(m_footEndnote, *this); }

NTxStyleCache& NDxDocument::GetStyleCache() { return GetOrMake(m_styleCache); }

NTxStylesPartHolder& NDxDocument::GetStylesPartHolder() {
  return GetOrMake(m_stylesPartHolder, *this);
}

NDxToggleHandle& NDxDocument::GetToggleHandle() { return GetOrMake(m_toggleHandle, *this); }

void NDxDocument::ReadStoryPart(const wml::WmlPart& part, wml::WmlContentCallBack& callback,
                                StoryReads reads) {
  // The scope covers the whole read, so that what the callback does during it happens with this
  // part as the current one.
  const PartScope scope(*this, part);
  const HRESULT result =
      reads == StoryReads::Often ? part.ReadOften(callback) : part.Read(callback);
  // The result is not returned: a failure shows only in the flag, which is not cleared here, so
  // one damaged story marks the whole document. Cancelling also ends the read with a failure code
  // but says nothing about the story, so it is left out.
  if (Failed(result) && result != kCancelled) m_hasDamagedStory = true;
}

}  // namespace inlet
