// Turns an exception into a result with a reason, where none may pass: at an export, and at the top
// of a worker thread.
#pragma once

#include <exception>

#include "platform/lum/problems.h"

namespace inlet {

inline HRESULT ReportFailure(const char* reason, HRESULT result) noexcept {
  try {
    lum::ReportProblem({"", reason, result});
  } catch (...) {
    // Without memory for the reason, the result has to do.
  }
  return result;
}

/// Any exception becomes `failure`.
template <class Body>
HRESULT Guarded(HRESULT failure, Body body) noexcept {
  try {
    return body();
  } catch (const std::exception& error) {
    return ReportFailure(error.what(), failure);
  } catch (...) {
    return ReportFailure("unknown exception", failure);
  }
}

}  // namespace inlet
