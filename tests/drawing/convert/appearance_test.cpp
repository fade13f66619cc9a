// Outlines, shape effects, 3-D, styles and text frames.

#include "drawing/convert/one_shape.h"
#include "drawing/convert/text_frame.h"

namespace inlet::test {
namespace {

// An empty line gives an empty object, and a stated width of 0 is kept as 0 instead of being taken
// for absent. The width 3000000000 is above 2147483647, so it would not survive a signed 32-bit
// integer. Miter limits and dash lengths are in 100000ths: 800000 becomes 8 and 50000 becomes 0.5.
// In the last case both a miter and a bevel are stated; the later bevel decides the join and no
// miter limit remains.
TEST(DmlOutline, SetsOnlyWhatTheLineStates) {
  ExpectProperties(
      "/outline",
      {{"<a:ln/>", "{}"},
       {"<a:ln w='0'><a:prstDash val='sysDot'/><a:round/><a:tailEnd type='arrow'/></a:ln>",
        "{'width':0,'dash':8,'join':2,'tailEnd':{'type':5}}"},
       {R"(<a:ln w='3000000000' cap='sq' cmpd='thinThick' algn='in'><a:noFill/>
            <a:miter lim='800000'/><a:headEnd type='stealth' w='lg' len='sm'/></a:ln>)",
        R"({'width':3000000000,'cap':2,'compound':3,'alignment':1,'fill':{'type':0},'join':0,
           'miterLimit':8,'headEnd':{'type':2,'width':2,'length':0}})"},
       {R"(<a:ln><a:custDash><a:ds d='100000' sp='200000'/><a:ds d='300000' sp='50000'/></a:custDash>
            <a:miter lim='800000'/><a:bevel/></a:ln>)",
        "{'customDash':[1,2,3,0.5],'join':1}"}});
}

// No effect list gives no property at all, whereas an empty list gives an empty object. Once an
// effect is present, its missing attributes are filled in.
TEST(ShapeEffects, StartFromTheirDefaults) {
  const auto list = [](const std::string& effects) {
    return "<a:effectLst>" + effects + "</a:effectLst>";
  };
  // The default fade direction of 5400000 is 90 degrees, at 60000 units per degree. A preset
  // shadow without a color gets preset 7, the index an unknown preset name also gets, and "shdw20"
  // becomes 19 because the numbering starts at 0.
  ExpectProperties(
      "/effects",
      {{"", ""},
       {list(""), "{}"},
       {list("<a:outerShdw><a:prstClr val='red'/></a:outerShdw>"),
        R"({'outerShadow':{'id':22,'color':{'preset':162},'blurRadius':0,'distance':0,'direction':0,
           'scaleX':1,'scaleY':1,'skewX':0,'skewY':0,'alignment':7,'rotateWithShape':true}})"},
       {list("<a:reflection/>"),
        R"({'reflection':{'id':24,'startOpacity':1,'endOpacity':0,'startPosition':0,'endPosition':1,
           'fadeDirection':5400000,'blurRadius':0,'distance':0,'direction':0,'scaleX':1,'scaleY':1,
           'skewX':0,'skewY':0,'alignment':7,'rotateWithShape':true}})"},
       {list("<a:prstShdw prst='shdw20' dist='5' dir='6'/>"),
        "{'presetShadow':{'id':23,'color':{'preset':7},'preset':19,'distance':5,'direction':6}}"}});
}

// Gives the attributes values that differ from their defaults, and mostly from each other, so that
// a swapped or dropped one shows up. Scales and opacities are divided by 100000, so sy='-100000'
// becomes -1, while distances and skews stay as written, including the negative skew.
TEST(ShapeEffects, KeepEachAttribute) {
  EXPECT_THAT(PropertyValueOf(R"(<a:effectLst>
      <a:blur rad='1' grow='0'/><a:fillOverlay blend='mult'><a:grpFill/></a:fillOverlay>
      <a:glow rad='2'><a:schemeClr val='accent6'/></a:glow>
      <a:innerShdw blurRad='3' dist='4' dir='5'><a:schemeClr val='dk2'/></a:innerShdw>
      <a:reflection blurRad='6' stA='10000' stPos='20000' endA='30000' endPos='40000' dist='7'
          dir='8' fadeDir='9' sx='50000' sy='-100000' kx='-10' ky='11' algn='tl' rotWithShape='0'/>
      <a:softEdge rad='12'/></a:effectLst>)",
                              "/effects"),
              IsJson(R"({
      'blur':{'id':10,'radius':1,'grow':false},
      'fillOverlay':{'id':28,'blendMode':1,'fill':{'type':1}},
      'glow':{'id':17,'color':{'scheme':9},'radius':2},
      'innerShadow':{'id':20,'color':{'scheme':2},'blurRadius':3,'distance':4,'direction':5},
      'reflection':{'id':24,'startOpacity':0.1,'startPosition':0.2,'endOpacity':0.3,
          'endPosition':0.4,'fadeDirection':9,'blurRadius':6,'distance':7,'direction':8,
          'scaleX':0.5,'scaleY':-1,'skewX':-10,'skewY':11,'alignment':0,'rotateWithShape':false},
      'softEdges':{'id':26,'radius':12}})"));
}

// Camera type, light type and light direction are filled in even for an empty scene; rotations,
// zoom and backdrop appear only when stated. A negative revolution is wrapped into one full turn
// of 21600000, so -3 becomes 21599997, but the backdrop's negative z keeps its sign.
TEST(ThreeD, KeepsTheScene) {
  ExpectProperties("/scene3D",
                   {{"<a:scene3d/>", "{'cameraType':18,'lightType':12,'lightDirection':1}"},
                    {R"(<a:scene3d>
            <a:camera prst='perspectiveRelaxedModerately' fov='2700000' zoom='50000'>
              <a:rot lat='1' lon='2' rev='-3'/></a:camera>
            <a:lightRig rig='brightRoom' dir='br'><a:rot lat='0' lon='0' rev='1200000'/></a:lightRig>
            <a:backdrop><a:anchor x='1' y='2' z='-3'/><a:norm dx='4' dy='5' dz='6'/>
              <a:up dx='7' dy='8' dz='9'/></a:backdrop></a:scene3d>)",
                     R"({'cameraType':61,'fieldOfView':2700000,'cameraZoom':0.5,
           'cameraRotation':{'latitude':1,'longitude':2,'revolution':21599997},
           'lightType':26,'lightDirection':7,
           'lightRotation':{'latitude':0,'longitude':0,'revolution':1200000},
           'backdropPlane':{'anchor':[1,2,-3],'normal':[4,5,6],'up':[7,8,9]}})"}});
}

// A negative z is a valid depth and is kept, but a negative contour width is raised to 0. Each
// bevel dimension has its own default of 76200, so stating only the width of the bottom bevel
// leaves its height at that value.
TEST(ThreeD, KeepsTheDepthOfAShape) {
  ExpectProperties("/shape3D",
                   {{"<a:sp3d z='-12700'><a:bevelT/></a:sp3d>",
                     "{'depth':-12700,'topBevel':{'width':76200,'height':76200,'type':2}}"},
                    {R"(<a:sp3d extrusionH='5' contourW='-6' prstMaterial='warmMatte'>
            <a:bevelB w='38100' prst='softRound'/>
            <a:extrusionClr><a:schemeClr val='lt1'/></a:extrusionClr>
            <a:contourClr><a:schemeClr val='lt2'/></a:contourClr></a:sp3d>)",
                     R"({'extrusionHeight':5,'contourWidth':0,'material':14,
           'bottomBevel':{'width':38100,'height':76200,'type':11},
           'extrusionColor':{'scheme':1},'contourColor':{'scheme':3}})"}});
}

// A reference without a color child has no color entry, as with fill and effect here. The index
// 1001 passes through unchanged, while the font's "minor" becomes the number 2.
TEST(ShapeStyle, KeepsItsFourReferences) {
  EXPECT_THAT(ShapeValue(R"(<wps:style>
      <a:lnRef idx='2'><a:schemeClr val='accent1'/></a:lnRef><a:fillRef idx='1001'/>
      <a:effectRef idx='3'/><a:fontRef idx='minor'><a:schemeClr val='lt1'/></a:fontRef>
      </wps:style>)",
                         "/style"),
              IsJson(R"({
      'line':{'index':2,'color':{'scheme':4}},'fill':{'index':1001},'effect':{'index':3},
      'font':{'index':2,'color':{'scheme':1}}})"));
}

TEST(TextFrame, SetsOnlyWhatTheBodyStates) {
  const XmlAndJson cases[] = {
      {"<wps:bodyPr tIns='0' vert='vert270' anchor='just'/>",
       "{'insets':{'left':91440,'right':91440,'top':0,'bottom':45720},'vertical':2,'anchor':4}"},
      {R"(<wps:bodyPr rot='-60000' lIns='1' tIns='2' rIns='3' bIns='4' anchor='dist' wrap='none'
            vertOverflow='ellipsis' horzOverflow='clip' numCol='2' spcCol='9' spcFirstLastPara='1'
            rtlCol='0' fromWordArt='1' anchorCtr='0' forceAA='1' upright='0' compatLnSpc='1'>
            <a:spAutoFit/></wps:bodyPr>)",
       R"({'rotation':-60000,'insets':{'left':1,'right':3,'top':2,'bottom':4},'anchor':3,'wrap':0,
           'verticalOverflow':1,'horizontalOverflow':2,'columnCount':2,'columnSpacing':9,
           'spaceFirstAndLastParagraph':true,'rightToLeftColumns':false,'fromWordArt':true,
           'anchorCenter':false,'forceAntiAlias':true,'upright':false,
           'compatibleLineSpacing':true,'autofit':1})"},
      {R"(<wps:bodyPr><a:prstTxWarp prst='textWave4'><a:avLst><a:gd name='adj1' fmla='val 6250'/>
            <a:gd name='adj2' fmla='*/ 5 1 2'/></a:avLst></a:prstTxWarp>
            <a:normAutofit lnSpcReduction='20000'/><a:sp3d z='1'/><a:flatTx z='-2'/></wps:bodyPr>)",
       R"({'textWarp':{'preset':226,'adjustValues':{'adj1':6250,'adj2':0}},'autofit':2,
           'lineSpacingReduction':0.2,'shape3D':{'depth':1},'flatText':true,'flatTextZ':-2})"}};
  for (const auto& [xml, json] : cases) {
    EXPECT_THAT(ShapeValue(xml, "/textFrame"), IsJson(json)) << xml;
  }
}

TEST(TextFrame, EastAsianFlowReplacesOnlyAStatedDirection) {
  const auto direction = [](const std::string& body) {
    // The flow flag sits on the shape and not on the body, so the direction of the text depends on
    // both elements.
    const std::string shape = "<wps:wsp normalEastAsianFlow='1'>" + body + "</wps:wsp>";
    return Import(P(Inline(shape))).Json("/shapes/0/properties/textFrame/vertical");
  };
  EXPECT_EQ(direction("<wps:bodyPr vert='horz'/>"), "7");
  // Json gives an empty string for a path that does not exist: without a stated direction, the
  // flag adds none.
  EXPECT_EQ(direction("<wps:bodyPr/>"), "");
}

// Both calls use the same frame, and their order matters. The ordinary conversion must leave the
// preset true alone when the source has no value; after the capture the frame would already be
// false, and that check would prove nothing.
TEST(TextFrame, OnlyACaptureClearsAnUprightThatTheSourceLacks) {
  drawing::TextFrameProperties frame{.upright = true};
  ConvertDmlTextBodyProps({}, frame, {});
  EXPECT_EQ(frame.upright, true);
  ConvertDmlTextBodyProps({}, frame, {.isCapture = true});
  EXPECT_EQ(frame.upright, false);
}

}  // namespace
}  // namespace inlet::test
