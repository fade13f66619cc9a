// Changes that keep XML well-formed. Changing bytes at random would hardly get past the parser.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace inlet::fuzz {

/// Changes an element, an attribute or the line of options.
std::string Mutate(std::string_view input, uint32_t seed);

/// Copies one of the donor's elements into the input, or a part that the input lacks.
std::string Graft(std::string_view input, std::string_view donor, uint32_t seed);

}  // namespace inlet::fuzz
