/*
 * Reads the password hash and the limits on editing from the attributes of a single element,
 * without checking any password.
 */
#include "platform/lum/wml/settings/protection.h"

#include "platform/lum/xml/element.h"
#include "platform/os/saturate.h"

namespace inlet::wml {
namespace {

using enum xml::Token;

constexpr NameMap<EditRestriction> kRestrictions{
    {"none", EditRestriction::None},
    {"readOnly", EditRestriction::ReadOnly},
    {"comments", EditRestriction::Comments},
    {"trackedChanges", EditRestriction::TrackedChanges},
    {"forms", EditRestriction::Forms}};

}  // namespace

WmlWriteProtInfo ReadWriteProtection(const xml::Element& element) {
  WmlWriteProtInfo info{.hash = element.String(w_hash),
                        .salt = element.String(w_salt),
                        .algorithmSid = element.String(w_cryptAlgorithmSid),
                        .providerType = element.String(w_cryptProviderType),
                        .isReadOnlyRecommended = element.Bool(w_recommended)};
  // Read in 64 bits so that a count outside uint32_t, say 5,000,000,000, reaches Saturate whole
  // instead of being cut to its low 32 bits.
  if (const auto count = element.Int64(w_cryptSpinCount)) {
    info.spinCount = Saturate<uint32_t>(*count);
  }
  return info;
}

WmlDocProtInfo ReadDocumentProtection(const xml::Element& element) {
  // The password attributes sit on this same element. The initialisers go by position: enforcement
  // and formatting share a type, so swapping them would still compile.
  return {element.Enum(w_edit, kRestrictions, EditRestriction::Unknown),
          element.Bool(w_enforcement), element.Bool(w_formatting), ReadWriteProtection(element)};
}

}  // namespace inlet::wml
