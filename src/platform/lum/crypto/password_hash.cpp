/*
 * Hashes a password with a document's salt and spin count, and compares the result with the stored
 * hash. Unknown algorithms and excessive spin counts are turned away before any hashing, and
 * exceptions become a plain mismatch.
 */
#include "platform/lum/crypto/password_hash.h"

#include <exception>

#include <QByteArray>

#include "platform/lum/crypto/primitives.h"
#include "platform/os/enum_map.h"

namespace inlet::lum {
namespace {

constexpr EnumMap<WStrView, HashAlgorithm> kAlgorithms{{kSha1Name, HashAlgorithm::Sha1},
                                                       {kSha512Name, HashAlgorithm::Sha512}};

QByteArray FromBase64(WStrView text) {
  return QByteArray::fromBase64(QByteArray::fromStdString(ToUtf8(text)));
}

bool Matches(WStrView password, Hasher hasher, uint32_t spinCount, ByteView salt,
             ByteView expected) {
  // `StartsWith` accepts a shorter or empty `expected`, so without this test an empty stored hash
  // would match any password.
  if (expected.size() != hasher.Size()) return false;
  SecretBytes hash = hasher.Hash({salt, AsBytes(password)});
  // Unlike in the key of an encrypted package, the round's number comes last.
  for (uint32_t round = 0; round < spinCount; ++round) hash = hasher.Hash({hash, ToBytes(round)});
  return StartsWith(hash, expected);
}

}  // namespace

bool VerifyHash_OOXML_LPCWSTR(const char16_t* password, WStrView algorithm, uint32_t spinCount,
                              WStrView salt, WStrView hash) noexcept {
  const auto known = Lookup(kAlgorithms, algorithm);
  if (!password || !known || spinCount > kMaxSpinCount) return false;
  try {
    // The decoded arrays are temporaries that live until `Matches` returns, so the views of them
    // stay valid.
    return Matches(password, Hasher(*known), spinCount, AsBytes(FromBase64(salt)),
                   AsBytes(FromBase64(hash)));
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace inlet::lum
