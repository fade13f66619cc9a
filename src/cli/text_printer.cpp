/*
 * Prints the main story paragraph by paragraph as plain UTF-8 text. Field code ranges are found
 * once, up front, and TextPrinter then walks the runs while tracking its position in the story,
 * which decides what those ranges hide. The state for cells and codes carries over from one
 * paragraph to the next, so paragraphs must arrive in story order.
 */
#include "cli/text_printer.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include "cli/field_codes.h"
#include "host/document.h"
#include "platform/host/properties/paragraph.h"
#include "platform/host/properties/run.h"
#include "platform/os/enum_map.h"

namespace inlet::cli {
namespace {

constexpr char16_t kUnicodeNoBreakHyphen = u'\u2011';

constexpr EnumMap<SpecialChar, char16_t> kVisibleSpecials{{SpecialChar::Tab, u'\t'},
                                                          {SpecialChar::LineBreak, u'\n'},
                                                          {SpecialChar::CarriageReturn, u'\n'},
                                                          {SpecialChar::ColumnBreak, u'\n'},
                                                          {SpecialChar::PageBreak, u'\n'}};

/// Such a character could command the terminal.
bool IsControl(char16_t c) {
  return (c < u' ' && c != u'\t' && c != u'\n') || (c >= u'\x7F' && c < u'\xA0');
}

bool IsDeleted(const lum::NPropertyBagRef& runBag) {
  const RevisionRecord* revision = runBag.Get(run::kRevision);
  return revision && revision->deletion.author != kNoAuthor;
}

/// 0 for a special character that leaves no trace in plain text.
char16_t ShownFor(SpecialChar code, const lum::NPropertyBagRef& bag) {
  // A symbol's real character is in the run's properties; the one in the text is just the marker.
  if (code == SpecialChar::Symbol) return static_cast<char16_t>(bag.Get(run::kSymbolCharacter));
  return Lookup(kVisibleSpecials, code).value_or(0);
}

class TextPrinter {
 public:
  TextPrinter(std::ostream& out, const host::Story& story)
      : m_out(out), m_story(story), m_codes(FindFieldCodes(story)) {}

  void PrintParagraph(const host::Paragraph& source) {
    using paragraph::EndKind;
    const EndKind end = source.bag ? source.bag->Get(paragraph::kEndKind) : EndKind::Ordinary;
    // The tab waits for the paragraph after a cell, so a row's last cell gets none. Cells "a" and
    // "b" followed by an empty row end print as "a", tab, "b", newline.
    if (m_followsCell && end != EndKind::Row) m_line += u'\t';
    m_followsCell = end == EndKind::Cell;

    // A paragraph with a bag ends in a mark of one character, which is left out of the printed
    // range. Without a bag there is no mark to remove.
    const TextRange text{source.range.start, source.range.length - (source.bag ? 1 : 0)};
    m_position = text.start;
    m_story.ForEachRun(text,
                       [this](WStrView characters, const auto& bag) { AddRun(characters, bag); });
    // The mark has run properties of its own. If it was deleted as a tracked change, the next
    // paragraph continues on the same line.
    const bool isJoined = source.bag && IsDeleted(m_story.BagAt(text.End()));
    if (!m_followsCell && !isJoined) m_line += u'\n';
    // Converting the whole line at once keeps a surrogate pair together even when its halves lie
    // in different runs.
    m_out << ToUtf8(m_line);
    m_line.clear();
  }

 private:
  void AddRun(WStrView characters, const lum::NPropertyBagRef& bag) {
    const bool isSpecial = bag.Get(run::kSpecial);
    const bool isDeleted = IsDeleted(bag);
    for (char16_t c : characters) {
      if (isSpecial) c = ShownFor(static_cast<SpecialChar>(c), bag);
      if (c == kNoBreakHyphen) c = kUnicodeNoBreakHyphen;
      // A deleted character skips the IsInCode call, which does no harm: the next call catches up
      // on all codes that began meanwhile.
      if (!isDeleted && !IsInCode() && !IsControl(c)) m_line += c;
      // Counts hidden characters too, because the code ranges are given in story positions.
      ++m_position;
    }
  }

  bool IsInCode() {
    // Relies on the codes being sorted by start, as the index only moves forward.
    for (; m_nextCode < m_codes.size() && m_codes[m_nextCode].start <= m_position; ++m_nextCode) {
      // The maximum handles nested codes: if 5 to 8 lies within 0 to 20, text stays hidden until
      // 20.
      m_hiddenUntil = std::max(m_hiddenUntil, m_codes[m_nextCode].End());
    }
    return m_position < m_hiddenUntil;
  }

  std::ostream& m_out;
  const host::Story& m_story;
  std::vector<TextRange> m_codes;
  size_t m_nextCode = 0;
  Position m_hiddenUntil = 0;
  Position m_position = 0;
  WStr m_line;
  bool m_followsCell = false;
};

}  // namespace

void PrintText(std::ostream& out, const host::Document& document) {
  const host::Story& story = document.GetStory(StoryKind::Main);
  TextPrinter printer(out, story);
  story.ForEachParagraph(story.GetRange(),
                         [&](const host::Paragraph& source) { printer.PrintParagraph(source); });
}

}  // namespace inlet::cli
