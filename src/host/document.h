// The reference host's document: the text of every story, and the services that keep all else.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <typeindex>
#include <unordered_set>

#include "host/text/range.h"
#include "host/text/story.h"
#include "platform/host/document.h"

namespace inlet::host {

class Application;

class Document final : public ComObject<INTxHostDocument> {
 public:
  /// An empty document; its stories do not even have a final mark.
  explicit Document(ComPtr<Application> application);
  ~Document() override;

  HRESULT GetInterface(const GUID& iid, void** service) override;
  HRESULT GetApplication(ComPtr<INTxHostApplication>& application) override;
  uint32_t GetImportFlags() override { return m_importFlags; }
  HRESULT GetWaitTitle(WStr& title) override;

  void SetImportFlags(uint32_t flags) { m_importFlags = flags; }
  void SetWaitTitle(WStr title) { m_waitTitle = std::move(title); }
  HRESULT GetTextFrameObject(ComPtr<IUnknown>& object) override;
  bool QueryStyleZeroState() override;
  int32_t GetCompatibilityVersion() override;
  HRESULT GetDrawingDocument(ComPtr<INTxHostDrawingDocument>& drawingDocument) override;
  HRESULT GetThemeObject(ComPtr<INTxHostTheme>& theme) override;
  chart::INChartHost* GetChartHost() override;
  drawing::SchemeColorMapping* GetSchemeColorMapping() override;
  ThemeFontLanguages* GetThemeFontLanguages() override;
  HRESULT GetObjectFactory(ComPtr<INTxHostObjectFactory>& factory) override;
  HRESULT GetDocumentPath(Bstr& path) override;
  HRESULT SetCustomUi(IStream& content, uint32_t which) override;
  HRESULT AddCustomUiImage(WStrView relationshipId, IStream& content) override;

  void SetPath(WStr path) { m_path = std::move(path); }
  /// Notes each shape once.
  HRESULT AddExtDataShape(INTxHostShape& shape) override;

  Application& GetOwner() const { return *m_application; }
  BagPool& GetBags() { return m_bags; }
  /// The shapes that carry extension data, in the order in which they were named.
  const std::vector<INTxHostShape*>& GetExtDataShapes() const { return m_extDataShapes; }

  /// Describes the text box that the next inserts go into.
  void SetTextFrame(ComPtr<IUnknown> object) { m_textFrame = std::move(object); }

  /// A plain range, which lives as long as the document: its first reference is the document's,
  /// so that no range is given its own room or freed alone, and it outlives every service.
  Range& KeepRange(TrackedRange extent) { return m_ranges.emplace_back(extent); }

  Story& GetStory(StoryKind kind) { return *m_stories[static_cast<size_t>(kind)]; }
  const Story& GetStory(StoryKind kind) const { return *m_stories[static_cast<size_t>(kind)]; }
  /// The story that holds the whole range, or null. A story's end is a position of it.
  Story* FindStory(TextRange range) {
    if (range.start < 0 || range.length < 0) return nullptr;
    Story& story = *m_stories[range.start / Story::kSpan];
    return range.length <= story.GetRange().End() - range.start ? &story : nullptr;
  }

  /// Makes a service and offers it under the id of each of its interfaces.
  template <class Service>
  void Offer() {
    ComPtr<Service> service;
    if constexpr (std::is_default_constructible_v<Service>) {
      service = MakeCom<Service>();
    } else {
      service = MakeCom<Service>(*this);
    }
    for (const GUID& iid : Service::kInterfaceIds) m_offered[iid] = service->Unknown();
    m_byType[typeid(Service)] = service.Get();
    m_services.emplace_back(service->Unknown());
  }

  /// Acts from now on like a host that does not have the service.
  void Withdraw(const GUID& iid) { m_offered.erase(iid); }

  template <class Service>
  Service& Get() const {
    return *static_cast<Service*>(m_byType.at(typeid(Service)));
  }

 private:
  ComPtr<Application> m_application;
  uint32_t m_importFlags = 0;
  WStr m_waitTitle;
  WStr m_path;
  ComPtr<IUnknown> m_textFrame;
  BagPool m_bags;
  // Every position that is not negative falls in one of them.
  static_assert(int64_t{Story::kSpan} * kStoryKindCount > INT32_MAX);
  std::array<std::unique_ptr<Story>, kStoryKindCount> m_stories;
  std::deque<Range> m_ranges;
  std::vector<INTxHostShape*> m_extDataShapes;  // the drawing layer owns them
  std::unordered_set<const INTxHostShape*> m_isExtDataShape;
  std::vector<ComPtr<IUnknown>> m_services;
  std::map<GUID, IUnknown*> m_offered;
  std::map<std::type_index, void*> m_byType;
};

/// Gives a new document its services (services.cpp).
void OfferServices(Document& document);

}  // namespace inlet::host
