// Takes the tables of a story out of its blocks and reads them row by row, so that a long table
// never is one tree of elements. Everything else passes through to the story's own handler.
#pragma once

#include <memory>

#include "platform/lum/wml/content_callback.h"
#include "platform/lum/wml/table/table.h"
#include "platform/lum/xml/block_handler.h"

namespace inlet::wml {

class TableGatherer final : public xml::BlockHandler {
 public:
  TableGatherer(const lum::Part& part, xml::BlockHandler& story, WmlContentCallBack& callback)
      : m_part(part), m_story(story), m_callback(callback) {}

  bool IsContainer(xml::Token token, size_t depth) const noexcept override;
  HRESULT OnEnter(const xml::Element& container) override;
  HRESULT OnBlock(const xml::Element& block) override;
  HRESULT OnLeave(xml::Token container) override;

  /// Delivers the open table, if any. After a read that ended early it has its complete rows.
  HRESULT EndTable();

 private:
  const lum::Part& m_part;
  xml::BlockHandler& m_story;
  WmlContentCallBack& m_callback;
  std::unique_ptr<WmlTable> m_table;  // null outside tables
  size_t m_strayDepth = 0;  // in containers that stand between the rows, where none belongs
  bool m_hasRoot = false;
};

}  // namespace inlet::wml
