// The XML that describes agile encryption, as far as a password opens it.
#pragma once

#include <optional>

#include "platform/lum/crypto/primitives.h"

namespace inlet::lum {

/// The cipher is always AES with chained blocks.
struct AgileCipher {
  HashAlgorithm hash = HashAlgorithm::Sha1;
  size_t keySize = 0;  // bytes
  Bytes salt;
};

/// Every encrypted value is a whole number of blocks, and at least one.
struct AgileDescriptor {
  struct Integrity {
    Bytes encryptedHmacKey;
    Bytes encryptedHmacValue;
  };

  AgileCipher packageCipher;
  std::optional<Integrity> integrity;

  AgileCipher passwordCipher;
  uint32_t spinCount = 0;
  Bytes encryptedVerifierHashInput;
  Bytes encryptedVerifierHashValue;
  Bytes encryptedKeyValue;
};

/// Throws `EncryptionError`.
AgileDescriptor ReadAgileDescriptor(ByteView text);

}  // namespace inlet::lum
