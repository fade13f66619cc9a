/*
 * Keeps pictures as bytes, link targets or both, and tells the content type from the leading
 * bytes. The manager appends each new item to its own list and hands out that same item, so bytes
 * set later through the interface show up in the list too.
 */
#include "host/drawing/media.h"

#include "host/call_gate.h"

namespace inlet::host {
namespace {

using namespace std::string_view_literals;

struct Signature {
  size_t offset;
  std::string_view bytes;
  std::string_view contentType;
};

// Texts with a zero byte need the sv suffix: without it "II*\0" would end at the zero and match on
// three bytes.
constexpr Signature kSignatures[] = {
    {0, "\x89PNG", "image/png"},
    {0, "\xFF\xD8\xFF", "image/jpeg"},
    {0, "GIF8", "image/gif"},
    {0, "BM", "image/bmp"},
    {0, "II*\0"sv, "image/tiff"},
    {0, "MM\0*"sv, "image/tiff"},
    {0, "II\xBC", "image/vnd.ms-photo"},
    {40, " EMF", "image/x-emf"},
    {0, "\xD7\xCD\xC6\x9A", "image/x-wmf"},
    {0, "\x01\0\x09\0"sv, "image/x-wmf"},
    {0, "%PDF", "application/pdf"},
};

}  // namespace

HRESULT Media::SetData(Bytes data) {
  ADMIT_CALL();
  m_data = std::move(data);
  return S_OK;
}

HRESULT Media::SetTarget(WStrView url) {
  ADMIT_CALL();
  m_target = url;
  return S_OK;
}

std::string_view Media::GetContentType() const {
  std::string_view content;
  if (m_data) content = {reinterpret_cast<const char*>(m_data->data()), m_data->size()};
  for (const Signature& signature : kSignatures) {
    // An item without data leaves the content empty, which fails this test for each entry. The
    // test also keeps substr from throwing when the content is shorter than 40 bytes.
    if (content.size() > signature.offset &&
        content.substr(signature.offset).starts_with(signature.bytes)) {
      return signature.contentType;
    }
  }
  return "application/octet-stream";
}

HRESULT MediaManager::CreateMedia(ComPtr<INTxHostMedia>& media) {
  ADMIT_CALL();
  media = &Add();
  return S_OK;
}

HRESULT MediaManager::CreateLinkedMedia(WStrView url, ComPtr<INTxHostMedia>& media) {
  ADMIT_CALL();
  Media& linked = Add();
  linked.m_target = url;
  media = &linked;
  return S_OK;
}

}  // namespace inlet::host
