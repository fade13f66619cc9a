/*
 * Chooses and writes the field around an inline VML shape: LINK or EMBED for an OLE object, SHAPE
 * for other drawings. A caller asks for the type first, opens the field with it, writes the shape
 * as the field's result and then closes it, all with the story's field builder. In the import
 * modes where no field is wrapped, a linked object's options are passed to the field builder
 * instead. The OLE record, found by the shape's id, supplies the field code, the lock and those
 * options.
 */
#include "drawing/vml/object_fields.h"

#include <algorithm>

#include "content/fields/field_builder.h"
#include "drawing/import_state.h"
#include "drawing/ole/link_string.h"
#include "drawing/vml/shape_tests.h"
#include "framework/importer.h"
#include "platform/lum/vml/picture.h"

namespace inlet {
namespace {

// The format name has to equal one of these exactly; for any other name no field is made.
constexpr std::u16string_view kWordFormats[] = {u"MSWORD12", u"MSWORD12DOTX", u"MSWORD12DOCM",
                                                u"MSWORD12DOTM"};
constexpr std::u16string_view kShapeCode = u" SHAPE  \\* MERGEFORMAT ";

// A shape without a style counts as floating.
bool StandsInText(const vml::NVmlShape& shape) {
  return shape.Style() && shape.Style()->position == vml::CssPosition::Static;
}

/// Quoted when it holds a blank.
void AppendArgument(WStr& code, WStrView text) {
  if (text.find(u' ') != WStrView::npos) {
    code.append(u"\"").append(text).append(u"\"");
  } else {
    code.append(text);
  }
  code.append(u" ");
}

// An empty part adds no blank either, so the parts stay one blank apart.
void AppendOptional(WStr& code, const WStr& text) {
  if (!text.empty()) code.append(text).append(u" ");
}

// A program id of Package with no further codes gives " EMBED Package ".
WStr MakeEmbedFieldCode(const vml::NVmlOleData& data) {
  WStr code = u" EMBED ";
  AppendOptional(code, data.ProgId());
  AppendOptional(code, data.FieldCodes());
  return code;
}

// The order is program id, file, item, switches, then the object's own field codes.
WStr MakeLinkFieldCode(const vml::NVmlOleData& data) {
  WStr code = u" LINK ";
  AppendOptional(code, data.ProgId());
  auto [file, item] = SplitLinkString(data.LinkStr());
  // A backslash starts a switch in a field code, so those in the path are doubled: C:\a.xls
  // becomes C:\\a.xls. The search goes on two places later, past both, or it would find the same
  // one again forever.
  for (size_t at = file.find(u'\\'); at != WStr::npos; at = file.find(u'\\', at + 2)) {
    file.insert(at, 1, u'\\');
  }
  AppendArgument(code, file);
  if (!item.empty()) AppendArgument(code, item);
  if (data.UpdateMode() == vml::VmlOleUpdateMode::Always) code.append(u"\\a ");
  if (data.LinkType() == vml::VmlOleLinkType::Bitmap) {
    // The bitmap and picture switches exclude each other; a link type that is neither None nor
    // Bitmap gets the picture one.
    code.append(u"\\b ");
  } else if (data.LinkType() != vml::VmlOleLinkType::None) {
    code.append(u"\\p ");
  }
  AppendOptional(code, data.FieldCodes());
  return code;
}

/// The code of a wrapping field: LINK and EMBED are made in `room`, SHAPE is the same for every box
/// and needs no copy, any other type is empty.
WStrView MakeWrappingFieldCode(const OleObjectRecord* record, FieldType type, WStr& room) {
  // The view may point into `room`, so the caller has to keep `room` alive and unchanged while
  // using it.
  if (type == FieldType::Shape) return kShapeCode;
  if (record && type == FieldType::Link) room = MakeLinkFieldCode(*record->data);
  if (record && type == FieldType::Embed) room = MakeEmbedFieldCode(*record->data);
  return room;
}

}  // namespace

FieldType DecideWrappingField(const NTxDrawingImportState& state, const vml::NVmlShape& shape) {
  if (state.GetImportMode().IsModeClass01Or04()) return FieldType::Unknown;
  const WStrView format = state.GetImporter().GetFormatName();
  if (std::ranges::find(kWordFormats, format) == std::end(kWordFormats)) return FieldType::Unknown;
  if (!StandsInText(shape)) return FieldType::Unknown;
  // This comes before the picture test, so that an object whose shape also counts as a picture
  // still gets its LINK or EMBED.
  if (const OleObjectRecord* record = state.FindOleRecordForShape(shape.Id())) {
    return record->data->Link() ? FieldType::Link : FieldType::Embed;
  }
  if (shape.IsPicture() || IsWordArtLikeShape(shape) || IsHorizontalRuleShape(shape)) {
    return FieldType::Unknown;
  }
  return FieldType::Shape;
}

// Has to be matched by EndWrappingField once the shape is written; what is written in between is
// the field's result.
void BeginWrappingField(NTxDrawingImportState& state, const vml::NVmlShape& shape, FieldType type,
                        NTxStoryContext& story, const lum::NPropertyBagRef& runBag) {
  const OleObjectRecord* record = state.FindOleRecordForShape(shape.Id());
  NTxFieldBuilder& fields = state.GetImporter().GetFieldBuilder();
  fields.BeginField(story, record && record->data->Locked(), type, runBag);
  // Declared here rather than inside the call, because the inserted code may be a view of it.
  WStr room;
  story.InsertText(MakeWrappingFieldCode(record, type, room), runBag);
  fields.MarkSeparator(story, runBag);
}

void EndWrappingField(NTxDrawingImportState& state, NTxStoryContext& story,
                      const lum::NPropertyBagRef& runBag) {
  state.GetImporter().GetFieldBuilder().MarkEnd(story, runBag);
}

void SetOleLinkOptions(NTxDrawingImportState& state, const vml::NVmlShape& shape,
                       NTxStoryContext& story) {
  // The same modes in which DecideWrappingField gives no field.
  if (!state.GetImportMode().IsModeClass01Or04()) return;
  const OleObjectRecord* record = state.FindOleRecordForShape(shape.Id());
  if (!record) return;
  state.GetImporter().GetFieldBuilder().SetLinkFlags(story.GetKind(),
                                                     ComputeOleLinkFlags(*record->data));
}

}  // namespace inlet
