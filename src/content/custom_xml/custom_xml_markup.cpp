/*
 * Puts a special character at each end of a custom XML element and creates the host's node over
 * the range they span, paired through a stack of start positions. The import mode decides what
 * follows: some nodes are kept until Finish checks them against the known schemas, while other
 * modes add the element's schema to the document.
 */
#include "content/custom_xml/custom_xml_markup.h"

#include "content/revisions/sdt_revision_manager.h"
#include "framework/host_story_cache.h"
#include "framework/importer.h"
#include "platform/lum/wml/controls/content_control.h"

namespace inlet {
namespace {

CustomXmlElementInfo Describe(const wml::CustomXmlPr& element) {
  CustomXmlElementInfo info{element.name, element.namespaceUri, element.placeholder, {}};
  for (const auto& [name, value] : element.attributes) info.attributes.push_back({name, value});
  return info;
}

}  // namespace

NTxCustomXmlMarkup::NTxCustomXmlMarkup(NTxDocumentImporter& importer)
    : m_importer(importer),
      m_service(GetService<INTxCustomXmlService>(importer.GetHostDocument())),
      m_schemas(GetService<INTxSchemaReferences>(importer.GetHostDocument())) {}

void NTxCustomXmlMarkup::BeginElement(NTxStoryContext& story, const lum::NPropertyBagRef& bag) {
  m_openElements.push_back(story.GetAbsolutePosition());
  story.InsertSpecialChar(SpecialChar::ElementStart, bag);
  m_importer.GetSdtRevManager().OpenAutoRange(story);
}

void NTxCustomXmlMarkup::EndElement(NTxStoryContext& story, const NTxCustomXmlElementRecord& record,
                                    const lum::NPropertyBagRef& bag) {
  story.InsertSpecialChar(SpecialChar::ElementEnd, bag);
  m_importer.GetSdtRevManager().OpenAutoRange(story, record.serial);
  // An end without a start still leaves its mark in the text, but makes no element.
  if (m_openElements.empty()) return;

  const Position start = m_openElements.back();
  m_openElements.pop_back();
  CreateElement(*record.properties, {start, story.GetAbsolutePosition() - start});
}

void NTxCustomXmlMarkup::Finish() {
  if (!m_schemas || m_pastedElements.empty()) return;
  // Inner elements end first and so stand earlier in the list. Going from the back, an outer
  // element is checked before those inside it.
  for (; !m_pastedElements.empty(); m_pastedElements.pop_back()) {
    INTxCustomXmlNode* node = m_pastedElements.back().Get();
    WStr namespaceUri;
    WStr name;
    // An element whose name cannot be read stays in the document.
    if (Failed(node->GetName(namespaceUri, name))) continue;
    if (!m_schemas->IsKnown(namespaceUri, name)) node->Remove();
  }
  // One sync after the loop serves all removals.
  m_importer.GetCurrentStory().SyncPositions();
}

void NTxCustomXmlMarkup::CreateElement(const wml::CustomXmlPr& element, TextRange range) {
  if (!m_service) return;
  const auto marked =
      m_importer.GetHostStoryCache().CreateRange(HostStoryId::CustomXmlElements, range);
  ComPtr<INTxCustomXmlNode> node;
  if (marked) m_service->CreateElement(*marked, Describe(element), node);
  // Without a range or a node, neither the paste list nor the schemas change.
  if (!node) return;

  const NTxImportMode& mode = m_importer.GetImportMode();
  if (mode.IsModeClass01Or04()) {
    m_pastedElements.push_back(std::move(node));
  } else if (m_schemas && (mode.IsOpenMode() || mode.IsModeClass08())) {
    m_schemas->AddSchema(element.namespaceUri, element.name);
  }
}

}  // namespace inlet
