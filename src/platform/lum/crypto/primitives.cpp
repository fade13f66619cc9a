/*
 * Wraps OpenSSL's digests, HMAC and AES decryption for the encryption schemes and the password
 * check. A `Hasher` keeps one digest context and restarts it for each hash, so one instance must
 * not hash on two threads at once. AES variants are chosen by key length, and chaining by whether
 * a vector is given. Refused operations and unsuitable sizes surface as `std::runtime_error`
 * through `Require`.
 */
#include "platform/lum/crypto/primitives.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "platform/os/enum_map.h"

namespace inlet::lum {
namespace {

constexpr EnumMap<HashAlgorithm, const char*> kHashNames{{HashAlgorithm::Md5, "MD5"},
                                                         {HashAlgorithm::Sha1, "SHA1"},
                                                         {HashAlgorithm::Sha256, "SHA256"},
                                                         {HashAlgorithm::Sha384, "SHA384"},
                                                         {HashAlgorithm::Sha512, "SHA512"}};

// Holds functions and not ciphers, since OpenSSL hands out its ciphers through calls.
struct AesModes {
  const EVP_CIPHER* (*unchained)();
  const EVP_CIPHER* (*chained)();
};

constexpr EnumMap<size_t, AesModes> kAesByKeyBits{{128, {EVP_aes_128_ecb, EVP_aes_128_cbc}},
                                                  {192, {EVP_aes_192_ecb, EVP_aes_192_cbc}},
                                                  {256, {EVP_aes_256_ecb, EVP_aes_256_cbc}}};

/// The library counts in `int`.
constexpr size_t kMaxCipherInput = size_t{1} << 30;

// The library signals failure with 0 or a null pointer, and both convert to false.
void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("the cryptography library refused an operation");
}

}  // namespace

// When `Require` throws, the members are already built, so whichever of the two objects was
// obtained is still freed.
Hasher::Hasher(HashAlgorithm algorithm)
    : m_algorithm(EVP_MD_fetch(nullptr, Lookup(kHashNames, algorithm).value(), nullptr),
                  EVP_MD_free),
      m_context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
  Require(m_algorithm && m_context);
}

size_t Hasher::Size() const { return static_cast<size_t>(EVP_MD_get_size(m_algorithm.get())); }

SecretBytes Hasher::Hash(std::initializer_list<ByteView> pieces) {
  SecretBytes hash(Size());
  HashInto(pieces, hash);
  return hash;
}

// Uses the one-shot function and leaves `m_context` alone, which is why it can be const.
SecretBytes Hasher::Hmac(ByteView key, ByteView data) const {
  SecretBytes code(Size());
  Require(HMAC(m_algorithm.get(), key.data(), static_cast<int>(key.size()), data.data(),
               data.size(), code.data(), nullptr));
  return code;
}

SecretBytes Hasher::HashPassword(ByteView salt, const Password& password, uint32_t spinCount) {
  SecretBytes hash = Hash({salt, AsBytes(password)});
  // Reuses one buffer for all rounds, which spares an allocation in each of up to millions. With a
  // spin count of 0 the salted hash is returned as it is.
  for (uint32_t round = 0; round < spinCount; ++round) HashInto({ToBytes(round), hash}, hash);
  return hash;
}

// `hash` must already have `Size()` bytes. It may also be one of the pieces, because the input is
// absorbed completely before the last call writes the result.
void Hasher::HashInto(std::initializer_list<ByteView> pieces, SecretBytes& hash) {
  Require(EVP_DigestInit_ex(m_context.get(), m_algorithm.get(), nullptr));
  for (const ByteView piece : pieces) {
    Require(EVP_DigestUpdate(m_context.get(), piece.data(), piece.size()));
  }
  Require(EVP_DigestFinal_ex(m_context.get(), hash.data(), nullptr));
}

bool IsAesKeySize(size_t bits) { return Lookup(kAesByKeyBits, bits).has_value(); }

void DecryptAes(ByteView key, ByteView iv, std::span<uint8_t> data) {
  // A key of 32 bytes is looked up as 256 bits. A length that is not in the table fails in
  // `Require`.
  const auto modes = Lookup(kAesByKeyBits, key.size() * CHAR_BIT);
  Require(modes && (iv.empty() || iv.size() == kAesBlockSize) && data.size() % kAesBlockSize == 0);
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                           EVP_CIPHER_CTX_free);
  const EVP_CIPHER* cipher = iv.empty() ? modes->unchained() : modes->chained();
  // With padding on, the library would hold back the last block and expect a final call. With it
  // off, each update writes out all the blocks it is given.
  Require(context && EVP_DecryptInit_ex(context.get(), cipher, nullptr, key.data(), iv.data()) &&
          EVP_CIPHER_CTX_set_padding(context.get(), 0));
  while (!data.empty()) {
    // The limit is a multiple of the block size, and the context carries the chain from one piece
    // to the next, so 1.5 GiB decrypt as 1 GiB and then the rest.
    const size_t size = std::min(data.size(), kMaxCipherInput);
    int written = 0;
    Require(EVP_DecryptUpdate(context.get(), data.data(), &written, data.data(),
                              static_cast<int>(size)));
    data = data.subspan(size);
  }
}

SecretBytes DecryptAesCopy(ByteView key, ByteView iv, ByteView data) {
  SecretBytes plain(data.begin(), data.end());
  DecryptAes(key, iv, plain);
  return plain;
}

bool StartsWith(ByteView padded, ByteView expected) {
  // The sizes come first, since the comparison reads `expected.size()` bytes from both. An empty
  // `expected` matches anything, so a caller that takes it from a file must check its size.
  return padded.size() >= expected.size() &&
         CRYPTO_memcmp(padded.data(), expected.data(), expected.size()) == 0;
}

}  // namespace inlet::lum
