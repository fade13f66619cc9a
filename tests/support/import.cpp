/*
 * Runs packages through the import and turns the resulting host document into text, property bags
 * and JSON that tests can compare. Import and Insert both end in the TryImport that takes a
 * source, which stores the result and the problems of that run. The functions that look at the
 * document read the host directly, and Json also passes on the stored result. Failed expectations
 * are recorded without ending the test, so each function still returns something usable.
 */
#include "support/import.h"

#include <sstream>

#include <rapidjson/pointer.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "cli/json/document.h"
#include "host/application.h"
#include "platform/host/properties/run.h"

namespace inlet {

// GoogleTest finds this by argument-dependent lookup, so it must stay outside the test namespace.
void PrintTo(const TextRange& range, std::ostream* out) {
  *out << '(' << range.start << ", " << range.length << ')';
}

namespace test {
namespace {

// The flag holds for the whole text, so even a printable character becomes its number: a special
// "(" gives {40}.
WStr Render(WStrView text, bool isSpecial) {
  WStr rendered;
  for (const char16_t c : text) {
    if (isSpecial || c < u' ') {
      const std::string code = std::to_string(c);
      rendered += FromUtf8(isSpecial ? "{" + code + "}" : "<" + code + ">");
    } else {
      rendered += c;
    }
  }
  return rendered;
}

}  // namespace

Imported::Imported() {
  // Loading the plug-in, and the libraries behind it, takes longer than most tests.
  static const host::Plugin kKeepLoaded(host::Plugin::DefaultPath());
  m_document = MakeCom<host::Document>(MakeCom<host::Application>());
}

Imported& Imported::Import(const Package& package, const host::ImportOptions& options) {
  EXPECT_EQ(TryImport(package, options), S_OK);
  EXPECT_EQ(Problems(), "");
  return *this;
}

Imported& Imported::Insert(const Package& package, Position position, uint32_t importMode) {
  return Import(package, {.mode = importMode, .position = position});
}

HRESULT Imported::TryImport(const Package& package, const host::ImportOptions& options) {
  return TryImport(host::Source(package.ToStream()), options);
}

HRESULT Imported::TryImport(const host::Source& source, const host::ImportOptions& options) {
  // Drops problems left from earlier work, so that those taken after the import belong to it
  // alone.
  lum::TakeProblems();
  m_result = host::Import(*m_document, source, options);
  m_problems.clear();
  for (const lum::Problem& problem : lum::TakeProblems()) {
    m_problems += (m_problems.empty() ? "" : "\n") + problem.place + ": " + problem.reason;
  }
  return m_result;
}

std::string Imported::Text(StoryKind kind) const { return Text(Host().GetStory(kind).GetRange()); }

std::string Imported::Text(TextRange range) const {
  const host::Story* story = Host().FindStory(range);
  if (!story) return "(outside every story)";
  WStr text;
  story->ForEachParagraph(range, [&](const host::Paragraph& paragraph) {
    const Position start = std::max(range.start, paragraph.range.start);
    // A mark counts only if the range reaches the paragraph's end. For "Hello" and its mark at (0,
    // 6), the range (0, 6) gives the text and a mark, while (2, 3) gives just "llo". The mark is
    // cut from the end, or it would be rendered twice.
    const bool hasMark = paragraph.bag && paragraph.range.End() <= range.End();
    const Position end = std::min(range.End(), paragraph.range.End()) - hasMark;
    story->ForEachRun({start, end - start}, [&](WStrView characters, const auto& bag) {
      text += Render(characters, bag.Get(run::kSpecial));
    });
    if (hasMark) text += story->CharAt(end) == kSectionBreak ? u'§' : u'¶';
  });
  return ToUtf8(text);
}

lum::NPropertyBagRef Imported::RunBag(Position position) const {
  // A range of one character finds the story that holds the position. Outside every story the test
  // fails, and an empty reference is returned.
  const host::Story* story = Host().FindStory({position, 1});
  EXPECT_TRUE(story) << "no character at " << position;
  return story ? story->BagAt(position) : lum::NPropertyBagRef();
}

lum::NPropertyBagRef Imported::ParagraphBag(Position position) const {
  const host::Story* story = Host().FindStory({position, 1});
  // A missing story and a paragraph without a bag both end as null, and so in the same failure.
  const PooledBag bag = story ? story->ParagraphAt(position).bag : nullptr;
  EXPECT_TRUE(bag) << "no paragraph at " << position;
  return bag ? *bag : lum::NPropertyBagRef();
}

std::string Imported::Json(std::string_view pointer) const {
  std::ostringstream out;
  cli::PrintJson(out, Host(), {FormatId::Document, m_result});
  rapidjson::Document document;
  document.Parse<rapidjson::kParseFullPrecisionFlag>(out.str().c_str());
  if (document.HasParseError()) return "(no JSON)";

  // The length is passed along because a string_view need not end in a null character. Get returns
  // null for a path that does not exist, which leaves the text empty.
  const rapidjson::Value* value = rapidjson::Pointer(pointer.data(), pointer.size()).Get(document);
  rapidjson::StringBuffer text;
  rapidjson::Writer writer(text);
  if (value) value->Accept(writer);
  return text.GetString();
}

Imported Import(std::string_view body) { return Import(Package(body)); }

Imported Import(const Package& package, const host::ImportOptions& options) {
  // The call returns a reference to a temporary, so the result is a copy, which shares the host
  // document through its ComPtr.
  return Imported().Import(package, options);
}

}  // namespace test
}  // namespace inlet
