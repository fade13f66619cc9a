// The switch that the plug-in turns off while it marks the end of a cell.
#pragma once

#include "host/call_gate.h"
#include "platform/host/host_switch.h"
#include "platform/os/com_object.h"

namespace inlet::host {

class HostSwitch final : public ComObject<INTxHostSwitch> {
 public:
  bool IsOn() override { return m_isOn; }
  HRESULT Toggle() override {
    ADMIT_CALL();
    m_isOn = !m_isOn;
    return S_OK;
  }

 private:
  bool m_isOn = false;
};

}  // namespace inlet::host
