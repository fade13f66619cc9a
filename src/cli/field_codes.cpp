/*
 * Walks a story's runs in order, counting positions, and feeds the characters of special runs to
 * `CodeFinder`. That keeps a stack of open fields and closes a field's code at its separator or
 * end; a phonetic guide's code is closed as two ranges around its base text.
 */
#include "cli/field_codes.h"

#include <algorithm>
#include <optional>

#include "host/text/story.h"
#include "platform/host/properties/run.h"

namespace inlet::cli {
namespace {

/// How far into a code a base text is looked for. Fields nest, so their codes overlap.
constexpr int32_t kLongestGuide = 1024;

/// A phonetic guide is spelled `EQ \* jc0 ... \o(\s\up 9(guide),base)`.
std::optional<TextRange> FindRubyBase(const host::Story& story, TextRange code) {
  const WStr text = story.GetText({code.start, std::min(code.length, kLongestGuide)});
  const size_t keyword = text.find_first_not_of(u' ');
  if (keyword == WStr::npos || !WStrView(text).substr(keyword).starts_with(u"EQ \\* jc")) {
    return std::nullopt;
  }
  const WStrView guideEnd = u"),";
  // Without the opening part the inner search gives npos, from which the outer one also finds
  // nothing, so one check covers both.
  const size_t found = text.find(guideEnd, text.find(u"(\\s\\up"));
  if (found == WStr::npos) return std::nullopt;

  const Position start = code.start + static_cast<int32_t>(found + guideEnd.size());
  // Read from the story, as `text` may be cut short of the code's end.
  Position end = code.End() - 1;
  while (end > start && story.CharAt(end) == u' ') --end;
  if (end < start || story.CharAt(end) != u')') return std::nullopt;
  return TextRange{start, end - start};
}

class CodeFinder {
 public:
  explicit CodeFinder(const host::Story& story) : m_story(story) {}

  void AddSpecial(SpecialChar character, Position position) {
    if (character == SpecialChar::FieldBegin) {
      m_openFields.emplace_back(position + 1);
    } else if (!m_openFields.empty()) {
      const bool isEnd = character == SpecialChar::FieldEnd;
      // After a separator the start is already reset, so the end only pops the field.
      if (isEnd || character == SpecialChar::FieldSeparator) CloseCode(position);
      if (isEnd) m_openFields.pop_back();
    }
  }

  std::vector<TextRange> TakeCodes() {
    // An inner code closes before the outer one that began earlier, hence the sort.
    std::ranges::sort(m_codes, {}, &TextRange::start);
    return std::move(m_codes);
  }

 private:
  void CloseCode(Position end) {
    std::optional<Position>& start = m_openFields.back();
    if (!start) return;
    if (const auto base = FindRubyBase(m_story, {*start, end - *start})) {
      m_codes.push_back({*start, base->start - *start});
      start = base->End();
    }
    m_codes.push_back({*start, end - *start});
    start.reset();
  }

  const host::Story& m_story;
  std::vector<std::optional<Position>> m_openFields;  // where each one's code starts, until it ends
  std::vector<TextRange> m_codes;
};

}  // namespace

std::vector<TextRange> FindFieldCodes(const host::Story& story) {
  CodeFinder finder(story);
  Position position = story.GetRange().start;
  story.ForEachRun(story.GetRange(), [&](WStrView characters, const lum::NPropertyBagRef& bag) {
    // A mark counts only in a special run; the same character in other text just moves the
    // position.
    if (bag.Get(run::kSpecial)) {
      for (const char16_t character : characters) {
        finder.AddSpecial(static_cast<SpecialChar>(character), position++);
      }
    } else {
      position += static_cast<int32_t>(characters.size());
    }
  });
  return finder.TakeCodes();
}

}  // namespace inlet::cli
