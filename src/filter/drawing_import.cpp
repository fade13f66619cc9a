#include "filter/drawing_import.h"

#include "drawing/packages/gvml_document.h"
#include "drawing/packages/metro_blob_document.h"
#include "framework/exception.h"
#include "framework/guarded.h"
#include "platform/lum/package/open_xml_server.h"
#include "platform/os/scope_exit.h"

namespace inlet {
namespace {

template <class Document>
HRESULT ImportDrawingPackage(const NTxImportSource& source, INTxImportTarget& target) {
  // A path or a storage would otherwise be read as if it were a stream.
  if (source.kind != SourceKind::Stream || !source.value) {
    return ReportFailure("a drawing package comes only as a stream", E_UNEXPECTED);
  }
  lum::OpenXmlServer::Startup();
  const ScopeExit stop(lum::OpenXmlServer::Shutdown);
  try {
    return Document(target).Import(source, FormatId::Any);
  } catch (const tu_exception& error) {
    return ReportFailure(error.what(), error.Result());
  }
}

}  // namespace

HRESULT ImportGvmlPackage(const NTxImportSource& source, INTxImportTarget& target) {
  return ImportDrawingPackage<NGvmlDocument>(source, target);
}

HRESULT ImportMetroBlob(const NTxImportSource& source, INTxImportTarget& target) {
  return ImportDrawingPackage<NDxMetroBlobDocument>(source, target);
}

}  // namespace inlet
