/*
 * Encrypts a package with a password into two streams, one that describes the encryption and one
 * with the encrypted bytes. Encrypt picks the scheme: EncryptStandard derives the package key from
 * the password itself, while EncryptAgile uses a fixed package key and seals that under keys
 * derived from the password. Both share HashPassword, Aes and the same salt and verifier. Salts
 * and keys are constant, so equal input gives equal output. EncryptedFile runs the whole path,
 * from building the package to the bytes of a compound file.
 */
#include "support/encryption.h"

#include <QByteArray>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace inlet::test {
namespace {

using std::string;

// The salt and the verifier must stay 16 bytes long: the standard header states that size for the
// salt, and the verifier fills exactly one AES block.
const string kSalt = "0123456789abcdef";
const string kVerifier = "verifier value 1";

string AsString(ByteView bytes) { return {bytes.begin(), bytes.end()}; }
const uint8_t* In(const string& text) { return AsBytes(text).data(); }
uint8_t* Out(string& text) { return reinterpret_cast<uint8_t*>(text.data()); }

// Joins the raw bytes of the fields. The type of an argument sets its width, hence the casts at
// the calls.
template <class... T>
string Fields(T... fields) {
  return (AsString(ToBytes(fields)) + ...);
}

string Hash(const EVP_MD* algorithm, const string& data) {
  string hash(EVP_MD_get_size(algorithm), 0);
  EVP_Digest(data.data(), data.size(), Out(hash), nullptr, algorithm, nullptr);
  return hash;
}

// The round number goes before the previous hash, and the first round is number 0. Readers must
// repeat exactly this order and count to get the same key.
string HashPassword(const EVP_MD* algorithm, WStrView password, uint32_t spinCount) {
  string hash = Hash(algorithm, kSalt + AsString(AsBytes(password)));
  for (uint32_t i = 0; i < spinCount; ++i) hash = Hash(algorithm, Fields(i) + hash);
  return hash;
}

// The key size picks the cipher, and an empty iv picks ECB: a key of 16 bytes with an iv gives
// AES-128-CBC. A longer iv is fine, as CBC reads only its first 16 bytes.
string Aes(const string& key, const string& iv, string data) {
  const string name = "AES-" + std::to_string(key.size() * 8) + (iv.empty() ? "-ECB" : "-CBC");
  // Zeros fill up the last block, so 20 bytes become 32. With whole blocks the update call writes
  // everything, and leaving out the final call avoids an extra padding block.
  data.resize((data.size() + 15) / 16 * 16);
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  EVP_EncryptInit(context, EVP_get_cipherbyname(name.c_str()), In(key), In(iv));
  int size = 0;
  EVP_EncryptUpdate(context, Out(data), &size, In(data), static_cast<int>(data.size()));
  EVP_CIPHER_CTX_free(context);
  return data;
}

EncryptedStreams EncryptStandard(const string& plain, WStrView password, int algorithm, int bits) {
  const string hash = Hash(EVP_sha1(), HashPassword(EVP_sha1(), password, 50000) + Fields(0));
  // Each pad gives a block of 64 bytes whose first 20 are mixed with the hash. Two SHA-1 results
  // make 40 bytes, enough for the 32 that a 256-bit key needs.
  string key;
  for (const char pad : {'\x36', '\x5C'}) {
    string block(64, pad);
    for (size_t i = 0; i < hash.size(); ++i) block[i] = static_cast<char>(pad ^ hash[i]);
    key += Hash(EVP_sha1(), block);
  }
  key.resize(bits / 8);

  const string header = Fields(0x24, 0, algorithm, 0x8004, bits, 0x18, 0, 0, u'\0');
  return {Fields(uint16_t{4}, uint16_t{2}, 0x24, static_cast<int>(header.size())) + header +
              Fields(16) + kSalt + Aes(key, "", kVerifier) + Fields(20) +
              Aes(key, "", Hash(EVP_sha1(), kVerifier)),
          Fields(plain.size()) + Aes(key, "", plain)};
}

string Binary(const string& name, const string& value) {
  return " " + name + "='" + QByteArray::fromStdString(value).toBase64().toStdString() + "'";
}

EncryptedStreams EncryptAgile(const string& plain, WStrView password, const string& hashName,
                              size_t bits) {
  const EVP_MD* algorithm = EVP_get_digestbyname(hashName.c_str());
  const string key = string("the secret key of the package...").substr(0, bits / 8);
  const string packageSalt = "another 16 bytes";
  // The block value varies the iv under the one package key, so equal data in different places is
  // encrypted differently.
  const auto sealByKey = [&](const string& block, const string& data) {
    return Aes(key, Hash(algorithm, packageSalt + block), data);
  };
  const string hash = HashPassword(algorithm, password, 100);
  // Here the block value varies the key instead, and the iv is the plain salt. The hash is cut to
  // the key size, such as 20 bytes to 16 for SHA-1 with AES-128.
  const auto sealByPassword = [&](const string& block, const string& data) {
    return Aes(Hash(algorithm, hash + block).substr(0, bits / 8), kSalt, data);
  };

  string package = Fields(plain.size());
  // Each piece of 4096 bytes is encrypted on its own, with its number as the block value. For 5000
  // bytes, piece 0 has 4096 bytes, and piece 1 has 904, padded to 912.
  for (size_t at = 0; at < plain.size(); at += 4096) {
    package += sealByKey(Fields(static_cast<int>(at / 4096)), plain.substr(at, 4096));
  }
  const string hmacKey(hash.size(), 'k');
  string hmac(hash.size(), 0);
  // The HMAC covers the size field and the encrypted pieces, so it must be computed after the last
  // piece is added.
  HMAC(algorithm, hmacKey.data(), static_cast<int>(hmacKey.size()), In(package), package.size(),
       Out(hmac), nullptr);

  const string cipher = " cipherAlgorithm='AES' cipherChaining='ChainingModeCBC' keyBits='" +
                        std::to_string(bits) + "' hashAlgorithm='" + hashName + "'";
  string info = Fields(uint16_t{4}, uint16_t{4}, 0x40);
  info += "<encryption xmlns='http://schemas.microsoft.com/office/2006/encryption'>";
  info += "<keyData" + cipher + Binary("saltValue", packageSalt) + "/><dataIntegrity";
  info += Binary("encryptedHmacKey", sealByKey("\x5f\xb2\xad\x01\x0c\xb9\xe1\xf6", hmacKey));
  info += Binary("encryptedHmacValue", sealByKey("\xa0\x67\x7f\x02\xb2\x2c\x84\x33", hmac));
  // The password's encryptor comes second, after an empty one, so a reader has to look beyond the
  // first. The spin count must equal the one given to HashPassword above.
  info += "/><keyEncryptors><keyEncryptor/><keyEncryptor><encryptedKey spinCount='100'";
  info += " xmlns='http://schemas.microsoft.com/office/2006/keyEncryptor/password'";
  info += cipher + Binary("saltValue", kSalt);
  info += Binary("encryptedVerifierHashInput",
                 sealByPassword("\xfe\xa7\xd2\x76\x3b\x4b\x9e\x79", kVerifier));
  info += Binary("encryptedVerifierHashValue",
                 sealByPassword("\xd7\xaa\x0f\x6d\x30\x61\x34\x4e", Hash(algorithm, kVerifier)));
  info += Binary("encryptedKeyValue", sealByPassword("\x14\x6e\x0b\xe7\xab\xac\xd0\xd6", key));
  info += "/></keyEncryptor></keyEncryptors></encryption>";
  return {info, package};
}

}  // namespace

ComPtr<IStorage> EncryptedStreams::ToStorage() const {
  auto storage = NewStorage();
  PutStream(*storage, u"EncryptionInfo", AsBytes(info));
  PutStream(*storage, u"EncryptedPackage", AsBytes(package));
  return storage;
}

EncryptedStreams Encrypt(ByteView plain, WStrView password, Scheme scheme) {
  // The standard id is only written to the header, while the bits choose the cipher, so the two
  // must change together.
  switch (scheme) {
    case Scheme::Standard128: return EncryptStandard(AsString(plain), password, 0x660E, 128);
    case Scheme::Standard256: return EncryptStandard(AsString(plain), password, 0x6610, 256);
    case Scheme::AgileSha1Aes128: return EncryptAgile(AsString(plain), password, "SHA1", 128);
    case Scheme::AgileSha512Aes256: return EncryptAgile(AsString(plain), password, "SHA512", 256);
  }
  return {};
}

string EncryptedFile(const Package& package, WStrView password, Scheme scheme) {
  return AsString(ToCompoundFile(*Encrypt(AsBytes(package.Build()), password, scheme).ToStorage()));
}

}  // namespace inlet::test
