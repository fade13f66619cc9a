/*
 * Turns the two parsed protections into what the host takes. Both go through
 * CopyProtectionHashSettings, which yields a password only when it could be checked later. Write
 * protection then reaches the import site at once, as a verifier object and a read-only
 * recommendation, while the editing limits go to the sink as one record.
 */
#include "formatting/settings/protection_import.h"

#include "formatting/settings/settings_sink.h"
#include "framework/importer.h"
#include "platform/os/enum_map.h"
#include "platform/os/variant.h"

namespace inlet {
namespace {

using wml::EditRestriction;

// Algorithms are chosen by their number in the file, 4 or 14; any other number finds no row and so
// yields no password.
constexpr EnumMap<WStrView, WStrView> kAlgorithmsBySid{{u"4", lum::kSha1Name},
                                                       {u"14", lum::kSha512Name}};

constexpr EnumMap<EditRestriction, ProtectionKind> kProtectionKinds{
    {EditRestriction::ReadOnly, ProtectionKind::ReadOnly},
    {EditRestriction::Comments, ProtectionKind::Comments},
    {EditRestriction::TrackedChanges, ProtectionKind::TrackedChanges},
    {EditRestriction::Forms, ProtectionKind::Forms}};

ProtectionKind MapProtectionKind(EditRestriction edit) {
  return Lookup(kProtectionKinds, edit).value_or(ProtectionKind::None);
}

// Holds its own copy of the hash settings, so a check needs nothing from the importer or the
// parsed part.
class NTxCryptHashVerifier final : public ComObject<INCryptHashVerifier> {
 public:
  explicit NTxCryptHashVerifier(PasswordHash stored) : m_stored(std::move(stored)) {}

  bool Verify(const char16_t* password) override {
    return lum::VerifyHash_OOXML_LPCWSTR(password, m_stored.algorithm, m_stored.spinCount,
                                         m_stored.salt, m_stored.hash);
  }

 private:
  PasswordHash m_stored;
};

NTxProtectionHash CopyProtectionHashSettings(const wml::WmlWriteProtInfo& source) {
  NTxProtectionHash result{.isReadOnlyRecommended = source.isReadOnlyRecommended.value_or(false)};
  const auto algorithm = Lookup(kAlgorithmsBySid, source.algorithmSid.value_or(WStr()));
  const bool isKnownProvider =
      source.providerType == u"rsaAES" || source.providerType == u"rsaFull";
  // Hash, spin count, known algorithm and known provider are all required; if one is missing, the
  // password keeps its empty hash, which callers read as no password. A missing salt is accepted
  // as an empty one.
  if (source.hash && source.spinCount && algorithm && isKnownProvider) {
    result.password = {source.salt.value_or(WStr()), *source.hash, WStr(*algorithm),
                       *source.spinCount};
  }
  return result;
}

// Only a refused verifier makes this fail, and it also skips the recommendation. The result of
// sending the recommendation is ignored.
HRESULT InstallWriteProtectionVerifier(INTxImportSite& site, const NTxProtectionHash& protection) {
  const bool hasPassword = !protection.password.hash.empty();
  HRESULT result = S_OK;
  if (hasPassword) {
    VARIANT verifier{ComPtr<IUnknown>(MakeCom<NTxCryptHashVerifier>(protection.password))};
    result = site.GetProperty(SiteProperty::WritePasswordVerifier, 0, verifier);
  }
  if (Succeeded(result) && protection.isReadOnlyRecommended) {
    // A recommendation without a password sends true; one that comes with a password still sends
    // the option, but as false.
    VARIANT asksToOpenReadOnly(!hasPassword);
    site.GetProperty(SiteProperty::OpenOptions, kReadOnlyRecommendedOption, asksToOpenReadOnly);
  }
  return result;
}

}  // namespace

HRESULT ApplyWriteProtection(NTxDocumentImporter& importer, const wml::WmlWriteProtInfo& source) {
  INTxImportSite* const site = importer.GetImportSite();
  // With no site to protect, or after a cancel, there is nothing to refuse, so this counts as
  // success.
  if (!site || importer.IsCancelled()) return S_OK;
  return InstallWriteProtectionVerifier(*site, CopyProtectionHashSettings(source));
}

// The kind and its enforcement are independent: Comments without an enforcement value gives kind
// Comments, isRestricted true and isEnforced false.
void ApplyDocumentProtection(NTxSettingsSink& sink, const wml::WmlDocProtInfo& source) {
  const EditRestriction edit = source.edit.value_or(EditRestriction::None);
  sink.SetProtectionRecord({.kind = MapProtectionKind(edit),
                            .hash = CopyProtectionHashSettings(source.password),
                            .isRestricted = edit != EditRestriction::None,
                            .restrictsFormatting = source.formatting.value_or(false),
                            .isEnforced = source.enforcement.value_or(false)});
}

}  // namespace inlet
