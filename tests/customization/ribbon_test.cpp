/*
 * Checks which ribbon part of a package reaches the host and with which images. WithRibbons adds a
 * newer part, an older part or both, linked from the package root, and the tests read the result
 * under /ribbon or from the customization service. The newer part is preferred, and nothing is
 * handed over for an insertion or an open without customizations.
 */
#include <gmock/gmock.h>

#include "customization/customizations.h"
#include "host/customization/customization_service.h"
#include "support/import.h"
#include "support/json_matcher.h"

namespace inlet::test {
namespace {

constexpr const char* kRibbon =
    "http://schemas.microsoft.com/office/2007/relationships/ui/extensibility";
constexpr const char* kOlderRibbon =
    "http://schemas.microsoft.com/office/2006/relationships/ui/extensibility";
constexpr const char* kNewerPart = "customUI/customUI14.xml";
constexpr const char* kOlderPart = "customUI/customUI.xml";

Package WithRibbons(bool hasNewer, bool hasOlder) {
  Package package(Para("a"));
  // Of these links only one and two count as images: main has another type, far points outside the
  // package and gone names a part that does not exist.
  if (hasNewer) {
    package.File(kNewerPart, "<customUI>newer</customUI>")
        .Link("newer", kRibbon, kNewerPart, "")
        .File("customUI/images/one.png", "one")
        .File("customUI/images/two.png", "two")
        .Link("one", "image", "images/one.png", kNewerPart)
        .Link("main", "officeDocument", "../word/document.xml", kNewerPart)
        .Link("far", "image", "http://example.com/far.png", kNewerPart)
        .Link("gone", "image", "images/gone.png", kNewerPart)
        .Link("two", "image", "images/two.png", kNewerPart);
  }
  if (hasOlder) {
    package.File(kOlderPart, "<customUI>older</customUI>")
        .Link("older", kOlderRibbon, kOlderPart, "");
  }
  return package;
}

TEST(Ribbon, HandsOverTheNewerPartWithItsImages) {
  // A which of 0 means the newer part and 1 the older. The size 26 is the newer XML alone, without
  // its images.
  EXPECT_THAT(Import(WithRibbons(true, true)).Json("/ribbon"), IsJson(R"({
      'which': 0, 'size': 26,
      'sha256': '2627ec2e070be40e48cd0ed2f338218120fe7fecc932010f836da23b457fe16e',
      'images': [
        {'id': 'one', 'size': 3,
         'sha256': '7692c3ad3540bb803c020b3aee66cd8887123234ea0c6e7143c0add73ff431ed'},
        {'id': 'two', 'size': 3,
         'sha256': '3fc4ccfe745870e2c0d99f71f30ff0656c8dedd41cc1d7d3d376b0dbe685e2f3'}]})"));
  EXPECT_EQ(Import(WithRibbons(false, true)).Json("/ribbon/which"), "1");
  EXPECT_EQ(Import(WithRibbons(false, true)).Json("/ribbon/images"), "[]");
  EXPECT_EQ(Import(WithRibbons(false, false)).Json("/ribbon"), "null");
}

TEST(Ribbon, IsOnlyForADocumentOpenedWithItsCustomizations) {
  for (const uint32_t word : {mode::kInsert, mode::kOpen | mode::kNoCustomizations}) {
    EXPECT_EQ(Import(WithRibbons(true, true), {.mode = word}).Json("/ribbon"), "null") << word;
  }
}

TEST(Ribbon, KeepsAnImageOnceHoweverManyIdsNameIt) {
  Package package = WithRibbons(false, true).File("customUI/same.png", "same");
  // Ten thousand ids lead to one part. Each id keeps its own entry, in the order of the links, so
  // the last is i9999.
  for (int i = 0; i < 10000; ++i) {
    package.Link("i" + std::to_string(i), "image", "same.png", kOlderPart);
  }
  const auto doc = Import(package);
  const host::Ribbon* ribbon = doc.Host().Get<host::CustomizationService>().GetRibbon();
  ASSERT_TRUE(ribbon);
  ASSERT_EQ(ribbon->images.size(), 10000);
  EXPECT_EQ(ribbon->images.back().id, u"i9999");
  EXPECT_EQ(ribbon->images.front().content, ribbon->images.back().content);
}

}  // namespace
}  // namespace inlet::test
