// The content of one run, queued until its paragraph is written.
#pragma once

#include <variant>

#include "content/controls/control_records.h"
#include "content/notes/note_key.h"
#include "framework/first_inline.h"
#include "platform/os/recycled.h"
#include "platform/os/stream.h"
#include "values/property_bag.h"

namespace inlet {

namespace wml {
struct WmlDrawing;
struct WmlEquation;
}  // namespace wml

namespace vml {
class NVmlPicture;
}
struct NTxCommentRecord;

enum class RunItemKind {
  CarriageReturn,
  Tab,
  Text,
  Symbol,
  LineBreak,
  PageBreak,
  ColumnBreak,
  Drawing,
  VmlObject,
  FieldBegin,
  FieldSeparator,
  FieldEnd,
  CommentReference,
  FootnoteRefMark,
  FootnoteReference,
  EndnoteRefMark,
  EndnoteReference,
  NullChar,
  SoftHyphen,
  NoBreakHyphen,
  ContentStream,
  CustomXmlStart,
  CustomXmlEnd,
  SdtStart,
  SdtEnd,
  PositionalTab,
  Math,
};

struct SymbolItem {
  int32_t fontIndex;
  char16_t character;
};

struct PositionalTabItem {
  int32_t alignment;
  int32_t relativeTo;
  int32_t leader;
};

struct NTxRunItem {
  /// A plain pointer is to a model that outlives the paragraph's write.
  using Payload = std::variant<std::monostate,             //
                               WStr,                       //
                               const wml::WmlDrawing*,     //
                               NTxNoteKey,                 //
                               const NTxCommentRecord*,    //
                               SymbolItem,                 //
                               PositionalTabItem,          //
                               wml::SdtType,               //
                               NTxSdtRecord,               //
                               NTxCustomXmlElementRecord,  //
                               const wml::WmlEquation*,    //
                               vml::NVmlPicture*,          //
                               ComPtr<IStream>>;

  /// The payload is made in place, as the kind of payload that `value` is.
  template <class Value>
  NTxRunItem(RunItemKind itemKind, Value&& value)
      : kind(itemKind), payload(std::forward<Value>(value)) {}

  RunItemKind kind;
  Payload payload;
};

struct NTxRunList : Recycled {
  template <class Value = std::monostate>
  void Add(RunItemKind kind, Value&& value = {}) {
    items.Add(kind, std::forward<Value>(value));
  }
  void AddText(WStr text) { Add(RunItemKind::Text, std::move(text)); }
  void AddDrawing(const wml::WmlDrawing* drawing) {
    if (drawing) Add(RunItemKind::Drawing, drawing);
  }

  /// The run's bag, made if the list has none yet.
  lum::NPropertyBagRef& EditBag();

  /// Null stands for no properties.
  lum::NPropertyBagRef bag;
  /// Most runs hold one item, and a list is made for every run.
  FirstInline<NTxRunItem> items;
};

}  // namespace inlet
