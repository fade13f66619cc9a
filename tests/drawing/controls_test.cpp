/*
 * Imports small packages built in memory whose shapes hold ActiveX controls, then checks the
 * resulting objects as JSON and through the host. The body markup names a control part by
 * relationship id; that part holds a class, property elements or a link to a binary storage, and
 * the helpers write these three layers. One test follows readable parts to a storage or a property
 * bag, the other shows that an unreadable or absent part still gives a control with its index.
 */
#include <gmock/gmock.h>

#include "host/document.h"
#include "host/objects/object_service.h"
#include "support/import.h"
#include "support/json_matcher.h"
#include "support/storage.h"

namespace inlet::test {
namespace {

constexpr GUID kCheckBox = "{8BD21D40-EC42-11CE-9E0D-00AA006002F3}"_guid;

std::string Control(std::string_view shapeId, std::string_view name, std::string_view part) {
  return "<w:r><w:object><v:shape id=\"" + std::string(shapeId) +
         R"(" style="width:60pt;height:20pt"/><w:control r:id=")" + std::string(part) +
         "\" w:name=\"" + std::string(name) + "\" w:shapeid=\"" + std::string(shapeId) +
         "\"/></w:object></w:r>";
}

std::string ControlPart(std::string_view attributes, std::string_view content = "") {
  return Root("ax:ocx", content, attributes);
}

/// Adds a control part, and the data part beside it when there is data.
void AddControl(Package& package, const std::string& id, const std::string& part,
                std::string_view data = {}) {
  // The full name also goes to the second Link as the source of the data relationship, which ties
  // the binary to this part and not to the document. Targets are relative to their source's
  // folder, hence "activeX/" in one link and the bare file name in the other.
  const std::string name = "word/activeX/" + id + ".xml";
  package.File(name, part, "application/vnd.ms-office.activeX+xml")
      .Link(id, "control", "activeX/" + id + ".xml");
  // Tests the pointer, not the length: the default view has a null pointer and adds no binary,
  // while an empty string literal would still add an empty one.
  if (data.data()) {
    package.File("word/activeX/" + id + ".bin", data)
        .Link("data", "activeXControlBinary", id + ".bin", name);
  }
}

std::string CheckBoxFile() {
  const auto root = NewStorage();
  root->SetClass(kCheckBox);
  PutStream(*root, u"contents", Bytes{1, 2, 3, 4});
  const Bytes file = ToCompoundFile(*root);
  return {file.begin(), file.end()};
}

// Four controls go in and two objects come out. "Lost" names a shape id that no shape has, and
// "Unnamed" has an empty id, so neither becomes an object.
TEST(ActiveXControls, AreMadeFromAStorageOrAPropertyBagOnShapesThatExist) {
  Package package(P(Control("c1", "CheckBox1", "box") + Control("b1", "Button1", "button") +
                    "<w:r><w:object><w:control r:id=\"button\" w:name=\"Lost\" w:shapeid=\"none\"/>"
                    "</w:object></w:r>" +
                    Control("", "Unnamed", "button")));
  AddControl(package, "box",
             ControlPart(R"(ax:classid="{8BD21D40-EC42-11CE-9E0D-00AA006002F3}")"
                         R"( ax:persistence="persistStorage" r:id="data")"),
             CheckBoxFile());
  AddControl(package, "button",
             ControlPart(R"(ax:classid="{D7053240-CE69-11CD-A777-00DD01143C57}")",
                         R"(<ax:ocxPr ax:name="Caption" ax:value="OK"/>
                            <ax:ocxPr ax:name="Caption" ax:value="No"/>
                            <ax:ocxPr ax:name="Font"><ax:font ax:persistence="persistPropertyBag">
                              <ax:ocxPr ax:name="Name" ax:value="Arial"/>
                              <ax:ocxPr ax:name="Size" ax:value="12"/></ax:font></ax:ocxPr>)"));
  const auto doc = Import(package);

  // The control that comes later in the body is listed first and gets index 0, so the button
  // precedes the check box. CheckBoxFile writes only "contents"; the import adds the OCXNAME
  // stream, whose 20 bytes fit "CheckBox1" in UTF-16 with its terminator: (9 + 1) * 2.
  EXPECT_THAT(doc.Json("/objects"), IsJson(R"([
    {"shape": 1026, "kind": "control", "flags": 2, "progId": "", "controlIndex": 0,
     "embedded": null, "link": null, "storage": null, "changed": 0, "stream": null,
     "propertyBag": true},
    {"shape": 1025, "kind": "control", "flags": 18, "progId": "", "controlIndex": 1,
     "embedded": null, "link": null, "changed": 1, "stream": null, "propertyBag": false,
     "storage": {"classId": "{8BD21D40-EC42-11CE-9E0D-00AA006002F3}", "storages": [],
       "streams": [
         {"path": "/\u0003OCXNAME", "size": 20,
          "sha256": "4557fb235f9089bec80ad64374122e520e0ddb8533c60debd58182c131aa3a51"},
         {"path": "/contents", "size": 4,
          "sha256": "9f64a747e1b97f131fabb6b447296c9b6f0201e79fb3c5356e6c77e89b6a806a"}]}}])"));

  IPropertyBag* bag = doc.Host().Get<host::ObjectService>().GetObjects().at(0)->GetPropertyBag();
  ASSERT_TRUE(bag);
  VARIANT caption;
  // The part states Caption twice, "OK" and then "No"; the first one is kept.
  EXPECT_EQ(bag->Read(u"Caption", caption, nullptr), S_OK);
  EXPECT_EQ(caption, VARIANT(Bstr(u"OK")));
  // Property names are case-sensitive, so the lower-case spelling counts as absent.
  EXPECT_EQ(bag->Read(u"caption", caption, nullptr), E_INVALIDARG);
}

TEST(ActiveXControls, AreMadeWithTheirIndexAndNoDataWhenTheirPartIsUnreadable) {
  const std::pair<std::string, std::string> parts[] = {
      {"not XML", "plain text"},
      {"DTD", R"(<!DOCTYPE ax:ocx [<!ENTITY a "b">]><ax:ocx/>)"},
      {"deep", ControlPart("",
                           [] {
                             // Wraps the text so far once per pass, ending with 1100 nested
                             // elements. The markup is well formed, so this case is about depth
                             // and not syntax.
                             std::string nested;
                             for (int i = 0; i < 1100; ++i)
                               nested = "<ax:ocxPr>" + nested + "</ax:ocxPr>";
                             return nested;
                           }())},
  };
  // An object after the control still finds its part from the document's.
  const std::string object =
      R"(<w:r><w:object><v:shape id="o1" style="width:20pt;height:20pt"/><o:OLEObject )"
      R"(Type="Embed" ProgID="Package" ShapeID="o1" r:id="ole"/></w:object></w:r>)";
  for (const auto& [what, part] : parts) {
    Package package(P(Control("c1", "Box", "box") + object));
    AddControl(package, "box", part);
    package.File("word/embeddings/o.bin", "bytes").Link("ole", "oleObject", "embeddings/o.bin");
    Imported doc;
    // A bad control part must not fail the import as a whole. The embedded object follows the
    // control in the body and is therefore object 0, with the control at 1.
    EXPECT_EQ(doc.TryImport(package), S_OK) << what;
    EXPECT_EQ(doc.Json("/objects/0/embedded/partName"), R"("/word/embeddings/o.bin")") << what;
    EXPECT_THAT(doc.Json("/objects/1"), IsJson(R"({"shape": 1025, "kind": "control", "flags": 2,
      "progId": "", "controlIndex": 0, "embedded": null, "link": null, "storage": null,
      "changed": 0, "stream": null, "propertyBag": false})"))
        << what;
  }
  // Here the id "gone" has no relationship at all, yet the control is still made and numbered.
  const auto missing = Import(Package(P(Control("c1", "Box", "gone"))));
  EXPECT_EQ(missing.Json("/objects/0/controlIndex"), "0");
}

}  // namespace
}  // namespace inlet::test
