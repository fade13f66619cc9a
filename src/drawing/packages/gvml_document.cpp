/*
 * Imports a package that holds a single drawing, by running the drawing importer between a begin
 * and an end step. Reading the drawing part hands the drawing to a receiver, which passes a group
 * of shapes on to the importer and reports anything else as a problem.
 */
#include "drawing/packages/gvml_document.h"

#include "drawing/drawing_importer.h"
#include "formatting/settings/settings_sink.h"
#include "platform/lum/problems.h"
#include "platform/lum/wml/drawing/placement.h"

namespace inlet {
namespace {

bool IsGroup(const dml::DmlShape* shape) {
  using enum dml::ShapeKind;
  // A null shape, from a graphic that holds none, counts as no group.
  return shape &&
         (shape->kind == FrameGroup || shape->kind == NestedGroup || shape->kind == Canvas);
}

/// Receives the drawing of the package's drawing part.
class NGvmlDrawing final : public lum::DmlDrawingCallback {
 public:
  NGvmlDrawing(NGvmlDocument& document, const lum::Part& part)
      : m_document(document), m_part(part) {}

  HRESULT OnDrawing(const wml::WmlDrawing& drawing) override {
    const dml::DmlShape* shape = drawing.graphic.shape.get();
    if (!IsGroup(shape)) {
      m_part.ReportProblem("the drawing is no group of shapes");
      // Success is returned although nothing was imported; the reported problem is the only trace.
      return S_OK;
    }
    return m_document.GetDrawingImporter().ImportGroupDrawing(shape->As<dml::DmlGroupShape>(),
                                                              m_document.GetCurrentStory());
  }

 private:
  NGvmlDocument& m_document;
  const lum::Part& m_part;
};

}  // namespace

NGvmlDocument::NGvmlDocument(INTxImportTarget& target) : NOoxmlDocumentBase(target, u"", nullptr) {}

NGvmlDocument::~NGvmlDocument() = default;

HRESULT NGvmlDocument::Import(const NTxImportSource& source, FormatId) {
  // The source's value must be an IStream, as the cast does not check it. If opening fails, the
  // import ends before the begin step, so nothing has to be finished.
  m_package = lum::DrawingDocument::Open(static_cast<IStream*>(source.value));
  if (!m_package) return E_UNEXPECTED;
  BeginGvmlImport();
  ReadGvmlDrawing();
  EndGvmlImport();
  return S_OK;
}

void NGvmlDocument::BeginGvmlImport() {
  GetSettingsSink().TellImportKind();
  BeginMainStory();
}

void NGvmlDocument::ReadGvmlDrawing() {
  const std::optional<lum::CbDrawingPart>& part = m_package->GetDrawingPart();
  // Without a drawing part there is nothing to read, but the end step still runs and the import
  // succeeds.
  if (!part) {
    lum::ReportProblem({"", "the package has no drawing part", E_FAIL});
    return;
  }
  // Must stay alive until `Read` returns, as the receiver imports the group during that call.
  const PartScope scope(*this, *part);
  NGvmlDrawing receiver(*this, *part);
  part->Read(receiver);
}

void NGvmlDocument::EndGvmlImport() {
  GetDrawingImporter().FinishDrawings(NTxDrawingImporter::Scope::DrawingsOnly);
  FinishMembers();
}

}  // namespace inlet
