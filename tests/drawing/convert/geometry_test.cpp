/*
 * Checks how the geometry of a shape, preset or custom, comes out of an import as JSON. The tests
 * wrap a DrawingML fragment in a document of one shape, import it and compare the values found
 * below the shape. The numbers in the expectations are the codes that stand for the names in the
 * XML, so renumbering the presets or operators listed here breaks these tests.
 */
#include "drawing/convert/one_shape.h"

namespace inlet::test {
namespace {

TEST(Geometry, NumbersPresetsAndMarksLines) {
  struct Case {
    std::string name;
    int code;
    bool isLine = false;
  };
  // The flag marks names that also give a lineKind of 1: line and the two connectors, but not
  // lineInv. The name blob, which is no DrawingML preset, still gets a code, 4, instead of none.
  const Case cases[] = {{"line", 0, true},
                        {"lineInv", 1},
                        {"nonIsoscelesTrapezoid", 8},
                        {"noSmoking", 42},
                        {"bracePair", 94},
                        {"straightConnector1", 95, true},
                        {"curvedConnector5", 103, true},
                        {"callout1", 104},
                        {"chartPlus", 186},
                        {"blob", 4}};
  for (const auto& [name, code, isLine] : cases) {
    const Imported doc =
        Import(ShapeBody("<wps:spPr><a:prstGeom prst='" + name + "'/></wps:spPr>"));
    EXPECT_EQ(doc.Json("/shapes/0/properties/geometry/preset"), std::to_string(code)) << name;
    EXPECT_EQ(doc.Json("/shapes/0/lineKind"), isLine ? "1" : "") << name;
  }
}

// The number after val may follow two spaces and may be negative. A word such as 3cd4 gives 0
// here, whereas a path argument in the next test keeps it as a name.
TEST(Geometry, APresetKeepsItsAdjustValuesAndWinsOverACustomGeometry) {
  EXPECT_THAT(PropertyValueOf(R"(<a:prstGeom prst='roundRect'><a:avLst>
      <a:gd name='adj' fmla='val 25000'/><a:gd name='low' fmla='val  -5400000'/>
      <a:gd name='named' fmla='val 3cd4'/></a:avLst></a:prstGeom><a:custGeom/>)",
                              "/geometry"),
              IsJson("{'preset':25,'adjustValues':{'adj':25000,'low':-5400000,'named':0}}"));
}

// Guides of a:avLst precede those of a:gdLst in one list, and arguments not given are null: val 5
// becomes [5,null,null]. A handle has two axes, x before y and radius before angle, so minY lands
// in the second. 1pt becomes 12700 EMU, the unknown a:spiralTo is dropped, a:lnTo takes only its
// first point, and a:quadBezTo with one point of two is filled up with nulls.
TEST(Geometry, KeepsGuidesHandlesSitesAndPaths) {
  EXPECT_THAT(PropertyValueOf(R"(<a:custGeom>
      <a:avLst><a:gd name='adj' fmla='val 5'/></a:avLst>
      <a:gdLst><a:gd name='half' fmla='*/ w 1 2'/></a:gdLst>
      <a:ahLst><a:ahXY gdRefY='adj' minY='0' maxY='h'><a:pos x='l' y='1'/></a:ahXY>
        <a:ahPolar gdRefR='adj' maxAng='9'><a:pos x='2' y='3'/></a:ahPolar></a:ahLst>
      <a:cxnLst><a:cxn><a:pos x='half' y='t'/></a:cxn></a:cxnLst>
      <a:rect l='1' t='2' r='r' b='b'/>
      <a:pathLst>
        <a:path fill='darken'><a:moveTo><a:pt x='0' y='1pt'/></a:moveTo>
          <a:arcTo wR='1' hR='2' stAng='3cd4' swAng='-5400000'/><a:spiralTo/><a:close/></a:path>
        <a:path w='10' h='0' stroke='0' extrusionOk='1'>
          <a:lnTo><a:pt x='1' y='2'/><a:pt x='8' y='9'/></a:lnTo>
          <a:quadBezTo><a:pt x='1' y='2'/></a:quadBezTo>
          <a:cubicBezTo><a:pt x='1' y='2'/><a:pt x='3' y='4'/><a:pt x='5' y='6'/></a:cubicBezTo>
        </a:path></a:pathLst></a:custGeom>)",
                              "/geometry"),
              IsJson(R"({
      'preset':231,
      'guides':[{'name':'adj','operator':18,'arguments':[5,null,null]},
                {'name':'half','operator':0,'arguments':['w',1,2]}],
      'adjustHandles':[
        {'kind':1,'x':'l','y':1,'axes':[{'guide':null,'minimum':null,'maximum':null},
                                        {'guide':'adj','minimum':0,'maximum':'h'}]},
        {'kind':4,'x':2,'y':3,'axes':[{'guide':'adj','minimum':null,'maximum':null},
                                      {'guide':null,'minimum':null,'maximum':9}]}],
      'connectionSites':[{'angle':0,'x':'half','y':'t'}],
      'textBoxRect':{'left':1,'top':2,'right':'r','bottom':'b'},
      'paths':[
        {'fillMode':3,'commands':[{'verb':2,'arguments':[0,12700]},
                                  {'verb':4,'arguments':[1,2,'3cd4',-5400000]},{'verb':1}]},
        {'width':10,'height':0,'stroke':false,'extrusionOk':true,
         'commands':[{'verb':3,'arguments':[1,2]},{'verb':5,'arguments':[1,2,null,null]},
                     {'verb':6,'arguments':[1,2,3,4,5,6]}]}]})"));
}

TEST(Geometry, NumbersTheOperatorsOfGuides) {
  // The order is the numbering: mod stands at index 10, so its operator must be 10.
  const std::string names[] = {"*/",  "+-",   "+/",  "?:",  "tan", "max", "cos",  "cat2",
                               "sin", "sqrt", "mod", "pin", "at2", "abs", "sat2", "min"};
  std::string guides;
  // The guides have no name and one argument, yet none may be dropped, or the later indexes would
  // shift.
  for (const std::string& name : names) guides += "<a:gd fmla='" + name + " 1'/>";
  const Imported doc = Import(
      ShapeBody("<wps:spPr><a:custGeom><a:gdLst>" + guides + "</a:gdLst></a:custGeom></wps:spPr>"));
  for (size_t i = 0; i < std::size(names); ++i) {
    const std::string code = std::to_string(i);
    EXPECT_EQ(doc.Json("/shapes/0/properties/geometry/guides/" + code + "/operator"), code)
        << names[i];
  }
}

}  // namespace
}  // namespace inlet::test
