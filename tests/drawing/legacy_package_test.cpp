// The package of a legacy drawing object: it refills the shape only while it still describes it.

#include "support/drawing_packages.h"
#include "support/drawings.h"

namespace inlet::test {
namespace {

std::string Group(const std::string& children) { return "<wpg:wgp>" + children + "</wpg:wgp>"; }

// The shape to refill travels in the options, and the HRESULT is handed back so that a test can
// expect a refusal.
HRESULT Refill(Imported& doc, const host::Source& source, INTxHostShape* shape) {
  return doc.TryImport(
      source, {.format = FormatId::DrawingBlob, .mode = mode::kRefillShapes, .legacyShape = shape});
}

HRESULT Refill(Imported& doc, const Package& package, host::Shape& shape) {
  return Refill(doc, host::Source(package.ToStream()), &shape);
}

// Tests that need an outdated key take it before they edit the shape. An inline extent of 127000
// EMU, at 635 EMU to the twip, shows up in the key as 200.
std::string KeyOf(const drawing::AbstractShape& shape) { return ToUtf8(shape.downRevKey()); }

TEST(LegacyPackage, RefillsTheShapeThatItDescribes) {
  Imported doc = Import(P(R("a") + Anchored(Wsp(2), {.extent = 127000})));
  host::Shape& shape = ShapeAt(doc, 0);
  EXPECT_EQ(doc.Json("/shapes/0/downRevKey"), R"("0,0,200,200")");

  // The contents come from the package, while place and size stay with the shape. No second shape
  // appears and the text keeps its one anchor character.
  EXPECT_EQ(Refill(doc, MetroBlob({KeyOf(shape)}, Wsp(5, SolidFill("123456"))), shape), S_OK);
  EXPECT_EQ(doc.Problems(), "");
  EXPECT_EQ(doc.MainText(), "a{8}¶");
  EXPECT_EQ(doc.Json("/shapes/1"), "");
  EXPECT_EQ(doc.Json("/shapes/0/name"), R"("S5")");
  EXPECT_EQ(doc.Json("/shapes/0/properties/fill/color/rgb"), R"("123456")");
  EXPECT_EQ(doc.Json("/shapes/0/layout/width"), "200");
}

TEST(LegacyPackage, RefillsAShapeWithTheChartOfItsDrawing) {
  Imported doc = Import(P(R("a") + Anchored(Wsp(2))));
  host::Shape& shape = ShapeAt(doc, 0);
  Package package = MetroBlob({KeyOf(shape)}, R"(<c:chart r:id="chart"/>)");
  AddChart(package, kLegacyDrawing, "drs/charts/chart1.xml");

  EXPECT_EQ(Refill(doc, package, shape), S_OK);
  EXPECT_EQ(doc.Problems(), "");
  EXPECT_EQ(doc.MainText(), "a{8}¶");
  EXPECT_EQ(doc.Json("/shapes/1"), "");
  // Compared by address: the refill fills the existing object, so a reference to it that was taken
  // before is still good.
  EXPECT_EQ(&ShapeAt(doc, 0), &shape);
  EXPECT_EQ(doc.Json("/shapes/0/properties/geometry/preset"), "4");
  EXPECT_EQ(doc.Json("/shapes/0/chart/plots/0/series/0/name"), R"("Sales")");
}

TEST(LegacyPackage, LeavesAShapeThatWasMovedSinceAsItIs) {
  Imported doc = Import(P(Anchored(Wsp(2))));
  host::Shape& shape = ShapeAt(doc, 0);
  const Package package = MetroBlob({KeyOf(shape)}, Wsp(5, SolidFill("123456")));
  INTxShapeLayout* layout = shape.GetRuleInfo()->GetAnchor()->GetLayout();
  // The key in the package was taken before this move, so it describes a place that the shape has
  // left.
  layout->SetProperty(LayoutProperty::HorizontalPosition, 40, LayoutChange::Initial);
  const std::string before = doc.Json("/shapes/0");

  EXPECT_EQ(Refill(doc, package, shape), E_FAIL);
  EXPECT_EQ(doc.Problems(), ": the package does not describe the shape as it is");
  EXPECT_EQ(doc.Json("/shapes/0"), before);
}

TEST(LegacyPackage, RefillsAGroupOnlyWhenEachShapeInsideKeepsAPackageThatMatchesIt) {
  const auto nested = [](const std::string& child) {
    return "<wpg:grpSp><wpg:grpSpPr>" + Xfrm(0, 0, 635, 635) + "</wpg:grpSpPr>" + child +
           "</wpg:grpSp>";
  };
  Imported doc = Import(P(Anchored(Group(Wsp(2, Xfrm(0, 0, 635, 635)) + nested(Wsp(3))))));
  host::Shape& group = ShapeAt(doc, 0);
  const auto& children = group.GetInnerGroup()->children();
  // The casts are unchecked, so the indices must follow the markup: the plain shape first, then
  // the nested group with its one child.
  auto& first = static_cast<host::Shape&>(*children.at(0));
  auto& second = static_cast<host::Shape&>(*children.at(1));
  auto& inner = static_cast<host::Shape&>(*second.children().at(0));
  const Package package = MetroBlob({KeyOf(group)}, Group(Wsp(7) + nested(Wsp(8))));
  // The kept package has a key but an empty drawing. The last refill succeeds all the same, so a
  // child's package counts here by its key and not by its contents.
  const auto keep = [](host::Shape& child, const std::string& key) {
    child.KeepMetroBlob(MetroBlob({key}, "").ToStream());
  };

  // The matches are added one at a time. The refill is refused while the nested group or the shape
  // inside it has no package, and again while the innermost key is stale, so the check must reach
  // through nested groups.
  keep(first, KeyOf(first));
  EXPECT_EQ(Refill(doc, package, group), E_FAIL);
  keep(second, KeyOf(second));
  EXPECT_EQ(Refill(doc, package, group), E_FAIL);
  keep(inner, "stale");
  EXPECT_EQ(Refill(doc, package, group), E_FAIL);
  // The name is still the old one after three refusals: a refused refill has replaced no child on
  // the way.
  EXPECT_EQ(doc.Json("/shapes/0/children/0/name"), R"("S2")");

  keep(inner, KeyOf(inner));
  EXPECT_EQ(Refill(doc, package, group), S_OK);
  EXPECT_EQ(doc.Json("/shapes/0/children/0/name"), R"("S7")");
  EXPECT_EQ(doc.Json("/shapes/0/children/1/children/0/name"), R"("S8")");
}

TEST(LegacyPackage, LeavesAGroupWhoseShapeInsideWasMovedTurnedOrFlippedSince) {
  using Edit = void (*)(drawing::ShapeProperties&);
  // Each edit changes one aspect of the child alone, so a check that overlooked it would let the
  // refill through in that round. The child starts at 0,0 with 635 by 635, unturned; 60000 is one
  // degree in DrawingML.
  const Edit edits[] = {
      [](drawing::ShapeProperties& child) {
        child.offset = drawing::Point{1, 0};
      },
      [](drawing::ShapeProperties& child) {
        child.size = drawing::Size{1, 1};
      },
      [](drawing::ShapeProperties& child) { child.rotation = drawing::Angle{60000}; },
      [](drawing::ShapeProperties& child) { child.flipHorizontal = true; },
      [](drawing::ShapeProperties& child) { child.flipVertical = true; },
  };
  for (size_t i = 0; i < std::size(edits); ++i) {
    Imported doc = Import(P(Anchored(Group(Wsp(2, Xfrm(0, 0, 635, 635))))));
    host::Shape& group = ShapeAt(doc, 0);
    auto& child = static_cast<host::Shape&>(*group.GetInnerGroup()->children().at(0));
    // Both the child's package and the group's are made before the edit. They match until the edit
    // runs, so the refusal can come from nothing else.
    child.KeepMetroBlob(MetroBlob({KeyOf(child)}, "").ToStream());
    const Package package = MetroBlob({KeyOf(group)}, Group(Wsp(7)));
    edits[i](child.properties());
    EXPECT_EQ(Refill(doc, package, group), E_FAIL) << i;
    EXPECT_EQ(doc.Json("/shapes/0/children/0/name"), R"("S2")") << i;
  }
}

TEST(LegacyPackage, MatchesAnEmptyGroupOnItsOwnKey) {
  Imported doc = Import(P(Anchored(Group(""))));
  host::Shape& group = ShapeAt(doc, 0);
  // With no shapes inside, the group's own key decides alone. The next line shows that a key of
  // zeros is no wildcard for an empty group.
  EXPECT_EQ(Refill(doc, MetroBlob({KeyOf(group)}, Group("")), group), S_OK);
  EXPECT_EQ(Refill(doc, MetroBlob({"0,0,0,0"}, Group("")), group), E_FAIL);
}

TEST(LegacyPackage, GivesUpTheRoomOfItsEffectsOnlyWithTheBoundsOfItsRecord) {
  for (const auto& [bounds, left, width] :
       {std::tuple{R"(l="0" t="0" r="100" b="100")", "20", "140"}, {"", "", "200"}}) {
    Imported doc = Import(P(Anchored(Wsp(2), {.extent = 127000})));
    host::Shape& shape = ShapeAt(doc, 0);
    // The effects take 6350 EMU, or 10 twips, on the left and 20 on the right of bounds that are
    // 100 wide. The shape is 200 wide, so both double: it starts at 20 and is 200 - 20 - 40 = 140
    // wide. Without bounds there is no scale, and the layout stays as it was.
    const DownRev record{KeyOf(shape), bounds, R"(l="6350" t="0" r="12700" b="3175")"};
    EXPECT_EQ(Refill(doc, MetroBlob(record, Wsp(5)), shape), S_OK);
    EXPECT_EQ(doc.Json("/shapes/0/layout/horizontalPosition"), left) << bounds;
    EXPECT_EQ(doc.Json("/shapes/0/layout/width"), width) << bounds;
  }
}

TEST(LegacyPackage, RefusesWhatDoesNotHoldAMatchingDrawing) {
  Imported doc = Import(P(Anchored(Wsp(2))));
  host::Shape& shape = ShapeAt(doc, 0);
  const std::string key = KeyOf(shape);
  const std::string before = doc.Json("/shapes/0");
  // The part is written again under its name, with no content and a plain XML type, while the rest
  // of the package stays as it was.
  const auto without = [&](const char* name) {
    return MetroBlob({key}, Wsp(5)).File(name, "", "application/xml");
  };
  struct Case {
    Package package;
    std::string problem;
  };
  // The first three fail on the record and the last two, whose key is right, on the drawing. The
  // third also has the right key, but in a record that is not well-formed, so the key does not
  // count and both problems are listed.
  const Case cases[] = {
      {MetroBlob({""}, Wsp(5)), ": the package does not describe the shape as it is"},
      {without("drs/downrev.xml"), ": the package does not describe the shape as it is"},
      {MetroBlob({key}, Wsp(5))
           .File("drs/downrev.xml",
                 Root("a:downRevStg", "<a:bounds>", "shapeCheckSum=\"" + key + "\"")),
       "drs/downrev.xml:1: mismatched tag\n"
       ": the package does not describe the shape as it is"},
      {without("drs/e2oDoc.xml"), ": the package has no drawing part"},
      {MetroBlob({key}, "<wps:wsp>"), "drs/e2oDoc.xml:1: mismatched tag"},
  };
  for (const Case& test : cases) {
    // One document serves all the cases. A refusal leaves the shape and so its key unchanged, and
    // the problems are those of the latest import.
    EXPECT_EQ(Refill(doc, test.package, shape), E_FAIL);
    EXPECT_EQ(doc.Problems(), test.problem);
    EXPECT_EQ(doc.Json("/shapes/0"), before);
  }

  const TemporaryFile file(MetroBlob({key}, Wsp(5)).Build());
  // This package would match as a stream. Named by a path it is turned down with a code of its
  // own.
  EXPECT_EQ(Refill(doc, host::Source(FromUtf8(file.Path())), &shape), E_UNEXPECTED);
  EXPECT_EQ(Refill(doc, host::Source(StreamOf("no zip")), &shape), E_FAIL);
  EXPECT_EQ(Refill(doc, host::Source(MetroBlob({key}, Wsp(5)).ToStream()), nullptr), E_FAIL);
  // Without a shape the stream is never read.
  EXPECT_EQ(Refill(doc, host::Source(StreamOf("no zip")), nullptr), E_FAIL);
  EXPECT_EQ(doc.Problems(), ": the host names no shape to refill");
  EXPECT_EQ(doc.Json("/shapes/0"), before);
}

}  // namespace
}  // namespace inlet::test
