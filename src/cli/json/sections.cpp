/*
 * Writes the sections in order, each with its start and the properties from its bag, and supplies
 * the overloads for record types that such properties use. Header references are resolved through
 * the document that the Json currently holds, so they depend on WithDocument being in effect for a
 * nested one.
 */
#include "cli/json/sections.h"

#include <algorithm>
#include <utility>

#include "cli/json/bag.h"
#include "host/document.h"
#include "host/text/range_collection.h"
#include "host/text/section_list.h"

namespace inlet::cli {

void Write(Json& json, const HeaderFooterRecord& reference) {
  const auto& stories =
      json.GetDocument().Get<host::StoryCollection>().Get(HostStoryId::HeadersFooters);
  // A reference without a story and a story that the collection doesn't find both become null.
  const auto index = reference.story ? stories.FindIndex(*reference.story) : std::nullopt;
  index ? Write(json, *index) : json.Null();
}

void Write(Json& json, const ColumnsRecord& columns) {
  // The arrays hold kCapacity entries, so a larger count is cut to keep the spans below within
  // them. "count" gives the cut number and thus agrees with the lengths of "widths" and "spaces".
  const size_t count = std::min<size_t>(columns.count, ColumnsRecord::kCapacity);
  json.Object([&] {
    json.Member("count", count);
    // Equal columns share one space, so the first entry stands for all and no widths are written.
    if (columns.equalWidth) {
      json.Member("space", columns.spaces[0]);
    } else {
      json.Member("widths", std::span(columns.widths, count));
      json.Member("spaces", std::span(columns.spaces, count));
    }
    json.Member("separator", columns.hasSeparator != 0);
    json.Member("gutterOnRight", columns.gutterOnRight != 0);
  });
}

void Write(Json& json, const LineNumberingRecord& numbering) {
  json.Object([&] {
    json.Member("restart", numbering.restart);
    json.Member("start", +numbering.start);
    json.Member("countBy", +numbering.countBy);
    json.Member("distance", +numbering.distance);
    json.Member("custom", numbering.isCustom != 0);
  });
}

void WriteSectionBag(Json& json, const lum::NPropertyBagRef& bag) {
  WriteBag<section::Properties>(json, bag);
}

void WriteSections(Json& json, const host::Document& document) {
  const auto& list = document.Get<host::SectionList>();
  Position start = document.GetStory(StoryKind::Main).GetRange().start;
  json.Objects("sections", list.GetSections(), [&](const host::Section& entry) {
    // A section starts where the one before it ended, so the list must be in document order. With
    // a story from 0 and ends of 120 and 300, the starts are 0 and 120.
    json.Member("start", std::exchange(start, list.EndOf(entry)));
    WriteSectionBag(json, entry.bag);
  });
}

}  // namespace inlet::cli
