/*
 * Recognizes a compound file that holds an encrypted package and writes its plain content to a
 * target stream. `Decrypt` picks a scheme from the version in the info stream, has it unlocked
 * with a password from the site, checks the package and then decrypts it in place. Damaged or
 * unsupported input travels as an exception up to `DecryptStorage_OOXML`, which turns it into a
 * reported problem, whereas a missing or wrong password is an ordinary result of `Unlock`.
 */
#include "platform/lum/crypto/encrypted_package.h"

#include "platform/lum/crypto/encryption_scheme.h"
#include "platform/lum/problems.h"

namespace inlet::lum {
namespace {

constexpr WStrView kInfoStream = u"EncryptionInfo";
constexpr WStrView kPackageStream = u"EncryptedPackage";

Bytes ReadStream(IStorage& storage, WStrView name) {
  ComPtr<IStream> stream;
  Bytes content;
  RequireEncryption(
      Succeeded(storage.OpenStream(name, stream)) && Succeeded(ReadWholeStream(*stream, content)),
      "the encrypted package cannot be read");
  return content;
}

// Version 4.4 is agile, while 2.2, 3.2 and 4.2 are standard. The reader is checked for overrun
// before the version is judged, so a stream that is too short counts as damaged and not as
// unsupported.
std::unique_ptr<EncryptionScheme> ReadScheme(ByteView info) {
  constexpr uint16_t kFirstMajor = 2, kLastMajor = 4;
  constexpr uint16_t kStandardMinor = 2, kAgileMinor = 4;

  ByteReader reader(info);
  const auto major = reader.Read<uint16_t>();
  const auto minor = reader.Read<uint16_t>();
  reader.Take(sizeof(uint32_t));  // flags, which a standard header repeats
  RequireEncryption(!reader.IsOverrun(), kDamagedHeader);
  if (major == kLastMajor && minor == kAgileMinor) return ReadAgileScheme(reader.Rest());
  RequireEncryption(major >= kFirstMajor && major <= kLastMajor && minor == kStandardMinor,
                    kUnsupportedEncryption);
  return ReadStandardScheme(reader.Rest());
}

HRESULT Unlock(EncryptionScheme& scheme, IUnknown* site) {
  const auto passwordSite = Query<IPasswordSite>(site);
  Password password;
  // Compared with `S_OK` and not tested with `Succeeded`, because another success code, such as
  // `S_FALSE`, declines too.
  if (!passwordSite || passwordSite->RequestPassword(password) != S_OK) {
    return ReportProblem({.reason = "a password is needed", .result = E_ACCESSDENIED});
  }
  if (scheme.Unlock(password)) return S_OK;
  return ReportProblem({.reason = "the password is wrong", .result = E_ACCESSDENIED});
}

HRESULT Decrypt(IStorage& storage, IUnknown* site, IStream& target) {
  // What can be checked without the password is checked before anyone has to type it.
  const auto scheme = ReadScheme(ReadStream(storage, kInfoStream));
  Bytes stream = ReadStream(storage, kPackageStream);
  ByteReader reader(stream);
  const auto plainSize = reader.Read<uint64_t>();
  // Rounds down to whole blocks, so stray bytes at the end are ignored: after the 8-byte size, 40
  // bytes give 32, and a plain size of 33 is then refused.
  const size_t blocksSize = reader.Rest().size() / kAesBlockSize * kAesBlockSize;
  RequireEncryption(!reader.IsOverrun() && plainSize <= blocksSize,
                    "the encrypted package is cut short");

  if (const HRESULT result = Unlock(*scheme, site); Failed(result)) return result;
  // The check covers the stream as stored, with its size field, so it has to run before the blocks
  // are decrypted in place.
  RequireEncryption(scheme->IsIntact(stream), "the encrypted package was changed or damaged");
  const auto blocks = std::span(stream).subspan(sizeof(plainSize), blocksSize);
  scheme->Decrypt(blocks);
  // The last block may be padded, so only the plain size is written. It was compared with
  // `blocksSize` above, which keeps `first` within the span.
  return target.Write(blocks.first(plainSize));
}

}  // namespace

// Both streams must open, but their content is not looked at, so a damaged package still counts as
// encrypted here.
bool IsEncryptOoxml(IStorage& storage) {
  ComPtr<IStream> stream;
  return Succeeded(storage.OpenStream(kInfoStream, stream)) &&
         Succeeded(storage.OpenStream(kPackageStream, stream));
}

HRESULT DecryptStorage_OOXML(IStorage& storage, IUnknown* site, IStream& target) {
  try {
    // `EncryptionError` and the errors of the cryptography primitives both derive from
    // `std::runtime_error` and end up in the handler below.
    return Decrypt(storage, site, target);
  } catch (const std::runtime_error& error) {
    return ReportProblem({.reason = error.what()});
  }
}

}  // namespace inlet::lum
