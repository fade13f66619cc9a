// The simple types of the file format, read from text. A bad value is absent, a decimal where an
// integer belongs is rounded, and a number out of range saturates. Nothing depends on the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace inlet::xml {

/// The unit of a measure that is written as a bare number; the value is its count in one point.
enum class Unit { Point = 1, HalfPoint = 2, EighthPoint = 8, Twip = 20, Emu = 12700 };

std::optional<bool> ParseBool(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);
std::optional<int64_t> ParseInteger(std::string_view text);
std::optional<uint32_t> ParseHex(std::string_view text);

/// A number of `unit`s, written bare or with a unit of its own ("12pt", "2.5cm").
std::optional<int64_t> ParseMeasure(std::string_view text, Unit unit);

/// A number of which `whole` make 100%, written bare or as a percentage ("50%").
std::optional<int64_t> ParsePercentage(std::string_view text, int32_t whole);

}  // namespace inlet::xml
