// A document's protection in the form in which the host takes it.
#pragma once

#include "platform/host/protection.h"
#include "platform/lum/crypto/password_hash.h"

namespace inlet {

struct NTxProtectionHash {
  /// Its `hash` is empty when there is no password, or none that could be checked.
  PasswordHash password{.algorithm = WStr(lum::kSha1Name)};
  bool isReadOnlyRecommended = false;
};

struct NTxProtectionRecord {
  ProtectionKind kind = ProtectionKind::None;
  NTxProtectionHash hash;
  bool isRestricted = false;
  bool restrictsFormatting = false;
  bool isEnforced = false;
};

}  // namespace inlet
