/*
 * Imports packages that carry a theme part and checks the host's theme as JSON, along with the
 * image the theme links to and the colors resolved through the mapping. One helper wraps markup in
 * a well-formed theme root; the other takes raw bytes, so that a test can also supply a broken
 * part. The last tests set limits: an insert leaves the target's theme alone, and a damaged theme
 * does not cost the document its text.
 */
#include "drawing/convert/host_color.h"
#include "platform/lum/drawing/scheme_colors.h"
#include "support/import.h"
#include "support/json_matcher.h"

namespace inlet::test {
namespace {

using drawing::SchemeColor;

constexpr const char* kThemePart = "word/theme/theme1.xml";

// The color scheme has no lt1, and a later test needs that gap to see what an undefined color
// resolves to.
constexpr std::string_view kElements = R"(<a:themeElements>
    <a:clrScheme name='Tide'><a:dk1><a:sysClr val='windowText' lastClr='010101'/></a:dk1>
      <a:lt2><a:srgbClr val='EEDDCC'/></a:lt2><a:accent2><a:srgbClr val='112233'/></a:accent2>
    </a:clrScheme>
    <a:fontScheme name='Plain'><a:majorFont><a:ea typeface=''/></a:majorFont>
      <a:minorFont><a:latin typeface='Serif' panose='0203' pitchFamily='18' charset='-128'/>
        <a:cs typeface='Naskh'/><a:font script='Jpan' typeface='Mincho'/></a:minorFont>
    </a:fontScheme>
    <a:fmtScheme name='Flat'>
      <a:fillStyleLst><a:solidFill><a:schemeClr val='phClr'/></a:solidFill><a:noFill/></a:fillStyleLst>
      <a:lnStyleLst><a:ln w='6350'/></a:lnStyleLst>
      <a:effectStyleLst><a:effectStyle><a:effectLst/><a:sp3d z='1'/></a:effectStyle></a:effectStyleLst>
      <a:bgFillStyleLst><a:blipFill><a:blip r:embed='paper'/></a:blipFill></a:bgFillStyleLst>
    </a:fmtScheme></a:themeElements>)";

// The image link hangs on the theme part and not on the main document, because r:embed='paper'
// refers to the theme's own links. Its target is relative to word/theme/.
Package WithThemeFile(std::string_view bytes) {
  return Package(Para("text"))
      .File(kThemePart, bytes)
      .Link("theme", "theme", "theme/theme1.xml")
      .File("word/theme/paper.png", "grain", "image/png")
      .Link("paper", "image", "paper.png", kThemePart);
}

Package WithTheme(std::string_view content) {
  return WithThemeFile(Root("a:theme", content, "name='Shore'"));
}

TEST(Theme, ColorsFontsAndStylesReachTheHost) {
  const Imported doc = Import(WithTheme(kElements));
  EXPECT_THAT(doc.Json("/theme/name"), IsJson("'Shore'"));
  // The resolved color 000000 differs from the lastClr 010101, so it does not come from the value
  // stored in the file.
  EXPECT_THAT(doc.Json("/theme/colors"), IsJson(R"({
      'name':'Tide','dark1':{'system':8,'lastColor':'010101','resolved':'000000'},
      'light2':{'rgb':'EEDDCC'},'accent2':{'rgb':'112233'}})"));
  // An empty typeface is kept as an empty string, while a font that is not written has no entry.
  // The charset is signed, so -128 must come through unchanged.
  EXPECT_THAT(doc.Json("/theme/fonts"), IsJson(R"({
      'name':'Plain','major':{'eastAsian':{'typeface':''},'scripts':[]},
      'minor':{'latin':{'typeface':'Serif','panose':'0203','pitchFamily':18,'charset':-128},
               'complexScript':{'typeface':'Naskh'},
               'scripts':[{'script':'Jpan','typeface':'Mincho'}]}})"));
  // The placeholder phClr has the number 16 here, but 0 in the effects of a run. An empty
  // effectLst still gives an empty object.
  EXPECT_THAT(doc.Json("/theme/formats"), IsJson(R"({
      'name':'Flat','fills':[{'type':2,'color':{'scheme':16}},{'type':0}],'lines':[{'width':6350}],
      'effects':[{'effects':{},'shape3D':{'depth':1}}],
      'backgroundFills':[{'type':4,'blip':{'media':0,'linkKind':0}}]})"));
  // The size is that of the five bytes "grain", so the image was found through the theme's link.
  EXPECT_EQ(doc.Json("/media/0/size"), "5");
}

TEST(Theme, KeepsObjectDefaultsAndFurtherColors) {
  // The themeElements inside extLst must not be taken for the theme's own: the result has no
  // colors, fonts or formats.
  const Imported doc = Import(WithTheme(R"(
      <a:extLst><a:themeElements/></a:extLst>
      <a:objectDefaults><a:lnDef><a:spPr><a:ln w='1'/></a:spPr></a:lnDef>
        <a:txDef><a:bodyPr wrap='square'/><a:style><a:fontRef idx='major'/></a:style></a:txDef>
      </a:objectDefaults>
      <a:extraClrSchemeLst><a:extraClrScheme>
        <a:clrScheme name='Night'><a:hlink><a:srgbClr val='0000AA'/></a:hlink></a:clrScheme>
        <a:clrMap tx1='lt1' bg2='dk2'/></a:extraClrScheme></a:extraClrSchemeLst>
      <a:custClrLst><a:custClr name='Brand'><a:srgbClr val='ABCDEF'/></a:custClr></a:custClrLst>)"));
  // Only fontRef is written, yet the style comes out with four references; the other three have
  // index 0.
  EXPECT_THAT(doc.Json("/theme"), IsJson(R"({
      'name':'Shore','colorMapping':{},
      'objectDefaults':{'line':{'outline':{'width':1}},
          'text':{'textFrame':{'wrap':1},'style':{'line':{'index':0},'fill':{'index':0},
                                                  'effect':{'index':0},'font':{'index':1}}}},
      'extraColorSchemes':[{'colors':{'name':'Night','hyperlink':{'rgb':'0000AA'}},
                            'colorMapping':{'text1':'light1','background2':'dark2'}}],
      'customColors':[{'name':'Brand','color':{'rgb':'ABCDEF'}}]})"));
}

TEST(Theme, ResolvesColorsThroughAMappingThatCameBeforeIt) {
  Imported doc;
  // The mapping is set before a theme is imported, and the import must keep it instead of
  // returning to a default.
  doc.Host().GetSchemeColorMapping()->setMapping(SchemeColor::Text1, SchemeColor::Accent2);
  doc.Import(WithTheme(kElements));

  const auto resolve = [&](SchemeColor color) {
    const ColorRecord record{
        ColorKind::Theme, {{static_cast<uint16_t>(color), ThemeColor::kNone, ThemeColor::kNone}}};
    return HostColorToRgb(&record, &doc.Host());
  };
  // Text1 follows the mapping to accent2, 112233. Background2 was not remapped and finds lt2,
  // EEDDCC. Background1 leads to the missing lt1 and comes out white.
  EXPECT_EQ(resolve(SchemeColor::Text1), 0xFF112233);
  EXPECT_EQ(resolve(SchemeColor::Background2), 0xFFEEDDCC);
  EXPECT_EQ(resolve(SchemeColor::Background1), 0xFFFFFFFF);
}

TEST(Theme, IsLeftAloneByAnInsert) {
  Imported doc = Import(Para("target"));
  // This must be read before the insert, which works on the same document.
  const std::string before = doc.Json("/theme");
  EXPECT_EQ(doc.Insert(WithTheme(kElements), 0).Json("/theme"), before);
}

TEST(Theme, ADamagedOneIsReportedAndTheTextArrives) {
  Imported doc;
  // The root is closed but themeElements is not, so the part is malformed. The import still
  // succeeds and only reports it.
  EXPECT_EQ(doc.TryImport(WithThemeFile(Root("a:theme", "<a:themeElements>"))), S_OK);
  EXPECT_EQ(doc.MainText(), "text¶");
  EXPECT_THAT(doc.Problems(), testing::HasSubstr("theme1.xml"));
}

}  // namespace
}  // namespace inlet::test
