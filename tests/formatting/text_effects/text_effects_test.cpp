/*
 * Builds small documents around one run's properties, imports them and compares what reaches the
 * host, mostly as JSON. The version in the compatibility setting decides whether w14 effects
 * arrive, so the helpers for opening and for pasting both build their document through the same
 * function. The two ways are kept apart because a paste can also turn the old w: effects into the
 * newer ones. Later tests look below the JSON, at property bags and value atoms, to check sharing,
 * equality and tracked changes.
 */
#include "platform/host/text_effects.h"

#include "formatting/styles/sheet/bag_comparison.h"
#include "platform/host/properties/run.h"
#include "support/import.h"
#include "support/json_matcher.h"

namespace inlet::test {
namespace {

// Pasted text must land at the front of the story for this path to find it.
constexpr std::string_view kFirstRun = "/stories/0/paragraphs/0/runs/0/properties";

// The version is the only setting written, so when two imports of the same body differ, the
// version is the cause.
Imported ImportInMode(int32_t version, std::string_view body) {
  return Import(Package(body).Part("settings",
                                   "<w:compat><w:compatSetting w:name='compatibilityMode' "
                                   "w:uri='http://schemas.microsoft.com/office/word' w:val='" +
                                       std::to_string(version) + "'/></w:compat>"));
}

std::string Opened(std::string_view properties, int32_t version = 15) {
  return ImportInMode(version, P(R("x", properties))).Json(kFirstRun);
}

// The version goes into the document that is pasted into; the pasted package states none here.
// Inserting at position 0 puts the new run ahead of "old", where kFirstRun reads it.
std::string Pasted(std::string_view properties, int32_t version = 15,
                   uint32_t importMode = mode::kInsert) {
  Imported doc = ImportInMode(version, Para("old"));
  return doc.Insert(Package(P(R("x", properties))), 0, importMode).Json(kFirstRun);
}

std::string SolidFill(const std::string& color) {
  return "<w14:textFill><w14:solidFill>" + color + "</w14:solidFill></w14:textFill>";
}

TEST(TextEffects, ArriveOnlyFromVersion14On) {
  const std::string effects =
      "<w14:shadow w14:algn='tl'/>" +
      SolidFill("<w14:schemeClr w14:val='accent2'><w14:lumMod w14:val='75000'/></w14:schemeClr>") +
      "<w14:textOutline><w14:prstDash w14:val='sysDot'/></w14:textOutline>";
  for (const int32_t version : {14, 15}) {
    // The scheme color is used twice: as the fill, where 75000 becomes 0.75, and as the run's own
    // color, where the same factor becomes a shade, 0.75 * 255 = 191.25, kept as 191. No join is
    // written, yet the outline has join 1.
    EXPECT_THAT(Opened(effects, version), IsJson(R"({
        'shadowEffect': {'alignment': 0},
        'textFill': {'type': 2, 'color': {'scheme': 5, 'transforms': [{'operation': 18, 'value': 0.75}]}},
        'color': {'theme': 5, 'shade': 191},
        'textOutline': {'dash': 8, 'join': 1}})"));
  }
  // In version 12 nothing is left behind, not even the run color that a solid fill would otherwise
  // give.
  EXPECT_EQ(Opened(effects, 12), "{}");
}

TEST(TextEffects, ThatStateNothingAreLeftOutButForTheOutline) {
  // An effect that states no value is dropped instead of reaching the host as an empty object. The
  // outline stays because its join gets the value 1 even when none is written.
  EXPECT_THAT(Opened("<w14:glow/><w14:shadow/><w14:reflection/><w14:textOutline/><w14:textFill/>"
                     "<w14:scene3d><w14:camera/><w14:lightRig/></w14:scene3d><w14:props3d/>"),
              IsJson("{'textOutline': {'join': 1}}"));
}

TEST(TextEffects, KeepEveryParameterOfGlowShadowAndReflection) {
  // The radius does not fit in 32 bits and is held at 2147483647 instead of wrapping. Scales,
  // alphas and positions are divided by 100000, so -50000 becomes -0.5, while lengths and angles
  // pass unchanged. A distance written as 0 is kept, since a stated zero is not the same as an
  // absent value.
  EXPECT_THAT(Opened(R"(
      <w14:glow w14:rad="99999999999"/>
      <w14:shadow w14:blurRad="1" w14:dist="2" w14:dir="3" w14:sx="40000" w14:sy="-50000"
                  w14:kx="-6" w14:ky="7" w14:algn="none"><w14:srgbClr w14:val="123456"/></w14:shadow>
      <w14:reflection w14:stA="10000" w14:stPos="20000" w14:endA="30000" w14:endPos="40000"
                      w14:fadeDir="5" w14:dist="0" w14:algn="br"/>)"),
              IsJson(R"({
      'glowEffect': {'radius': 2147483647},
      'shadowEffect': {'color': {'rgb': '123456'}, 'blurRadius': 1, 'distance': 2, 'direction': 3,
                       'scaleX': 0.4, 'scaleY': -0.5, 'skewX': -6, 'skewY': 7, 'alignment': 9},
      'reflectionEffect': {'startAlpha': 0.1, 'startPosition': 0.2, 'endAlpha': 0.3,
                           'endPosition': 0.4, 'fadeDirection': 5, 'distance': 0, 'alignment': 8}})"));
}

TEST(TextEffects, ConvertColors) {
  // The last entry puts two colors into one effect: the later one replaces the earlier, and
  // nothing of tx1 remains.
  const std::pair<std::string, std::string> colors[]{
      {"<w14:schemeClr w14:val='tx1'/>", "{'scheme': 13}"},
      {"<w14:schemeClr w14:val='bg2'/>", "{'scheme': 14}"},
      {"<w14:schemeClr w14:val='phClr'/>", "{'scheme': 0}"},
      {"<w14:schemeClr w14:val='tx1'/><w14:srgbClr w14:val='FF0000'/>", "{'rgb': 'FF0000'}"}};
  for (const auto& [xml, json] : colors) {
    EXPECT_THAT(Opened("<w14:glow>" + xml + "</w14:glow>"),
                IsJson("{'glowEffect': {'color': " + json + "}}"));
  }

  const std::pair<std::string, int> transforms[]{
      {"tint", 27},   {"shade", 26},  {"alpha", 0}, {"hueMod", 13}, {"sat", 23},
      {"satOff", 25}, {"satMod", 24}, {"lum", 17},  {"lumOff", 19}, {"lumMod", 18}};
  for (const auto& [name, code] : transforms) {
    // The w14:red in front must leave no entry, so each result holds exactly one operation. The
    // value 50000 becomes 0.5 for all of these names.
    EXPECT_THAT(Opened("<w14:glow><w14:srgbClr w14:val='000000'><w14:red w14:val='1'/><w14:" +
                       name + " w14:val='50000'/></w14:srgbClr></w14:glow>"),
                IsJson("{'glowEffect': {'color': {'rgb': '000000', 'transforms': [{'operation': " +
                       std::to_string(code) + ", 'value': 0.5}]}}}"));
  }
}

TEST(TextEffects, ConvertGradientsAndLines) {
  // The angle 5400000.7 loses its fraction instead of rounding up to 5400001. With lin written
  // first, the path after it adds nothing: the text fill has no focus rectangle. A stop without
  // pos stands at 0, sides missing from fillToRect are 0, and the miter limit 400000 becomes 4.
  EXPECT_THAT(Opened(R"(
      <w14:textOutline w14:w="9525" w14:cap="sq" w14:cmpd="tri" w14:algn="in">
        <w14:gradFill><w14:path w14:path="circle"><w14:fillToRect w14:l="50000" w14:b="-25000"/></w14:path></w14:gradFill>
        <w14:prstDash w14:val="wavy"/><w14:miter w14:lim="400000"/>
      </w14:textOutline>
      <w14:textFill><w14:gradFill>
        <w14:gsLst><w14:gs><w14:srgbClr w14:val="0000FF"/></w14:gs>
                   <w14:gs w14:pos="100000"><w14:schemeClr w14:val="hlink"/></w14:gs></w14:gsLst>
        <w14:lin w14:ang="5400000.7" w14:scaled="0"/><w14:path w14:path="shape"/>
      </w14:gradFill></w14:textFill>)"),
              IsJson(R"({
      'textOutline': {'width': 9525, 'cap': 2, 'compound': 4, 'alignment': 1, 'dash': 11, 'join': 0,
                      'miterLimit': 4, 'fill': {'type': 5, 'stops': [], 'shadeType': 2,
                      'focusRectangle': {'left': 0.5, 'top': 0, 'right': 0, 'bottom': -0.25}}},
      'textFill': {'type': 5, 'shadeType': 0, 'linearAngle': 5400000, 'angleScaled': false, 'stops': [
          {'position': 0, 'color': {'rgb': '0000FF'}}, {'position': 1, 'color': {'scheme': 10}}]}})"));
  // A path that names no kind gives no shadeType, yet it still brings a focus rectangle, with all
  // four sides 0.
  EXPECT_THAT(Opened("<w14:textFill><w14:gradFill><w14:path/></w14:gradFill></w14:textFill>"),
              IsJson(R"({'textFill': {'type': 5, 'stops': [],
                  'focusRectangle': {'left': 0, 'top': 0, 'right': 0, 'bottom': 0}}})"));
  // noFill is a stated value, type 0, unlike an empty fill, which is left out. Round gives join 2,
  // next to 0 for miter and 1 where nothing is stated.
  EXPECT_THAT(Opened("<w14:textOutline><w14:noFill/><w14:round/></w14:textOutline>"),
              IsJson("{'textOutline': {'fill': {'type': 0}, 'join': 2}}"));
}

TEST(TextEffects, ConvertDepthAndScene) {
  // A negative rotation is brought into one full turn: 21600000 - 60000 = 21540000. The missing
  // longitude becomes 0. A bevel without a size measures 76200 by 76200, and one without a preset
  // has type 2.
  EXPECT_THAT(Opened(R"(
      <w14:scene3d><w14:lightRig w14:rig="threePt" w14:dir="br"><w14:rot w14:lat="1" w14:rev="-60000"/></w14:lightRig></w14:scene3d>
      <w14:props3d w14:extrusionH="57150" w14:contourW="12700" w14:prstMaterial="warmMatte">
        <w14:bevelT w14:prst="relaxedInset"/><w14:bevelB w14:w="1" w14:h="2"/>
        <w14:extrusionClr><w14:srgbClr w14:val="010203"/></w14:extrusionClr>
        <w14:contourClr><w14:schemeClr w14:val="lt2"/></w14:contourClr>
      </w14:props3d>)"),
              IsJson(R"({
      'scene3D': {'lightType': 12, 'lightDirection': 7,
                  'lightRotation': {'latitude': 1, 'longitude': 0, 'revolution': 21540000}},
      'shape3D': {'extrusionHeight': 57150, 'contourWidth': 12700, 'material': 14,
                  'topBevel': {'width': 76200, 'height': 76200, 'type': 8},
                  'bottomBevel': {'width': 1, 'height': 2, 'type': 2},
                  'extrusionColor': {'rgb': '010203'}, 'contourColor': {'scheme': 3}}})"));
  EXPECT_THAT(Opened("<w14:scene3d><w14:camera w14:prst='orthographicFront'/></w14:scene3d>"),
              IsJson("{'scene3D': {'cameraType': 18}}"));
}

TEST(TextFill, ComesFromTheRunsColorUnlessTheRunStatesOne) {
  // The derived fill repeats the run color in the terms of the effects. The shade is a byte, 0xBF
  // = 191, and 191 / 255 is about 0.75, which takes a single lumMod.
  EXPECT_THAT(Opened("<w:color w:val='0' w:themeColor='accent1' w:themeShade='BF'/>"), IsJson(R"({
      'color': {'theme': 4, 'shade': 191}, 'textFill': {'type': 2, 'color': {'scheme': 4,
      'transforms': [{'operation': 18, 'value': 0.75}]}}})"));
  // A tint takes two transforms: 0x99 = 153 and 153 / 255 = 0.6, so the luminance is multiplied by
  // 0.6 and the remaining 0.4 is added.
  EXPECT_THAT(Opened("<w:color w:val='0' w:themeColor='accent1' w:themeTint='99'/>"), IsJson(R"({
      'color': {'theme': 4, 'tint': 153}, 'textFill': {'type': 2, 'color': {'scheme': 4,
      'transforms': [{'operation': 18, 'value': 0.6}, {'operation': 19, 'value': 0.4}]}}})"));

  const std::string red = "<w:color w:val='FF0000'/>";
  EXPECT_THAT(Opened(red + "<w14:textFill><w14:noFill/></w14:textFill>"),
              IsJson("{'color': {'argb': '0xFFFF0000'}, 'textFill': {'type': 0}}"));
  // An empty textFill gives no fill of its own, but it still keeps one from being derived from the
  // color: the presence of the element counts, not its content.
  EXPECT_THAT(Opened(red + "<w14:textFill/>"), IsJson("{'color': {'argb': '0xFFFF0000'}}"));
  // A fill is an effect of the newer kind, so an older document gets none from its color either.
  EXPECT_THAT(Opened(red, 12), IsJson("{'color': {'argb': '0xFFFF0000'}}"));
}

TEST(TextFill, ReplacesTheRunsColorWhenItIsSolid) {
  // Here the fill determines the color. A lumMod of 0.6 with a lumOff of 0.4 folds back into one
  // tint, 0.6 * 255 = 153. A solid fill without a color leaves the run's red as it was.
  const std::pair<std::string, std::string> colors[]{
      {"<w14:srgbClr w14:val='123456'/>", R"({"argb":"0xFF123456"})"},
      {"<w14:schemeClr w14:val='tx2'/>", R"({"theme":15})"},
      {"<w14:schemeClr w14:val='bg1'><w14:lumMod w14:val='60000'/><w14:lumOff "
       "w14:val='40000'/></w14:schemeClr>",
       R"({"theme":12,"tint":153})"},
      {"", R"({"argb":"0xFFFF0000"})"}};
  for (const auto& [xml, json] : colors) {
    // The fill writes its color with the keys rgb or scheme, so a match on argb or theme can only
    // be the run's own color.
    EXPECT_THAT(Opened("<w:color w:val='FF0000'/>" + SolidFill(xml)),
                testing::HasSubstr(R"("color":)" + json));
  }
}

// Runs with equal effects should refer to the same stored value, even when many other values come
// between them.
TEST(TextEffects, AreSharedByTheRunsThatHaveThem) {
  constexpr int kKinds = 40;
  std::string runs;
  // The bound is inclusive: 41 runs have 40 kinds, and run 40 repeats the kind of run 0, since 40
  // % 40 = 0.
  for (int i = 0; i <= kKinds; ++i) {
    // Counting from 100000 keeps six digits, so the same text is valid as a hexadecimal color and
    // as a decimal radius.
    const std::string kind = std::to_string(100000 + i % kKinds);
    runs += R("x", "<w:color w:val='" + kind + "'/><w14:glow w14:rad='" + kind +
                       "'/><w14:shadow w14:dist='1'/>");
  }
  const auto doc = ImportInMode(15, P(runs));
  // No textFill is written in these runs; the value compared is the one derived from w:color.
  EXPECT_EQ(doc.RunBag(0).Get(run::kTextFill), doc.RunBag(kKinds).Get(run::kTextFill));
  EXPECT_EQ(doc.RunBag(0).Get(run::kShadowEffect), doc.RunBag(kKinds).Get(run::kShadowEffect));
  // Sharing must not go too far: runs with different radii still have to keep their own glow.
  for (int i = 0; i <= kKinds; ++i) {
    EXPECT_EQ(*doc.RunBag(i).Get(run::kGlowEffect)->Get().radius, 100000 + i % kKinds);
  }
}

TEST(TextEffects, CompareByHowTheyLook) {
  // The two values may differ in type, so each is wrapped in an atom of its own type before they
  // are compared.
  const auto areEqual = [](const auto& a, const auto& b) {
    const auto atomOf = []<class T>(const T& value) { return MakeCom<lum::ValueAtom<T>>(value); };
    return atomOf(a)->Compare(atomOf(b).Get());
  };
  const auto shadow = [](double direction) {
    TxShadowEffect effect;
    effect.direction = direction;
    return effect;
  };
  // Near 2700000 neighboring doubles lie about 4.7e-10 apart, so these two differ by two steps and
  // still count as equal. The tolerance goes with the size of the numbers: next to 0, even 1e-300
  // is a difference.
  EXPECT_TRUE(areEqual(shadow(2700000), shadow(2700000.000000001)));
  EXPECT_FALSE(areEqual(shadow(0), shadow(1e-300)));
  // A shadow without a direction looks like one whose direction is 0.
  EXPECT_TRUE(areEqual(shadow(0), TxShadowEffect()));
  EXPECT_FALSE(areEqual(TxGlowEffect(), TxReflectionEffect()));
  EXPECT_TRUE(areEqual(drawing::Fill::No(), drawing::Fill::No()));
  // A default fill states nothing, while No() states that there is no fill, so the two must stay
  // distinct.
  EXPECT_FALSE(areEqual(drawing::Fill::No(), drawing::Fill()));

  // An end position that is left out counts as 1.0, so stating 1.0 changes nothing. A distance of
  // 1 is not the default and does.
  TxReflectionEffect reflection;
  reflection.endPosition = 1.0;
  EXPECT_TRUE(areEqual(reflection, TxReflectionEffect()));
  reflection.distance = 1;
  EXPECT_FALSE(areEqual(reflection, TxReflectionEffect()));
}

TEST(TextEffects, TellStylesApartOnlyWhenBothHaveThem) {
  const auto glowing = [](const std::string& radius) {
    const std::string body = P(R("x", "<w14:glow w14:rad='" + radius + "'/>"));
    return ImportInMode(15, body).RunBag(0);
  };
  EXPECT_TRUE(ArePropertyBagsEqual(glowing("1"), glowing("1"), BagKind::Run));
  EXPECT_FALSE(ArePropertyBagsEqual(glowing("1"), glowing("2"), BagKind::Run));
  // A radius that is not a number leaves the glow with nothing to state, so the second bag has
  // none. An effect found in only one of the bags does not tell them apart.
  EXPECT_TRUE(ArePropertyBagsEqual(glowing("1"), glowing("none"), BagKind::Run));
}

// The earlier properties end up in a parent bag, which exists only if something really changed.
TEST(TextEffects, CountInATrackedChangeOnlyWhereTheyDiffer) {
  const auto changed = [](const std::string& now, const std::string& before) {
    const std::string body = P(R("x", now + "<w:rPrChange w:id='1' w:author='A'><w:rPr>" + before +
                                          "</w:rPr></w:rPrChange>"));
    return ImportInMode(15, body).RunBag(0);
  };
  const std::string red = "<w:color w:val='FF0000'/>";
  const auto same =
      changed(red + "<w14:shadow w14:dist='1' w14:dir='0'/>", red + "<w14:shadow w14:dist='1'/>");
  // Direction 0 equals an absent direction, so there is no change to record. The shadow itself
  // still arrives.
  EXPECT_FALSE(same.GetParentBag());
  EXPECT_TRUE(same.Get(run::kShadowEffect));

  const auto lost = changed(red, red + "<w14:glow w14:rad='1'/>");
  // Both sides have the same red and so the same derived fill; the run's bag does not repeat what
  // did not change.
  EXPECT_FALSE(lost.Has(run::kTextFill));
  // The removed glow is an entry with a null value, not a missing entry. That is how the bag
  // records the removal while the parent bag keeps the old glow.
  EXPECT_EQ(lost.Find(run::kGlowEffect),
            std::make_optional<lum::ValueAtom<TxGlowEffect>*>(nullptr));
  EXPECT_TRUE(lost.GetParentBag().Get(run::kGlowEffect));
}

// Returns members without the enclosing braces, so that callers can set others beside them in one
// object.
std::string LegacyOutline(const std::string& color) {
  return "'outline': true, 'textOutline': {'width': 9525, 'cap': 0, 'compound': 0, 'alignment': 0,"
         "'dash': 0, 'join': 2, 'fill': {'type': 2, 'color': " +
         color + "}}";
}

// Emboss and imprint differ only in the direction of the shadow: 13500000 and 2700000 lie 10800000
// apart, half of a full turn of 21600000.
std::string Relief(const std::string& direction) {
  return "{" + LegacyOutline(R"({'scheme': 12, 'transforms': [{'operation': 0, 'value': 0.5},
                                                              {'operation': 18, 'value': 0.75}]})") +
         R"(, 'shadowEffect': {'color': {'rgb': '000000', 'transforms': [{'operation': 0, 'value': 0.5}]},
            'blurRadius': 0, 'distance': 25400, 'scaleX': 0, 'scaleY': 0, 'skewX': 0, 'skewY': 0,
            'alignment': 9, 'direction': )" +
         direction + "}}";
}

TEST(LegacyEffects, BecomeTextEffectsWhenPasted) {
  // Where several old effects meet, one wins: emboss over shadow here, and imprint over emboss
  // below. Their results are not combined.
  EXPECT_THAT(Pasted("<w:shadow/><w:emboss/>"), IsJson(Relief("13500000")));
  EXPECT_THAT(Pasted("<w:emboss/>", 15, mode::kManagedInsert), IsJson(Relief("13500000")));
  EXPECT_THAT(Pasted("<w:emboss/><w:imprint/>"), IsJson(Relief("2700000")));
  EXPECT_THAT(Pasted("<w:shadow/>"), IsJson(R"({'shadowEffect': {
      'color': {'rgb': '000000', 'transforms': [{'operation': 0, 'value': 0.4}]},
      'blurRadius': 50800, 'distance': 38100, 'direction': 2700000, 'scaleX': 1, 'scaleY': 1,
      'skewX': 0, 'skewY': 0, 'alignment': 0}})"));
  // Outlined text is hollow: its fill is switched off and the line takes the run's color, or black
  // where the run has none.
  EXPECT_THAT(Pasted("<w:outline/>"),
              IsJson("{'textFill': {'type': 0}, " + LegacyOutline("{'rgb': '000000'}") + "}"));
  // The run keeps its red, but the fill that would be derived from it gives way to no fill.
  EXPECT_THAT(Pasted("<w:outline/><w:color w:val='FF0000'/>"),
              IsJson("{'color': {'argb': '0xFFFF0000'}, 'textFill': {'type': 0}, " +
                     LegacyOutline("{'rgb': 'FF0000'}") + "}"));
  // A w14 shadow that is already there stays as written; the old shadow adds none of its own
  // values to it.
  EXPECT_THAT(Pasted("<w:shadow/><w14:shadow w14:dist='1'/>"),
              IsJson("{'shadowEffect': {'distance': 1}}"));
  // Switched off, the old property brings neither an effect nor an entry of its own.
  EXPECT_EQ(Pasted("<w:outline w:val='0'/>"), "{}");
}

// Conversion depends on the way in as well as on the version. In the last case the version 12
// belongs to the document that is pasted into.
TEST(LegacyEffects, StayAsTheyAreInOtherModesAndInAnOlderDocument) {
  EXPECT_EQ(Opened("<w:emboss/>"), R"({"emboss":true})");
  EXPECT_EQ(Pasted("<w:emboss/>", 15, mode::kCellInsert), R"({"emboss":true})");
  EXPECT_EQ(Pasted("<w:emboss/>", 12), R"({"emboss":true})");
}

}  // namespace
}  // namespace inlet::test
