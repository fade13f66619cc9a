/*
 * Turns a run element into a Run with its items in document order. ReadRun hands each child to
 * ReadRunChild, which stores the properties on the run and appends items for the rest, through a
 * small reader per element or a table lookup. The path is recursive: ReadAlternateContent calls
 * ReadRun for each branch, and ReadText calls itself for text elements nested in text.
 */
#include "platform/lum/wml/run_reader.h"

#include "platform/lum/package/part.h"
#include "platform/lum/wml/annotations/comment.h"
#include "platform/lum/wml/annotations/note.h"
#include "platform/lum/wml/drawing/drawing_items.h"
#include "platform/lum/wml/fields/field.h"
#include "platform/lum/wml/fields/ruby.h"
#include "platform/lum/wml/run.h"
#include "platform/lum/xml/element.h"
#include "platform/lum/xml/markup_cache.h"

namespace inlet::wml {
namespace {

using enum xml::Token;

// Used twice: ReadRunChild takes the kind of an item from it, and ReadText only asks whether a
// nested element is a text element at all.
constexpr EnumMap<xml::Token, RunContentKind> kTextKinds{
    {w_t, RunContentKind::Text},
    {w_delText, RunContentKind::DeletedText},
    {w_instrText, RunContentKind::Instruction},
    {w_delInstrText, RunContentKind::DeletedInstruction}};

// Elements whose kind says everything, so a bare RunContentItem is enough. The ones mapped to
// Silent still add an item and keep their place among the contents.
constexpr EnumMap<xml::Token, RunContentKind> kKindsWithoutData{
    {w_tab, RunContentKind::Tab},
    {w_cr, RunContentKind::CarriageReturn},
    {w_noBreakHyphen, RunContentKind::NoBreakHyphen},
    {w_softHyphen, RunContentKind::SoftHyphen},
    {w_pgNum, RunContentKind::PageNumber},
    {w_footnoteRef, RunContentKind::FootnoteRefMark},
    {w_endnoteRef, RunContentKind::EndnoteRefMark},
    {w_annotationRef, RunContentKind::Silent},
    {w_separator, RunContentKind::Silent},
    {w_continuationSeparator, RunContentKind::Silent}};

constexpr NameMap<BreakType> kBreakTypes{{"page", BreakType::Page},
                                         {"column", BreakType::Column},
                                         {"textWrapping", BreakType::TextWrapping}};

constexpr NameMap<BreakClear> kBreakClears{{"none", BreakClear::None},
                                           {"left", BreakClear::Left},
                                           {"right", BreakClear::Right},
                                           {"all", BreakClear::All}};

constexpr NameMap<PositionalTab::Alignment> kTabAlignments{
    {"left", PositionalTab::Alignment::Left},
    {"center", PositionalTab::Alignment::Center},
    {"right", PositionalTab::Alignment::Right}};

constexpr NameMap<PositionalTab::Base> kTabBases{{"margin", PositionalTab::Base::Margin},
                                                 {"indent", PositionalTab::Base::Indent}};

constexpr NameMap<PositionalTab::Leader> kTabLeaders{
    {"none", PositionalTab::Leader::None},
    {"dot", PositionalTab::Leader::Dot},
    {"hyphen", PositionalTab::Leader::Hyphen},
    {"underscore", PositionalTab::Leader::Underscore},
    {"middleDot", PositionalTab::Leader::MiddleDot}};

std::unique_ptr<Break> ReadBreak(const xml::Element& element) {
  auto item = std::make_unique<Break>();
  // Other keeps a type with an unknown name apart from a page, column or text wrapping break.
  item->type = element.Enum(w_type, kBreakTypes, BreakType::Other);
  item->clear = element.Enum(w_clear, kBreakClears, BreakClear::None);
  return item;
}

std::unique_ptr<PositionalTab> ReadPositionalTab(const xml::Element& element) {
  auto item = std::make_unique<PositionalTab>();
  // The fallback is the value that the new item already has, so the defaults are stated only in
  // PositionalTab. A tab without any of the three attributes is left-aligned, relative to the
  // margin and without a leader.
  item->alignment = element.Enum(w_alignment, kTabAlignments).value_or(item->alignment);
  item->relativeTo = element.Enum(w_relativeTo, kTabBases).value_or(item->relativeTo);
  item->leader = element.Enum(w_leader, kTabLeaders).value_or(item->leader);
  return item;
}

std::unique_ptr<Symbol> ReadSymbol(const xml::Element& element) {
  auto item = std::make_unique<Symbol>();
  item->font = element.String(w_font);
  // Only the low 16 bits are kept: F0B7 becomes the character 0xF0B7. Without a number the
  // character stays empty, which differs from character 0.
  if (const auto code = element.Hex(w_char)) item->character = static_cast<char16_t>(*code);
  return item;
}

std::unique_ptr<RunPartStream> ReadPartStream(const xml::Element& element) {
  auto item = std::make_unique<RunPartStream>();
  item->relationshipId = element.String(r_id);
  return item;
}

// Splits one text element into items. For "a", a w:br and then "b" inside a w:t, it appends a text
// "a", a break and a text "b". Nested text elements are flattened into the same contents and take
// the kind of the outermost one, whatever their own token is.
void ReadText(const xml::Element& element, RunContentKind kind, RunInnerContents& contents) {
  // Read anew for each nested element, so a nested text does not inherit the setting from the
  // element around it. Without the attribute this is false.
  const bool preservesSpace = element.Value(xml_space) == "preserve";
  const auto addText = [&](std::string_view text) {
    auto item = std::make_unique<RunText>(kind);
    item->preservesSpace = preservesSpace;
    item->text = FromUtf8(text);
    contents.push_back(std::move(item));
  };

  // Added even when the text is empty, so a text element without content still yields one item.
  addText(element.Text());
  for (const xml::Element& child : element) {
    if (child.GetToken() == Characters) {
      addText(child.Text());
    } else if (child.GetToken() == w_br) {
      contents.push_back(ReadBreak(child));
    } else if (Lookup(kTextKinds, child.GetToken())) {
      ReadText(child, kind, contents);
    }
  }
}

// Keeps every choice, in order, beside the fallback. No branch is picked here; the Requires value
// is stored so that this can be done later.
std::unique_ptr<RunAlternateContent> ReadAlternateContent(const xml::Element& element,
                                                          const lum::Part& part) {
  auto item = std::make_unique<RunAlternateContent>();
  for (const xml::Element& branch : element) {
    if (branch.GetToken() == mc_Choice) {
      // A branch is read as if it were a run, and just its contents are moved out. The temporary
      // Run lives until the end of the statement, so the move is valid, and its properties go away
      // with it.
      item->choices.push_back({std::string(branch.Value(at_Requires).value_or("")),
                               std::move(ReadRun(branch, part)->contents)});
    } else if (branch.GetToken() == mc_Fallback) {
      item->fallback = std::move(ReadRun(branch, part)->contents);
    }
  }
  return item;
}

void ReadRunChild(const xml::Element& child, const lum::Part& part, Run& run) {
  RunInnerContents& contents = run.contents;
  switch (const xml::Token token = child.GetToken()) {
    // Reading through the cache of the part is what lets runs share a model. Calling ReadRunPr
    // directly would build one for each run.
    case w_rPr: run.properties = part.GetMarkupCache().Read(child, ReadRunPr); break;
    case w_br: contents.push_back(ReadBreak(child)); break;
    case w_ptab: contents.push_back(ReadPositionalTab(child)); break;
    case w_sym: contents.push_back(ReadSymbol(child)); break;
    case w_drawing: contents.push_back(std::make_unique<RunDrawing>(child, part)); break;
    case w_pict:
      contents.push_back(std::make_unique<RunVmlPicture>(RunContentKind::VmlPicture, child, part));
      break;
    case w_object:
      contents.push_back(
          std::make_unique<RunVmlPicture>(RunContentKind::EmbeddedObject, child, part));
      break;
    case mc_AlternateContent: contents.push_back(ReadAlternateContent(child, part)); break;
    case w_altChunk: contents.push_back(ReadPartStream(child)); break;
    case w_fldChar: contents.push_back(ReadFieldChar(child)); break;
    case w_ruby: contents.push_back(ReadRuby(child, part)); break;
    case w_footnoteReference:
    case w_endnoteReference: contents.push_back(ReadNoteReference(child)); break;
    case w_commentReference: contents.push_back(ReadCommentReference(child)); break;
    // An element found in neither table is skipped and leaves no item.
    default:
      if (const auto textKind = Lookup(kTextKinds, token)) {
        ReadText(child, *textKind, contents);
      } else if (const auto kind = Lookup(kKindsWithoutData, token)) {
        contents.push_back(std::make_unique<RunContentItem>(*kind));
      }
  }
}

}  // namespace

std::unique_ptr<Run> ReadRun(const xml::Element& element, const lum::Part& part) {
  auto run = std::make_unique<Run>();
  // Only a hint for the capacity. A text with breaks inside adds more than one item, and an
  // unknown element adds none.
  run->contents.reserve(CountItemChildren(element, w_rPr));
  for (const xml::Element& child : element) ReadRunChild(child, part, *run);
  return run;
}

}  // namespace inlet::wml
