/*
 * Turns the XML of an agile encryption header into an `AgileDescriptor`, or throws
 * `EncryptionError`. `ReadAgileDescriptor` feeds the text to a parser, whose handler passes the
 * root element to `ReadDescriptor`; that collects both ciphers, the spin count and the encrypted
 * values. Binary values are Base64 attributes and are checked as they are read, so a descriptor
 * that comes back has supported ciphers, salts that are not empty and encrypted values of whole
 * blocks.
 */
#include "platform/lum/crypto/agile_descriptor.h"

#include <climits>

#include <QByteArray>

#include "platform/lum/crypto/encryption_scheme.h"
#include "platform/lum/xml/block_handler.h"
#include "platform/lum/xml/element.h"
#include "platform/lum/xml/parser.h"

namespace inlet::lum {
namespace {

using enum xml::Token;

constexpr size_t kMaxDescriptorSize = size_t{1} << 20;

constexpr NameMap<HashAlgorithm> kHashNames{
    {"MD5", HashAlgorithm::Md5},       {"SHA1", HashAlgorithm::Sha1},
    {"SHA-1", HashAlgorithm::Sha1},    {"SHA256", HashAlgorithm::Sha256},
    {"SHA384", HashAlgorithm::Sha384}, {"SHA512", HashAlgorithm::Sha512}};

// A missing attribute reads as empty text and fails like one that decodes to nothing, so callers
// never get empty bytes.
Bytes ReadBinary(const xml::Element& element, xml::Token attribute) {
  const std::string_view text = element.Value(attribute).value_or("");
  const QByteArray bytes =
      QByteArray::fromBase64(QByteArray(text.data(), static_cast<int>(text.size())));
  RequireEncryption(!bytes.isEmpty(), kDamagedHeader);
  return {bytes.begin(), bytes.end()};
}

Bytes ReadBlocks(const xml::Element& element, xml::Token attribute) {
  Bytes blocks = ReadBinary(element, attribute);
  // AES without padding can decrypt only whole blocks: 32 bytes pass, 20 do not.
  RequireEncryption(blocks.size() % kAesBlockSize == 0, kDamagedHeader);
  return blocks;
}

AgileCipher ReadCipher(const xml::Element& element) {
  const auto hash = element.Enum(at_hashAlgorithm, kHashNames);
  // A missing size becomes 0 and a negative one a huge number. Neither is an AES key size, so both
  // fail the test below.
  const auto keyBits = static_cast<size_t>(element.Int(at_keyBits).value_or(0));
  RequireEncryption(hash && IsAesKeySize(keyBits) && element.Value(at_cipherAlgorithm) == "AES" &&
                        element.Value(at_cipherChaining) == "ChainingModeCBC",
                    kUnsupportedEncryption);
  return {*hash, keyBits / CHAR_BIT, ReadBinary(element, at_saltValue)};
}

/// The other kind of key is opened by a certificate.
const xml::Element& FindPasswordKey(const xml::Element& encryptors) {
  // The first encryptor that holds a password key wins. The result points into the element tree,
  // so it is valid only as long as the root is.
  for (const xml::Element& encryptor : encryptors) {
    if (const xml::Element* key = encryptor.Child(pwd_encryptedKey)) return *key;
  }
  throw EncryptionError(kUnsupportedEncryption);
}

AgileDescriptor ReadDescriptor(const xml::Element& root) {
  const xml::Element* keyData = root.Child(enc_keyData);
  const xml::Element* encryptors = root.Child(enc_keyEncryptors);
  RequireEncryption(keyData && encryptors, kDamagedHeader);

  const xml::Element& key = FindPasswordKey(*encryptors);
  // A missing count becomes -1 and so fails the same test as a negative one.
  const int64_t spinCount = key.Int64(at_spinCount).value_or(-1);
  RequireEncryption(spinCount >= 0, kDamagedHeader);
  RequireEncryption(spinCount <= kMaxSpinCount, "the password is hashed too many times");

  AgileDescriptor descriptor;
  descriptor.packageCipher = ReadCipher(*keyData);
  descriptor.passwordCipher = ReadCipher(key);
  // The two tests above keep the count between 0 and `kMaxSpinCount`, so the cast loses nothing.
  descriptor.spinCount = static_cast<uint32_t>(spinCount);
  descriptor.encryptedVerifierHashInput = ReadBlocks(key, at_encryptedVerifierHashInput);
  descriptor.encryptedVerifierHashValue = ReadBlocks(key, at_encryptedVerifierHashValue);
  descriptor.encryptedKeyValue = ReadBlocks(key, at_encryptedKeyValue);
  // The element may be absent, and `AgileScheme::IsIntact` then has nothing to compare. Once it is
  // there, both of its values are required.
  if (const xml::Element* integrity = root.Child(enc_dataIntegrity)) {
    auto& values = descriptor.integrity.emplace();
    values.encryptedHmacKey = ReadBlocks(*integrity, at_encryptedHmacKey);
    values.encryptedHmacValue = ReadBlocks(*integrity, at_encryptedHmacValue);
  }
  return descriptor;
}

struct DescriptorHandler final : xml::BlockHandler {
  // No element counts as a container, so that `OnBlock` gets the root together with the children
  // that `ReadDescriptor` looks up.
  bool IsContainer(xml::Token, size_t) const noexcept override { return false; }

  HRESULT OnBlock(const xml::Element& root) override {
    descriptor = ReadDescriptor(root);
    return S_OK;
  }

  std::optional<AgileDescriptor> descriptor;
};

}  // namespace

AgileDescriptor ReadAgileDescriptor(ByteView text) {
  RequireEncryption(text.size() <= kMaxDescriptorSize, kDamagedHeader);
  DescriptorHandler handler;
  xml::Declarations declarations;
  xml::Parser parser(handler, declarations);
  // Some writers pad the stream, so a complete root counts whatever follows it.
  if (Succeeded(parser.Feed(text)) && !handler.descriptor) parser.Feed({});
  RequireEncryption(handler.descriptor.has_value(), kDamagedHeader);
  return std::move(*handler.descriptor);
}

}  // namespace inlet::lum
