/*
 * Checks how embedded and linked OLE objects in VML pictures become host objects with a storage, a
 * field and a shape. The helpers write the picture, the object record and the part with its bytes,
 * which meet through the shape id and the relationship id. Most tests import such a package and
 * read the objects back as JSON, next to the main text, where numbers in braces are control
 * characters. CallsOf also listens to the calls made on the host and can refuse one. The last two
 * tests cover the layout fix-up of inserted shapes and the search for shapes that plain VML cannot
 * express.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "drawing/ole/layout_fix_up.h"
#include "host/call_gate.h"
#include "host/document.h"
#include "host/drawing/drawing_layer.h"
#include "host/import/import_site.h"
#include "platform/lum/limits.h"
#include "support/import.h"
#include "support/json_matcher.h"
#include "support/storage.h"

namespace inlet::test {
namespace {

using testing::Contains;
using testing::Not;

constexpr GUID kPaintClass = "{0003000A-0000-0000-C000-000000000046}"_guid;
constexpr const char* kOleType = "application/vnd.openxmlformats-officedocument.oleObject";
constexpr uint32_t kThreaded = 0x10000002;

std::string Str(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

// A real compound file with a class id and one stream, whose name begins with the character
// U+0001. The escape ends at the letter O, which is no octal digit. The tests find the three bytes
// again by size and hash.
std::string PaintFile() {
  const auto root = NewStorage();
  root->SetClass(kPaintClass);
  PutStream(*root, u"\1Ole10Native", Bytes{1, 2, 3});
  return Str(ToCompoundFile(*root));
}

/// A picture that shows an object on the shape `id`.
std::string Object(std::string_view ole, std::string_view id = "_x0000_i1025",
                   std::string_view style = "width:20pt;height:20pt") {
  return R"(<w:r><w:object><v:shapetype id="_x0000_t75" o:spt="75" coordsize="21600,21600"/>)"
         "<v:shape id=\"" +
         std::string(id) + "\" type=\"#_x0000_t75\" style=\"" + std::string(style) + "\"/>" +
         std::string(ole) + "</w:object></w:r>";
}

// The ShapeID is the default id of Object, so the two fit without further arguments. A test that
// uses another shape id writes its record out in full.
std::string Embedded(std::string_view attributes, std::string_view content = "") {
  return R"(<o:OLEObject Type="Embed" ShapeID="_x0000_i1025" )" + std::string(attributes) + ">" +
         std::string(content) + "</o:OLEObject>";
}

// The relationship id is fixed, so the body has to say r:id="ole" to reach the bytes. The kind
// changes the relationship type but not the content type.
Package WithPart(const std::string& body, const std::string& bytes,
                 const std::string& kind = "oleObject") {
  Package package(body);
  package.File("word/embeddings/oleObject1.bin", bytes, kOleType)
      .Link("ole", kind, "embeddings/oleObject1.bin");
  return package;
}

/// The names of the host's calls during an import, in which the host refuses `refused`.
std::vector<std::string> CallsOf(Imported& doc, const Package& package,
                                 std::string_view refused = {}) {
  std::vector<std::string> calls;
  // The gate has to be a named variable: it listens for as long as it lives, and a temporary would
  // be gone before the import starts. The empty default for the refused name matches no named
  // operation, so every call then succeeds.
  const host::CallGate gate([&](std::string_view operation) {
    calls.emplace_back(operation);
    return operation == refused ? E_FAIL : S_OK;
  });
  doc.Import(package);
  return calls;
}

TEST(OleObjects, EmbedAnInlineObjectWithItsStorageInAnEmbedField) {
  Imported doc;
  const auto calls =
      CallsOf(doc, WithPart(P(R("A") + Object(Embedded(R"(ProgID="PBrush" DrawAspect="Content" )"
                                                       R"(ObjectID="_1" r:id="ole")",
                                                       "<o:FieldCodes>\\s</o:FieldCodes>"))),
                            PaintFile()));
  // 19, 20 and 21 are the begin, separator and end of a field, and 1 is the character of the
  // inline object as the field's result. The text of FieldCodes goes into the instruction after
  // the ProgID.
  EXPECT_EQ(doc.MainText(), "A{19} EMBED PBrush \\s {20}{1}{21}¶");
  EXPECT_THAT(doc.Json("/objects"), IsJson(R"([{"shape": 1025, "kind": "embedded", "flags": 0,
    "progId": "PBrush", "drawAspect": 1, "link": null, "stream": null, "propertyBag": false,
    "changed": 0, "embedded": {"partName": "/word/embeddings/oleObject1.bin",
      "contentType": "application/vnd.openxmlformats-officedocument.oleObject",
      "relationshipType":
        "http://schemas.openxmlformats.org/officeDocument/2006/relationships/oleObject",
      "icon": false},
    "storage": {"classId": "{0003000A-0000-0000-C000-000000000046}", "storages": [],
      "streams": [{"path": "/\u0001Ole10Native", "size": 3,
        "sha256": "039058c6f2c0cb492c533b0a4d14ef77cc0f78abccced5287d84a1a2011cfb81"}]}}])"));
  EXPECT_EQ(doc.Json("/shapes/0/hostProperties"), R"({"hasObject":true})");
  EXPECT_THAT(calls, Contains("SetProgIdText"));
  // Contains compares whole names, so SetProgIdText does not count as SetProgId. The pair of
  // checks proves that the text form is used and the other is not called.
  EXPECT_THAT(calls, Not(Contains("SetProgId")));
}

TEST(OleObjects, NameTheProgIdAsTextAfterAnEmbeddingThatTheHostRefused) {
  Imported doc;
  const auto calls =
      CallsOf(doc, WithPart(P(Object(Embedded(R"(ProgID="PBrush" r:id="ole")"))), PaintFile()),
              "CreateEmbedded");
  // The refused call does not end the work on the object: its ProgID is still set, by the same
  // call as after a success.
  EXPECT_THAT(calls, Contains("SetProgIdText"));
  EXPECT_THAT(calls, Not(Contains("SetProgId")));
}

TEST(OleObjects, KeepAPackageThatIsNoCompoundFileAsItsBytes) {
  // Thirty letters do not begin like a compound file, so there is no storage to open. The bytes go
  // unchanged into a stream named Package in a new storage, whose class id stays zero.
  const std::string workbook(30, 'x');
  const auto doc = Import(
      WithPart(P(Object(Embedded(R"(ProgID="Excel.Sheet.12" DrawAspect="ICON" r:id="ole")"))),
               workbook, "package"));
  // An aspect in capitals is understood too. It gives 4, the COM value for an icon, where Content
  // gives 1.
  EXPECT_EQ(doc.Json("/objects/0/drawAspect"), "4");
  EXPECT_EQ(doc.Json("/objects/0/embedded/icon"), "true");
  EXPECT_THAT(doc.Json("/objects/0/storage"),
              IsJson(R"({"classId": "{00000000-0000-0000-0000-000000000000}", "storages": [],
    "streams": [{"path": "/Package", "size": 30,
      "sha256": "666a596df2cf2181e69835c4f812f7c6117ecbe5136a3a6be2a07ef4aaccd343"}]})"));
}

TEST(OleObjects, AreMadeWithoutAStorageWhenThePartIsMissingDamagedOrOutside) {
  const std::string paint = PaintFile();
  // In turn: no relationship id, a part cut off after 1000 bytes, an external target, and a
  // relative target that climbs above the root of the package. The cut file still has its 512-byte
  // header, so it is reported as damaged and not kept as plain bytes. The two outside targets are
  // not followed and raise no problem.
  const std::pair<Package, const char*> cases[] = {
      {WithPart(P(Object(Embedded(R"(ProgID="PBrush")"))), paint), ""},
      {WithPart(P(Object(Embedded(R"(ProgID="PBrush" r:id="ole")"))), paint.substr(0, 1000)),
       "word/embeddings/oleObject1.bin: the compound file is damaged"},
      {Package(P(Object(Embedded(R"(ProgID="PBrush" r:id="far")"))))
           .Link("far", "oleObject", "file:///etc/passwd"),
       ""},
      {Package(P(Object(Embedded(R"(ProgID="PBrush" r:id="up")"))))
           .Link("up", "oleObject", "../../../../etc/passwd"),
       ""},
  };
  for (const auto& [package, problems] : cases) {
    Imported doc;
    // A lost storage does not fail the import: the object, its ProgID and its field are made as
    // usual, with null for the parts that could not be had.
    EXPECT_EQ(doc.TryImport(package), S_OK);
    EXPECT_EQ(doc.MainText(), "{19} EMBED PBrush {20}{1}{21}¶");
    EXPECT_THAT(doc.Json("/objects"), IsJson(R"([{"shape": 1025, "kind": "embedded", "flags": 0,
      "progId": "PBrush", "embedded": null, "link": null, "storage": null, "changed": 0,
      "stream": null, "propertyBag": false}])"));
    EXPECT_EQ(doc.Problems(), problems);
  }
}

TEST(OleObjects, KeepTheFirstRecordOfAShapeAndPutObjectsOnlyOnShapesThatExist) {
  // The second record names the same shape as the first and is dropped. Lost names an id that no
  // shape has, and Unnamed shows that an empty id does not match a shape whose id is empty as
  // well.
  const auto doc = Import(
      WithPart(P(Object(Embedded(R"(ProgID="First" r:id="ole")") + Embedded(R"(ProgID="Second")")) +
                 Object(R"(<o:OLEObject Type="Embed" ProgID="Lost" ShapeID="nowhere"/>)", "other") +
                 Object(R"(<o:OLEObject Type="Embed" ProgID="Unnamed" ShapeID=""/>)", "")),
               PaintFile()));
  EXPECT_EQ(doc.Json("/objects/0/progId"), R"("First")");
  EXPECT_EQ(doc.Json("/objects/1"), "");
}

TEST(OleObjects, LinkARangeAsTextWithItsFlagsAndNoStorage) {
  const auto doc = Import(
      Package(P(Object(R"(<o:OLEObject Type="Link" ProgID="Excel.Sheet.12" ShapeID="_x0000_i1025"
          r:id="link" UpdateMode="Always"><o:LinkType>Bitmap</o:LinkType>
          <o:LockedField>t</o:LockedField></o:OLEObject>)")))
          .Link("link", "oleObject", R"(file:///C:\Data%20Files\Book1.xlsx!Sheet1!R1C1:R2C2)"));
  // The target is percent-decoded and split at the first exclamation mark into file and range. In
  // the field the backslashes are doubled, and the file is quoted for its space while the range is
  // not. UpdateMode Always adds \a and the Bitmap link type adds \b.
  EXPECT_EQ(doc.MainText(),
            R"({19} LINK Excel.Sheet.12 "file:///C:\\Data Files\\Book1.xlsx" Sheet1!R1C1:R2C2 )"
            R"(\a \b {20}{1}{21}¶)");
  EXPECT_EQ(doc.Json("/fields/0/locked"), "true");
  EXPECT_THAT(doc.Json("/objects"), IsJson(R"([{"shape": 1025, "kind": "link", "flags": 0,
    "progId": "Excel.Sheet.12", "embedded": null, "storage": null, "changed": 0, "stream": null,
    "propertyBag": false, "link": {"file": "file:///C:\\Data Files\\Book1.xlsx",
      "item": "Sheet1!R1C1:R2C2", "flags": 257}}])"));
}

TEST(OleObjects, LinkToAPathWithoutLookingAtIt) {
  // The same path is linked while the file exists and after it was moved away, and the storages
  // must be equal. A difference would mean that the import had looked at the file.
  const TemporaryFile target("a workbook");
  const std::string fifo = target.Path() + ".fifo";
  const auto linkTo = [](const std::string& path) {
    Package package(P(Object(R"(<o:OLEObject Type="Link" ProgID="Excel.Sheet.12"
        ShapeID="_x0000_i1025" r:id="link"/>)")));
    package.Link("link", "oleObject", "file://" + path);
    // The package is imported from a file by its path here, not from a stream.
    const TemporaryFile file(package.Build());
    Imported doc;
    doc.Host().SetImportFlags(kThreaded);
    EXPECT_EQ(doc.TryImport(host::Source(FromUtf8(file.Path()))), S_OK);
    return doc.Json("/objects/0/storage");
  };
  const std::string existing = linkTo(target.Path());
  EXPECT_THAT(existing, testing::HasSubstr(R"("path":"/\u0003ObjInfo")"));
  const std::string moved = target.Path() + ".moved";
  ASSERT_EQ(rename(target.Path().c_str(), moved.c_str()), 0);
  EXPECT_EQ(linkTo(target.Path()), existing);
  // Moved back so that the file is at its path again when the guard object goes out of scope.
  rename(moved.c_str(), target.Path().c_str());

  // Opening a FIFO for reading blocks until someone writes to it. An import that opened the link's
  // target would hang here instead of failing a check.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_THAT(linkTo(fifo), testing::HasSubstr("ObjInfo"));
  // The FIFO has a name of its own next to the temporary file, so it is removed by hand.
  unlink(fifo.c_str());
}

TEST(OleObjects, KeepNoLinkStorageForALinkToTheDocumentItselfOrToNothing) {
  const auto linked = [](std::string_view id) {
    return Object(R"(<o:OLEObject Type="Link" ProgID="Word.Document.12" ShapeID=")" +
                      std::string(id) + R"(" r:id="self"/>)",
                  id);
  };
  Package package(P(linked("self")) +
                  P(Object(R"(<o:OLEObject Type="Link" ProgID="Word.Document.12" ShapeID="none"
                                 r:id="missing"/>)",
                           "none")));
  package.Link("self", "oleObject", "file:///srv/reports/report.docx");
  Imported doc;
  // The path has to be set before the import, because it is what the link's target is compared
  // with to find that the document links to itself.
  doc.Host().SetPath(u"file:///srv/reports/report.docx");
  doc.Import(package);
  // In the order of the ids. Without a link text it is an object of nothing, in a LINK field
  // all the same.
  EXPECT_EQ(doc.Json("/objects/0/kind"), R"("embedded")");
  EXPECT_EQ(doc.Json("/objects/0/storage"), "null");
  EXPECT_EQ(doc.Json("/objects/1/kind"), R"("link")");
  EXPECT_EQ(doc.Json("/objects/1/link/file"), R"("file:///srv/reports/report.docx")");
  EXPECT_EQ(doc.Json("/objects/1/storage"), "null");
  // The text follows the document, with the link to itself first, while the objects are sorted by
  // id, where none comes before self. The two spaces in the second field stand around an empty
  // file name.
  EXPECT_EQ(doc.MainText(),
            "{19} LINK Word.Document.12 file:///srv/reports/report.docx {20}{1}{21}¶"
            "{19} LINK Word.Document.12  {20}{1}{21}¶");
}

TEST(OleObjects, AreMadeAlsoWhenTheReadFails) {
  // The stray end tag comes after a complete paragraph with its object, so the read fails when the
  // object has been met but the document has not ended.
  Package package(P(Object(Embedded(R"(ProgID="PBrush" r:id="ole")"))) + "<w:p></w:r>");
  package.File("word/embeddings/oleObject1.bin", PaintFile(), kOleType)
      .Link("ole", "oleObject", "embeddings/oleObject1.bin");
  Imported doc;
  EXPECT_TRUE(Failed(doc.TryImport(package)));
  // Objects are made even though the import returns a failure, and with their storage, not as
  // empty shells.
  EXPECT_EQ(doc.Json("/objects/0/progId"), R"("PBrush")");
  EXPECT_THAT(doc.Json("/objects/0/storage"), testing::HasSubstr("Ole10Native"));
}

TEST(OleObjects, WrapInlineObjectsInAFieldOnlyInAPlainOpen) {
  const Package inlineObject =
      WithPart(P(Object(Embedded(R"(ProgID="PBrush" r:id="ole")"))), PaintFile());
  const Package floating =
      WithPart(P(Object(Embedded(R"(ProgID="PBrush" r:id="ole")"), "_x0000_i1025",
                        "position:absolute;width:20pt;height:20pt")),
               PaintFile());
  // The field needs both a plain open and an inline shape. The floating picture leaves just its
  // anchor character, 8, in the text.
  EXPECT_EQ(Import(inlineObject).MainText(), "{19} EMBED PBrush {20}{1}{21}¶");
  EXPECT_EQ(Import(floating).MainText(), "{8}¶");
  Imported pasted;
  // The insert at offset 1 lands between the two letters. The object arrives as an embedding all
  // the same; just the field around it is left out.
  pasted.Import(Package(Para("ab"))).Insert(inlineObject, 1);
  EXPECT_THAT(pasted.MainText(), Not(testing::HasSubstr("EMBED")));
  EXPECT_EQ(pasted.Json("/objects/0/kind"), R"("embedded")");
}

TEST(OleObjects, RelateTheirPlacedShapesToThePageInAnInsertThatFlagsItsShapes) {
  // The reference host wants to hear of every floating shape; an inline one is fixed up only
  // when it shows an object.
  constexpr const char* kMargin =
      "position:absolute;margin-left:10pt;margin-top:20pt;width:20pt;height:20pt;"
      "mso-position-horizontal-relative:left-margin-area;mso-position-vertical-relative:text";
  constexpr const char* kColumn =
      "position:absolute;margin-left:10pt;margin-top:20pt;width:20pt;height:20pt;"
      "mso-position-horizontal-relative:text;mso-position-vertical-relative:text";
  constexpr const char* kInline =
      "width:20pt;height:20pt;mso-position-horizontal-relative:left-margin-area;"
      "mso-position-vertical-relative:text";
  constexpr uint32_t kFlagged = mode::kInsert | mode::kFlaggedShapes;
  const std::string object = Embedded(R"(ProgID="PBrush" r:id="ole")");
  struct Case {
    std::string ole;
    const char* style;
    uint32_t importMode;
    std::optional<uint32_t> fixUp;  // none: the site gives no paste options
    const char* expected;
  };
  // Expected are the horizontal and vertical reference and the offset in twips: 10 and 20 pt are
  // 200 and 400. Untouched shapes read 4 2 with no offset, hence the space at the end. The fix-up
  // needs the flagged mode and options that are either not given or not 0. The column case keeps
  // its references and gains the offset alone. The inline shape has no margins, so its offset is
  // 0,0, and without an object it is left alone.
  const Case cases[] = {{object, kMargin, kFlagged, std::nullopt, "1 1 [200,400]"},
                        {object, kMargin, kFlagged, 7, "1 1 [200,400]"},
                        {object, kColumn, kFlagged, std::nullopt, "2 2 [200,400]"},
                        {object, kMargin, kFlagged, 0, "4 2 "},
                        {object, kMargin, mode::kInsert, std::nullopt, "4 2 "},
                        {object, kInline, kFlagged, std::nullopt, "1 1 [0,0]"},
                        {"", kInline, kFlagged, std::nullopt, "4 2 "}};
  for (const Case& c : cases) {
    Imported doc;
    doc.Import(Package(Para("ab")));
    // The site is given a pointer to these options and not a copy, so they must outlive the insert
    // below.
    NTxPasteOptions options;
    // Without a value the property is not set at all, which is a different case from options that
    // say 0.
    if (c.fixUp) {
      options.layoutFixUp = *c.fixUp;
      doc.Host().Get<host::ImportSite>().Set(SiteProperty::PasteOptions, 0,
                                             VARIANT(PointerWord{&options}));
    }
    doc.Insert(WithPart(P(Object(c.ole, "_x0000_i1025", c.style)), PaintFile()), 1, c.importMode);
    EXPECT_EQ(doc.Json("/shapes/0/layout/horizontalRelativeTo") + " " +
                  doc.Json("/shapes/0/layout/verticalRelativeTo") + " " +
                  doc.Json("/shapes/0/layout/offset"),
              c.expected)
        << c.style << " " << c.importMode << " " << c.fixUp.value_or(99) << " " << c.ole.size();
  }
}

TEST(OleObjects, FindAShapeThatNoPlainVmlShapeStandsFor) {
  Imported doc;
  auto& layer = doc.Host().Get<host::DrawingLayer>();
  // The layer hands the new shape back through its last parameter. The second member of the kind,
  // used further down, makes a group.
  const auto topLevel = [&](VmlShapeKind kind) {
    drawing::AbstractShape* shape = nullptr;
    layer.CreateTopLevelVmlShape(kind, {}, shape);
    return shape;
  };
  const auto child = [&](drawing::AbstractShape& parent, int32_t type) {
    drawing::AbstractShape* shape = nullptr;
    layer.CreateShapeFromVml({type}, parent, shape);
  };
  drawing::AbstractShape* drawn = nullptr;
  // A shape made by the host does not come from VML, so it is one that the search has to find.
  layer.CreateHostShape({}, drawn);
  drawing::AbstractShape& group = *topLevel({0, true});
  child(group, 1);
  child(group, 75);
  EXPECT_FALSE(ComputeDml2VmlGeometry(*drawn));
  EXPECT_TRUE(ComputeDml2VmlGeometry(*topLevel({1})));
  // 136 and 175 are both refused, while 176, right after them, is a plain shape again.
  EXPECT_FALSE(ComputeDml2VmlGeometry(*topLevel({136})));
  EXPECT_TRUE(ComputeDml2VmlGeometry(*topLevel({176})));
  EXPECT_TRUE(ComputeDml2VmlGeometry(group));
  // The same group passed a moment ago, so the answer comes from its children at the time of the
  // call, and one such child is enough to turn it.
  child(group, 175);  // WordArt
  EXPECT_FALSE(ComputeDml2VmlGeometry(group));
}

}  // namespace
}  // namespace inlet::test
