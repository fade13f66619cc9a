/*
 * Imports shape fills and pictures and compares the resulting properties as JSON. Plain fills go
 * through a shape, while pictures are placed in a package that also holds an image, its original
 * and a web link, so that relationship ids resolve to media. Effects are tested both directly on
 * the picture and inside its image layer, where order and defaults matter most.
 */
#include "drawing/convert/one_shape.h"

namespace inlet::test {
namespace {

const std::string kRed = "<a:srgbClr val='FF0000'/>";
const std::string kBlue = "<a:srgbClr val='0000FF'/>";

/// `fill` is the content of pic:blipFill; the ids "image", "original" and "web" resolve.
Imported ImportPicture(const std::string& fill) {
  // The first two ids lead to files stored in the package, whose text lengths of 7 and 12 identify
  // them later by media size. "web" has only an address and no file.
  return Import(Package(P(Inline("<pic:pic><pic:blipFill>" + fill + "</pic:blipFill></pic:pic>")))
                    .File("word/a.png", "picture", "image/png")
                    .Link("image", "image", "a.png")
                    .File("word/b.wdp", "its original", "image/vnd.ms-photo")
                    .Link("original", "hdphoto", "b.wdp")
                    .Link("web", "image", "http://h/a.png"));
}

// An empty pointer returns the whole picture reference; otherwise the pointer must begin with a
// slash, since it is appended to the path.
std::string BlipOf(const std::string& content, const std::string& pointer) {
  return ImportPicture("<a:blip>" + content + "</a:blip>")
      .Json("/shapes/0/properties/picture/blip" + pointer);
}

// The attributes go on the layer itself, which is where a test links the original image. Each
// effect gets a wrapper element of its own.
std::string Layer(std::initializer_list<std::string> effects, const std::string& attributes = "") {
  std::string xml = "<a:extLst><a:ext><a14:imgProps><a14:imgLayer " + attributes + ">";
  for (const std::string& effect : effects) xml += "<a14:imgEffect>" + effect + "</a14:imgEffect>";
  return xml + "</a14:imgLayer></a14:imgProps></a:ext></a:extLst>";
}

// A stated noFill is type 0 and differs from no fill at all, which gives no property. Empty
// elements still set their type, and an unknown pattern name falls back to 6.
TEST(DmlFill, TellsTheKindsOfFillApart) {
  ExpectProperties(
      "/fill",
      {{"", ""},
       {"<a:noFill/>", "{'type':0}"},
       {"<a:grpFill/>", "{'type':1}"},
       {"<a:solidFill>" + kRed + "</a:solidFill>", "{'type':2,'color':{'rgb':'FF0000'}}"},
       {"<a:pattFill prst='lgGrid'><a:fgClr>" + kRed + "</a:fgClr><a:bgClr>" + kBlue +
            "</a:bgClr></a:pattFill>",
        "{'type':3,'pattern':55,'color':{'rgb':'FF0000'},'backgroundColor':{'rgb':'0000FF'}}"},
       {"<a:pattFill prst='tartan'/>", "{'type':3,'pattern':6}"},
       {"<a:blipFill/>", "{'type':4}"},
       {"<a:gradFill/>", "{'type':5}"}});
}

// The angle 27000000 is reduced by one turn of 21600000 to 5400000. A path's focus rectangle has
// all four edges, with those not stated set to 0. In the last case a path and a linear direction
// are both present: the path decides the shade type although the linear element comes later, and
// no angle is kept.
TEST(DmlFill, KeepsAGradient) {
  ExpectProperties(
      "/fill",
      {{R"(<a:gradFill><a:gsLst>
            <a:gs pos='0'><a:schemeClr val='accent1'><a:lumMod val='75000'/><a:lumOff val='25000'/></a:schemeClr></a:gs>
            <a:gs pos='100000'><a:prstClr val='yellowGreen'/></a:gs>
          </a:gsLst><a:path path='circle'/></a:gradFill>)",
        R"({'type':5,'shadeType':2,'focusRectangle':{'left':0,'top':0,'right':0,'bottom':0},
           'stops':[{'position':0,'color':{'scheme':4,'transforms':[
                      {'operation':18,'value':0.75},{'operation':19,'value':0.25}]}},
                    {'position':1,'color':{'preset':189}}]})"},
       {R"(<a:gradFill flip='y' rotWithShape='0'><a:lin ang='27000000' scaled='0'/>
            <a:tileRect l='10%' t='20%' r='-30%' b='40%'/></a:gradFill>)",
        R"({'type':5,'tileFlip':2,'rotateWithShape':false,'shadeType':0,'linearAngle':5400000,
           'angleScaled':false,'tileRectangle':{'left':0.1,'top':0.2,'right':-0.3,'bottom':0.4}})"},
       {"<a:gradFill><a:path path='rect'><a:fillToRect r='50000'/></a:path><a:lin/></a:gradFill>",
        "{'type':5,'shadeType':3,'focusRectangle':{'left':0,'top':0,'right':0.5,'bottom':0}}"}});
}

// Tile offsets stay integers with their sign, while the scales become ratios, 200000 giving 2. The
// stretch rectangle is filled up with zeros around the one stated edge.
TEST(DmlFill, TilesOrStretchesAPicture) {
  ExpectProperties("/fill",
                   {{R"(<a:blipFill dpi='96' rotWithShape='1'>
            <a:tile tx='-10' ty='20' sx='50000' sy='200000' flip='xy' algn='br'/></a:blipFill>)",
                     R"({'type':4,'dpi':96,'rotateWithShape':true,'stretched':false,'tileFlip':3,
           'tile':{'horizontalOffset':-10,'verticalOffset':20,'horizontalRatio':0.5,
                   'verticalRatio':2,'alignment':8}})"},
                    {"<a:blipFill><a:stretch><a:fillRect b='25000'/></a:stretch></a:blipFill>",
                     "{'type':4,'stretched':true,'stretchRectangle':{'left':0,'top':0,'right':0,'"
                     "bottom':0.25}}"}});
}

// The link kind is 0 for embedded, 1 for linked and 2 for both. An empty embed id counts as no
// picture, so neither media nor link kind appears, but the compression is still read.
TEST(DmlFill, TellsEmbeddedFromLinkedPictures) {
  const XmlAndJson blips[] = {
      {"r:embed='image' cstate='print'", "{'media':0,'linkKind':0,'compression':2}"},
      {"r:link='web'", "{'media':0,'linkKind':1}"},
      {"r:embed='image' r:link='web'", "{'media':0,'linkKind':2}"},
      {"r:embed='' cstate='email'", "{'compression':0}"}};
  for (const auto& [attributes, json] : blips) {
    const Imported doc = ImportPicture("<a:blip " + attributes + "/>");
    EXPECT_THAT(doc.Json("/shapes/0/properties/picture/blip"), IsJson(json));
    const auto has = [&](const char* text, const std::string& whole) {
      return whole.find(text) != std::string::npos;
    };
    // These two checks apply to each case in both directions: the address appears in the media
    // exactly when the attributes name "web", and the 7 bytes of the image exactly when they name
    // "image". With both ids, both must be there.
    EXPECT_EQ(has("http://h/a.png", doc.Json("/media")), has("web", attributes)) << attributes;
    EXPECT_EQ(doc.Json("/media/0/size") == "7", has("image", attributes)) << attributes;
  }
}

// The markup has the tint before the alpha change, but the result lists id 6 before id 27. The
// crop belongs to the picture, beside the image reference and not inside it. The photocopy effect
// states nothing, so its transparency of 0.3 and parameter of 2 are defaults.
TEST(PictureEffects, ArriveWithTheCropAndBothImages) {
  const Imported doc = ImportPicture(
      "<a:blip r:embed='image'><a:tint hue='60000' amt='20000'/><a:alphaModFix amt='50000'/>" +
      Layer({"<a14:artisticPhotocopy/>"}, "r:embed='original'") +
      "</a:blip><a:srcRect l='10000'/>");
  EXPECT_THAT(doc.Json("/shapes/0/properties/picture"), IsJson(R"(
      {'type':4,'sourceRectangle':{'left':0.1,'top':0,'right':0,'bottom':0},
       'blip':{'media':0,'linkKind':0,
               'effects':[{'id':6,'amount':0.5},{'id':27,'amount':0.2,'hue':60000}],
               'imageLayer':{'media':1,'effects':[{'id':52,'transparency':0.3,'parameter':2}]}}})"));
  EXPECT_EQ(doc.Json("/media/0/size"), "7");
  EXPECT_EQ(doc.Json("/media/1/size"), "12");
  EXPECT_EQ(
      BlipOf("<a:extLst><a:ext><a14:useLocalDpi val='0'/></a:ext></a:extLst>", "/useLocalDpi"),
      "false");
}

// The effects are written in the reverse of the expected order, so passing them through as they
// come would fail. The order is not that of the ids either, because fillOverlay, 28, stands
// between 13 and 18. Sixteen effects go in and fifteen come out: alphaMod leaves no entry.
TEST(PictureEffects, ComeInOneFixedOrder) {
  const std::string effects =
      "<a:lum bright='10000' contrast='-20000'/><a:hsl hue='5' sat='10000' "
      "lum='20000'/><a:grayscl/>"
      "<a:fillOverlay blend='screen'><a:noFill/></a:fillOverlay>"
      "<a:duotone>" +
      kRed + kBlue + "</a:duotone><a:clrRepl>" + kRed +
      "</a:clrRepl>"
      "<a:clrChange><a:clrFrom>" +
      kRed + "</a:clrFrom><a:clrTo>" + kBlue +
      "</a:clrTo></a:clrChange>"
      "<a:blur/><a:biLevel thresh='30000'/><a:alphaRepl a='40000'/><a:alphaModFix/>"
      "<a:alphaMod><a:cont/></a:alphaMod><a:alphaInv>" +
      kBlue +
      "</a:alphaInv>"
      "<a:alphaFloor/><a:alphaCeiling/><a:alphaBiLevel thresh='50000'/>";
  EXPECT_THAT(BlipOf(effects, "/effects"), IsJson(R"([
      {'id':0,'threshold':0.5}, {'id':1}, {'id':2}, {'id':3,'colors':[{'rgb':'0000FF'}]},
      {'id':6,'amount':1}, {'id':8,'alpha':0.4}, {'id':9,'threshold':0.3},
      {'id':10,'radius':0,'grow':true},
      {'id':11,'from':{'rgb':'FF0000'},'to':{'rgb':'0000FF'},'useAlpha':true},
      {'id':12,'color':{'rgb':'FF0000'}},
      {'id':13,'first':{'rgb':'FF0000'},'second':{'rgb':'0000FF'}},
      {'id':28,'blendMode':2,'fill':{'type':0}}, {'id':18},
      {'id':19,'hue':5,'luminance':0.2,'saturation':0.1},
      {'id':21,'brightness':0.1,'contrast':-0.2}])"));
}

// The artistic effects come first, then the others, again reversed from the markup. Defaults
// differ by effect: saturation 1, temperature 6500, and a transparency of 0 for the watercolor
// sponge. The cutout does not use radius='9' and keeps its default parameter of 2, and the blur
// reports no transparency although trans is stated. Background removal lists its foreground marks
// even when there are none.
TEST(PictureEffects, OfTheImageLayerStartFromTheirOwnDefaults) {
  const std::string layer = Layer(
      {"<a14:sharpenSoften amount='-25000'/>", "<a14:saturation/>", "<a14:colorTemperature/>",
       "<a14:brightnessContrast contrast='40000'/>",
       R"(<a14:backgroundRemoval t='10000' b='90000' l='20000' r='80000'>
           <a14:backgroundMark x1='10000' y1='20000' x2='30000' y2='40000'/></a14:backgroundRemoval>)",
       "<a14:artisticWatercolorSponge brushSize='7'/>",
       "<a14:artisticCutout trans='40000' radius='9'/>", "<a14:artisticBlur trans='40000'/>"});
  EXPECT_THAT(BlipOf(layer, "/imageLayer/effects"), IsJson(R"([
      {'id':34,'parameter':10}, {'id':38,'transparency':0.4,'parameter':2},
      {'id':55,'transparency':0,'parameter':7},
      {'id':29,'rectangle':{'left':0.2,'top':0.1,'right':0.8,'bottom':0.9},'foregroundMarks':[],
       'backgroundMarks':[{'x1':0.1,'y1':0.2,'x2':0.3,'y2':0.4}]},
      {'id':30,'brightness':0,'contrast':0.4}, {'id':31,'temperature':6500},
      {'id':32,'saturation':1}, {'id':33,'amount':-0.25}])"));
}

}  // namespace
}  // namespace inlet::test
