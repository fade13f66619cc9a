/*
 * Runs password-protected packages through format detection and import. Most tests write an
 * encrypted package to a temporary file and pass its path to one host, whose password callback
 * answers with `typed` and counts the requests. A test picks a right or wrong password by what it
 * encrypts with, and the count shows whether a decrypted package was reused or opened again.
 */
#include <gmock/gmock.h>

#include "host/import/import_site.h"
#include "platform/os/little_endian.h"
#include "support/encryption.h"
#include "support/import.h"

namespace inlet::test {
namespace {

class EncryptedSource : public testing::Test {
 protected:
  EncryptedSource() {
    doc.Host().Get<host::ImportSite>().SetPasswordSource([this](Password& password) {
      ++requestCount;
      password.assign(typed.begin(), typed.end());
      return S_OK;
    });
  }

  Imported doc;
  WStr typed = u"secret";
  int requestCount = 0;
};

host::Source PathOf(const TemporaryFile& file) { return host::Source(FromUtf8(file.Path())); }

TEST_F(EncryptedSource, DetectionAndImportAskOnceBetweenThem) {
  for (const Scheme scheme : {Scheme::Standard128, Scheme::AgileSha512Aes256}) {
    const TemporaryFile file(EncryptedFile(Package(Para("Hello")), u"secret", scheme));
    const host::Source source = PathOf(file);
    FormatId format = FormatId::Any;
    EXPECT_EQ(DetectFormat(doc.Host(), source, format), S_OK);
    EXPECT_EQ(format, FormatId::Document);
    EXPECT_EQ(doc.TryImport(source), S_OK);
    // One request for two calls: the import reuses what detection decrypted. The exchange also
    // resets the count for the next scheme.
    EXPECT_EQ(std::exchange(requestCount, 0), 1);
  }
  // The text appears twice because both schemes import into the same document.
  EXPECT_EQ(doc.MainText(), "Hello¶Hello¶");
}

TEST_F(EncryptedSource, AWrongOrMissingPasswordFailsEvenAnInsertAndCachesNothing) {
  const TemporaryFile file(EncryptedFile(Package(Para("Hello")), u"other"));
  const host::Source source = PathOf(file);
  FormatId format = FormatId::Any;
  EXPECT_EQ(DetectFormat(doc.Host(), source, format), E_ACCESSDENIED);
  EXPECT_EQ(doc.TryImport(source, {.mode = mode::kInsert}), E_ACCESSDENIED);
  // One request from detection and one from the import, so a failed attempt is not remembered.
  EXPECT_EQ(requestCount, 2);
  // This new document has no password callback, which covers the missing password.
  EXPECT_EQ(Imported().TryImport(source), E_ACCESSDENIED);
}

TEST_F(EncryptedSource, DamageThatOnlyTheArchiveRevealsFailsEvenAnInsert) {
  EncryptedStreams streams =
      Encrypt(AsBytes(Package(Para("Hello")).Build()), u"secret", Scheme::Standard128);
  // Only the end of the encrypted package changes. The password still fits, so the damage shows up
  // when the decrypted archive is read.
  std::fill(streams.package.end() - 64, streams.package.end(), '\0');
  const Bytes bytes = ToCompoundFile(*streams.ToStorage());
  const TemporaryFile file(std::string(bytes.begin(), bytes.end()));
  EXPECT_EQ(doc.TryImport(PathOf(file), {.mode = mode::kInsert}), E_FAIL);
  EXPECT_THAT(doc.Problems(), testing::EndsWith("the encrypted package is damaged"));
}

TEST_F(EncryptedSource, AnotherFileAtTheSameAddressDoesNotGetTheDecryptedPackage) {
  const TemporaryFile first(EncryptedFile(Package(Para("Private")), u"secret"));
  const TemporaryFile second(EncryptedFile(Package(Para("Other")), u"other"));
  const host::Source source = PathOf(first);
  FormatId format = FormatId::Any;
  ASSERT_EQ(DetectFormat(doc.Host(), source, format), S_OK);

  ASSERT_EQ(first.Path().size(), second.Path().size());
  // Overwrites the path in the source's own buffer, so the address stays the same while the file
  // it names changes. Equal lengths keep the terminator in place.
  std::ranges::copy(second.Path(), static_cast<char16_t*>(source.Describe().value));
  // The second file needs "other" but the callback gives "secret". A package cached by address
  // alone would import "Private" with S_OK.
  EXPECT_EQ(doc.TryImport(source), E_ACCESSDENIED);
  EXPECT_THAT(doc.MainText(), testing::Not(testing::HasSubstr("Private")));
}

TEST_F(EncryptedSource, OnlyAPathIsDecryptedAndOtherCompoundFilesAreNoPackages) {
  const std::string encrypted = EncryptedFile(Package(), u"secret");
  // The same bytes in a stream are refused as no package, not as a wrong password, and no password
  // is asked for.
  EXPECT_EQ(doc.TryImport(host::Source(StreamOf(encrypted))), E_UNEXPECTED);

  const Bytes plain = ToCompoundFile(*NewStorage());
  EXPECT_EQ(doc.TryImport(PathOf(TemporaryFile(std::string(plain.begin(), plain.end())))),
            E_UNEXPECTED);
  EXPECT_EQ(doc.TryImport(PathOf(TemporaryFile(encrypted.substr(0, 1000)))), E_UNEXPECTED);
  EXPECT_EQ(doc.Problems(), ": a damaged compound file");
  EXPECT_EQ(requestCount, 0);
}

}  // namespace
}  // namespace inlet::test
