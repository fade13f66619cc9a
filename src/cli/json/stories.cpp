/*
 * Writes the text of a document as a list of stories, each split into paragraphs and each
 * paragraph into runs. WriteStories starts with the main story and then adds an entry for each
 * range of the sub-stories. Formatting comes from property bags: the paragraph's bag is also
 * passed down to the runs, because WriteRunBagInParagraph takes both.
 */
#include "cli/json/stories.h"

#include "cli/json/bag.h"
#include "host/document.h"
#include "host/text/range_collection.h"
#include "platform/host/properties/paragraph.h"
#include "platform/host/properties/run.h"
#include "platform/os/enum_map.h"

namespace inlet::cli {
namespace {

// Only the stories listed here are written after the main one. The name becomes the "kind" of each
// entry.
constexpr EnumMap<HostStoryId, std::string_view> kSubStories{
    {HostStoryId::Footnotes, "footnote"},
    {HostStoryId::Endnotes, "endnote"},
    {HostStoryId::HeadersFooters, "headerFooter"},
    {HostStoryId::Comments, "comment"},
    {HostStoryId::TextBoxes, "textBox"}};

constexpr EnumMap<paragraph::EndKind, std::string_view> kTableEnds{
    {paragraph::EndKind::Cell, "cell"}, {paragraph::EndKind::Row, "row"}};

// A paragraph without a bag has no mark, hence "none". The last character is tested before the
// bag, so a section break wins over whatever kEndKind says. An end kind that is not in kTableEnds
// counts as "paragraph".
std::string_view NameOfEnd(const host::Story& story, const host::Paragraph& source) {
  if (!source.bag) return "none";
  if (story.CharAt(source.range.End() - 1) == kSectionBreak) return "section";
  return Lookup(kTableEnds, source.bag->Get(paragraph::kEndKind)).value_or("paragraph");
}

void WriteRuns(Json& json, WStrView text, const lum::NPropertyBagRef& bag,
               const lum::NPropertyBagRef& paragraphBag) {
  const auto writeRun = [&](std::string_view key, const auto& content) {
    json.Object([&] {
      json.Member(key, content);
      WriteRunBagInParagraph(json, bag, paragraphBag);
    });
  };
  // A text run becomes one object. In a special run each character stands for itself, so three
  // characters give three objects, each with its own code and the same run properties.
  if (!bag.Get(run::kSpecial)) return writeRun("text", text);
  for (const char16_t code : text) writeRun("special", code);
}

void WriteParagraph(Json& json, const host::Story& story, const host::Paragraph& source) {
  const lum::NPropertyBagRef bag = source.bag ? *source.bag : lum::NPropertyBagRef();
  // Where there is a bag, the last character is the paragraph mark and is kept out of the runs.
  // With start 10 and length 6 the text is 10 to 14, and text.End() is 15, the place of the mark.
  // Without a bag the whole range is text.
  const TextRange text{source.range.start, source.range.length - (bag ? 1 : 0)};
  json.Object([&] {
    json.Member("start", text.start);
    json.Member("end", NameOfEnd(story, source));
    // kNesting is masked, so that bits outside the depth do not show up in the number.
    json.Member("tableDepth", bag.Get(paragraph::kNesting) & paragraph::kTableDepthMask);
    WriteParagraphBag(json, bag);
    json.Array("runs", [&] {
      story.ForEachRun(text, [&](WStrView characters, const lum::NPropertyBagRef& runBag) {
        WriteRuns(json, characters, runBag, bag);
      });
    });
    // The mark has run properties of its own. The bag is tested first because without one
    // text.End() lies past the paragraph and is not its mark.
    if (bag && !IsPropertyBagEmpty(story.BagAt(text.End()))) {
      json.Object("mark", [&] { WriteRunBagInParagraph(json, story.BagAt(text.End()), bag); });
    }
  });
}

void WriteStory(Json& json, std::string_view kind, const host::Story& story, TextRange range) {
  json.Object([&] {
    json.Member("kind", kind);
    json.Array("paragraphs", [&] {
      story.ForEachParagraph(
          range, [&](const host::Paragraph& source) { WriteParagraph(json, story, source); });
    });
  });
}

}  // namespace

void WriteStories(Json& json, const host::Document& document) {
  json.Array("stories", [&] {
    const host::Story& main = document.GetStory(StoryKind::Main);
    WriteStory(json, "main", main, main.GetRange());
    for (const auto& [id, kind] : kSubStories) {
      // Each range is an entry of its own: two footnotes give two objects of kind "footnote", both
      // cut from the same sub-story.
      for (const auto& range : document.Get<host::StoryCollection>().Get(id).GetRanges()) {
        WriteStory(json, kind, range->GetStory(), range->Get());
      }
    }
  });
}

}  // namespace inlet::cli
