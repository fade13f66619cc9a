// The document's data stores. The host gets each of them but the product's own custom-data part,
// which supplies what the standard markup cannot say about sections and shapes.
#pragma once

#include <optional>

#include "platform/lum/wml/custom_xml/custom_data.h"
#include "values/property_bag.h"

namespace inlet {

class NDxDocument;

/// Registers the stores with the host, last to first. Only a plain open does.
void ReadCustomXmlStep(NDxDocument& document);

class NTxCustomDataReader {
 public:
  /// Reads every custom-data part, if enabled.
  NTxCustomDataReader(NDxDocument& document, bool isEnabled);

  /// Null when none was read.
  wml::WmlCustomData* GetData() { return m_data ? &*m_data : nullptr; }

 private:
  std::optional<wml::WmlCustomData> m_data;
};

/// Gives the section that was just converted the next custom record, if there is one.
void ApplyCustomSectionProperties(NDxDocument& document, lum::NPropertyBagRef& bag);

}  // namespace inlet
