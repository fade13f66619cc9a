// Finds the command-bar part of a customizations part and reads its toolbars.
#pragma once

#include "customization/keys/key_map_entries.h"

namespace inlet {

class NOoxmlDocumentBase;

/// `part` must be the current part, against which the toolbars' relationship resolves.
void ReadToolbars(const NOoxmlDocumentBase& document, const wml::WmlCustomizationsPart& part,
                  const std::optional<wml::WmlToolBars>& toolBars, NDxCustomizationData& data);

}  // namespace inlet
