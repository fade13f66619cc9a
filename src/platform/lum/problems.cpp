#include "platform/lum/problems.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "platform/lum/limits.h"

namespace inlet::lum {
namespace {

std::mutex problemsMutex;
std::vector<Problem> problems;

}  // namespace

HRESULT ReportProblem(Problem problem) {
  const HRESULT result = problem.result;
  const std::scoped_lock lock(problemsMutex);
  if (std::ranges::find(problems, problem) != problems.end()) return result;
  // The newest problem is the one that ended the import, so it always gets a place.
  if (problems.size() == limits::kMaxProblems) problems.pop_back();
  problems.push_back(std::move(problem));
  return result;
}

std::vector<Problem> TakeProblems() {
  const std::scoped_lock lock(problemsMutex);
  return std::exchange(problems, {});
}

}  // namespace inlet::lum
