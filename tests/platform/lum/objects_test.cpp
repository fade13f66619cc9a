#include <gmock/gmock.h>

#include "platform/lum/package/package.h"
#include "platform/lum/problems.h"
#include "platform/lum/wml/objects/activex_part.h"
#include "platform/lum/wml/objects/embedded_object.h"
#include "platform/lum/xml/element.h"
#include "support/package.h"
#include "support/storage.h"

namespace inlet::test {
namespace {

constexpr GUID kPaintClass = "{0003000A-0000-0000-C000-000000000046}"_guid;
constexpr const char* kObjectPart = "word/embeddings/object.bin";

std::string CompoundFile() {
  const auto root = NewStorage();
  root->SetClass(kPaintClass);
  PutStream(*root, u"\1Ole10Native", Bytes{1, 2, 3});
  const Bytes file = ToCompoundFile(*root);
  return {file.begin(), file.end()};
}

lum::Part PartHolding(const std::string& bytes) {
  static std::shared_ptr<lum::Package> package;  // the last one stays open for the part
  package = lum::Package::Open(Package().File(kObjectPart, bytes).ToStream());
  return *package->FindPart("/word/embeddings/object.bin");
}

std::vector<StorageElement> Elements(IStorage& storage) {
  std::vector<StorageElement> elements;
  storage.EnumElements(elements);
  return elements;
}

TEST(EmbeddedObject, IsACompoundFileOrTheBytesOfTheOnlyStream) {
  const std::string compound = CompoundFile(), packed = "PK\3\4 a workbook packed as a zip";
  lum::TakeProblems();

  ComPtr<IStorage> storage;
  ASSERT_EQ(wml::OpenEmbeddedStorage(PartHolding(compound), storage), S_OK);
  GUID classId;
  storage->GetClass(classId);
  EXPECT_EQ(classId, kPaintClass);
  EXPECT_EQ(GetStream(*storage, u"\1Ole10Native"), (Bytes{1, 2, 3}));

  EXPECT_EQ(PartHolding(packed).OpenStorage(storage), STG_E_INVALIDHEADER);
  ASSERT_EQ(wml::OpenEmbeddedStorage(PartHolding(packed), storage), S_OK);
  storage->GetClass(classId);
  EXPECT_EQ(classId, GUID{});
  EXPECT_EQ(Elements(*storage), std::vector<StorageElement>{{u"Package"}});
  EXPECT_EQ(GetStream(*storage, u"Package"), Bytes(packed.begin(), packed.end()));
  EXPECT_TRUE(lum::TakeProblems().empty());

  EXPECT_EQ(wml::OpenEmbeddedStorage(PartHolding(compound.substr(0, 1000)), storage),
            STG_E_DOCFILECORRUPT);
  EXPECT_FALSE(storage);
  const auto problems = lum::TakeProblems();
  ASSERT_EQ(problems.size(), 1U);
  EXPECT_EQ(problems[0].place, kObjectPart);
  EXPECT_EQ(problems[0].reason, "the compound file is damaged");
}

/// Notes the root's attributes and the children that it asks for.
struct Handler final : xml::XmlAttrDefaultHandler, xml::XmlAttrCallback {
  void OnAttributes(const xml::Element& root) override {
    classId = root.String(xml::Token::ax_classid).value_or(u"");
    EXPECT_EQ(root.begin(), root.end());
  }
  XmlAttrCallback* OnChildElement(xml::Token token) override {
    return token == xml::Token::ax_ocxPr ? this : nullptr;
  }
  void OnElementBuilt(const xml::Element& element) override {
    const xml::Element* font = element.Child(xml::Token::ax_font);
    names.push_back(ToUtf8(element.String(xml::Token::ax_name).value_or(u"")) +
                    (font ? "+font" : ""));
  }

  WStr classId;
  std::vector<std::string> names;
};

TEST(ActiveXPart, HandsOverTheRootAndThePropertiesAndFindsItsData) {
  const std::string control = R"(<ax:ocx xmlns:ax="http://schemas.microsoft.com/office/2006/activeX"
      xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"
      ax:classid="{D7053240-CE69-11CD-A777-00DD01143C57}" r:id="data">
    <ax:ocxPr ax:name="Caption" ax:value="OK"/><ax:other ax:name="skipped"/>
    <ax:ocxPr ax:name="Font"><ax:font ax:persistence="persistPropertyBag"/></ax:ocxPr></ax:ocx>)";
  const auto package = lum::Package::Open(
      Package()
          .File("word/activeX/activeX1.xml", control)
          .File("word/activeX/activeX1.bin", "state")
          .Link("control1", "control", "activeX/activeX1.xml")
          .Link("image1", "image", "activeX/activeX1.bin")
          .Link("data", "activeXControlBinary", "activeX1.bin", "word/activeX/activeX1.xml")
          .Link("other", "image", "activeX1.bin", "word/activeX/activeX1.xml")
          .ToStream());
  const wml::WmlPart main{*package->FindPart("/word/document.xml")};
  EXPECT_FALSE(wml::GetActiveXPart(main, u"image1"));
  EXPECT_FALSE(wml::GetActiveXPart(main, u"missing"));
  const auto part = wml::GetActiveXPart(main, u"control1");
  ASSERT_TRUE(part);

  Handler handler;
  EXPECT_EQ(part->Read(handler), S_OK);
  EXPECT_EQ(handler.classId, u"{D7053240-CE69-11CD-A777-00DD01143C57}");
  EXPECT_THAT(handler.names, testing::ElementsAre("Caption", "Font+font"));
  EXPECT_FALSE(part->GetActiveXBinPart(u"other"));
  const auto data = part->GetActiveXBinPart(u"data");
  ASSERT_TRUE(data);
  ComPtr<IStream> stream;
  Bytes bytes;
  ASSERT_EQ(data->OpenStream(stream), S_OK);
  ReadWholeStream(*stream, bytes);
  EXPECT_EQ(bytes, (Bytes{'s', 't', 'a', 't', 'e'}));
}

}  // namespace
}  // namespace inlet::test
