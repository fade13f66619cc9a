#include "content/glossary/doc_part_info.h"

#include "platform/lum/wml/glossary/doc_part.h"
#include "platform/os/enum_map.h"

namespace inlet {
namespace {

// Names are compared without case, so the tables are in lower case.

constexpr NameMap<int32_t> kGalleries{{"docparts", 1},
                                      {"coverpg", 2},
                                      {"eq", 3},
                                      {"ftrs", 4},
                                      {"hdrs", 5},
                                      {"pgnum", 6},
                                      {"tbls", 7},
                                      {"watermarks", 8},
                                      {"autotxt", 9},
                                      {"txtbox", 10},
                                      {"pgnumt", 11},
                                      {"pgnumb", 12},
                                      {"pgnummargins", 13},
                                      {"tblofcontents", 14},
                                      {"custquickparts", 15},
                                      {"custcoverpg", 16},
                                      {"custeq", 17},
                                      {"custftrs", 18},
                                      {"custhdrs", 19},
                                      {"custpgnum", 20},
                                      {"custtbls", 21},
                                      {"custwatermarks", 22},
                                      {"custautotxt", 23},
                                      {"custtxtbox", 24},
                                      {"custpgnumt", 25},
                                      {"custpgnumb", 26},
                                      {"custpgnummargins", 27},
                                      {"custtblofcontents", 28},
                                      {"custom1", 29},
                                      {"custom2", 30},
                                      {"custom3", 31},
                                      {"custom4", 32},
                                      {"custom5", 33},
                                      {"bib", 34},
                                      {"custbib", 35},
                                      {"any", 36},
                                      {"default", 37},
                                      {"placeholder", 38}};

constexpr NameMap<std::string_view> kDisplayNames{{"quick parts", "docparts"},
                                                  {"cover pages", "coverpg"},
                                                  {"equations", "eq"},
                                                  {"tables", "tbls"},
                                                  {"autotext", "autotxt"},
                                                  {"custom quick parts", "custquickparts"},
                                                  {"custom equations", "custeq"},
                                                  {"custom tables", "custtbls"},
                                                  {"custom autotext", "custautotxt"},
                                                  {"custom 1", "custom1"},
                                                  {"custom 2", "custom2"},
                                                  {"custom 3", "custom3"},
                                                  {"custom 4", "custom4"},
                                                  {"custom 5", "custom5"}};

constexpr NameMap<int32_t> kTypes{{"normal", 1},  {"autoexp", 2}, {"toolbar", 3},
                                  {"speller", 4}, {"formfld", 5}, {"bbplchdr", 6}};

constexpr NameMap<uint32_t> kBehaviors{{"p", 1}, {"pg", 2}};

}  // namespace

NTxDocPartInfo MakeDocPartInfo(const wml::WmlDocpart& docpart) {
  NTxDocPartInfo info{docpart.name, docpart.style, docpart.description, docpart.guid,
                      docpart.category};
  info.gallery = Lookup(kGalleries, ToLowerAscii(docpart.gallery)).value_or(info.gallery);
  if (!docpart.types.empty()) {
    info.type = Lookup(kTypes, ToLowerAscii(docpart.types.front())).value_or(0);
  }
  for (const std::string& behavior : docpart.behaviors) {
    info.behaviors |= Lookup(kBehaviors, ToLowerAscii(behavior)).value_or(0);
  }
  return info;
}

int32_t GalleryFromDisplayName(WStrView name) {
  const auto gallery = Lookup(kDisplayNames, ToLowerAscii(ToUtf8(name)));
  return Lookup(kGalleries, gallery.value_or("")).value_or(0);
}

}  // namespace inlet
