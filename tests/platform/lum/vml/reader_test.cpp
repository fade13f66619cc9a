#include "platform/lum/vml/reader.h"

#include <gtest/gtest.h>

#include "platform/lum/package/package.h"
#include "platform/lum/xml/element.h"
#include "support/package.h"

namespace inlet::vml {
namespace {

/// The pictures of the body, in order, read as the run reader reads them.
std::vector<std::unique_ptr<NVmlPicture>> ReadPictures(std::string_view body) {
  const auto package = lum::Package::Open(test::Package(body).ToStream());
  const lum::Part part = *package->FindPart("/word/document.xml");
  std::vector<std::unique_ptr<NVmlPicture>> pictures;
  const std::function<void(const xml::Element&)> walk = [&](const xml::Element& element) {
    if (element.GetToken() == xml::Token::w_pict || element.GetToken() == xml::Token::w_object) {
      pictures.push_back(ReadVmlPicture(element, part));
      return;
    }
    for (const xml::Element& child : element) walk(child);
  };
  EXPECT_EQ(part.ReadTree(walk), S_OK);
  return pictures;
}

std::shared_ptr<NVmlShape> ShapeOf(NVmlPicture& picture, size_t index) {
  return picture.Get(index).GetShapePtr();
}

TEST(VmlReader, ShapesInARowWithOneStyleShareItsRecord) {
  auto pictures = ReadPictures(R"(
    <w:p><w:r><w:pict><v:rect style="width:72pt;height:36pt"/></w:pict></w:r>
    <w:r><w:pict><v:rect style="width:72pt;height:36pt" o:spt="3"/></w:pict></w:r>
    <w:r><w:pict><v:rect style="width:36pt;height:36pt"/></w:pict></w:r></w:p>)");
  ASSERT_EQ(pictures.size(), 3u);
  const NVmlShapeStyle* first = ShapeOf(*pictures[0], 0)->Style();
  const NVmlShapeStyle* third = ShapeOf(*pictures[2], 0)->Style();
  EXPECT_EQ(ShapeOf(*pictures[1], 0)->Style(), first);
  EXPECT_EQ(ShapeOf(*pictures[1], 0)->Spt(), 3);
  EXPECT_NE(third, first);
  EXPECT_EQ(first->width.value, 72);
  EXPECT_EQ(third->width.value, 36);
}

TEST(VmlReader, AShapeTakesWhatItLacksFromItsTypeOneLevelDeep) {
  auto pictures = ReadPictures(R"(
    <w:p><w:r><w:pict>
      <v:shapetype id="t75" o:spt="75" o:hr="t" filled="f"><v:path o:extrusionok="f"/></v:shapetype>
      <v:shapetype id="loop" type="#loop" o:spt="136"/>
      <v:shapetype id="t75" o:spt="1"/>
      <v:shape id="a" type="#t75" o:spt="202" o:spid="_x0000_s1025"><v:imagedata r:id="img"/></v:shape>
    </w:pict></w:r><w:r><w:pict>
      <v:shape id="_x0000_i99999999999" type="#t75" style="width:72pt" o:hr="f"/>
      <v:shape type="#loop"/>
      <v:shape type="#nothing" fillcolor="red"/>
      <v:rect/><v:line/><v:image/>
    </w:pict></w:r></w:p>)");
  ASSERT_EQ(pictures.size(), 2u);
  const auto a = ShapeOf(*pictures[0], 3);
  EXPECT_EQ(ShapeOf(*pictures[0], 0)->ShapeCatalog(), ShapeCatalog::ShapeType);
  EXPECT_EQ(a->Spt(), 202);
  EXPECT_TRUE(a->Horizontal());
  EXPECT_FALSE(a->Fill()->on.value());
  EXPECT_TRUE(a->IsPicture());
  EXPECT_EQ(a->IndexId(), 1025u);

  // A later picture of the part finds the first type of that id; its own value comes first.
  const auto b = ShapeOf(*pictures[1], 0);
  EXPECT_EQ(b->Spt(), 75);
  EXPECT_FALSE(b->Horizontal());
  EXPECT_FALSE(b->IsPicture());
  EXPECT_EQ(b->IndexId(), UINT32_MAX);
  EXPECT_EQ(ShapeOf(*pictures[1], 1)->Spt(), 136);
  EXPECT_EQ(ShapeOf(*pictures[1], 1)->ShapeType()->ShapeType(), nullptr);
  EXPECT_EQ(ShapeOf(*pictures[1], 2)->ShapeType(), nullptr);
  EXPECT_EQ(ShapeOf(*pictures[1], 2)->Fill()->color->rgb, 0xFF0000u);
  EXPECT_EQ(ShapeOf(*pictures[1], 3)->Spt(), 1);
  EXPECT_EQ(ShapeOf(*pictures[1], 4)->Spt(), 20);
  EXPECT_TRUE(ShapeOf(*pictures[1], 5)->IsPicture());
}

TEST(VmlReader, AShapeTakesTheOutlineRecordsThatItLacksFromItsType) {
  auto pictures = ReadPictures(R"(
    <w:p><w:r><w:pict>
      <v:shapetype id="arrow" adj="5400,10800" path="m0,0l21600,21600e" o:spt="13">
        <v:stroke joinstyle="miter"/>
        <v:formulas><v:f eqn="val #0"/><v:f eqn="sum #1 0 10800"/></v:formulas>
        <v:handles><v:h position="#0,center"/></v:handles>
      </v:shapetype>
      <v:shape type="#arrow" alt="Next"/>
      <v:shape type="#arrow" adj="100" from="1pt,2pt"><v:path v="m0,0l10,10e"/></v:shape>
    </w:pict></w:r></w:p>)");
  ASSERT_EQ(pictures.size(), 1u);
  const auto plain = ShapeOf(*pictures[0], 1);
  EXPECT_EQ(plain->Adjustments(), (std::vector<int32_t>{5400, 10800}));
  EXPECT_EQ(plain->Path()->commands, u"m0,0l21600,21600e");
  ASSERT_NE(plain->Formulas(), nullptr);
  EXPECT_EQ(plain->Formulas()->equations.size(), 2u);
  ASSERT_EQ(plain->Handles().size(), 1u);
  EXPECT_EQ(plain->Handles()[0].position, u"#0,center");
  EXPECT_EQ(plain->Stroke()->joinStyle, JoinStyle::Miter);
  EXPECT_EQ(plain->Alt(), u"Next");
  EXPECT_FALSE(plain->From());

  // What the shape states itself comes first.
  const auto own = ShapeOf(*pictures[0], 2);
  EXPECT_EQ(own->Adjustments(), (std::vector<int32_t>{100}));
  EXPECT_EQ(own->Path()->commands, u"m0,0l10,10e");
  EXPECT_EQ(own->Formulas(), plain->Formulas());
  EXPECT_EQ(own->From()->y.value, 2);
  EXPECT_TRUE(own->Alt().empty());
}

TEST(VmlReader, ObjectsAndControlsAreItemsThatCanBeTakenAway) {
  auto pictures = ReadPictures(R"(
    <w:p><w:r><w:object>
      <w:control r:id="ax" w:name="Button1" w:shapeid="s2"/>
      <v:shape id="s1" o:ole=""/>
      <o:OLEObject Type="Link" ProgID="Excel.Sheet.12" ShapeID="s1" DrawAspect="Icon"
                   ObjectID="_1" r:id="link" UpdateMode="OnCall">
        <o:LinkType>Bitmap</o:LinkType><o:LockedField>true</o:LockedField>
        <o:FieldCodes> \f 0 </o:FieldCodes>
      </o:OLEObject>
    </w:object></w:r></w:p>)");
  NVmlPicture& picture = *pictures.at(0);
  ASSERT_EQ(picture.Count(), 3u);
  EXPECT_EQ(picture.Get(0).Type(), PictureItemType::Control);
  EXPECT_TRUE(picture.Get(1).GetShapePtr()->IsOle());
  EXPECT_EQ(picture.Get(2).Type(), PictureItemType::Ole);

  const auto ole = picture.Get(2).DetachOle();
  ASSERT_TRUE(ole);
  EXPECT_EQ(picture.Get(2).DetachOle(), nullptr);
  EXPECT_TRUE(ole->Link());
  EXPECT_EQ(ole->ProgId(), u"Excel.Sheet.12");
  EXPECT_EQ(ole->ShapeIdStr(), u"s1");
  EXPECT_EQ(ole->AspectType(), u"Icon");
  EXPECT_EQ(ole->ObjectId(), u"_1");
  EXPECT_EQ(ole->Rid(), u"link");
  EXPECT_EQ(ole->UpdateMode(), VmlOleUpdateMode::OnCall);
  EXPECT_EQ(ole->LinkType(), VmlOleLinkType::Bitmap);
  EXPECT_TRUE(ole->Locked());
  EXPECT_EQ(ole->FieldCodes(), u" \\f 0 ");

  const auto control = picture.Get(0).DetachCtrol();
  EXPECT_EQ(control->ClassId(), u"Button1");
  EXPECT_EQ(control->ShapeId(), u"s2");
  EXPECT_EQ(control->BinRid(), u"ax");
  EXPECT_EQ(picture.Get(0).DetachOle(), nullptr);
}

TEST(VmlReader, InventsNoAutomaticUpdateAndNoKindOfLinkedPicture) {
  const std::tuple<const char*, VmlOleUpdateMode, VmlOleLinkType> cases[] = {
      {"", VmlOleUpdateMode::OnCall, VmlOleLinkType::None},
      {R"(UpdateMode="Always"><o:LinkType>Picture</o:LinkType)", VmlOleUpdateMode::Always,
       VmlOleLinkType::Picture},
      {R"(UpdateMode="OnCall"><o:LinkType>EnhancedMetaFile</o:LinkType)", VmlOleUpdateMode::OnCall,
       VmlOleLinkType::EnhancedMetafile},
      {R"(UpdateMode="always"><o:LinkType>Other</o:LinkType)", VmlOleUpdateMode::OnCall,
       VmlOleLinkType::None},
  };
  for (const auto& [attributes, update, linkType] : cases) {
    const std::string object = std::string("<o:OLEObject Type=\"Link\" ") + attributes + ">";
    auto pictures =
        ReadPictures("<w:p><w:r><w:object>" + object + "</o:OLEObject></w:object></w:r></w:p>");
    const auto ole = pictures.at(0)->Get(0).DetachOle();
    ASSERT_TRUE(ole) << attributes;
    EXPECT_EQ(ole->UpdateMode(), update) << attributes;
    EXPECT_EQ(ole->LinkType(), linkType) << attributes;
  }
}

TEST(VmlReader, AnchorsTextBoxesGroupsAndLayouts) {
  auto pictures = ReadPictures(R"(
    <w:p><w:r><w:pict>
      <v:group coordsize="0,-5" editas="canvas">
        <v:rect id="in" wrapcoords="0 0 10 10 20 0">
          <v:textbox inset="0.05in,,0.2in" style="mso-fit-shape-to-text:t">
            <w:txbxContent><w:p><w:r><w:t>Inside</w:t></w:r></w:p></w:txbxContent>
          </v:textbox>
          <w10:wrap type="square" side="left" anchorx="page"/><w10:anchorlock/>
        </v:rect>
      </v:group>
    </w:pict></w:r></w:p>)");
  const auto group = ShapeOf(*pictures.at(0), 0);
  EXPECT_EQ(group->EditAs(), EditAs::Canvas);
  EXPECT_TRUE(group->TestMasker(ShapeMasker::EditAs));
  EXPECT_EQ(group->CoordSize().x.value, 1000);
  EXPECT_EQ(group->CoordSize().y.value, 1000);
  ASSERT_EQ(group->Children().size(), 1u);

  const NVmlShape& rect = *group->Children().front();
  EXPECT_EQ(rect.WrapCoordinates().points.size(), 3u);
  const NVmlOrvAnchorInfo& anchor = *rect.OrvAnchorInfo();
  EXPECT_EQ(anchor.wrapMode, WrapMode::Square);
  EXPECT_EQ(anchor.wrapSide, 1);
  EXPECT_EQ(anchor.horiRel, HorizontalRelative::Page);
  EXPECT_TRUE(anchor.locked);
  EXPECT_FALSE(anchor.TestMasker(AnchorMasker::VerRel));

  const NVmlOrvTextBox& box = *rect.OrvTextBox();
  EXPECT_FALSE(box.isDefaultDist);
  EXPECT_EQ(box.distLeft.value, 0.05);
  EXPECT_EQ(box.distTop.value, 0.05);  // empty: the default
  EXPECT_EQ(box.distRight.value, 0.2);
  EXPECT_EQ(box.distBottom.value, 0.05);  // missing: the default
  EXPECT_TRUE(box.Style()->fitShapeToText);
  ASSERT_NE(box.WpsTxbxContent(), nullptr);
  EXPECT_EQ(box.WpsTxbxContent()->size(), 1u);
}

}  // namespace
}  // namespace inlet::vml
