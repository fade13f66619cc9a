#include "customization/keys/key_map_entries.h"

#include <unordered_map>

#include "platform/host/customization.h"
#include "values/base64.h"

namespace inlet {
namespace {

constexpr size_t kBase64Group = 4;

/// By name; of two with the same name the first stays.
using AcdMap = std::unordered_map<WStrView, const wml::WmlAcd*>;

AcdMap MapAcds(const std::vector<wml::WmlAcd>& acds) {
  AcdMap map;
  map.reserve(acds.size());
  for (const wml::WmlAcd& acd : acds) {
    if (acd.acdName) map.emplace(*acd.acdName, &acd);
  }
  return map;
}

class KeyMapConverter {
 public:
  KeyMapConverter(const AcdMap& acds, NDxCustomizationData& data) : m_acds(acds), m_data(data) {}

  void Convert(const wml::WmlKeyMap& keyMap) {
    if (!keyMap.content || (!keyMap.kcmPrimary && !keyMap.chmPrimary)) return;
    m_primary = keyMap.kcmPrimary ? *keyMap.kcmPrimary : *keyMap.chmPrimary;
    m_secondary = keyMap.kcmSecondary.value_or(keyMap.chmSecondary.value_or(INTxKeyTable::kNoKey));
    std::visit([&](const auto& content) { Add(content); }, *keyMap.content);
  }

 private:
  NDxKeyMapEntry& Append(KeyMapKind kind) {
    return m_data.entries.emplace_back(
        NDxKeyMapEntry{.kind = kind, .primary = m_primary, .secondary = m_secondary});
  }

  void Add(const wml::WmlKeyMapAcd& content) {
    if (!content.acdName) return;
    const auto found = m_acds.find(*content.acdName);
    if (found == m_acds.end()) return;
    const wml::WmlAcd& acd = *found->second;
    NDxKeyMapEntry& entry = Append(KeyMapKind::AllocatedCommand);
    entry.commandId = acd.fciIndexBasedOn.value_or(0);
    entry.argument = DecodeAcdArgument(acd);
    entry.name = acd.fciBasedOn.value_or(WStr());
  }

  void Add(const wml::WmlKeyMapFci& content) {
    NDxKeyMapEntry& entry = Append(KeyMapKind::Command);
    entry.commandId = content.fciIndex.value_or(0);
    entry.argumentWord = content.swArg.value_or(0);
    entry.name = content.fciName.value_or(WStr());
  }

  void Add(const wml::WmlKeyMapMacro& content) { AddMacro(KeyMapKind::Macro, content.macroName); }
  void Add(const wml::WmlKeyMapAddInMacro& content) {
    AddMacro(KeyMapKind::AddInMacro, content.macroName);
  }

  void Add(const wml::WmlKeyMapCharacter& content) {
    if (content.val)
      Append(KeyMapKind::Character).name = WStr(1, static_cast<char16_t>(*content.val));
  }

  void AddMacro(KeyMapKind kind, const std::optional<WStr>& name) {
    if (name) Append(kind).name = *name;
  }

  const AcdMap& m_acds;
  NDxCustomizationData& m_data;
  uint16_t m_primary = INTxKeyTable::kNoKey;
  uint16_t m_secondary = INTxKeyTable::kNoKey;
};

}  // namespace

toolbar::CtbWrapper& NDxCustomizationData::EnsureToolbarWrapper() {
  if (!toolbars) toolbars = std::make_unique<toolbar::CtbWrapper>();
  return *toolbars;
}

void ConvertAcdsAndKeyMaps(const wml::WmlCustomizations& model, NDxCustomizationData& data) {
  const AcdMap acds = MapAcds(model.acds);
  KeyMapConverter converter(acds, data);
  for (const auto* list : {&model.keyMaps, &model.keyMapsBad}) {
    for (const wml::WmlKeyMap& keyMap : *list) converter.Convert(keyMap);
  }
}

WStr DecodeAcdArgument(const wml::WmlAcd& acd) {
  if (!acd.argValue) return {};
  std::string letters = ToUtf8(*acd.argValue);
  std::erase(letters, '\n');
  letters.resize(letters.size() - letters.size() % kBase64Group);
  if (letters.empty()) return {};
  const Bytes bytes = DecodeBase64(letters);
  // An odd last byte is dropped; zeros are characters like any other.
  WStr argument(bytes.size() / 2, u'\0');
  for (size_t i = 0; i < argument.size(); ++i) {
    argument[i] = static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
  }
  return argument;
}

}  // namespace inlet
