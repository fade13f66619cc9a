/*
 * Passes every kind of block on to one virtual function, which imports it at once and reports
 * whether the user has cancelled. A derived class can override one operation to treat that kind
 * differently, or override AddItem to filter all of them together.
 */
#include "content/common_content.h"

#include "content/block_import.h"
#include "framework/dx_document.h"
#include "platform/lum/wml/annotations/range_marks.h"
#include "platform/lum/wml/controls/content_control.h"
#include "platform/lum/wml/paragraph.h"
#include "platform/lum/wml/revisions/ins_del.h"
#include "platform/lum/wml/table/table.h"

namespace inlet {

HRESULT NDxCommonContent::AddParagraph(std::unique_ptr<wml::WmlParagraph> paragraph) {
  return AddItem(std::move(paragraph));
}

HRESULT NDxCommonContent::AddTable(std::unique_ptr<wml::WmlTable> table) {
  return AddItem(std::move(table));
}

HRESULT NDxCommonContent::AddAltChunk(std::unique_ptr<wml::WmlAltChunk> chunk) {
  return AddItem(std::move(chunk));
}

HRESULT NDxCommonContent::AddRangeMark(std::unique_ptr<wml::WmlRangeMark> mark) {
  return AddItem(std::move(mark));
}

HRESULT NDxCommonContent::AddRevision(std::unique_ptr<wml::WmlInsDel> container) {
  return AddItem(std::move(container));
}

HRESULT NDxCommonContent::AddSdtBlock(std::unique_ptr<wml::WmlContentControl> control) {
  return AddItem(std::move(control));
}

HRESULT NDxCommonContent::AddSdtRevMark(std::unique_ptr<wml::WmlSdtRevMark> mark) {
  return AddItem(std::move(mark));
}

HRESULT NDxCommonContent::AddItem(std::unique_ptr<wml::WmlContentItem> item) {
  // Null is a valid way to say that a block is to be dropped; it leaves the document untouched.
  if (!item) return S_OK;
  // The item is destroyed when this call is over, so a pointer into it must not be used after
  // that.
  ImportBlockItem(m_document, *item);
  return m_document.CancelResult();
}

}  // namespace inlet
