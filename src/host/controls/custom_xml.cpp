/*
 * Keeps a document's custom XML: elements that mark a range of text, data parts, and the schemas
 * that decide which names are known. An element is made over marks already in the text, and
 * removing it takes out its tracked range and both marks but leaves the text between them.
 */
#include "host/controls/custom_xml.h"

#include <utility>

#include "host/call_gate.h"
#include "host/controls/control_service.h"
#include "host/document.h"
#include "host/text/range_collection.h"

namespace inlet::host {
namespace {

RangeCollection& ElementRangesOf(const Document& document) {
  return document.Get<StoryCollection>().Get(HostStoryId::CustomXmlElements);
}

}  // namespace

HRESULT CustomXmlElement::GetName(WStr& namespaceUri, WStr& name) {
  ADMIT_CALL();
  namespaceUri = m_info.namespaceUri;
  name = m_info.name;
  return S_OK;
}

HRESULT CustomXmlElement::Remove() {
  ADMIT_CALL();
  if (!m_range) return RefuseCall("the element has already been removed");
  // The range leaves its collection first; if that fails, the element and its marks stay as they
  // were.
  if (const HRESULT result = ElementRangesOf(m_document).RemoveRange(*m_range); Failed(result)) {
    return result;
  }
  const TextRange marked = std::exchange(m_range, nullptr)->Get();
  Story& story = *m_document.FindStory(marked);
  // The closing mark goes first because erasing shifts what follows. For a range at 5 with length
  // 4, the marks are at 8 and 5; erasing 5 first would move the other to 7.
  story.Erase(marked.End() - 1);
  story.Erase(marked.start);
  return S_OK;
}

HRESULT CustomXmlService::CreateElement(INTxHostRange& range, CustomXmlElementInfo info,
                                        ComPtr<INTxCustomXmlNode>& node) {
  ADMIT_CALL();
  // The cast is unchecked, so callers must pass one of the host's own ranges.
  auto& marked = static_cast<Range&>(range);
  if (!IsBracketed(marked.GetStory(), marked.Get(), SpecialChar::ElementStart,
                   SpecialChar::ElementEnd)) {
    return RefuseCall("a custom XML element lacks its marks");
  }
  node = m_elements.emplace_back(MakeCom<CustomXmlElement>(m_document, &marked, std::move(info)));
  return S_OK;
}

HRESULT CustomXmlService::AddPart(WStrView itemId, Bytes content) {
  ADMIT_CALL();
  m_parts.push_back({WStr(itemId), std::move(content)});
  return S_OK;
}

HRESULT CustomXmlService::AddSchema(WStrView namespaceUri, WStrView name) {
  ADMIT_CALL();
  // Adding the same pair again has no effect, as the schemas are a set.
  m_schemas.emplace(namespaceUri, name);
  return S_OK;
}

bool CustomXmlService::IsKnown(WStrView namespaceUri, WStrView name) {
  // An entry without a name covers its whole namespace.
  return m_schemas.contains(Schema(namespaceUri, name)) ||
         m_schemas.contains(Schema(namespaceUri, WStr()));
}

}  // namespace inlet::host
