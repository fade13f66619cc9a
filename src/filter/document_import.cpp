#include "filter/document_import.h"

#include "filter/package_opener.h"
#include "framework/dx_document.h"
#include "platform/lum/package/open_xml_server.h"
#include "platform/os/scope_exit.h"

namespace inlet {

HRESULT ImportWordDocument(FormatId format, INTxImportSite* site, const NTxImportSource& source,
                           INTxImportTarget& target) {
  const ScopeExit drop([&] { DropCachedPackage(source); });
  lum::OpenXmlServer::Startup();
  const ScopeExit stop(lum::OpenXmlServer::Shutdown);

  const HRESULT result = NDxDocument(target, site).RunImport(source, format);
  // A step may go on without a part that it cannot read, but not when a limit was the reason.
  return Succeeded(result) && lum::OpenXmlServer::HasPassedLimit() ? E_FAIL : result;
}

}  // namespace inlet
