/*
 * Writes a special character for each begin and end of a control and turns the text between them
 * into a host control. BeginControl stacks the start and the bag and EndControl pops them, so
 * calls must nest. Items of a repeating section end before the section does, so they are collected
 * until its host control exists.
 */
#include "content/controls/sdt_context.h"

#include <utility>

#include "content/controls/host_control.h"
#include "content/revisions/sdt_revision_manager.h"
#include "framework/importer.h"
#include "platform/host/properties/run.h"

namespace inlet {
namespace {

/// The last version of the host's documents that knew no content controls.
constexpr int32_t kVersionWithoutControls = 11;

bool IsEmpty(const wml::SdtDataBinding& binding) {
  return binding.xpath.empty() && binding.prefixMappings.empty() && binding.storeItemId.empty();
}

}  // namespace

NTxSdtContext::NTxSdtContext(NTxDocumentImporter& importer) : m_importer(importer) {
  // In this case the service stays null, BeginControl stacks nothing, and EndControl returns at
  // the empty stack.
  const bool skipsControls = importer.GetImportMode().IsModeClass01Or04() &&
                             importer.GetHostCompatibilityVersion() == kVersionWithoutControls;
  if (!skipsControls) m_service = GetService<INTxSdtService>(importer.GetHostDocument());
}

void NTxSdtContext::BeginControl(NTxStoryContext& story, wml::SdtType type,
                                 lum::NPropertyBagRef bag) {
  if (!m_service) return;
  if (!bag) bag = lum::NPropertyBagRef(GetDefaultRunTemplate());
  bag.Set(run::kContentControlId, m_service->NewControlId());
  // The position is taken before the bracket goes in, so the range covers both brackets: a start
  // at 100 and a position of 120 after the end give a length of 20. The bag is kept because
  // EndControl reads the id from it.
  m_openControls.push_back({story.GetAbsolutePosition(), bag});

  story.InsertSpecialChar(SpecialChar::ControlStart, bag);
  m_importer.GetSdtRevManager().OpenAutoRange(story);
  if (type == wml::SdtType::RepeatingSection) m_repeatingSections.emplace_back();
}

void NTxSdtContext::EndControl(NTxStoryContext& story, const NTxSdtRecord& record,
                               const lum::NPropertyBagRef& bag) {
  if (m_openControls.empty()) return;
  OpenControl open = std::move(m_openControls.back());
  m_openControls.pop_back();

  CopyPropertiesExceptParent(bag, open.bag);
  story.InsertSpecialChar(SpecialChar::ControlEnd, open.bag);
  m_importer.GetSdtRevManager().OpenAutoRange(story, record.serial);

  const TextRange range{open.start, story.GetAbsolutePosition() - open.start};
  const int32_t id = open.bag.Get(run::kContentControlId);
  const wml::SdtPr& sdt = *record.properties;
  if (sdt.type != wml::SdtType::RepeatingSectionItem) {
    CreateHostControl(record, range, id);
    // The item list may go only now, as CreateHostControl reads it from the top of the stack.
    if (sdt.type == wml::SdtType::RepeatingSection) m_repeatingSections.pop_back();
  } else if (!m_repeatingSections.empty()) {
    // An item gets no host control of its own. It waits for the innermost open section and is
    // dropped if there is none.
    m_repeatingSections.back().push_back(
        {range, id, sdt.id, sdt.isShowingPlaceholder, sdt.placeholder});
  }
}

void NTxSdtContext::ApplyDataBindings() {
  // The exchange empties the list, so a second call binds nothing again.
  for (const auto& [mapping, control] : std::exchange(m_bindings, {})) {
    control->SetMapping(mapping.xpath, mapping.prefixMappings, mapping.storeItemId);
  }
}

void NTxSdtContext::RenewKey(WStrView key, WStrView newKey) {
  // The entry leaves the map, so a second call with the same old key changes nothing.
  const auto registered = m_keys.extract(FoldCase(key));
  if (!registered) return;
  for (const ComPtr<INTxSdtKey>& control : registered.mapped()) control->SetKey(newKey);
}

void NTxSdtContext::CreateHostControl(const NTxSdtRecord& record, TextRange range, int32_t id) {
  ComPtr<INTxHostSdt> control;
  m_service->CreateControl(range, control);
  if (!control) return;
  control->SetId(id);
  FillHostControl(*control, record);

  const wml::SdtPr& sdt = *record.properties;
  // A binding whose three strings are all empty counts as none.
  if (sdt.binding && !IsEmpty(*sdt.binding)) m_bindings.push_back({*sdt.binding, control});
  if (sdt.type == wml::SdtType::RepeatingSection) {
    CreateRepeatingItems(*control);
  } else {
    RegisterControlKey(*control);
  }
}

void NTxSdtContext::CreateRepeatingItems(INTxHostSdt& section) {
  for (const RepeatingItem& item : m_repeatingSections.back()) {
    ComPtr<INTxSdtNode> node;
    section.CreateRepeatingItem(item.range, node);
    if (!node) continue;
    node->SetPlaceholder(item.placeholder);
    node->SetFileId(item.fileId);
    node->SetId(item.id);
    node->SetShowingPlaceholder(item.isShowingPlaceholder);
    RegisterControlKey(*node);
  }
}

void NTxSdtContext::RegisterControlKey(INTxSdtNode& node) {
  // Other modes leave m_keys empty, so RenewKey has no effect there.
  if (!m_importer.GetImportMode().IsInsert()) return;
  ComPtr<INTxSdtKey> holder = Query<INTxSdtKey>(&node);
  WStr key;
  if (!holder || Failed(holder->GetKey(key)) || key.empty()) return;
  // Keys that differ only in case share one entry, and one key can have many controls.
  m_keys[FoldCase(key)].push_back(std::move(holder));
}

}  // namespace inlet
