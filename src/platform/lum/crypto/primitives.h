// The hashes and the cipher of protected documents.
#pragma once

#include <initializer_list>
#include <memory>

#include "platform/os/little_endian.h"
#include "platform/os/secret.h"

struct evp_md_st;
struct evp_md_ctx_st;

namespace inlet::lum {

using SecretBytes = Secret<uint8_t>;

inline constexpr size_t kAesBlockSize = 16;

/// A file may not ask for more rounds of password hashing than this.
inline constexpr uint32_t kMaxSpinCount = 10'000'000;

enum class HashAlgorithm { Md5, Sha1, Sha256, Sha384, Sha512 };

/// Throws `std::runtime_error` when the system's library refuses the algorithm.
class Hasher {
 public:
  explicit Hasher(HashAlgorithm algorithm);

  size_t Size() const;
  /// The hash of the pieces, one after the other.
  SecretBytes Hash(std::initializer_list<ByteView> pieces);
  SecretBytes Hmac(ByteView key, ByteView data) const;
  /// Hashes salt and password, and then `spinCount` times the round's number and the hash so far.
  SecretBytes HashPassword(ByteView salt, const Password& password, uint32_t spinCount);

 private:
  void HashInto(std::initializer_list<ByteView> pieces, SecretBytes& hash);

  std::unique_ptr<evp_md_st, void (*)(evp_md_st*)> m_algorithm;
  std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> m_context;
};

bool IsAesKeySize(size_t bits);

/// Decrypts whole blocks in place, each by itself when `iv` is empty and else chained (CBC).
void DecryptAes(ByteView key, ByteView iv, std::span<uint8_t> data);
SecretBytes DecryptAesCopy(ByteView key, ByteView iv, ByteView data);

/// Whether `padded` starts with `expected`. The time taken tells nothing of where they differ.
bool StartsWith(ByteView padded, ByteView expected);

}  // namespace inlet::lum
