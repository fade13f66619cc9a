// The pictures of DrawingML bullets, which the end of a drawing-only import gives to the lists.

#include "drawing/finish/picture_bullets.h"

#include "framework/dx_document.h"
#include "platform/lum/package/package.h"
#include "support/drawings.h"

namespace inlet::test {
namespace {

TEST(BulletPictures, ReachEveryLevelThatUsesThemInTheFormatOfTheirMediaCode) {
  const auto doc = Import(P(""));
  const auto target = MakeCom<host::ImportTarget>(doc.Host(), host::ImportOptions{});
  NDxDocument importer(*target, nullptr);
  NTxDrawingImportState state(importer, importer.GetDrawingCallback());
  const auto service = GetService<INTxListService>(doc.Host());
  ComPtr<INTxHostList> first, second;
  service->CreateList(u"first", INTxListService::kNoId, first);
  service->CreateList(u"second", INTxListService::kNoId, second);

  const auto package = lum::Package::Open(
      Package::Empty().File("media/a.gif", kImage).File("media/b.jpeg", "jpeg").ToStream());
  // The key is the media code that joins a picture to its uses below. The test expects format 9
  // for gif and format 5 for jpeg.
  state.pictureBulletPictures.emplace(u"gif", *package->FindPart("/media/a.gif"));
  state.pictureBulletPictures.emplace(u"jpeg", *package->FindPart("/media/b.jpeg"));
  // A use starts with the level and ends with the list, so {2, 5, second} is read back at
  // /lists/1/levels/2.
  state.pictureBulletUses[u"gif"] = {{0, 5, first.Get()}, {2, 5, second.Get()}};
  // The second use has no list. Attaching must pass over it and still serve the first one.
  state.pictureBulletUses[u"jpeg"] = {{1, 1, first.Get()}, {3, 99, nullptr}};
  // No picture is stored under this code, so level 4 of the first list must stay without one.
  state.pictureBulletUses[u"lost"] = {{4, 4, first.Get()}};
  AttachPictureBullets(state);

  const std::string gif = R"({"format":9,"size":10})";
  EXPECT_EQ(doc.Json("/lists/0/levels/0/picture"), gif);
  EXPECT_EQ(doc.Json("/lists/1/levels/2/picture"), gif);
  EXPECT_EQ(doc.Json("/lists/0/levels/1/picture"), R"({"format":5,"size":4})");
  EXPECT_EQ(doc.Json("/lists/0/levels/4/picture"), "");
}

}  // namespace
}  // namespace inlet::test
