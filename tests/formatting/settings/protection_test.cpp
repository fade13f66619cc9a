/*
 * Checks two kinds of protection: write protection, which leaves a password verifier and a
 * read-only recommendation at the import site, and document protection, which sets editing limits
 * in the host. Hashed writes the password attributes that both elements share, and VerifierOf and
 * RecommendationOf read back what the site was given. A CallGate stands in for the site's answers
 * where a test needs it to refuse or to warn.
 */
#include "host/settings/protection.h"

#include "formatting/settings/with_settings.h"
#include "host/call_gate.h"
#include "host/import/import_site.h"

namespace inlet::test {
namespace {

// Of the password "pw", after 1000 rounds.
const std::string kSalt = "AAECAwQFBgcICQoLDA0ODw==";
const std::string kSha1 = "M93lfqy+uP0EIkX5uOakVc9T46w=";
const std::string kSha512 =
    "89f9jhxfXHfdfhoew9EcEP/sYJc6J3XIr0VJiJHiJulSe2ob9Si9Qm6baKB3WU8b1E+OSOq62bxej3B5mq9cCQ==";

std::string Hashed(const std::string& sid, const std::string& provider, const std::string& hash,
                   const std::string& spinCount = "1000") {
  // The text begins with a blank so that it can directly follow an element name or another
  // attribute.
  return " w:cryptAlgorithmSid='" + sid + "' w:cryptProviderType='" + provider +
         "' w:cryptSpinCount='" + spinCount + "' w:salt='" + kSalt + "' w:hash='" + hash + "'";
}

Package WriteProtected(const std::string& attributes) {
  return WithSettings("<w:writeProtection" + attributes + "/>");
}

ComPtr<INCryptHashVerifier> VerifierOf(const Imported& doc) {
  // No value means that the import never handed over a verifier, and the result is then an empty
  // pointer.
  const auto* value =
      doc.Host().Get<host::ImportSite>().Find(SiteProperty::WritePasswordVerifier, 0);
  void* verifier = nullptr;
  if (value) {
    (*value->Get<ComPtr<IUnknown>>())->QueryInterface(INCryptHashVerifier::kIid, &verifier);
  }
  // QueryInterface has already added a reference for the caller. Adopt takes that one over, so
  // adding another would leak the verifier.
  return ComPtr<INCryptHashVerifier>::Adopt(static_cast<INCryptHashVerifier*>(verifier));
}

VARIANT RecommendationOf(const Imported& doc) {
  const auto* value = doc.Host().Get<host::ImportSite>().Find(SiteProperty::OpenOptions,
                                                              kReadOnlyRecommendedOption);
  // An empty VARIANT means that the option was never set, which differs from one set to false.
  return value ? *value : VARIANT();
}

TEST(WriteProtection, VerifiesThePasswordAfterTheImport) {
  for (const char* provider : {"rsaFull", "rsaAES"}) {
    // The algorithm id and the hash go together: 4 is SHA-1 and 14 is SHA-512.
    for (const auto& hash : {Hashed("4", provider, kSha1), Hashed("14", provider, kSha512)}) {
      const auto doc = Import(WriteProtected(" w:recommended='1'" + hash));
      const auto verifier = VerifierOf(doc);
      ASSERT_TRUE(verifier) << hash;
      EXPECT_TRUE(verifier->Verify(u"pw")) << hash;
      EXPECT_FALSE(verifier->Verify(u"Pw"));
      EXPECT_FALSE(verifier->Verify(nullptr));
      // The markup recommends read-only, but with a usable password the option is set to false.
      EXPECT_EQ(RecommendationOf(doc), VARIANT(false));
    }
  }
}

TEST(WriteProtection, AHashThatIsCutShortOrTooCostlyNeverVerifies) {
  // These hashes name a supported algorithm, so a verifier exists, but it refuses even the right
  // password. The spin count 4294968296 is 2^32 + 1000; cut to 32 bits it would be 1000 and the
  // password would match.
  for (const auto& hash : {Hashed("4", "rsaFull", kSha1.substr(0, 8)), Hashed("4", "rsaFull", "="),
                           Hashed("4", "rsaFull", kSha1, "4294968296")}) {
    const auto doc = Import(WriteProtected(hash));
    EXPECT_FALSE(VerifierOf(doc)->Verify(u"pw")) << hash;
    EXPECT_EQ(RecommendationOf(doc), VARIANT());
  }
}

TEST(WriteProtection, WithoutAUsableHashOnlyRecommends) {
  // No hash, another algorithm, another provider or a spin count that is no number: here no
  // verifier is made, and the recommendation stands as written.
  for (const auto& hash : {std::string(), Hashed("12", "rsaAES", kSha1),
                           Hashed("4", "custom", kSha1), Hashed("4", "rsaFull", kSha1, "many")}) {
    const auto doc = Import(WriteProtected(" w:recommended='1'" + hash));
    EXPECT_FALSE(VerifierOf(doc)) << hash;
    EXPECT_EQ(RecommendationOf(doc), VARIANT(true));
  }
}

TEST(WriteProtection, ComesWithAPasteButNotIntoACell) {
  const Package package = WriteProtected(Hashed("4", "rsaFull", kSha1));
  EXPECT_TRUE(VerifierOf(Import(Para("x")).Insert(package, 0)));
  EXPECT_FALSE(VerifierOf(Import(Para("x")).Insert(package, 0, mode::kCellInsert)));
}

TEST(WriteProtection, ThatTheSiteRefusesEndsTheImport) {
  // The gate fails a single call and lets the others through, so the error can only come from
  // handing over the protection.
  const host::CallGate gate(
      [](std::string_view call) { return call == "GetProperty" ? E_NOTIMPL : S_OK; });
  Imported doc;
  EXPECT_EQ(doc.TryImport(WriteProtected(Hashed("4", "rsaFull", kSha1))), E_NOTIMPL);
  // "a" is the body text of the package and must not have arrived.
  EXPECT_THAT(doc.MainText(), testing::Not(testing::HasSubstr("a")));
}

TEST(WriteProtection, ThatTheSiteTakesWithAWarningGivesTheImportItsResult) {
  const host::CallGate gate(
      [](std::string_view call) { return call == "GetProperty" ? S_FALSE : S_OK; });
  Imported doc;
  // S_FALSE is a success code, so the import runs to its end and passes the code on to its caller.
  EXPECT_EQ(doc.TryImport(WriteProtected(Hashed("4", "rsaFull", kSha1))), S_FALSE);
  EXPECT_EQ(doc.MainText(), "a¶");
  // The gate is still in place, but a package without write protection is not affected by it.
  EXPECT_EQ(Imported().TryImport(WithSettings("")), S_OK);
}

TEST(DocumentProtection, GivesItsKindAndFlags) {
  // The expected text is the kind followed by the flags that are true, in the order of the list
  // below. An unknown edit value gives kind 0 but still restricts, while "none" does not.
  // Formatting is enforced only when both attributes are on.
  const std::pair<std::string, std::string> kCases[]{
      {"w:edit='trackedChanges' w:enforcement='1'", "4 restricted enforced"},
      {"w:edit='readOnly'", "1 restricted"},
      {"w:edit='comments' w:formatting='1' w:enforcement='0'", "2 restricted formattingRestricted"},
      {"w:edit='forms' w:formatting='1' w:enforcement='1'",
       "5 restricted formattingRestricted enforced formattingEnforced"},
      {"w:edit='none' w:formatting='1' w:enforcement='1'", "0 enforced formattingEnforced"},
      {"w:edit='other'", "0 restricted"}};
  for (const auto& [attributes, expected] : kCases) {
    const auto doc = ImportSettings("<w:documentProtection " + attributes + "/>");
    std::string actual = doc.Json("/protection/kind");
    for (const std::string flag :
         {"restricted", "formattingRestricted", "enforced", "formattingEnforced", "hasPassword"}) {
      if (doc.Json("/protection/" + flag) == "true") actual += " " + flag;
    }
    EXPECT_EQ(actual, expected);
  }
}

TEST(DocumentProtection, KeepsItsHashOutOfTheJsonAndSurvivesAnInsert) {
  const std::string hash = Hashed("14", "rsaFull", kSha512);
  auto doc = ImportSettings("<w:writeProtection" + hash + "/><w:documentProtection w:edit='forms'" +
                            hash + "/>");
  // The inserted protection asks for comments only; the target must stay at forms and keep its
  // password.
  doc.Insert(WithSettings("<w:documentProtection w:edit='comments'/>"), 0);

  const host::EditingLimits& limits = doc.Host().Get<host::Protection>().GetLimits();
  EXPECT_EQ(limits.kind, ProtectionKind::Forms);
  ASSERT_TRUE(limits.password);
  // Salt and hash are kept as the base64 text of the markup, and the algorithm id 14 has become a
  // name.
  EXPECT_EQ(ToUtf8(limits.password->salt + limits.password->hash + limits.password->algorithm),
            kSalt + kSha512 + "sha512");
  EXPECT_EQ(limits.password->spinCount, 1000u);

  EXPECT_EQ(doc.Json("/protection/hasPassword"), "true");
  EXPECT_EQ(doc.Json("/protection/hasWritePassword"), "true");
  for (const std::string& secret : {kSalt, kSha512}) {
    // Searching for the first eight characters also catches a value that is printed only in part.
    EXPECT_EQ(doc.Json().find(secret.substr(0, 8)), std::string::npos);
  }
}

}  // namespace
}  // namespace inlet::test
