// The one exception of the plug-in. It leaves a state that an import cannot go on from, and the
// export that started the import catches it.
#pragma once

#include <exception>

#include "platform/host/document.h"

namespace inlet {

class tu_exception : public std::exception {
 public:
  /// `reason` must be a literal.
  tu_exception(HRESULT result, const char* reason) : m_result(result), m_reason(reason) {}

  HRESULT Result() const { return m_result; }
  const char* what() const noexcept override { return m_reason; }

 private:
  HRESULT m_result;
  const char* m_reason;
};

/// For a host call without which the import would lose content.
inline void Require(HRESULT result, const char* reason) {
  if (Failed(result)) throw tu_exception(E_FAIL, reason);
}

template <class Service>
ComPtr<Service> RequireService(INTxHostDocument& document) {
  ComPtr<Service> service = GetService<Service>(document);
  if (!service) throw tu_exception(E_FAIL, "the host lacks a service that the import needs");
  return service;
}

}  // namespace inlet
