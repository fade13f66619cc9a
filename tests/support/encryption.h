// Encrypts a package as a word processor would, sharing no code with the decryption.
#pragma once

#include <string>

#include "support/package.h"
#include "support/storage.h"

namespace inlet::test {

enum class Scheme { Standard128, Standard256, AgileSha1Aes128, AgileSha512Aes256 };

inline constexpr Scheme kSchemes[] = {Scheme::Standard128, Scheme::Standard256,
                                      Scheme::AgileSha1Aes128, Scheme::AgileSha512Aes256};

struct EncryptedStreams {
  std::string info;
  std::string package;

  ComPtr<IStorage> ToStorage() const;
};

EncryptedStreams Encrypt(ByteView plain, WStrView password, Scheme scheme);

/// The bytes of a protected document.
std::string EncryptedFile(const Package& package, WStrView password,
                          Scheme scheme = Scheme::AgileSha512Aes256);

}  // namespace inlet::test
