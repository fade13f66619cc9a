// Lets a test see, hold or refuse the calls that the plug-in makes to the host.
#pragma once

#include <functional>
#include <string_view>

#include "platform/os/hresult.h"

namespace inlet::host {

/// While it lives, every host operation that can fail asks it first, on the thread of the call.
/// Any other answer than S_OK becomes the operation's result, and the operation is not carried out.
/// Only one gate can exist at a time.
class CallGate {
 public:
  using Keeper = std::function<HRESULT(std::string_view operation)>;

  explicit CallGate(Keeper keeper);
  CallGate(const CallGate&) = delete;
  CallGate& operator=(const CallGate&) = delete;
  ~CallGate();

  static HRESULT Admit(const char* operation);

 private:
  Keeper m_keeper;
};

/// Refuses a call that breaks the host's rules. The problem is reported, so that a fault in the
/// plug-in is seen even where the plug-in ignores the result.
HRESULT RefuseCall(const char* reason);

}  // namespace inlet::host

/// Opens every host operation that returns an HRESULT.
#define ADMIT_CALL()                                                                     \
  if (const HRESULT refusal = ::inlet::host::CallGate::Admit(__func__); refusal != S_OK) \
  return refusal
