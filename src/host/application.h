// The word processor around the documents. It owns the plug-in, which stays loaded while any
// document lives, since documents keep objects that the plug-in made.
#pragma once

#include <vector>

#include "host/drawing/drawing_service.h"
#include "host/plugin.h"
#include "platform/host/document.h"
#include "platform/host/progress.h"
#include "platform/host/styles.h"

namespace inlet::host {

class Application final
    : public ComObject<INTxHostApplication, INTxHostServiceRegistry, INTxMessageService> {
 public:
  explicit Application(const std::filesystem::path& plugin = Plugin::DefaultPath())
      : m_plugin(plugin) {}

  HRESULT GetMessageService(ComPtr<INTxMessageService>& service) override;
  HRESULT GetWaitOwner(ComPtr<INTxWaitIndicator>& indicator) override;
  HRESULT GetServiceRegistry(ComPtr<INTxHostServiceRegistry>& registry) override;
  HRESULT GetAutoApplication(ComPtr<INTxAutoApplication>& automation) override;

  HRESULT GetService(ServiceKind kind, const GUID& iid, ComPtr<IUnknown>& service) override;
  HRESULT GetDefaultStyles(ComPtr<INTxStyleSheet>& styles) override;

  HRESULT Show(const Bstr& text, uint32_t flags) override;

  void SetWaitOwner(ComPtr<INTxWaitIndicator> indicator) { m_waitOwner = std::move(indicator); }

  UserOptions& GetUserOptions() const { return *m_userOptions; }
  const Plugin& GetPlugin() const { return m_plugin; }
  /// What has been shown to the user, oldest first.
  const std::vector<WStr>& GetMessages() const { return m_messages; }

 private:
  Plugin m_plugin;
  ComPtr<INTxWaitIndicator> m_waitOwner;
  ComPtr<DrawingService> m_drawingService = MakeCom<DrawingService>();
  ComPtr<UserOptions> m_userOptions = MakeCom<UserOptions>();
  std::vector<WStr> m_messages;
  ComPtr<INTxStyleSheet> m_defaultStyles;
};

}  // namespace inlet::host
