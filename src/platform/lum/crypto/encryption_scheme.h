// The ways in which a package is encrypted, each described by an "EncryptionInfo" stream.
#pragma once

#include <stdexcept>

#include "platform/lum/crypto/primitives.h"

namespace inlet::lum {

/// Encryption that is damaged or not supported. The text is the reason.
struct EncryptionError : std::runtime_error {
  using runtime_error::runtime_error;
};

inline void RequireEncryption(bool condition, const char* reason) {
  if (!condition) throw EncryptionError(reason);
}

inline constexpr char kDamagedHeader[] = "the encryption header is damaged";
inline constexpr char kUnsupportedEncryption[] = "the kind of encryption is not supported";

class EncryptionScheme {
 public:
  virtual ~EncryptionScheme() = default;

  /// Finds the package's key; false when the password is wrong.
  virtual bool Unlock(const Password& password) = 0;
  /// Whether the whole "EncryptedPackage" stream is as it was written, as far as can be told.
  virtual bool IsIntact(ByteView stream) = 0;
  /// Decrypts, in place, the whole blocks that follow the stream's size field.
  virtual void Decrypt(std::span<uint8_t> blocks) = 0;
};

// Both take what follows the version and the flags, and throw `EncryptionError`.
std::unique_ptr<EncryptionScheme> ReadStandardScheme(ByteView info);
std::unique_ptr<EncryptionScheme> ReadAgileScheme(ByteView info);

}  // namespace inlet::lum
