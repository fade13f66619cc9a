// The simple types of VML, read from text. Each gives absent for a bad value and never fails;
// numbers are read without regard to the locale.
#pragma once

#include <optional>
#include <string_view>

#include "platform/lum/vml/records.h"

namespace inlet::vml {

/// A number and its unit: none means pixels at 96 DPI, and "%" a percentage.
std::optional<lum::MUnit> ParseLength(std::string_view text);
/// A plain number, or a count of 65536ths with the suffix "f" (fractions) or "fd" (degrees).
std::optional<double> ParseFraction(std::string_view text);
/// "t", "true", "on", "1" and their opposites, in any case.
std::optional<bool> ParseBool(std::string_view text);
/// A whole number that saturates into 32 bits.
std::optional<int32_t> ParseInt(std::string_view text);
/// "#rgb", "#rrggbb", a name or a system colour, each with an optional "[n]"; or a change of the
/// fill colour such as "fill darken(128)".
std::optional<VmlColor> ParseColor(std::string_view text);
/// "x,y" for one point.
std::optional<NVmlPoint> ParsePoint(std::string_view text);
/// Numbers paired into points; a bad number ends nothing, it counts as 0.
NVmlPointList ParsePointList(std::string_view text);
/// Comma-separated numbers of which any may be empty, such as `adj` or an inset.
std::vector<std::optional<lum::MUnit>> ParseLengthList(std::string_view text);

}  // namespace inlet::vml
