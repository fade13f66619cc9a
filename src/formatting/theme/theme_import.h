// Hands the theme part to the host, which resolves every reference to a theme colour or font.
#pragma once

namespace inlet {

class NDxDocument;

/// Only in a plain open: an insert leaves the target's theme alone.
void ReadThemeStep(NDxDocument& document);

}  // namespace inlet
