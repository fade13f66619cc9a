// Agile encryption: the password opens a random key, which decrypts the package in segments and
// opens the code that authenticates it.
#include <algorithm>

#include "platform/lum/crypto/agile_descriptor.h"
#include "platform/lum/crypto/encryption_scheme.h"

namespace inlet::lum {
namespace {

// A multiple of the AES block size (256 blocks), so cutting the package into segments never splits
// a block.
constexpr size_t kSegmentSize = 4096;
constexpr uint8_t kPad = 0x36;

/// Mixed into a hash, so that each encrypted value has a key or a vector of its own.
using BlockKey = std::array<uint8_t, 8>;
// The first three are hashed with the password's hash to make keys, the last two with the
// package's salt to make initialization vectors.
constexpr BlockKey kVerifierInputBlock{0xFE, 0xA7, 0xD2, 0x76, 0x3B, 0x4B, 0x9E, 0x79};
constexpr BlockKey kVerifierValueBlock{0xD7, 0xAA, 0x0F, 0x6D, 0x30, 0x61, 0x34, 0x4E};
constexpr BlockKey kKeyValueBlock{0x14, 0x6E, 0x0B, 0xE7, 0xAB, 0xAC, 0xD0, 0xD6};
constexpr BlockKey kHmacKeyBlock{0x5F, 0xB2, 0xAD, 0x01, 0x0C, 0xB9, 0xE1, 0xF6};
constexpr BlockKey kHmacValueBlock{0xA0, 0x67, 0x7F, 0x02, 0xB2, 0x2C, 0x84, 0x33};

/// Cuts or pads to `size`.
SecretBytes Fit(ByteView bytes, size_t size) {
  // A 20-byte hash loses its last 4 bytes for a size of 16, and gains 12 bytes of `kPad` for a
  // size of 32.
  SecretBytes fitted(bytes.begin(), bytes.end());
  fitted.resize(size, kPad);
  return fitted;
}

// `Unlock` must come first, since the other two calls use the key it leaves in `m_key`. `IsIntact`
// must see the stream before `Decrypt` overwrites it.
class AgileScheme final : public EncryptionScheme {
 public:
  explicit AgileScheme(AgileDescriptor descriptor)
      : m_descriptor(std::move(descriptor)), m_packageHasher(m_descriptor.packageCipher.hash) {}

  bool Unlock(const Password& password) override {
    const AgileCipher& cipher = m_descriptor.passwordCipher;
    Hasher hasher(cipher.hash);
    const SecretBytes hash = hasher.HashPassword(cipher.salt, password, m_descriptor.spinCount);
    const auto open = [&](const BlockKey& block, ByteView value) {
      // Each value gets a key of its own through `block`, while the vector is the password's salt
      // for all three.
      return DecryptAesCopy(Fit(hasher.Hash({hash, block}), cipher.keySize),
                            Fit(cipher.salt, kAesBlockSize), value);
    };

    const SecretBytes input = open(kVerifierInputBlock, m_descriptor.encryptedVerifierHashInput);
    const SecretBytes value = open(kVerifierValueBlock, m_descriptor.encryptedVerifierHashValue);
    // The key is stored before the password is verified, so it means something only when this
    // method returns true.
    m_key = Fit(open(kKeyValueBlock, m_descriptor.encryptedKeyValue),
                m_descriptor.packageCipher.keySize);
    // Decrypted values still carry the padding that filled their last block. The input is
    // therefore cut to the salt's size, and the stored hash only has to start with the computed
    // one: 20 bytes of SHA-1 sit in a value of 32.
    return StartsWith(value, hasher.Hash({Fit(input, cipher.salt.size())}));
  }

  bool IsIntact(ByteView stream) override {
    const auto& integrity = m_descriptor.integrity;
    if (!integrity) return true;
    SecretBytes key = DecryptAesCopy(m_key, MakeIv(kHmacKeyBlock), integrity->encryptedHmacKey);
    // Drops the block padding from the key: for SHA-1, 32 decrypted bytes become 20.
    key.resize(std::min(key.size(), m_packageHasher.Size()));
    return StartsWith(DecryptAesCopy(m_key, MakeIv(kHmacValueBlock), integrity->encryptedHmacValue),
                      m_packageHasher.Hmac(key, stream));
  }

  void Decrypt(std::span<uint8_t> blocks) override {
    for (uint32_t index = 0; !blocks.empty(); ++index) {
      const auto segment = blocks.first(std::min(blocks.size(), kSegmentSize));
      // The chain starts anew in each segment, with a vector made from the segment's index. 10000
      // bytes are decrypted as 4096, 4096 and 1808.
      DecryptAes(m_key, MakeIv(ToBytes(index)), segment);
      blocks = blocks.subspan(segment.size());
    }
  }

 private:
  SecretBytes MakeIv(ByteView block) {
    return Fit(m_packageHasher.Hash({m_descriptor.packageCipher.salt, block}), kAesBlockSize);
  }

  // Must stay declared before `m_packageHasher`, which is initialized from it.
  const AgileDescriptor m_descriptor;
  Hasher m_packageHasher;
  SecretBytes m_key;
};

}  // namespace

std::unique_ptr<EncryptionScheme> ReadAgileScheme(ByteView info) {
  return std::make_unique<AgileScheme>(ReadAgileDescriptor(info));
}

}  // namespace inlet::lum
