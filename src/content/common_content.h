// The content callback that every kind of story shares: it imports each block item at once.
#pragma once

#include "platform/lum/wml/content_callback.h"
#include "platform/lum/wml/content_item.h"

namespace inlet {

class NDxDocument;

class NDxCommonContent : public wml::WmlContentCallBack {
 public:
  explicit NDxCommonContent(NDxDocument& document) : m_document(document) {}

  HRESULT AddParagraph(std::unique_ptr<wml::WmlParagraph> paragraph) override;
  HRESULT AddTable(std::unique_ptr<wml::WmlTable> table) override;
  HRESULT AddAltChunk(std::unique_ptr<wml::WmlAltChunk> chunk) override;
  HRESULT AddRangeMark(std::unique_ptr<wml::WmlRangeMark> mark) override;
  HRESULT AddRevision(std::unique_ptr<wml::WmlInsDel> container) override;
  HRESULT AddSdtBlock(std::unique_ptr<wml::WmlContentControl> control) override;
  HRESULT AddSdtRevMark(std::unique_ptr<wml::WmlSdtRevMark> mark) override;

 protected:
  /// Every block operation ends here. The answer tells the reader whether the user cancelled.
  virtual HRESULT AddItem(std::unique_ptr<wml::WmlContentItem> item);

  NDxDocument& m_document;
};

}  // namespace inlet
