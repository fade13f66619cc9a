// Sends a document's compatibility options and its compatibility mode to the host.
#pragma once

namespace inlet {

class NTxSettingsSink;

namespace wml {
struct Compat;
}

void ApplyCompat(NTxSettingsSink& sink, const wml::Compat& source);

}  // namespace inlet
