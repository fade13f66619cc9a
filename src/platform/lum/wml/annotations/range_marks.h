// The marks that open and close bookmarks, editing permissions and commented text. A start and an
// end belong together when their ids are the same text.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/lum/wml/content_reader.h"
#include "platform/os/text.h"

namespace inlet::wml {

/// A mark that has only an id: every end, and the start of a comment's range.
struct WmlRangeMark : WmlContentItem {
  using WmlContentItem::WmlContentItem;

  std::optional<WStr> id;
};

/// The table columns, from 0, to which a range over rows is narrowed.
struct ColumnSpan {
  std::optional<int32_t> first;
  std::optional<int32_t> last;
};

struct WmlBookmarkStart : WmlRangeMark {
  WmlBookmarkStart() : WmlRangeMark(ContentKind::BookmarkStart) {}

  std::optional<WStr> name;
  ColumnSpan columns;
};

enum class EditorGroup : uint8_t {
  Administrators,
  Contributors,
  Current,
  Editors,
  Everyone,
  None,
  Owners
};

struct WmlPermStart : WmlRangeMark {
  WmlPermStart() : WmlRangeMark(ContentKind::PermStart) {}

  std::optional<WStr> editor;
  std::optional<EditorGroup> editorGroup;
  ColumnSpan columns;
};

/// `element` is one of the four marks that have only an id.
std::unique_ptr<WmlRangeMark> ReadRangeMark(const xml::Element& element);
std::unique_ptr<WmlBookmarkStart> ReadBookmarkStart(const xml::Element& element);
std::unique_ptr<WmlPermStart> ReadPermStart(const xml::Element& element);

}  // namespace inlet::wml
