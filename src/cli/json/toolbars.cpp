/*
 * Writes the toolbar customizations, nearly field for field, under the member "toolbars".
 * WriteWrapper writes the outer record with its controls and customizations; a customization leads
 * on to an optional toolbar, which has controls of its own, and to a list of deltas. WriteControls
 * serves both lists of controls. Stored counts and sizes, and the reserved and unused fields, are
 * written as they stand and not worked out from the lists beside them.
 */
#include "cli/json/toolbars.h"

#include "cli/json/values.h"
#include "platform/host/toolbars.h"
#include "platform/os/little_endian.h"

namespace inlet::cli {
namespace {

using namespace toolbar;

// A delta's first word.
constexpr uint16_t kDoprMask = 0x3;
// One bit, directly above the two bits of kDoprMask.
constexpr int kAtEndShift = 2;
// The field begins above the single bit at kAtEndShift.
constexpr int kIbtsShift = 3;
// Applied after the shift, so it keeps six bits: bits 3 to 8 of the word.
constexpr uint16_t kIbtsMask = 0x3F;

// Written with named sides, unlike the bare arrays that shapes use for their edges.
void WriteRect(Json& json, std::string_view key, const Srect& rect) {
  json.Object(key, [&] {
    json.Member("left", rect.left);
    json.Member("top", rect.top);
    json.Member("right", rect.right);
    json.Member("bottom", rect.bottom);
  });
}

/// The pixels themselves are no text; their hash tells icons apart.
void WriteBitmap(Json& json, std::string_view key, const std::optional<TbcBitmap>& bitmap) {
  if (!bitmap) return;
  json.Object(key, [&] {
    // The hash covers the header, then the colours, then the pixel data. Changing this order or
    // leaving out a part would change the hash of each icon. cbDIB is not among the hashed bytes,
    // so two icons can share a hash and still differ in that member.
    Bytes content(bitmap->header.begin(), bitmap->header.end());
    AppendBytes(content, AsBytes(bitmap->colors));
    AppendBytes(content, bitmap->data);
    json.Member("cbDIB", bitmap->cbDIB);
    json.Member("bitCount", bitmap->BitCount());
    json.Member("sha256", Sha256Of(content));
  });
}

// Opens no object: the header fields become members of the control itself.
void WriteHeader(Json& json, const TbcHeader& header) {
  json.Member("bSignature", header.bSignature);
  json.Member("bVersion", header.bVersion);
  json.Member("bfCtrlFlags", header.bfCtrlFlags);
  json.Member("tct", header.tct);
  json.Member("tcid", header.tcid);
  json.Member("tbct", header.tbct);
  json.Member("bPriority", header.bPriority);
  json.Member("width", header.width);
  json.Member("height", header.height);
}

void WriteExtraInfo(Json& json, const std::optional<TbcExtraInfo>& info) {
  // An absent part has no member at all. WriteButton, WriteMenu and WriteList do the same, which
  // lets WriteControl call them without a test.
  if (!info) return;
  json.Object("extraInfo", [&] {
    json.Member("wstrHelpFile", info->wstrHelpFile);
    json.Member("idHelpContext", info->idHelpContext);
    json.Member("wstrTag", info->wstrTag);
    json.Member("wstrOnAction", info->wstrOnAction);
    json.Member("wstrParam", info->wstrParam);
    json.Member("tbcu", info->tbcu);
    json.Member("tbmg", info->tbmg);
  });
}

void WriteButton(Json& json, const std::optional<TbcBSpecific>& button) {
  if (!button) return;
  // Either bitmap can be missing on its own; WriteBitmap then writes nothing for it.
  json.Object("button", [&] {
    json.Member("bFlags", button->bFlags);
    WriteBitmap(json, "icon", button->icon);
    WriteBitmap(json, "iconMask", button->iconMask);
    json.Member("iBtnFace", button->iBtnFace);
    json.Member("wstrAcc", button->wstrAcc);
  });
}

void WriteMenu(Json& json, const std::optional<TbcMenuSpecific>& menu) {
  if (!menu) return;
  json.Object("menu", [&] {
    json.Member("tbid", menu->tbid);
    json.Member("name", menu->name);
  });
}

void WriteList(Json& json, const std::optional<TbcCdData>& list) {
  if (!list) return;
  json.Object("list", [&] {
    // The stored count, not the length of wstrList, so a difference between the two can be seen in
    // the output.
    json.Member("cwstrItems", list->cwstrItems);
    json.Array("wstrList", [&] {
      for (const WStr& item : list->wstrList) Write(json, WStrView(item));
    });
    json.Member("cwstrMRU", list->cwstrMRU);
    json.Member("iSel", list->iSel);
    json.Member("cLines", list->cLines);
    json.Member("dxWidth", list->dxWidth);
    json.Member("wstrEdit", list->wstrEdit);
  });
}

/// The general info stands beside the header, as the control's own fields.
void WriteControl(Json& json, const Tbc& control) {
  WriteHeader(json, control.header);
  json.Member("cid", control.cid);
  // Without general info these members are missing, but the header, the cid and the specific parts
  // are still written.
  if (const auto& info = control.generalInfo) {
    json.Member("bFlags", info->bFlags);
    json.Member("customText", info->customText);
    json.Member("descriptionText", info->descriptionText);
    json.Member("tooltip", info->tooltip);
    // Extra info is nested in the general info, so it can occur only where that is present.
    WriteExtraInfo(json, info->extraInfo);
  }
  WriteButton(json, control.button);
  WriteMenu(json, control.menu);
  WriteList(json, control.list);
}

void WriteControls(Json& json, const std::vector<Tbc>& controls) {
  json.Objects("controls", controls, [&](const Tbc& control) { WriteControl(json, control); });
}

// One entry of "rVisualData". The docked and the floating rectangle are both written, whatever
// fVisible says.
void WriteVisualData(Json& json, const TbVisualData& data) {
  json.Member("tbds", data.tbds);
  json.Member("fVisible", data.fVisible);
  json.Member("unused1", data.unused1);
  WriteRect(json, "rcDock", data.rcDock);
  WriteRect(json, "rcFloat", data.rcFloat);
}

void WriteTb(Json& json, const Tb& tb) {
  json.Object("tb", [&] {
    json.Member("bSignature", tb.bSignature);
    json.Member("bVersion", tb.bVersion);
    json.Member("cCL", tb.cCL);
    json.Member("ltbid", tb.ltbid);
    json.Member("ltbtr", tb.ltbtr);
    json.Member("cRowsDefault", tb.cRowsDefault);
    json.Member("bFlags", tb.bFlags);
    json.Member("name", tb.name);
  });
}

// The toolbar's "tb" object has a "name" too, so the two names stay apart by their level.
void WriteCtb(Json& json, const Ctb& ctb) {
  json.Object("ctb", [&] {
    json.Member("name", ctb.name);
    json.Member("cbTBData", ctb.cbTBData);
    WriteTb(json, ctb.tb);
    json.Objects("rVisualData", ctb.rVisualData,
                 [&](const TbVisualData& data) { WriteVisualData(json, data); });
    json.Member("iWCTB", ctb.iWCTB);
    json.Member("reserved", ctb.reserved);
    json.Member("unused", ctb.unused);
    // As with the list items, the stored count stands beside the array and is not derived from it.
    json.Member("cCtls", ctb.cCtls);
    WriteControls(json, ctb.controls);
  });
}

// The first three members are unpacked from one word. Shifts bind tighter than &, so no brackets
// are needed. Flags of 0x2D, binary 101101, give dopr 1, fAtEnd 1 and ibts 5. Bits above the ibts
// field are not shown.
void WriteDelta(Json& json, const TbDelta& delta) {
  json.Member("dopr", delta.flags & kDoprMask);
  json.Member("fAtEnd", delta.flags >> kAtEndShift & 1);
  json.Member("ibts", delta.flags >> kIbtsShift & kIbtsMask);
  json.Member("cidNext", delta.cidNext);
  json.Member("cid", delta.cid);
  json.Member("fc", delta.fc);
  json.Member("CiTBDE", delta.CiTBDE);
  json.Member("cbTBC", delta.cbTBC);
}

void WriteCustomization(Json& json, const Customization& customization) {
  json.Member("tbidForTBD", customization.tbidForTBD);
  json.Member("reserved1", customization.reserved1);
  json.Member("ctbds", customization.ctbds);
  // The toolbar is optional, and the deltas are written whether or not it is there.
  if (customization.ctb) WriteCtb(json, *customization.ctb);
  json.Objects("deltas", customization.deltas,
               [&](const TbDelta& delta) { WriteDelta(json, delta); });
}

// These controls belong to the wrapper itself; those of a single toolbar are found under its
// "ctb".
void WriteWrapper(Json& json, const CtbWrapper& wrapper) {
  json.Member("reserved1", wrapper.reserved1);
  json.Member("reserved2", wrapper.reserved2);
  json.Member("reserved3", wrapper.reserved3);
  json.Member("reserved4", wrapper.reserved4);
  json.Member("reserved5", wrapper.reserved5);
  json.Member("cbTBD", wrapper.cbTBD);
  json.Member("cCust", wrapper.cCust);
  json.Member("cbDTBC", wrapper.cbDTBC);
  WriteControls(json, wrapper.controls);
  json.Objects("customizations", wrapper.customizations, [&](const Customization& customization) {
    WriteCustomization(json, customization);
  });
}

}  // namespace

void WriteToolbars(Json& json, const CtbWrapper* toolbars) {
  // The key is written before the test, so "toolbars" is there in either case: null when there is
  // no record, an object otherwise. The key needs exactly one value after it, hence the return
  // after Null().
  json.Key("toolbars");
  if (!toolbars) {
    json.Null();
    return;
  }
  json.Object([&] { WriteWrapper(json, *toolbars); });
}

}  // namespace inlet::cli
