// The pictures of the document: their bytes, or the addresses that they are linked to.
#pragma once

#include "platform/host/drawing_layer.h"
#include "platform/os/com_object.h"

namespace inlet::host {

class Media final : public ComObject<INTxHostMedia> {
 public:
  explicit Media(size_t index) : m_index(index) {}

  bool HasData() override { return m_data.has_value(); }
  HRESULT SetData(Bytes data) override;
  HRESULT SetTarget(WStrView url) override;

  /// The place in the document's list of media.
  size_t GetIndex() const { return m_index; }
  const std::optional<Bytes>& GetData() const { return m_data; }
  const std::optional<WStr>& GetTarget() const { return m_target; }
  /// Told from the bytes, whatever a file claimed.
  std::string_view GetContentType() const;

 private:
  friend class MediaManager;

  size_t m_index;
  std::optional<Bytes> m_data;
  std::optional<WStr> m_target;
};

class MediaManager final : public ComObject<INMediaManage> {
 public:
  HRESULT CreateMedia(ComPtr<INTxHostMedia>& media) override;
  HRESULT CreateLinkedMedia(WStrView url, ComPtr<INTxHostMedia>& media) override;

  const std::vector<ComPtr<Media>>& GetAll() const { return m_media; }

 private:
  Media& Add() { return *m_media.emplace_back(MakeCom<Media>(m_media.size())); }

  std::vector<ComPtr<Media>> m_media;
};

}  // namespace inlet::host
