/*
 * Imports a document whose numbering part gives one list four levels, each pointing at its own
 * picture bullet, and reads back the picture that each level received. The loop builds bullets,
 * levels, links and image files from one index, so bullet, level and target share a number.
 */
#include "support/drawings.h"

namespace inlet::test {
namespace {

TEST(PictureBullets, GiveALevelItsImageAndTheFormatOfItsExtension) {
  const std::string targets[] = {"a.JPG", "a.gif", "a.bmp", "missing.png"};
  std::string bullets, levels;
  Package package(P("", R"(<w:numPr><w:numId w:val="1"/></w:numPr>)"));
  for (size_t i = 0; i < std::size(targets); ++i) {
    const std::string n = std::to_string(i);
    // The image sits in the last of three VML elements, so the import has to look past a shape
    // type and an empty shape.
    std::string picture = R"(<w:pict><v:shapetype/><v:shape/><v:shape><v:imagedata r:id="r)" + n +
                          R"("/></v:shape></w:pict>)";
    if (i == 1) {
      picture = R"(<mc:AlternateContent><mc:Choice Requires="v">)" + picture +
                "</mc:Choice><mc:Fallback><w:drawing/></mc:Fallback></mc:AlternateContent>";
    }
    bullets +=
        R"(<w:numPicBullet w:numPicBulletId=")" + n + R"(">)" + picture + "</w:numPicBullet>";
    levels += R"(<w:lvl w:ilvl=")" + n + R"("><w:lvlPicBulletId w:val=")" + n + R"("/></w:lvl>)";
    package.Link("r" + n, "image", targets[i], "word/numbering.xml");
    // The length differs per file, so the size 2 checked below can only come from a.gif. The png
    // is linked but has no file, and its level ends up without a picture.
    if (targets[i].starts_with("a.")) package.File("word/" + targets[i], std::string(i + 1, 'x'));
  }
  const auto doc = Import(package.Part(
      "numbering",
      bullets + R"(<w:abstractNum w:abstractNumId="0">)" + levels +
          R"(</w:abstractNum><w:num w:numId="1"><w:abstractNumId w:val="0"/></w:num>)"));

  EXPECT_EQ(doc.Json("/lists/0/levels/0/picture/format"), "5");
  EXPECT_EQ(doc.Json("/lists/0/levels/1/picture/format"), "6");
  EXPECT_EQ(doc.Json("/lists/0/levels/1/picture/size"), "2");
  EXPECT_EQ(doc.Json("/lists/0/levels/2/picture/format"), "0");
  EXPECT_EQ(doc.Json("/lists/0/levels/3/picture"), "");
}

}  // namespace
}  // namespace inlet::test
