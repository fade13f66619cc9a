// The one report of shape text that the host cannot hold.
#pragma once

namespace inlet {

/// A note, a comment or a text box holds no text box of its own, so such a shape stays without its
/// text. Reported once for the whole document.
void ReportLostShapeText();

}  // namespace inlet
