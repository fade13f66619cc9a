#include <gmock/gmock.h>

#include "support/import.h"
#include "support/styles.h"

namespace inlet::test {
namespace {

TEST(Customizations, OfTheTourReachTheHost) {
  const auto doc = Import(Package::FromFolder("examples/tour"));
  EXPECT_EQ(StyleOf(doc, "Aside").GetDefinition().shortcutKey, 24641);
  EXPECT_EQ(doc.Json("/keyMaps"), "[]");
  EXPECT_EQ(doc.Json("/toolbars/customizations/0/ctb/name"), R"("Tour")");
  EXPECT_EQ(doc.Json("/toolbars/customizations/0/ctb/controls/0/customText"), R"("Aside")");
  EXPECT_EQ(doc.Json("/toolbars/customizations/0/ctb/controls/1"), "");
  EXPECT_EQ(doc.Json("/ribbon/which"), "0");
  EXPECT_EQ(doc.Json("/ribbon/images/0/id"), R"("aside")");
  EXPECT_EQ(doc.Json("/ribbon/images/1"), "");
}

}  // namespace
}  // namespace inlet::test
