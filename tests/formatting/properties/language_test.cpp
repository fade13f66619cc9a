/*
 * Checks the mapping from language tags to Windows language ids, through both the UTF-8 overload
 * and the one that takes the converted string.
 */
#include "formatting/properties/language.h"

#include <gtest/gtest.h>

namespace inlet {
namespace {

TEST(Language, MapsTheFirstWordOfATagInAnyCase) {
  // Leading spaces and anything after the first word are ignored. Only a hyphen separates the
  // region, so en_US is unknown, yet es-ES_tradnl matches as a whole. Unknown, empty and overlong
  // tags fall back to 2052.
  const std::pair<std::string_view, int32_t> cases[]{{"en-US", 1033},
                                                     {"EN-us", 1033},
                                                     {" en-GB other", 2057},
                                                     {"de", 7},
                                                     {"es-ES", 3082},
                                                     {"es-ES_tradnl", 1034},
                                                     {"sr-Latn-RS", 9242},
                                                     {"en_US", 2052},
                                                     {"x-none", 2052},
                                                     {"", 2052},
                                                     {"a-tag-longer-than-any-known", 2052}};
  for (const auto& [tag, code] : cases) {
    EXPECT_EQ(LanguageTagToLcid(tag), code) << tag;
    EXPECT_EQ(LanguageTagToLcid(FromUtf8(tag)), code) << tag;
  }
}

}  // namespace
}  // namespace inlet
