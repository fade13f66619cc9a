/*
 * Checks how an ActiveX control part becomes a ControlRecord and how a record becomes a control on
 * a shape. Read builds a package in memory, follows the relationship from the document to the
 * control part and lets the handler fill the record. The first two tests inspect that record:
 * class, license, persistence kind and data, then the property bag with its texts and fonts. The
 * last test fills records by hand, passes them to CreateActiveXControl and compares the objects
 * the host lists afterwards.
 */
#include <gmock/gmock.h>

#include "customization/activex/activex_handler.h"
#include "customization/activex/create_control.h"
#include "customization/activex/property_bag_impl.h"
#include "host/document.h"
#include "host/drawing/drawing_layer.h"
#include "host/objects/object_service.h"
#include "platform/lum/package/package.h"
#include "platform/os/class_table.h"
#include "platform/os/std_font.h"
#include "support/import.h"
#include "support/json_matcher.h"
#include "support/storage.h"

namespace inlet::test {
namespace {

constexpr GUID kCheckBox = "{8BD21D40-EC42-11CE-9E0D-00AA006002F3}"_guid;

std::string ControlPart(std::string_view attributes, std::string_view content = "") {
  return std::string(
             R"(<ax:ocx xmlns:ax="http://schemas.microsoft.com/office/2006/activeX")"
             R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" )") +
         std::string(attributes) + ">" + std::string(content) + "</ax:ocx>";
}

std::string Bytes(const inlet::Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

/// Reads a control part, with its data parts beside it, into a record.
ControlRecord Read(const std::string& control,
                   const std::map<std::string, std::string>& data = {}) {
  // The data parts hang off the control part, so an r:id resolves against the control's own
  // relationships. The extra link self points the control at its own XML, which lets a font name
  // that part as its data.
  Package package;
  package.File("word/activeX/activeX1.xml", control).Link("c", "control", "activeX/activeX1.xml");
  for (const auto& [id, bytes] : data) {
    package.File("word/activeX/" + id + ".bin", bytes)
        .Link(id, "activeXControlBinary", id + ".bin", "word/activeX/activeX1.xml");
  }
  package.Link("self", "activeXControlBinary", "activeX1.xml", "word/activeX/activeX1.xml");
  const auto opened = lum::Package::Open(package.ToStream());
  const auto part = wml::GetActiveXPart({*opened->FindPart("/word/document.xml")}, u"c");
  ControlRecord record;
  NActiveXHandler handler(*part, record);
  part->Read(handler);
  return record;
}

// A compound file of the check box class with one stream. It is valid data for a control, but a
// storage of the wrong class for a font.
std::string CheckBoxFile() {
  const auto storage = NewStorage();
  storage->SetClass(kCheckBox);
  PutStream(*storage, u"contents", inlet::Bytes{1, 2});
  return Bytes(ToCompoundFile(*storage));
}

HRESULT ReadProperty(IPropertyBag& bag, WStrView name, VARIANT& value) {
  return bag.Read(name, value, nullptr);
}

TEST(ActiveX, ReadsTheClassThePersistenceAndTheData) {
  const std::string compound = CheckBoxFile();

  ControlRecord stored =
      Read(ControlPart(R"(ax:classid="{8BD21D40-EC42-11CE-9E0D-00AA006002F3}" ax:license="x")"
                       R"( ax:persistence="persistStorage" r:id="data")"),
           {{"data", compound}});
  EXPECT_EQ(stored.classId, u"{8BD21D40-EC42-11CE-9E0D-00AA006002F3}");
  EXPECT_EQ(stored.license, u"x");
  EXPECT_EQ(stored.persistenceKind, PersistenceKind::Storage);
  const auto copy = Query<IStorage>(stored.persistedData.Get());
  ASSERT_TRUE(copy);
  EXPECT_EQ(GetStream(*copy, u"contents"), (inlet::Bytes{1, 2}));

  // A missing persistence means a property bag, even though r:id names data. A value that is
  // present but not recognized falls to a stream, as the capital P of PersistStorage shows: the
  // comparison is case-sensitive.
  const std::pair<std::string, PersistenceKind> kinds[] = {
      {"", PersistenceKind::PropertyBag},
      {R"(ax:persistence="persistStreamInit")", PersistenceKind::Stream},
      {R"(ax:persistence="persistStream")", PersistenceKind::Stream},
      {R"(ax:persistence="PersistStorage")", PersistenceKind::Stream},
  };
  for (const auto& [attributes, kind] : kinds) {
    EXPECT_EQ(
        Read(ControlPart(attributes + R"( r:id="data")"), {{"data", "state"}}).persistenceKind,
        kind)
        << attributes;
  }
  // Data that is no compound file, or an r:id without a relationship, leaves persistedData null,
  // and Read still returns a record.
  EXPECT_FALSE(Read(ControlPart(R"(ax:persistence="persistStorage" r:id="data")"),
                    {{"data", "no compound file"}})
                   .persistedData);
  EXPECT_FALSE(Read(ControlPart(R"(ax:persistence="persistStream" r:id="gone")")).persistedData);
}

TEST(ActiveX, GivesOnlyTextsAndFontsFromItsReadOnlyBag) {
  inlet::Bytes fontStream;
  // The layout of a saved standard font: the 16-byte class id, then version, character set, style
  // bits, weight, size and the length of the name. The length 5 must match the letters of Tahom,
  // which follow without a terminator.
  AppendFields(fontStream, CLSID_StdFont, uint8_t{1}, uint16_t{0}, uint8_t{0}, int16_t{400},
               uint32_t{90000}, uint8_t{5});
  AppendBytes(fontStream, AsBytes(std::string_view("Tahom")));
  ControlRecord record = Read(ControlPart("", R"(<ax:ocxPr ax:name="Caption" ax:value="OK"/>
        <ax:ocxPr ax:name="Caption" ax:value="No"/><ax:ocxPr ax:name="Empty" ax:value=""/>
        <ax:ocxPr ax:name="Font"><ax:font ax:persistence="persistPropertyBag">
          <ax:ocxPr ax:name="Name" ax:value="Arial"/><ax:ocxPr ax:name="Size" ax:value="12"/>
        </ax:font></ax:ocxPr>
        <ax:ocxPr ax:name="Kept"><ax:font r:id="font"/></ax:ocxPr>
        <ax:ocxPr ax:name="Loop"><ax:font r:id="self"/></ax:ocxPr>
        <ax:ocxPr ax:name="Boxed"><ax:font ax:persistence="persistStorage" r:id="box"/></ax:ocxPr>)"),
                              {{"font", Bytes(fontStream)}, {"box", CheckBoxFile()}});
  ASSERT_EQ(record.persistenceKind, PersistenceKind::PropertyBag);
  // The reference does not own the bag; record keeps the object alive and must outlive the uses
  // below.
  auto& bag = *Query<IPropertyBag>(record.persistedData.Get());

  VARIANT value(int32_t{0});
  // The request starts as an integer, yet the answer is a string. Caption occurs twice in the
  // part, and the first value wins.
  EXPECT_EQ(ReadProperty(bag, u"Caption", value), S_OK);
  EXPECT_EQ(value, VARIANT(Bstr(u"OK")));
  // Names are case-sensitive. An unknown name and a known one with an empty value fail with
  // different codes.
  EXPECT_EQ(ReadProperty(bag, u"caption", value), E_INVALIDARG);
  EXPECT_EQ(ReadProperty(bag, u"Empty", value), E_FAIL);
  EXPECT_EQ(bag.Write(u"Caption", VARIANT(Bstr(u"Yes"))), E_NOINTERFACE);
  // Starts non-null so that the check below proves that a refused query clears the pointer.
  void* other = &bag;
  EXPECT_EQ(bag.QueryInterface(IPersistPropertyBag::kIid, &other), E_NOINTERFACE);
  EXPECT_EQ(other, nullptr);

  // Here outer refers to inner, whose type says whether IDispatch or IUnknown is wanted, and the
  // bag writes the font into inner. A null font becomes a default description, so the comparison
  // fails instead of crashing.
  const auto fontOf = [&](WStrView name, VARIANT request) -> FontDescription {
    VARIANT inner = std::move(request);
    VARIANT outer(ByRef{VT_VARIANT, &inner});
    EXPECT_EQ(ReadProperty(bag, name, outer), S_OK) << ToUtf8(name);
    const ComPtr<IUnknown> font = inner.Get<ComPtr<IDispatch>>()
                                      ? ComPtr<IUnknown>(*inner.Get<ComPtr<IDispatch>>())
                                      : *inner.Get<ComPtr<IUnknown>>();
    return font ? Query<IFont>(font.Get())->GetDescription() : FontDescription();
  };
  // Sizes are in ten-thousandths of a point: 12 in the property becomes 120000, and 90000 in the
  // stream is 9 points.
  EXPECT_EQ(fontOf(u"Font", VARIANT(ComPtr<IDispatch>())), (FontDescription{u"Arial", 120000}));
  EXPECT_EQ(fontOf(u"Kept", VARIANT(ComPtr<IUnknown>())), (FontDescription{u"Tahom", 90000}));
  // Read twice, the stream starts again at its class id.
  EXPECT_EQ(fontOf(u"Kept", VARIANT(ComPtr<IUnknown>())).name, u"Tahom");
  // Only the standard font is ever made: the control part read as a font's bytes, and a storage
  // of another class, make nothing.
  for (const WStrView name : {u"Loop", u"Boxed"}) {
    VARIANT asked{ComPtr<IUnknown>()};
    EXPECT_EQ(ReadProperty(bag, name, asked), REGDB_E_CLASSNOTREG) << ToUtf8(name);
  }
}

TEST(ActiveX, DropsTheClassIdOfAStreamAndKeepsTheStorageOfAControl) {
  Imported doc;
  auto& layer = doc.Host().Get<host::DrawingLayer>();
  const auto makeShape = [&] {
    drawing::AbstractShape* shape = nullptr;
    layer.CreateHostShape({}, shape);
    return Query<INTxHostShape>(shape);
  };
  auto& factory = doc.Host().Get<host::ObjectService>();

  ControlRecord stream{u"{8BD21D40-EC42-11CE-9E0D-00AA006002F3}", PersistenceKind::Stream};
  // These 16 bytes stand where a stream holds its class id. They are dropped, so the host gets the
  // 3 bytes of abc.
  inlet::Bytes data(16, 0xCC);
  AppendBytes(data, AsBytes(std::string_view("abc")));
  stream.persistedData = CreateMemoryStream(data);
  ControlRecord storage{u"{8BD21D40-EC42-11CE-9E0D-00AA006002F3}", PersistenceKind::Storage};
  storage.persistedData = NewStorage();
  ControlRecord empty{u"", PersistenceKind::Storage};
  // Ten bytes are too few for a class id; the control is still made, with an empty stream.
  ControlRecord shortStream{u"{8BD21D40}", PersistenceKind::Stream};
  shortStream.persistedData = CreateMemoryStream(inlet::Bytes(10, 1));

  EXPECT_EQ(CreateActiveXControl(stream, *makeShape(), factory, &factory), S_OK);
  // A stream is taken out of the record, while a storage stays in it.
  EXPECT_FALSE(stream.persistedData);
  EXPECT_EQ(CreateActiveXControl(storage, *makeShape(), factory, &factory), S_OK);
  EXPECT_TRUE(storage.persistedData);
  EXPECT_EQ(CreateActiveXControl(empty, *makeShape(), factory, &factory), E_FAIL);
  EXPECT_EQ(CreateActiveXControl(shortStream, *makeShape(), factory, &factory), S_OK);

  const std::string stored = R"({"classId": "{00000000-0000-0000-0000-000000000000}",
      "storages": [], "streams": []})";
  // Objects are listed in call order. The third call returned E_FAIL, yet it left an object
  // behind, with neither stream nor storage.
  EXPECT_THAT(doc.Json("/objects"), IsJson(R"([
    {"shape": 1025, "kind": "control", "flags": 2, "progId": "", "embedded": null, "link": null,
     "storage": null, "changed": 0, "propertyBag": false,
     "stream": {"size": 3, "sha256":
        "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"}},
    {"shape": 1026, "kind": "control", "flags": 2, "progId": "", "embedded": null, "link": null,
     "storage": )" + stored + R"(, "changed": 0, "propertyBag": false, "stream": null},
    {"shape": 1027, "kind": "control", "flags": 2, "progId": "", "embedded": null, "link": null,
     "storage": null, "changed": 0, "propertyBag": false, "stream": null},
    {"shape": 1028, "kind": "control", "flags": 2, "progId": "", "embedded": null, "link": null,
     "storage": null, "changed": 0, "propertyBag": false, "stream": {"size": 0, "sha256":
        "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"}}])"));
}

}  // namespace
}  // namespace inlet::test
