/*
 * Keeps one locked, process-wide record of the running import, which Startup and Shutdown bracket
 * and Admit charges for bytes.
 */
#include "platform/lum/package/open_xml_server.h"

#include <mutex>
#include <optional>

namespace inlet::lum {
namespace {

struct RunningImport {
  int depth = 0;
  std::optional<InflationBudget> budget;
  bool hasPassedLimit = false;
};

std::mutex importMutex;
RunningImport running;

}  // namespace

void OpenXmlServer::Startup() {
  const std::scoped_lock lock(importMutex);
  ++running.depth;
  // The outermost import has no budget yet, so only nested ones pay.
  if (running.budget) running.budget->Spend(limits::kNestedImportCost);
}

void OpenXmlServer::Shutdown() {
  const std::scoped_lock lock(importMutex);
  // The last Shutdown clears the budget and the refusal for the next import.
  if (--running.depth == 0) running = {};
}

bool OpenXmlServer::HasPassedLimit() {
  const std::scoped_lock lock(importMutex);
  return running.hasPassedLimit;
}

OpenXmlServer::Verdict OpenXmlServer::Admit(uint64_t bytes, InflationBudget& own) {
  const std::scoped_lock lock(importMutex);
  if (running.depth == 0) return own.Spend(bytes) ? Verdict::Allowed : Verdict::TooLarge;
  if (running.hasPassedLimit) return Verdict::AlreadyRefused;

  // A copy: during an import `own` isn't charged.
  if (!running.budget) running.budget = own;
  // The outermost import isn't counted: depth 9 passes, 10 is refused.
  const bool isTooDeep = running.depth - 1 > limits::kMaxImportNesting;
  if (!isTooDeep && running.budget->Spend(bytes)) return Verdict::Allowed;
  running.hasPassedLimit = true;
  return isTooDeep ? Verdict::TooDeep : Verdict::TooLarge;
}

}  // namespace inlet::lum
