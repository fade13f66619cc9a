// The five functions that a host calls: the plug-in's only visible symbols.

#include "filter/document_import.h"
#include "filter/drawing_import.h"
#include "filter/format_detection.h"
#include "framework/guarded.h"

namespace inlet {
namespace {

HRESULT Import(FormatId format, INTxImportSite* site, const NTxImportSource& source,
               INTxImportTarget& target) {
  switch (format) {
    case FormatId::Document:
    case FormatId::Template:
    case FormatId::MacroDocument:
    case FormatId::MacroTemplate:
    case FormatId::Untyped:
    case FormatId::SecondDocument:
    case FormatId::SecondTemplate:
    case FormatId::SecondMacroDocument:
    case FormatId::SecondMacroTemplate: return ImportWordDocument(format, site, source, target);
    case FormatId::GraphicsClipboard: return ImportGvmlPackage(source, target);
    case FormatId::DrawingBlob: return ImportMetroBlob(source, target);
    default: return ReportFailure("unknown format id", E_FAIL);
  }
}

}  // namespace

HRESULT filterpluginInitialize(uint32_t) { return S_OK; }

HRESULT filterpluginTerminate() { return S_OK; }

HRESULT filterpluginFormatCorrect(const NTxImportSource* source, INTxImportSite* site,
                                  FormatId* format) {
  if (!source || !format) return E_UNEXPECTED;
  return Guarded(E_UNEXPECTED, [&] { return DetectWordFormat(*source, site, *format); });
}

HRESULT filterpluginBuiltinImport(FormatId format, INTxImportSite* site,
                                  const NTxImportSource* source, INTxImportTarget* target) {
  if (!source || !target) return E_FAIL;
  return Guarded(E_FAIL, [&] { return Import(format, site, *source, *target); });
}

HRESULT filterpluginBuiltinExport(FormatId, void*, void*, void*) { return E_NOTIMPL; }

}  // namespace inlet
