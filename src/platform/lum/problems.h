// Why a read failed or left something out. The plug-in's exports return only an HRESULT, so the
// reasons wait here for the host.
#pragma once

#include <string>
#include <vector>

#include "platform/os/hresult.h"

namespace inlet::lum {

struct Problem {
  std::string place;  // "word/document.xml:2"; empty for the source as a whole
  std::string reason;
  HRESULT result = E_FAIL;

  bool operator==(const Problem&) const = default;
};

/// Keeps a problem unless the same one is already kept. Returns its result.
HRESULT ReportProblem(Problem problem);

/// The problems reported by any thread since the last call, oldest first.
std::vector<Problem> TakeProblems();

}  // namespace inlet::lum
