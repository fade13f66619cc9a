#include "customization/keys/command_names.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace inlet {
namespace {

struct CommandName {
  uint32_t id;
  std::string_view name;
};

// One line for each command, in the order of the ids.
constexpr std::array kCommandNames = std::to_array<CommandName>({
#include "customization/keys/command_names.inc"
});

constexpr size_t kCommandCount = 1971;
constexpr uint32_t kFirstId = 1;
constexpr uint32_t kLastId = 7137;

static_assert(kCommandNames.size() == kCommandCount);
static_assert(kCommandNames.front().id == kFirstId && kCommandNames.back().id == kLastId);
static_assert(std::ranges::adjacent_find(kCommandNames, std::ranges::greater_equal(),
                                         &CommandName::id) == kCommandNames.end(),
              "the ids must rise");

}  // namespace

bool LookupCommandName(uint32_t id, Bstr& name) {
  const auto found = std::ranges::lower_bound(kCommandNames, id, {}, &CommandName::id);
  if (found == kCommandNames.end() || found->id != id) return false;
  name = Bstr(WStr(found->name.begin(), found->name.end()));
  return true;
}

}  // namespace inlet
