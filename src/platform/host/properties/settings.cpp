/*
 * Joins four property sets into one at compile time and hands out the template built from it.
 */
#include "platform/host/properties/settings.h"

#include "platform/host/properties/compat.h"
#include "platform/host/properties/mail_merge.h"

namespace inlet {
namespace {

// One past 0xBA (186), the low part of kNaryLim's id.
constexpr size_t kSettingCount = 187;

// Works on the argument types alone; operand order becomes list order.
template <const auto&... kFirst, const auto&... kSecond>
constexpr PropertySet<kFirst..., kSecond...> operator+(PropertySet<kFirst...>,
                                                       PropertySet<kSecond...>) {
  return {};
}

constexpr auto kAllSettings = setting::Properties() + math_setting::Properties() +
                              compat::Properties() + mail_merge::Properties();

}  // namespace

const NPropertyBagTemplate& GetSettingsTemplate() { return kAllSettings.Template<kSettingCount>(); }

}  // namespace inlet
