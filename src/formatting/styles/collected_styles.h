// The styles part in the host's terms: what the style-sheet builder is handed.
#pragma once

#include <vector>

#include "formatting/properties/tab_list.h"
#include "formatting/styles/table_style_entry.h"
#include "platform/host/styles.h"

namespace inlet {

class NDxDocument;

namespace wml {
class WmlStyles;
}

/// How a style is offered to the user.
struct StyleVisibility {
  bool isLocked = false;
  bool isSemiHidden = false;
  bool unhideWhenUsed = false;
  bool isQFormat = false;
  int32_t uiPriority = 0;
};

struct NTxLatentStyle {
  BuiltinStyle index;
  StyleVisibility visibility;
};

/// The ids are empty when absent, and point into the parsed part.
struct NTxStyle {
  WStr name;
  WStrView id;
  WStrView basedOn;
  WStrView link;
  WStrView next;
  StyleType type = StyleType::Paragraph;
  BuiltinStyle index = BuiltinStyle::None;
  bool isHidden = false;
  StyleVisibility visibility;

  /// A character style has none.
  lum::NPropertyBagRef paragraphBag;
  lum::NPropertyBagRef runBag;
  /// A paragraph style's own tab stops.
  NTxTabList tabs;
  /// A table style's own formatting, by region.
  std::vector<NTxTableStyleBagSet> regions;
};

struct NTxCollectedStyles {
  /// In the order of the file.
  std::vector<NTxStyle> styles;
  std::vector<NTxLatentStyle> latentStyles;
  lum::NPropertyBagRef defaultParagraphBag;
  lum::NPropertyBagRef defaultRunBag;
};

/// Also puts the table styles into the document's style cache.
NTxCollectedStyles CollectStyles(NDxDocument& document, const wml::WmlStyles& source);

}  // namespace inlet
