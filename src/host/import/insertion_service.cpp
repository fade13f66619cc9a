#include "host/import/insertion_service.h"

#include <array>
#include <utility>
#include <vector>

#include "host/call_gate.h"
#include "host/drawing/layout.h"
#include "host/drawing/shape.h"
#include "host/import/import.h"
#include "platform/lum/problems.h"
#include "platform/os/scope_exit.h"

namespace inlet::host {
namespace {

bool StartsLikeArchive(IStream& content) {
  constexpr std::array<uint8_t, 2> kSignature{'P', 'K'};
  std::array<uint8_t, 2> start{};
  size_t count = 0;
  content.Seek(0, SeekOrigin::Start);
  return Succeeded(content.Read(start, count)) && start == kSignature;
}

/// Puts `outer` back, followed by what was reported since. An embedded package has parts of the
/// same names as the one around it, so the places of the latter say that they are embedded.
void RestoreProblems(std::vector<lum::Problem> outer) {
  std::vector<lum::Problem> embedded = lum::TakeProblems();
  for (lum::Problem& problem : outer) lum::ReportProblem(std::move(problem));
  for (lum::Problem& problem : embedded) {
    problem.place.insert(0, problem.place.empty() ? "embedded document" : "embedded document: ");
    lum::ReportProblem(std::move(problem));
  }
}

}  // namespace

HRESULT InsertionService::InsertContentStream(Position position, IStream& content,
                                              IUnknown* cellContext) {
  ADMIT_CALL();
  if (!StartsLikeArchive(content)) {
    return lum::ReportProblem({"", "embedded content in another format is left out", E_NOTIMPL});
  }
  const ScopeExit restore(
      [this, outer = std::exchange(m_cellContext, cellContext)] { m_cellContext = outer; });
  std::vector<lum::Problem> outerProblems = lum::TakeProblems();
  const HRESULT result =
      Import(m_document, Source(ComPtr<IStream>(&content)),
             {.mode = mode::kInsert | mode::kInitialFrame, .position = position});
  RestoreProblems(std::move(outerProblems));
  return result;
}

HRESULT InsertionService::GetCellContext(ComPtr<IUnknown>& cellContext) {
  ADMIT_CALL();
  cellContext = m_cellContext;
  return S_OK;
}

bool InsertionService::IsSpecialShape(INTxHostShape& shape) {
  const Layout* layout = static_cast<Shape&>(shape).GetLayout();
  return layout && layout->Find(LayoutProperty::WrapType) != static_cast<int32_t>(WrapMode::Inline);
}

}  // namespace inlet::host
