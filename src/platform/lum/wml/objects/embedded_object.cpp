/*
 * Opens the bytes of an embedded object as a compound file, or wraps them in a new one.
 */
#include "platform/lum/wml/objects/embedded_object.h"

namespace inlet {
namespace {

constexpr WStrView kPackageStream = u"Package";

}  // namespace

HRESULT wml::OpenEmbeddedStorage(const lum::Part& part, ComPtr<IStorage>& storage) {
  storage = nullptr;
  Bytes bytes;
  HRESULT result = part.ReadBytes(bytes);
  if (Failed(result)) return result;

  result = StgOpenStorageOnStream(*CreateMemoryStream(bytes), storage);
  // Damage is reported here, before the wrapping below, which is only for bytes without a compound
  // file's header.
  if (result == STG_E_DOCFILECORRUPT)
    return part.ReportProblem("the compound file is damaged", result);
  if (result != STG_E_INVALIDHEADER) return result;

  ComPtr<IStream> stream;
  result = StgCreateDocfile(storage);
  if (Succeeded(result)) result = storage->CreateStream(kPackageStream, stream);
  if (Succeeded(result)) result = stream->Write(bytes);
  // A storage without its complete stream must not reach the caller.
  if (Failed(result)) storage = nullptr;
  return result;
}

}  // namespace inlet
