/*
 * Tests the lookup of classes by id and the loading of a font object through it, from a stream or
 * a property bag. The class table is reached through static calls and outlasts a test, so a class
 * that a test adds has to be removed again before others rely on its absence.
 */
#include "platform/os/class_table.h"

#include <gtest/gtest.h>

#include "platform/os/com_object.h"
#include "platform/os/little_endian.h"
#include "platform/os/std_font.h"

namespace inlet::test {
namespace {

constexpr GUID kCheckBox = "{8BD21D40-EC42-11CE-9E0D-00AA006002F3}"_guid;

/// Gives each name its text.
struct TextBag final : ComObject<IPropertyBag> {
  // Compares names exactly, case included, and leaves the value alone when the name is not there.
  HRESULT Read(WStrView name, VARIANT& value, IUnknown*) override {
    for (const auto& [key, text] : values) {
      if (key == name) {
        value = VARIANT(Bstr(text));
        return S_OK;
      }
    }
    return E_INVALIDARG;
  }
  HRESULT Write(WStrView, const VARIANT&) override { return E_NOTIMPL; }

  std::vector<std::pair<WStr, WStr>> values;
};

TEST(ClassTable, ReadsOnlyBracedClassIds) {
  const std::pair<WStrView, HRESULT> cases[] = {
      {u"{8bd21d40-ec42-11ce-9e0d-00aa006002f3}", S_OK},
      {u"8BD21D40-EC42-11CE-9E0D-00AA006002F3", CO_E_CLASSSTRING},
      {u"Forms.CheckBox.1", CO_E_CLASSSTRING},
      {u"", CO_E_CLASSSTRING},
  };
  for (const auto& [text, expected] : cases) {
    // Made anew for each case, so an id parsed earlier cannot pass for this one's result.
    GUID classId;
    EXPECT_EQ(CLSIDFromString(text, classId), expected) << ToUtf8(text);
    EXPECT_EQ(classId == kCheckBox, expected == S_OK) << ToUtf8(text);
  }
}

TEST(ClassTable, MakesOnlyTheStandardFontUnlessATestAddsAClass) {
  WStr progId;
  ComPtr<IUnknown> object;
  EXPECT_EQ(ProgIDFromCLSID(CLSID_StdFont, progId), S_OK);
  EXPECT_EQ(progId, u"StdFont");
  EXPECT_EQ(CoCreateInstance(CLSID_StdFont, object), S_OK);
  EXPECT_TRUE(Query<IFont>(object.Get()) && Query<IDispatch>(object.Get()));

  EXPECT_EQ(ProgIDFromCLSID(kCheckBox, progId), REGDB_E_CLASSNOTREG);
  EXPECT_EQ(CoCreateInstance(kCheckBox, object), REGDB_E_CLASSNOTREG);
  // The pointer still held the font from the call before, so a failed creation must also clear it.
  EXPECT_FALSE(object);

  // The font's factory serves here because only the lookup is tested, not the object made.
  ClassTable::Add({kCheckBox, u"Forms.CheckBox.1", &CreateStdFont});
  EXPECT_EQ(ProgIDFromCLSID(kCheckBox, progId), S_OK);
  EXPECT_EQ(progId, u"Forms.CheckBox.1");
  EXPECT_EQ(CoCreateInstance(kCheckBox, object), S_OK);
  ClassTable::Remove(kCheckBox);
  EXPECT_EQ(CoCreateInstance(kCheckBox, object), REGDB_E_CLASSNOTREG);
}

TEST(ClassTable, LoadsAFontFromItsStreamOrFromABag) {
  Bytes file;
  // The leading class id selects the class, and the font reads the rest. The last byte is the
  // length of the name that follows, 5 for "Arial".
  AppendFields(file, CLSID_StdFont, uint8_t{1}, uint16_t{0}, uint8_t{0x02}, int16_t{700},
               uint32_t{120000}, uint8_t{5});
  AppendBytes(file, AsBytes(std::string_view("Arial")));
  ComPtr<IUnknown> object;
  ASSERT_EQ(OleLoadFromStream(*CreateMemoryStream(file), object), S_OK);
  const FontDescription expected{u"Arial", 120000, 700, 0, true};
  EXPECT_EQ(Query<IFont>(object.Get())->GetDescription(), expected);

  // Leaves four of the five promised name bytes, so the load fails and gives no object.
  file.resize(file.size() - 1);
  EXPECT_EQ(OleLoadFromStream(*CreateMemoryStream(file), object), E_UNEXPECTED);
  EXPECT_FALSE(object);
  Bytes other;
  AppendFields(other, kCheckBox, uint32_t{0});
  EXPECT_EQ(OleLoadFromStream(*CreateMemoryStream(other), object), REGDB_E_CLASSNOTREG);

  const auto bag = MakeCom<TextBag>();
  // The size comes in points and is kept in ten-thousandths: 12 becomes 120000. Bold turns into
  // weight 700, and the unreadable Italic is passed over without failing the load.
  bag->values = {{u"Name", u"Arial"}, {u"Size", u"12"}, {u"Bold", u"1"}, {u"Italic", u"x"}};
  CoCreateInstance(CLSID_StdFont, object);
  ASSERT_EQ(Query<IPersistPropertyBag>(object.Get())->Load(*bag, nullptr), S_OK);
  const FontDescription fromBag{u"Arial", 120000, 700};
  EXPECT_EQ(Query<IFont>(object.Get())->GetDescription(), fromBag);
}

}  // namespace
}  // namespace inlet::test
