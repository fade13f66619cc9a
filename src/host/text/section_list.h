// The sections of the main story.
#pragma once

#include "host/text/story.h"
#include "platform/host/sections.h"

namespace inlet::host {

class Document;
class TextService;

struct Section {
  /// Stands before the section's break; null for the last section.
  const Marker* end;
  lum::NPropertyBagRef bag;
};

class SectionList final : public ComObject<INTxSectionList> {
 public:
  /// A new document has one section without properties.
  explicit SectionList(Document& document);

  int32_t Count() override { return static_cast<int32_t>(m_sections.size()); }
  HRESULT FindSectionAt(Position position, int32_t& index) override;
  HRESULT GetSectionBag(int32_t index, lum::NPropertyBagRef& bag) override;
  HRESULT SetSectionBag(int32_t index, const lum::NPropertyBagRef& bag,
                        SectionChange change) override;
  HRESULT InsertSectionBreak(Position position, const lum::NPropertyBagRef& runBag,
                             const lum::NPropertyBagRef& paragraphBag) override;

  const std::vector<Section>& GetSections() const { return m_sections; }
  /// The position after the section's last character.
  Position EndOf(const Section& section) const;

 private:
  std::optional<size_t> Find(Position position) const;
  /// Found once, as every break asks for it and the document offers it after this list.
  TextService& Text();

  Document& m_document;
  Story& m_story;
  TextService* m_text = nullptr;
  std::vector<Section> m_sections;
};

}  // namespace inlet::host
