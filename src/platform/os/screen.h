// The screen that pixel lengths refer to. There is no display, so its resolution is fixed.
#pragma once

namespace inlet {

/// Dots per inch: horizontal and vertical, physical and logical.
inline constexpr int kScreenDpi = 96;

}  // namespace inlet
