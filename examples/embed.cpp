// How a host embeds the plug-in: imports the document named and prints the length of its text.
#include <iostream>

#include "host/application.h"
#include "host/document.h"
#include "host/import/import_site.h"
#include "host/import/import_target.h"

using namespace inlet;

int main(int argc, char** argv) {
  if (argc != 2) return 2;

  // Loads libinlet.so and calls filterpluginInitialize; filterpluginTerminate follows at its end.
  const auto application = MakeCom<host::Application>();
  const host::Plugin& plugin = application->GetPlugin();

  // The host's side of the import. Another host implements the interfaces in platform/host itself.
  const auto document = MakeCom<host::Document>(application);
  const ComPtr<INTxImportTarget> target =
      MakeCom<host::ImportTarget>(*document, host::ImportOptions{});
  INTxImportSite* site = &document->Get<host::ImportSite>();

  WStr path = FromUtf8(argv[1]);
  const NTxImportSource source{SourceKind::Path, path.data()};
  FormatId format = FormatId::Any;
  if (Failed(plugin.formatCorrect(&source, site, &format))) return 1;
  if (Failed(plugin.builtinImport(format, site, &source, target.Get()))) return 1;

  std::cout << document->GetStory(StoryKind::Main).GetRange().length << " characters\n";
}
