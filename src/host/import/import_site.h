// The host's end of the conversation about an import. It belongs to the document, and keeps what
// the plug-in hands it.
#pragma once

#include <functional>
#include <map>

#include "platform/host/import.h"
#include "platform/host/progress.h"
#include "platform/lum/crypto/encrypted_package.h"
#include "platform/os/storage.h"
#include "platform/os/variant.h"

namespace inlet::host {

class Document;

class ImportSite final : public ComObject<INTxImportSite, INTxIoProgressSite, lum::IPasswordSite> {
 public:
  using PasswordSource = std::function<HRESULT(Password&)>;
  using Notification = std::array<uintptr_t, 3>;

  explicit ImportSite(Document&) {}

  HRESULT GetProperty(SiteProperty id, int32_t subId, VARIANT& value) override;

  HRESULT AttachBreakIO(IBreakIO* breakIo) override;
  HRESULT Notify(uintptr_t first, uintptr_t second, uintptr_t third) override;

  HRESULT RequestPassword(Password& password) override;

  /// Null when neither side has set the property.
  const VARIANT* Find(SiteProperty id, int32_t subId) const;
  /// The macros that the import handed over; null when it handed none.
  ComPtr<IStorage> GetVbaProject() const;
  void Set(SiteProperty id, int32_t subId, VARIANT value);

  /// Null outside a threaded import.
  IBreakIO* GetBreakIO() const { return m_breakIo.Get(); }
  const std::vector<Notification>& GetNotifications() const { return m_notifications; }

  /// Without a source every request is declined. The site itself keeps no password.
  void SetPasswordSource(PasswordSource source) { m_passwordSource = std::move(source); }

 private:
  std::map<std::pair<SiteProperty, int32_t>, VARIANT> m_properties;
  ComPtr<IBreakIO> m_breakIo;
  std::vector<Notification> m_notifications;
  PasswordSource m_passwordSource;
};

}  // namespace inlet::host
