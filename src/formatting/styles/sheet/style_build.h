// What the steps of one build of the host's style sheet know of each other's work. Ids point into
// the parsed part, and the host keeps its styles alive.
#pragma once

#include <map>
#include <unordered_map>
#include <unordered_set>

#include "formatting/styles/collected_styles.h"

namespace inlet {

class NTxDocumentImporter;

using HostStylesById = std::unordered_map<WStrView, ComPtr<INTxHostStyle>>;
using StyleTabHolders = std::unordered_map<INTxHostStyle*, NTxTabHolder>;
/// From a style's id to that of its base, which is empty for none.
using BasedOnMap = std::map<WStrView, WStrView>;

struct StyleBuild {
  NTxDocumentImporter& importer;
  INTxStyleSheet& sheet;
  NTxCollectedStyles& collected;
  HostStylesById& stylesById;

  std::unordered_map<WStrView, const NTxStyle*> collectedById{};
  /// The collected style behind each host paragraph style.
  std::unordered_map<INTxHostStyle*, const NTxStyle*> sources{};
  std::map<StyleType, BasedOnMap> basedOn{};
  std::vector<std::pair<INTxHostStyle*, WStrView>> nextIds{};
  /// The host styles whose properties the build wrote, and the paragraph styles among them.
  std::unordered_set<INTxHostStyle*> written{};
  std::vector<ComPtr<INTxHostStyle>> deferred{};
  WStrView defaultParagraphFontId{};
};

/// Null for an id that has no host style of that type.
inline INTxHostStyle* FindHostStyleById(const HostStylesById& styles, WStrView id, StyleType type) {
  if (id.empty()) return nullptr;
  const auto found = styles.find(id);
  return found != styles.end() && found->second->GetType() == type ? found->second.Get() : nullptr;
}

}  // namespace inlet
