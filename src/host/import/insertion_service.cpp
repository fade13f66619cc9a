#include "host/import/insertion_service.h"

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

}  // namespace

HRESULT InsertionService::InsertContentStream(Position position, IStream& content,
                                              IUnknown* cellContext) {
  ADMIT_CALL();
  if (!StartsLikeArchive(content)) {
    return lum::ReportProblem({"", "embedded content in another format is left out", E_NOTIMPL});
  }
  const ScopeExit restore(
      [this, outer = std::exchange(m_cellContext, cellContext)] { m_cellContext = outer; });
  return Import(m_document, Source(ComPtr<IStream>(&content)),
                {.mode = mode::kInsert | mode::kInitialFrame, .position = position});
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
