// Standard encryption: a binary header, a key from SHA-1, and AES without chaining.
#include <climits>

#include "platform/lum/crypto/encryption_scheme.h"
#include "platform/os/enum_map.h"

namespace inlet::lum {
namespace {

// Fixed for this scheme, unlike in agile encryption, where the file states the count.
constexpr uint32_t kSpinCount = 50'000;
constexpr uint32_t kUnnamedAlgorithm = 0;  // the flags decide: AES-128 and SHA-1
constexpr uint32_t kAesFlag = 0x20;
constexpr uint32_t kSha1Algorithm = 0x8004;
constexpr uint32_t kSha1Size = 20;
constexpr EnumMap<uint32_t, uint32_t> kKeyBitsByAlgorithm{
    {kUnnamedAlgorithm, 128}, {0x660E, 128}, {0x660F, 192}, {0x6610, 256}};

// Read from the stream as raw bytes, so the order and width of the fields are the file's layout. A
// field that is not checked must stay, because it keeps the later ones at their offsets.
struct Header {
  uint32_t flags;
  uint32_t extraSize;
  uint32_t cipherAlgorithm;
  uint32_t hashAlgorithm;
  uint32_t keyBits;
};

// Raw file layout as well: 72 bytes without gaps. The encrypted hash takes 32 bytes because the 20
// of SHA-1 are padded to two blocks.
struct Verifier {
  uint32_t saltSize;
  std::array<uint8_t, 16> salt;
  std::array<uint8_t, kAesBlockSize> encryptedValue;
  uint32_t hashSize;
  std::array<uint8_t, 2 * kAesBlockSize> encryptedHash;
};

class StandardScheme final : public EncryptionScheme {
 public:
  StandardScheme(size_t keySize, const Verifier& verifier)
      : m_keySize(keySize), m_verifier(verifier) {}

  // The verifier holds a random value and its hash, both encrypted. The password is right when the
  // decrypted value hashes to the start of the decrypted hash. `m_key` is replaced even when it is
  // wrong.
  bool Unlock(const Password& password) override {
    m_key = DeriveKey(password);
    const SecretBytes value = DecryptAesCopy(m_key, {}, m_verifier.encryptedValue);
    return StartsWith(DecryptAesCopy(m_key, {}, m_verifier.encryptedHash), m_sha1.Hash({value}));
  }

  /// The scheme has no check of its own; the archive's checksums find damage.
  bool IsIntact(ByteView) override { return true; }

  // The empty vector selects AES without chaining, so the package needs no segments.
  void Decrypt(std::span<uint8_t> blocks) override { DecryptAes(m_key, {}, blocks); }

 private:
  SecretBytes DeriveKey(const Password& password) {
    constexpr uint32_t kFirstBlock = 0;
    constexpr size_t kPadSize = 64;
    constexpr uint8_t kPads[] = {0x36, 0x5C};

    const SecretBytes hash = m_sha1.Hash(
        {m_sha1.HashPassword(m_verifier.salt, password, kSpinCount), ToBytes(kFirstBlock)});
    SecretBytes key;
    for (const uint8_t pad : kPads) {
      SecretBytes padded(kPadSize, pad);
      // The hash covers the first 20 of the 64 bytes, and the rest keep the bare pad.
      for (size_t i = 0; i < hash.size(); ++i) padded[i] ^= hash[i];
      const SecretBytes half = m_sha1.Hash({padded});
      key.insert(key.end(), half.begin(), half.end());
    }
    // The two halves make 40 bytes, enough for the longest key of 32. A 16-byte key comes from the
    // first half alone.
    key.resize(m_keySize);
    return key;
  }

  const size_t m_keySize;
  const Verifier m_verifier;
  Hasher m_sha1{HashAlgorithm::Sha1};
  SecretBytes m_key;
};

}  // namespace

std::unique_ptr<EncryptionScheme> ReadStandardScheme(ByteView info) {
  ByteReader reader(info);
  // The header states its own size, so `reader` ends up at the verifier however much follows the
  // fixed fields, and a header too short for them overruns only `headerReader`.
  ByteReader headerReader(reader.Take(reader.Read<uint32_t>()));
  const auto header = headerReader.Read<Header>();
  RequireEncryption(!headerReader.IsOverrun(), kDamagedHeader);

  const auto keyBits = Lookup(kKeyBitsByAlgorithm, header.cipherAlgorithm);
  const bool isSha1 =
      header.hashAlgorithm == kSha1Algorithm || header.hashAlgorithm == kUnnamedAlgorithm;
  RequireEncryption((header.flags & kAesFlag) && keyBits && isSha1, kUnsupportedEncryption);

  const auto verifier = reader.Read<Verifier>();
  // A key size of 0 leaves the choice to the algorithm, but any other must agree with it: 0x6610
  // with 128 bits is refused. The salt and hash sizes must be the ones that `Verifier` has room
  // for.
  RequireEncryption(!reader.IsOverrun() && (header.keyBits == keyBits || header.keyBits == 0) &&
                        verifier.saltSize == verifier.salt.size() && verifier.hashSize == kSha1Size,
                    kDamagedHeader);
  return std::make_unique<StandardScheme>(*keyBits / CHAR_BIT, verifier);
}

}  // namespace inlet::lum
