/*
 * Routes host calls through the one active gate, or lets them pass when there is none.
 */
#include "host/call_gate.h"

#include <atomic>

#include "platform/lum/problems.h"

namespace inlet::host {
namespace {

std::atomic<CallGate*> activeGate;

}  // namespace

// The keeper is in place before the gate is published, so no call finds it empty.
CallGate::CallGate(Keeper keeper) : m_keeper(std::move(keeper)) { activeGate = this; }

// The pointer is cleared before the members are destroyed.
CallGate::~CallGate() { activeGate = nullptr; }

HRESULT CallGate::Admit(const char* operation) {
  const CallGate* gate = activeGate;
  return gate ? gate->m_keeper(operation) : S_OK;
}

HRESULT RefuseCall(const char* reason) {
  return lum::ReportProblem({"host", reason, E_INVALIDARG});
}

}  // namespace inlet::host
