/*
 * Imports small packages that hold pictures and compares the resulting text, shapes and media with
 * expected values, mostly as JSON. A placed picture leaves one character in the text, {1} inline
 * or {8} floating, a shape anchored at that character, and an index into the media of the
 * document. The first tests follow this path through the body, headers, notes and cells. Later
 * ones break links, parts, drawings or host calls and check that the text still arrives. The last
 * two cover the choice between alternative contents and the page background.
 */
#include <gmock/gmock.h>

#include "host/call_gate.h"
#include "host/drawing/link_loader.h"
#include "support/drawings.h"

namespace inlet::test {
namespace {

// The text "(none)" keeps a medium without data apart from one whose data is empty. An index past
// the end throws in at(), so a missing medium fails the test.
std::string BytesOf(const Imported& doc, size_t media) {
  const auto& data = doc.Host().Get<host::DrawingLayer>().GetMedia().GetAll().at(media)->GetData();
  return data ? std::string(data->begin(), data->end()) : "(none)";
}

// Adds two link targets to the package with the embedded picture. The %20 in the first one shows
// whether a link is kept as written or decoded.
Package WithLinks(std::string_view body) {
  return WithImage(body)
      .Link("web", "image", "http://h/a%20b.png")
      .Link("disk", "image", "file:///etc/passwd");
}

TEST(Picture, IsPlacedInlineOrFloatingAndSharesTheMediaOfItsPart) {
  const auto doc = Import(WithImage(P(R("A") + Inline(Pic()) + R("B") +
                                      Anchored(Pic(R"(r:embed="again")"), {.extent = 1000})))
                              .Link("again", "image", "/WORD/media/a.png"));

  // A is at position 0, the inline picture at 1, B at 2 and the floating picture at 3, which gives
  // the anchor positions below.
  EXPECT_EQ(doc.MainText(), "A{1}B{8}¶");
  EXPECT_EQ(doc.Json("/shapes/0/anchor"), R"({"position":1,"inline":true})");
  EXPECT_EQ(doc.Json("/shapes/0/layout"), R"({"width":20,"height":20,"wrapSide":0,"wrapType":7})");
  EXPECT_EQ(doc.Json("/shapes/1/anchor"), R"({"position":3,"inline":false})");
  // At 635 EMU per unit, 1000 EMU are 1.57 units. The floating layout rounds this to 2, while
  // importedSize keeps the whole part, 1.
  EXPECT_EQ(doc.Json("/shapes/1/layout/width"), "2");
  EXPECT_EQ(doc.Json("/shapes/1/importedSize"), "[1,1]");
  // The second picture reaches the part through an absolute path in other letter case, yet it must
  // use medium 0 and add no second entry.
  EXPECT_EQ(doc.Json("/shapes/1/properties/picture/blip/media"), "0");
  EXPECT_EQ(
      doc.Json("/media"),
      R"([{"contentType":"image/png","size":10,"sha256":"657d1db5b2eed5ff95bd099c1e697bb2daf3562330335946153781c60cb271f5"}])");
}

TEST(Picture, ShapesInARowThatLookAlikeShareOneCopyOfTheirLook) {
  const auto picture = [](std::string_view preset) {
    return Inline(
        Pic(R"(r:embed="image")", R"(<a:prstGeom prst=")" + std::string(preset) + "\"/>"));
  };
  const auto doc = Import(WithImage(P(picture("rect") + picture("rect") + picture("ellipse"))));

  const auto& [first, second, third] = std::tie(
      ShapeAt(doc, 0).properties(), ShapeAt(doc, 1).properties(), ShapeAt(doc, 2).properties());
  EXPECT_TRUE(second.picture.IsSharedWith(first.picture));
  // Picture and geometry are shared separately. The ellipse differs from its neighbour in geometry
  // only, so it still shares the picture block.
  EXPECT_TRUE(third.picture.IsSharedWith(first.picture));
  EXPECT_TRUE(second.geometry.IsSharedWith(first.geometry));
  EXPECT_FALSE(third.geometry.IsSharedWith(second.geometry));
  EXPECT_NE(doc.Json("/shapes/2/properties/geometry"), doc.Json("/shapes/1/properties/geometry"));
}

// The id "image" exists in both the body and the header with different targets. Looking it up in
// the wrong part would give the body's bytes for the header's picture.
TEST(Picture, InAHeaderResolvesAgainstThatPartAndJoinsItsLayer) {
  const auto doc = Import(
      WithImage(P(Inline(Pic())) +
                R"(<w:sectPr><w:headerReference w:type="default" r:id="header"/></w:sectPr>)")
          .Part("header", P(Inline(Pic())))
          .File("word/media/b.gif", "GIF89a", "image/gif")
          .Link("image", "image", "media/b.gif", "word/header.xml"));

  EXPECT_EQ(doc.Json("/shapes/1/layer"), "1");
  EXPECT_EQ(doc.Json("/shapes/1/properties/picture/blip/media"), "1");
  EXPECT_EQ(BytesOf(doc, 0), kImage);
  EXPECT_EQ(BytesOf(doc, 1), "GIF89a");
}

TEST(Picture, InANoteOrACommentResolvesAgainstThatPart) {
  const auto doc = Import(
      WithImage(P(R"(<w:r><w:footnoteReference w:id="1"/><w:commentReference w:id="1"/></w:r>)" +
                  Inline(Pic())))
          .Part("footnotes", R"(<w:footnote w:id="1">)" + P(Inline(Pic())) + "</w:footnote>")
          .Part("comments", R"(<w:comment w:id="1">)" + P(Inline(Pic())) + "</w:comment>")
          .File("word/note.gif", "note")
          .File("word/comment.gif", "comment")
          .Link("image", "image", "note.gif", "word/footnotes.xml")
          .Link("image", "image", "comment.gif", "word/comments.xml"));

  // The three parts use the same id for three different files. The order of the media is left
  // open, since only the right bytes per part matter here.
  EXPECT_THAT((std::vector{BytesOf(doc, 0), BytesOf(doc, 1), BytesOf(doc, 2)}),
              testing::UnorderedElementsAre(kImage, "note", "comment"));
  // The comment's marks go in when the text is complete.
  for (size_t i = 0; i < 3; ++i) {
    // The range of the layout must still cover the picture's own character after the marks went
    // in. A position that was not moved along would read something else.
    EXPECT_EQ(doc.Text(ShapeAt(doc, i).GetLayout()->GetRange().Get()), "{1}");
  }
}

TEST(Picture, AnchorTakesTheRunsFormattingAndMovesWithLaterText) {
  auto doc = Import(WithImage(
      P("<w:r><w:rPr><w:b/></w:rPr>" + InlineDrawing(Pic()) + "</w:r>" + InlineDrawing(Pic()))));
  // The placeholder character belongs to the run that holds the drawing, so it is bold as well.
  EXPECT_EQ(doc.Json("/stories/0/paragraphs/0/runs/0/properties/bold"), "true");

  doc.Insert(Package(Para("xy")), 0);
  EXPECT_EQ(doc.MainText(), "xy¶{1}{1}¶");
  // The second picture was at position 1. The inserted "xy¶" is three characters long, so its
  // anchor must move to 4.
  EXPECT_EQ(doc.Json("/shapes/1/anchor/position"), "4");
}

TEST(Picture, LinksAreKeptAsWrittenAndNeverOpened) {
  const auto doc =
      Import(WithLinks(P(Inline(Pic(R"(r:link="web")")) + Inline(Pic(R"(r:link="disk")")) +
                         Inline(Pic(R"(r:embed="image" r:link="web")")))));

  // The entry holds the link and nothing else, neither size nor content type, which shows that no
  // bytes were fetched.
  EXPECT_EQ(doc.Json("/media/0"), R"({"link":"http://h/a%20b.png"})");
  EXPECT_EQ(doc.Json("/media/1"), R"({"link":"file:///etc/passwd"})");
  // The third picture names the same address as the first but also has embedded bytes, so it gets
  // a medium of its own with both.
  EXPECT_EQ(doc.Json("/media/2/link"), R"("http://h/a%20b.png")");
  EXPECT_EQ(BytesOf(doc, 2), kImage);
}

TEST(Picture, LinkLoaderHearsOfEachTopShapeEvenAfterAFailedDrawing) {
  const std::string linked = Pic(R"(r:link="web")");
  Imported doc;
  // The loader has to be offered before the import, because the requests are made while the import
  // runs.
  doc.Host().Offer<host::LinkLoader>();
  doc.Import(WithLinks(P(Anchored("<wpg:wgp><wpg:graphicFrame/></wpg:wgp>") + Anchored(linked) +
                         Anchored("<wpg:wgp>" + linked + Pic(R"(r:link="disk")") + "</wpg:wgp>"))));

  const auto& requests = doc.Host().Get<host::LinkLoader>().GetRequests();
  // Stops the test here on a wrong count, since the lines below index into the requests.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].url, u"http://h/a%20b.png");
  // The failed group still takes index 0 among the shapes but makes no request, so the first
  // request belongs to shape 1.
  EXPECT_EQ(requests[0].shape, &ShapeAt(doc, 1));
  // The group is reported once as a whole, not per picture inside it. Its request has an empty
  // address and repeats the media value of the request before.
  EXPECT_EQ(requests[1].url, u"");
  EXPECT_EQ(requests[1].shape, &ShapeAt(doc, 2));
  EXPECT_EQ(requests[1].media, requests[0].media);
}

// Three ways to lose a part: a target above the package root, a file that is not in the package,
// and an id without a relationship. The pictures keep their characters, and the first falls back
// to its link.
TEST(Picture, WithoutItsPartIsPlacedWithoutBytes) {
  const auto doc =
      Import(WithLinks(P(Inline(Pic(R"(r:embed="gone" r:link="web")")) +
                         Inline(Pic(R"(r:embed="lost")")) + Inline(Pic(R"(r:embed="unknown")"))))
                 .Link("gone", "image", "../../outside.png")
                 .Link("lost", "image", "media/lost.png"));
  EXPECT_EQ(doc.MainText(), "{1}{1}{1}¶");
  EXPECT_EQ(doc.Json("/media"), R"([{"link":"http://h/a%20b.png"},{},{}])");
}

TEST(Picture, InACellOutlivesTheReadingOfItsParagraph) {
  const std::string cell = "<w:tc>" + P(Inline(Pic())) + P(Anchored(Wsp(2))) + "</w:tc>";
  const auto doc = Import(WithImage("<w:tbl><w:tr>" + cell + cell + "</w:tr></w:tbl>" + P("")));
  // The first cell takes positions 0 to 3: picture, paragraph mark, floating shape, end of cell.
  // The second starts at 4. Inline shapes are listed before floating ones, so index 1 is the
  // second cell's picture and index 3 its floating shape.
  EXPECT_EQ(doc.Json("/shapes/1/anchor"), R"({"position":4,"inline":true})");
  EXPECT_EQ(doc.Json("/shapes/3/anchor"), R"({"position":6,"inline":false})");
  EXPECT_EQ(BytesOf(doc, 0), kImage);
}

TEST(Picture, TextAroundABrokenDrawingArrives) {
  const auto doc = ImportWithGaps(
      Package(P(R("a") + "<w:r><w:drawing/></w:r>" + Inline("") + Anchored("<a:tbl/>") +
                "<w:r><w:drawing><wp:anchor/></w:drawing><w:pict/></w:r>" + R("b"))));
  // None of the broken drawings may leave a placeholder character, or the text would show one
  // without a shape behind it.
  EXPECT_EQ(doc.MainText(), "ab¶");
  EXPECT_EQ(doc.Json("/shapes"), "[]");
}

TEST(Picture, BytesArriveAlsoWhenTheBodyIsCutShort) {
  // Replaces just the main part, so the image and its relationship stay. The open w:body and w:p
  // make the new part malformed.
  Package package = WithImage("");
  package.File(Package::kMainPart, Root("w:document", "<w:body>" + P(Inline(Pic())) + "<w:p>"));
  Imported doc;
  EXPECT_EQ(doc.TryImport(package), E_FAIL);
  EXPECT_EQ(BytesOf(doc, 0), kImage);
}

TEST(Picture, TextArrivesWhicheverDrawingCallTheHostRefuses) {
  // The anchored canvas comes first, so that the inline picture is moved before it.
  const Package package =
      WithLinks(P(Anchored("<wpc:wpc><wpg:wgp>" + Pic(R"(r:link="web")") + "</wpg:wgp></wpc:wpc>") +
                  Inline(Pic()) + R("end")));
  // The nested group with a linked picture and the embedded inline picture together reach the
  // calls for canvas, child shapes, linked media and media with bytes.
  for (const std::string_view operation :
       {"GetServiceRegistry", "GetDrawingLayer", "CreateHostShape", "CreateCanvas",
        "CreateChildGroup", "CreateChildShape", "NewHorizontalRuleInfo", "BindShape", "CreateRange",
        "CreateAnchoredShape", "GetAnchor", "NewSizeInfo", "CreateMedia", "CreateLinkedMedia",
        "GetItem", "BeginReorder", "MoveItem"}) {
    SCOPED_TRACE(operation);
    bool wasCalled = false;
    // The gate needs a name, since an unnamed one would be destroyed at the end of this statement,
    // before the import.
    const host::CallGate gate([&](std::string_view called) {
      wasCalled |= called == operation;
      return called == operation ? E_FAIL : S_OK;
    });
    // Only the end is compared, because a refused call may or may not cost the characters in front
    // of it.
    EXPECT_TRUE(Import(package).MainText().ends_with("end¶"));
    // Without this check, a misspelt or no longer used operation would pass without having refused
    // a call.
    EXPECT_TRUE(wasCalled);
  }
}

TEST(AlternateContent, TakesTheFirstChoiceWhoseNamespacesAreAllUnderstood) {
  const auto choice = [](const std::string& attributes, uint32_t id) {
    return "<mc:Choice " + attributes + ">" + InlineDrawing(Pic(), {.id = id}) + "</mc:Choice>";
  };
  const std::string later =
      R"(xmlns:cx="http://schemas.microsoft.com/office/drawing/2014/chartex" )";
  const std::string own = R"(xmlns:orvCustomData="urn:orv:customData" Requires="orvCustomData")";
  const std::string vml = "<mc:Fallback><w:pict/></mc:Fallback>";
  const std::string picture = "<mc:Fallback>" + InlineDrawing(Pic(), {.id = 9}) + "</mc:Fallback>";
  // The number after D is the id of the drawing that arrived. A prefix declared on the choice
  // itself counts, an undeclared one rejects the choice, and one unknown namespace beside a known
  // one is enough to reject it. A taken choice brings all its drawings, D1 and D2. A choice
  // without Requires is not taken.
  const std::pair<std::string, std::string> cases[] = {
      {choice(R"(Requires="wps")", 1) + picture, "D1"},
      {choice(R"(xmlns:x="http://purl.oclc.org/ooxml/drawingml/main" Requires="wpg x")", 1) + vml,
       "D1"},
      {choice(R"(Requires="undeclared")", 1) + choice(R"(Requires="wpg")", 2) + vml, "D2"},
      {choice(later + R"(Requires="wps cx")", 1) + picture, "D9"},
      {"<mc:Choice Requires='wps'>" + InlineDrawing(Pic(), {.id = 1}) +
           InlineDrawing(Pic(), {.id = 2}) + "</mc:Choice>" + picture,
       "D1 D2"},
      {choice(own, 1) + vml, ""},
      {choice("", 1), ""}};
  for (const auto& [branches, expected] : cases) {
    const std::string content = "<mc:AlternateContent>" + branches + "</mc:AlternateContent>";
    EXPECT_EQ(ShapeOrder(ImportWithGaps(WithImage(P("<w:r>" + content + "</w:r>")))), expected)
        << branches;
    // The same content must give the same result directly in the paragraph, outside a run.
    EXPECT_EQ(ShapeOrder(ImportWithGaps(WithImage(P(content)))), expected) << branches;
  }
}

TEST(Background, ColoursThePageOnlyInAPlainOpen) {
  const auto withBackground = [](const std::string& attributes) {
    return Package().File(Package::kMainPart, Root("w:document", "<w:background " + attributes +
                                                                     "/><w:body><w:p/></w:body>"));
  };
  auto doc = Import(withBackground(R"(w:color="FF0000")"));
  doc.Insert(withBackground(R"(w:color="00FF00")"), 0);
  // The inserted document asks for 00FF00, but the background must keep the FF0000 of the document
  // opened first.
  EXPECT_EQ(doc.Json("/background"), R"({"fill":{"type":2,"color":{"rgb":"FF0000"}}})");
  EXPECT_EQ(Import(withBackground("")).Json("/background"), "{}");
  // The value "auto" becomes a system colour, whereas a missing attribute leaves no fill at all.
  EXPECT_EQ(Import(withBackground(R"(w:color="auto")")).Json("/background/fill/color"),
            R"({"system":8,"lastColor":"000000"})");
}

}  // namespace
}  // namespace inlet::test
