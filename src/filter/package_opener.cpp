#include "filter/package_opener.h"

#include "filter/package_cache.h"
#include "platform/lum/crypto/encrypted_package.h"
#include "platform/lum/problems.h"
#include "platform/os/enum_map.h"
#include "platform/os/storage.h"

namespace inlet {
namespace {

using wml::WordProcessDocument;
using DocumentType = WordProcessDocument::DocumentType;

constexpr EnumMap<FormatId, DocumentType> kOpenModes{
    {FormatId::SecondDocument, DocumentType::Document},
    {FormatId::SecondTemplate, DocumentType::Template},
    {FormatId::SecondMacroDocument, DocumentType::MacroDocument},
    {FormatId::SecondMacroTemplate, DocumentType::MacroTemplate}};

DocumentType GetPackageOpenMode(FormatId format) {
  return Lookup(kOpenModes, format).value_or(DocumentType::Any);
}

OpenedPackage Opened(std::shared_ptr<WordProcessDocument> package) {
  const HRESULT result = package ? S_OK : E_UNEXPECTED;
  return {std::move(package), result};
}

OpenedPackage Refuse(const char* reason) {
  return {nullptr, lum::ReportProblem({"", reason, E_UNEXPECTED})};
}

OpenedPackage OpenPackageFromStream(IStream& stream, FormatId format) {
  stream.Seek(0, SeekOrigin::Start);
  return Opened(WordProcessDocument::Open(stream, GetPackageOpenMode(format)));
}

OpenedPackage OpenEncryptedPackage(IStorage& storage, FormatId format, INTxImportSite* site) {
  if (!lum::IsEncryptOoxml(storage)) return Refuse("a compound file, not a package");
  const ComPtr<IStream> plain = CreateMemoryStream();
  const HRESULT result = lum::DecryptStorage_OOXML(storage, site, *plain);
  if (Failed(result)) return {nullptr, result};
  OpenedPackage opened = OpenPackageFromStream(*plain, format);
  // The standard scheme has no checksum, so this is how its damage shows. An insert must not take
  // it for "no package", which it would answer with success.
  if (!opened.package) opened.result = lum::ReportProblem({"", "the encrypted package is damaged"});
  return opened;
}

OpenedPackage OpenPackageFromPath(WStrView path, FormatId format, INTxImportSite* site) {
  ComPtr<IStorage> storage;
  const HRESULT result = StgOpenStorage(path, storage);
  if (Succeeded(result)) return OpenEncryptedPackage(*storage, format, site);
  if (result == STG_E_DOCFILECORRUPT) return Refuse("a damaged compound file");
  return Opened(WordProcessDocument::Open(path, GetPackageOpenMode(format)));
}

OpenedPackage OpenPackageFromStorage(IStorage& storage, FormatId format) {
  ComPtr<IStream> stream;
  if (Failed(storage.OpenStream(kPackageStreamName, stream)) || !stream) {
    return Refuse("the storage holds no package");
  }
  return OpenPackageFromStream(*stream, format);
}

OpenedPackage OpenPackage(const NTxImportSource& source, FormatId format, INTxImportSite* site) {
  switch (source.kind) {
    case SourceKind::Path:
      return OpenPackageFromPath(static_cast<const char16_t*>(source.value), format, site);
    case SourceKind::Stream:
      return OpenPackageFromStream(*static_cast<IStream*>(source.value), format);
    case SourceKind::Storage:
      return OpenPackageFromStorage(*static_cast<IStorage*>(source.value), format);
  }
  return Refuse("unknown kind of source");
}

}  // namespace

OpenedPackage OpenPackageBySource(const NTxImportSource& source, FormatId format,
                                  INTxImportSite* site) {
  if (!source.value) return Refuse("there is no source");
  NTxPackageCache& cache = NTxPackageCache::Instance();
  if (auto cached = cache.Find(source)) return Opened(std::move(cached));

  OpenedPackage opened = OpenPackage(source, format, site);
  if (opened.package) cache.Insert(source, opened.package);
  return opened;
}

void DropCachedPackage(const NTxImportSource& source) { NTxPackageCache::Instance().Drop(source); }

}  // namespace inlet
