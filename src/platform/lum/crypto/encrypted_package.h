// A password-protected package: a compound file that holds the encrypted archive.
#pragma once

#include "platform/os/secret.h"
#include "platform/os/storage.h"

namespace inlet::lum {

/// An interface of the import site.
struct IPasswordSite : IUnknown {
  static constexpr GUID kIid = "{7C1B52E4-93A6-4D0F-B8C7-5E2A61F0D934}"_guid;

  /// Asked once for each open, on the thread that opens. Anything but S_OK declines.
  virtual HRESULT RequestPassword(Password& password) = 0;
};

bool IsEncryptOoxml(IStorage& storage);

/// Writes the plain archive into `target`. Gives E_ACCESSDENIED when the site has no password or a
/// wrong one, and E_FAIL when the encryption is damaged or not supported; both are reported as
/// problems.
HRESULT DecryptStorage_OOXML(IStorage& storage, IUnknown* site, IStream& target);

}  // namespace inlet::lum
