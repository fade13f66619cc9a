/*
 * Checks how the binary toolbar part of the customizations reaches the host as records that can be
 * read under /toolbars. The tests assemble the bytes with the toolbar helpers, wrap them in a
 * package with WithToolbarPart and compare fields of the JSON. A part that cannot be found or
 * starts wrongly gives no toolbars at all, while an error further in ends the read and keeps the
 * records before it.
 */
#include "support/toolbars.h"

#include <gmock/gmock.h>

#include "customization/customizations.h"
#include "support/import.h"
#include "support/json_matcher.h"

namespace inlet::test {
namespace {

constexpr const char* kToolbarLink =
    "http://schemas.microsoft.com/office/2006/relationships/attachedToolbars";

// The relationship tb belongs to the customizations part, where toolbarData names it. Another
// target breaks the link while toolbars.bin stays in the package.
Package WithToolbarPart(const std::string& bytes, std::string_view target = "toolbars.bin") {
  return WithCustomizations(Package(Para("a")),
                            R"(<wne:toolbars><wne:toolbarData r:id="tb"/></wne:toolbars>)")
      .File("word/toolbars.bin", bytes)
      .Link("tb", kToolbarLink, target, kCustomizationsPart);
}

Imported ImportToolbars(const std::string& bytes) { return Import(WithToolbarPart(bytes)); }

std::string OneToolbar() {
  return ToolbarPart("", 1, CustomToolbar(u"Tour", Button(2321, u"Aside")));
}

TEST(Toolbars, ReachTheHostAsTheirRecords) {
  const std::string part = OneToolbar();
  EXPECT_EQ(part.size(), 203);
  const auto doc = ImportToolbars(part);
  EXPECT_EQ(doc.Json("/toolbars/cbDTBC"), "0");
  EXPECT_EQ(doc.Json("/toolbars/controls"), "[]");
  EXPECT_EQ(doc.Json("/toolbars/customizations/0/ctb/name"), R"("Tour")");
  EXPECT_EQ(doc.Json("/toolbars/customizations/0/ctb/tb/name"), R"("Tour")");
  EXPECT_THAT(doc.Json("/toolbars/customizations/0/ctb/controls"), IsJson(R"([{
      'bSignature': 3, 'bVersion': 1, 'bfCtrlFlags': 0, 'tct': 1, 'tcid': 2321, 'tbct': 0,
      'bPriority': 0, 'width': 0, 'height': 0, 'cid': 2577, 'bFlags': 1, 'customText': 'Aside',
      'button': {'bFlags': 0}}])"));
}

TEST(Toolbars, AreLeftOutWithoutASoundPart) {
  std::string wrongStart = OneToolbar();
  wrongStart[0] = 0x11;
  // A wrong first byte, an empty part, a target that does not exist and a target outside the
  // package.
  for (const Package& package :
       {WithToolbarPart(wrongStart), WithToolbarPart(""), WithToolbarPart(OneToolbar(), "none.bin"),
        WithToolbarPart(OneToolbar(), "http://example.com/toolbars.bin")}) {
    EXPECT_EQ(Import(package).Json("/toolbars"), "null");
  }
  const auto withoutData = Import(WithCustomizations(Package(Para("a")), "<wne:toolbars/>"));
  EXPECT_EQ(withoutData.Json("/toolbars"), "null");
}

TEST(Toolbars, KeepWhatCameBeforeAFailure) {
  const std::string control = Button(2321, u"kept");
  // In the second row 0x1FE is unpacked from the low bits up: two bits give dopr 2, the next gives
  // fAtEnd 1 and the rest is 63 in ibts. The 3 in the following deltas is the fourth kind, so
  // neither that record nor the one after it is kept. Where the part claims 0xFFFF customizations
  // and holds one, that one is kept and cCust still reports 65535; a list that claims 0x7FFF
  // strings and holds one costs its whole control.
  const struct {
    std::string part;
    std::vector<std::pair<std::string, std::string>> values;  // "" where there is none
  } cases[] = {
      // A wrong cbTBD: the header fields before it stay.
      {ToolbarPart(control, 1, CustomToolbar(u"T", ""), 16),
       {{"/reserved5", "12"}, {"/cbTBD", ""}, {"/controls", "[]"}, {"/customizations", "[]"}}},
      // A delta of the fourth kind ends the read.
      {ToolbarPart(control, 3, Deltas(5, {0, 0x1FE}) + Deltas(6, {3}) + Deltas(7, {})),
       {{"/controls/0/customText", R"("kept")"},
        {"/customizations/0/deltas/1",
         R"({"dopr":2,"fAtEnd":1,"ibts":63,"cidNext":0,"cid":0,"fc":0,"CiTBDE":0,"cbTBC":0})"},
        {"/customizations/1", ""}}},
      // A toolbar with fewer controls than it says is not kept.
      {ToolbarPart("", 2, CustomToolbar(u"T", control + control, 3) + Deltas(5, {})),
       {{"/customizations", "[]"}}},
      {ToolbarPart("", 2, Deltas(5, {}) + CustomToolbar(u"T", control + control, 0xFFFFFFFF)),
       {{"/customizations/0/ctbds", "0"}, {"/customizations/1", ""}}},
      // A negative toolbar id, and a reserved word that is not zero.
      {ToolbarPart("", 1, Deltas(-1, {})), {{"/customizations", "[]"}}},
      {ToolbarPart("", 1, ToolbarBytes().U32(5).U16(1).U16(0)), {{"/customizations", "[]"}}},
      // More of everything than there is.
      {ToolbarPart("", 0xFFFF, Deltas(5, {})), {{"/cCust", "65535"}, {"/customizations/1", ""}}},
      {ToolbarPart(ControlHeader(3, 1).U8(0).U16(0x7FFF).WString(u"one"), 0, ""),
       {{"/controls", "[]"}}},
  };
  for (const auto& [part, values] : cases) {
    const auto doc = ImportToolbars(part);
    for (const auto& [pointer, value] : values) {
      EXPECT_EQ(doc.Json("/toolbars" + pointer), value) << pointer;
    }
  }
}

TEST(Toolbars, ReadEachPartThatAControlsTypeCallsFor) {
  // The length 112 is 40 + 64 + 8 and exceeds the bytes written after it, 30 + 64 + 8, by ten; the
  // mask likewise says 40 before 30 bytes. The 64 bytes are the 16 colours of four bytes that 4
  // bits per pixel call for.
  const std::string icon =
      ToolbarBytes().U32(40 + 64 + 8).Zeros(9).U8(4).Zeros(20).Zeros(64).Bytes("pixels!!");
  const std::string mask = ToolbarBytes().U32(40).Zeros(30);
  // Type, id and flags decide what follows a header. Two controls of type 3 differ by id: 80 has
  // no list, 1 has one. The flag 0x02 brings a tooltip, 0x04 the extra information, and 0x1C in
  // the last button the icon, its mask, a face number and a text.
  const std::string controls[] = {
      ControlHeader(1, 1, 0x10).U8(0).U8(0),
      ControlHeader(0x16, 0x1051),
      ControlHeader(3, 80).U8(0x02).WString(u"about").WString(u"tip"),
      ControlHeader(3, 1)
          .U8(0)
          .U16(2)
          .WString(u"a")
          .WString(u"b")
          .U16(1)
          .U16(2)
          .U16(3)
          .U16(4)
          .WString(u"edit"),
      ControlHeader(10, 7)
          .U8(0x04)
          .WString(u"help")
          .U32(9)
          .WString(u"tag")
          .WString(u"act")
          .WString(u"par")
          .U8(1)
          .U8(2)
          .U32(1)
          .WString(u"menu"),
      ControlHeader(16, 7).U8(0).U8(0x1C).Bytes(icon).Bytes(mask).U16(59).WString(u"&x"),
  };
  std::string list;
  // The controls stand back to back, so misreading the length of one shifts those after it. The
  // check that /6 is absent shows that nothing is left over.
  for (const std::string& control : controls) list += control;
  const auto doc = ImportToolbars(ToolbarPart(list, 0, ""));
  const std::pair<std::string, std::string> values[] = {
      {"/0/width", "20"},
      {"/0/cid", "0"},
      {"/0/button", R"({"bFlags":0})"},
      {"/1/cid", "0"},
      {"/1/bFlags", ""},
      {"/2/tooltip", R"("tip")"},
      {"/2/list", ""},
      {"/3/list", R"({"cwstrItems":2,"wstrList":["a","b"],"cwstrMRU":1,"iSel":2,"cLines":3,)"
                  R"("dxWidth":4,"wstrEdit":"edit"})"},
      {"/4/extraInfo", R"({"wstrHelpFile":"help","idHelpContext":9,"wstrTag":"tag",)"
                       R"("wstrOnAction":"act","wstrParam":"par","tbcu":1,"tbmg":2})"},
      {"/4/menu", R"({"tbid":1,"name":"menu"})"},
      {"/5/button/icon/cbDIB", "112"},
      {"/5/button/icon/bitCount", "4"},
      {"/5/button/iconMask/bitCount", "0"},
      {"/5/button/iBtnFace", "59"},
      {"/5/button/wstrAcc", R"("&x")"},
      {"/6", ""},
  };
  for (const auto& [pointer, value] : values) {
    EXPECT_EQ(doc.Json("/toolbars/controls" + pointer), value) << pointer;
  }
}

TEST(Toolbars, RefuseABitmapLargerThanThePart) {
  // The bitmap claims 0x7FFFFFFF bytes where 130 follow. Its control is dropped, and the sound one
  // before it stays.
  const std::string huge = ToolbarBytes().U32(0x7FFFFFFF).Zeros(30).Zeros(100);
  const auto doc = ImportToolbars(ToolbarPart(
      Button(5, u"kept") + std::string(ControlHeader(1, 7).U8(0).U8(0x08).Bytes(huge)), 0, ""));
  EXPECT_EQ(doc.Json("/toolbars/controls/0/customText"), R"("kept")");
  EXPECT_EQ(doc.Json("/toolbars/controls/1"), "");
}

}  // namespace
}  // namespace inlet::test
