// The templates that the application has installed; none at first.
#pragma once

#include <vector>

#include "platform/host/automation.h"
#include "platform/os/com_object.h"

namespace inlet::host {

class TemplateLibrary final : public ComObject<INTxAutoTemplates> {
 public:
  HRESULT GetCount(int32_t& count) override;
  HRESULT Item(int32_t number, ComPtr<INTxAutoTemplate>& item) override;

  void Install(WStrView name);

 private:
  std::vector<ComPtr<INTxAutoTemplate>> m_templates;
};

}  // namespace inlet::host
