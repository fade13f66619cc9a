#include "platform/lum/crypto/encrypted_package.h"

#include <numeric>

#include <gmock/gmock.h>

#include "platform/lum/problems.h"
#include "platform/os/com_object.h"
#include "support/encryption.h"

namespace inlet::test {
namespace {

using testing::HasSubstr;

constexpr WStrView kPassword = u"pässword";

struct Site final : ComObject<lum::IPasswordSite> {
  HRESULT RequestPassword(Password& password) override {
    password.assign(kPassword.begin(), kPassword.end());
    return S_OK;
  }
};

struct Outcome {
  HRESULT result = S_OK;
  Bytes plain;
  std::string reason;
};

Outcome Decrypt(const EncryptedStreams& streams) {
  lum::TakeProblems();
  const auto target = CreateMemoryStream();
  Outcome outcome{lum::DecryptStorage_OOXML(*streams.ToStorage(), MakeCom<Site>().Get(), *target)};
  ReadWholeStream(*target, outcome.plain);
  for (const lum::Problem& problem : lum::TakeProblems()) outcome.reason += problem.reason;
  return outcome;
}

void ExpectRefused(const EncryptedStreams& streams, const std::string& reason) {
  const Outcome outcome = Decrypt(streams);
  EXPECT_EQ(outcome.result, E_FAIL) << reason;
  EXPECT_THAT(outcome.reason, HasSubstr(reason));
  EXPECT_EQ(outcome.plain, Bytes{});
}

TEST(Decryption, GivesExactlyThePlainBytesAndOnlyForTheRightPassword) {
  Bytes plain(2 * 4096 + 5);
  std::iota(plain.begin(), plain.end(), 0);
  for (const Scheme scheme : kSchemes) {
    EXPECT_EQ(Decrypt(Encrypt(plain, kPassword, scheme)).plain, plain);
    const Outcome wrong = Decrypt(Encrypt(plain, u"other", scheme));
    EXPECT_EQ(wrong.result, E_ACCESSDENIED);
    EXPECT_EQ(wrong.plain, Bytes{});
  }
}

TEST(Decryption, RefusesWhatIsCutShort) {
  for (const Scheme scheme : {Scheme::Standard128, Scheme::AgileSha1Aes128}) {
    const EncryptedStreams whole = Encrypt(Bytes(20), kPassword, scheme);
    for (size_t size = 0; size < whole.info.size(); ++size) {
      ExpectRefused({whole.info.substr(0, size), whole.package}, "header is damaged");
    }
    for (size_t size = 0; size < whole.package.size(); ++size) {
      ExpectRefused({whole.info, whole.package.substr(0, size)}, "cut short");
    }
  }
}

TEST(Decryption, RefusesChangedDataAndHostileOrUnknownParameters) {
  const EncryptedStreams agile = Encrypt(Bytes(20), kPassword, Scheme::AgileSha512Aes256);
  const auto edited = [&](const std::string& from, const std::string& to) {
    EncryptedStreams streams = agile;
    streams.info.replace(streams.info.find(from), from.size(), to);
    return streams;
  };
  ExpectRefused(edited("spinCount='100'", "spinCount='10000001'"), "too many times");
  ExpectRefused(edited("'AES'", "'3DES'"), "not supported");
  ExpectRefused(edited("'256'", "'-8'"), "not supported");
  ExpectRefused(edited("keyEncryptor/password", "keyEncryptor/certificate"), "not supported");
  ExpectRefused(edited("encryptedKeyValue='", "encryptedKeyValue='AAAA"), "header is damaged");
  ExpectRefused(edited("\4", "\5"), "not supported");

  EncryptedStreams changed = agile;
  changed.package.back() ^= 1;
  ExpectRefused(changed, "changed or damaged");

  EncryptedStreams streamCipher = Encrypt(Bytes(20), kPassword, Scheme::Standard128);
  streamCipher.info.replace(streamCipher.info.find("\x0E\x66"), 2, "\x01\x68");
  ExpectRefused(streamCipher, "not supported");
}

}  // namespace
}  // namespace inlet::test
