/*
 * Turns a DrawingML text body into a text-box story of the host, one pending paragraph at a time.
 * A paragraph gets its paragraph properties first, then its runs, then its end mark, and is
 * written before the next one starts. Values are looked up through layers: the paragraph's own
 * properties before those of its list level, and a run's own properties before both sets of
 * defaults. The story is opened before the first paragraph and closed after the last, and the
 * steps in between share the current body and the state of the bullet lists.
 */
#include "drawing/text/text_importer.h"

#include "content/fields/field_types.h"
#include "drawing/import_state.h"
#include "drawing/text/run_properties.h"
#include "formatting/styles/host_style.h"
#include "framework/importer.h"
#include "framework/pending_paragraph.h"
#include "platform/host/properties/paragraph.h"
#include "platform/host/properties/run.h"
#include "platform/os/enum_map.h"
#include "platform/os/saturate.h"

namespace inlet {
namespace {

using dml::TextParaPr;
using dml::TextRun;
using dml::TextRunPr;
using lum::NPropertyBagRef;

constexpr WStrView kListParagraph = u"List Paragraph";
constexpr double kEmuPerTwip = 635.0;
constexpr int64_t kTwentiethsPerPoint = 20;
constexpr int64_t kHundredthsPerPoint = 100;
constexpr int64_t kLineUnitsPerLine = 240;
constexpr int64_t kThousandthsPerPercent = 1000;
constexpr double kSpacePercentPerTwip = 231.5;
// The low three bits of the line-spacing word hold the rule and the amount sits above them, so a
// rule code has to stay below 8.
constexpr int32_t kLineSpacingShift = 3;
constexpr int32_t kExactLineSpacing = 6;     // the amount is in twips
constexpr int32_t kMultipleLineSpacing = 1;  // the amount is in 240ths of a line
// Together these match U+F000 to U+F0FF: 0xF0B7 & 0xFF00 is 0xF000, while 0xF1B7 gives 0xF100 and
// stays ordinary text.
constexpr char16_t kSymbolMask = 0xFF00;
constexpr char16_t kSymbolRange = 0xF000;

// An alignment without an entry here is written as Start, through the fallback in
// ConvertParaProps.
constexpr EnumMap<dml::TextAlign, paragraph::Alignment> kAlignments{
    {dml::TextAlign::Left, paragraph::Alignment::Start},
    {dml::TextAlign::Center, paragraph::Alignment::Center},
    {dml::TextAlign::Right, paragraph::Alignment::End},
    {dml::TextAlign::Justify, paragraph::Alignment::Both},
    {dml::TextAlign::Distributed, paragraph::Alignment::Distribute},
    {dml::TextAlign::JustifyLow, paragraph::Alignment::LowKashida}};

constexpr EnumMap<dml::TextFontAlign, paragraph::TextAlignment> kFontAlignments{
    {dml::TextFontAlign::Top, paragraph::TextAlignment::Top},
    {dml::TextFontAlign::Center, paragraph::TextAlignment::Center},
    {dml::TextFontAlign::Bottom, paragraph::TextAlignment::Bottom},
    {dml::TextFontAlign::Baseline, paragraph::TextAlignment::Baseline}};

// A centred stop becomes a left one.
constexpr EnumMap<dml::TextTabAlign, TabAlignment> kTabAlignments{
    {dml::TextTabAlign::Right, TabAlignment::Right},
    {dml::TextTabAlign::Decimal, TabAlignment::Decimal}};

// The fraction is cut towards zero: 914400 EMU gives 1440 twips, and -1000 EMU gives -1, not -2.
int32_t EmuToTwips(int64_t emu) { return Saturate<int32_t>(std::trunc(emu / kEmuPerTwip)); }

// Packs the amount and its rule into one number, since the host keeps both in a single property.
int32_t ConvertLineSpacing(const dml::TextSpacing& spacing) {
  // A percentage comes in thousandths of a percent: 100000 * 240 / 100 / 1000 is 240, one full
  // line. A fixed amount comes in hundredths of a point: 1200 * 20 / 100 is 240 twips. Multiplying
  // before dividing keeps the precision of the integer arithmetic.
  const int64_t amount =
      spacing.isPercent
          ? spacing.value * kLineUnitsPerLine / kHundredthsPerPoint / kThousandthsPerPercent
          : spacing.value * kTwentiethsPerPoint / kHundredthsPerPoint;
  // The product leaves the three low bits free for the rule: a single line gives 240 * 8 | 1 =
  // 1921, and exactly 12 points gives 240 * 8 | 6 = 1926.
  const int64_t word = amount * (1 << kLineSpacingShift) |
                       (spacing.isPercent ? kMultipleLineSpacing : kExactLineSpacing);
  return Saturate<int32_t>(word);
}

// The result is in twips for both kinds, with no rule bits, unlike the line spacing. A percentage
// of 46300 gives 46300 / 231.5 = 200, and a fixed 600 gives 600 * 20 / 100 = 120.
int32_t ConvertParagraphSpace(const dml::TextSpacing& spacing) {
  if (spacing.isPercent) return Saturate<int32_t>(std::trunc(spacing.value / kSpacePercentPerTwip));
  return Saturate<int32_t>(int64_t{spacing.value} * kTwentiethsPerPoint / kHundredthsPerPoint);
}

// Positions and stops are parallel arrays that share one index, so count goes up only after both
// entries are filled. Stops keep the order of the source.
TabTable ConvertTabs(const std::vector<dml::TextTab>& tabs) {
  TabTable table = InitTabTable();
  for (const dml::TextTab& tab : tabs) {
    // Stops beyond the table's fixed capacity are dropped.
    if (table.count == TabTable::kCapacity) break;
    table.positions[table.count] = EmuToTwips(tab.position);
    table.stops[table.count].alignment =
        Lookup(kTabAlignments, tab.alignment).value_or(TabAlignment::Left);
    ++table.count;
  }
  return table;
}

// Neither an unset value nor an explicit false is written, so in both cases the bag keeps what its
// template gave it.
template <class Value>
void SetIfTrue(NPropertyBagRef& bag, const Property<Flag>& property, const Value* value) {
  if (value && *value) bag.Set(property, true);
}

/// The default run properties of the paragraph, over those of its level in the list style.
dml::TextRunView DefaultRunProps(const dml::TextParaView& properties) {
  // Either layer may be missing, and a layer that is there may lack default run properties; both
  // cases pass null on to the view.
  const TextParaPr* own = properties.Own();
  const TextParaPr* base = properties.Base();
  const TextRunPr* ownDefaults = own ? own->defaultRunPr.get() : nullptr;
  const TextRunPr* baseDefaults = base ? base->defaultRunPr.get() : nullptr;
  return dml::TextRunView(ownDefaults, baseDefaults);
}

}  // namespace

// The style sheet is fetched through m_importer, so m_importer has to stay declared before
// m_styles in the class.
NTxDmlTextImporter::NTxDmlTextImporter(NTxDrawingImportState& state)
    : m_state(state),
      m_importer(state.GetImporter()),
      m_styles(GetService<INTxStyleSheet>(m_importer.GetHostDocument())),
      m_lists(state) {}

ComPtr<INTxHostRange> NTxDmlTextImporter::ImportTextBody(const dml::TextBody& body, bool force) {
  // The checks that can refuse the text come before BeginStory, so that a refusal leaves no story
  // open.
  if (!force && !body.HasContent()) return nullptr;
  if (m_importer.GetImportMode().IsModeClass02()) return nullptr;
  if (!IsItemAllowedInCurrentStory(m_importer, StoryItem::Drawing)) return nullptr;

  // The kind is read before BeginStory, while the current story is still the one that holds the
  // shape. A shape anywhere but in the main story gets a header text box.
  const bool isInMain = m_importer.GetCurrentStory().GetKind() == StoryKind::Main;
  m_importer.BeginStory(isInMain ? StoryKind::TextBox : StoryKind::HeaderTextBox);
  // ImportParagraph finds the list levels through this pointer, so it has to be set before the
  // loop.
  m_body = &body;
  for (const dml::TextPara& source : body.paragraphs) {
    // Cancelling leaves the loop but not the method, so EndStory still closes the story and the
    // paragraphs written so far remain in it.
    if (m_importer.IsCancelled()) break;
    NTxPendingParagraph paragraph;
    ImportParagraph(paragraph, source);
    m_importer.WriteParagraph(paragraph);
  }
  return m_importer.EndStory();
}

void NTxDmlTextImporter::ImportParagraph(NTxPendingParagraph& paragraph,
                                         const dml::TextPara& source) {
  const TextParaPr* own = source.properties.get();
  // A paragraph that states no level takes the first one, levels[0]. That level's properties may
  // be null, which leaves the paragraph's own as the sole layer.
  const int32_t level = own && own->level ? *own->level : 0;
  const TextParaPr* listLevel = m_body->levels[level].get();
  const dml::TextParaView properties(own, listLevel);
  ConvertParaProps(paragraph, properties);
  ImportRuns(paragraph, properties, source);
}

ComPtr<INTxHostStyle> NTxDmlTextImporter::UseStyle(ComPtr<INTxHostStyle> style) {
  if (style) style->NoteUse();
  return style;
}

// Fills the paragraph's bag. The style goes in even when the paragraph has no properties of its
// own or from its level; the direct properties follow.
void NTxDmlTextImporter::ConvertParaProps(NTxPendingParagraph& paragraph,
                                          const dml::TextParaView& properties) {
  if (!paragraph.bag) paragraph.bag = NPropertyBagRef(GetDefaultParagraphTemplate());
  NPropertyBagRef& bag = paragraph.bag;
  const bool hasBullet = FindBullet(properties) != nullptr;
  if (m_styles) {
    const ComPtr<INTxHostStyle> style =
        UseStyle(hasBullet ? FindStyle(*m_styles, kListParagraph)
                           : FindStyle(*m_styles, BuiltinStyle::NormalWeb));
    if (style) bag.Set(paragraph::kStyle, style.Get());
  }
  if (properties.IsEmpty()) return;  // an open list goes on past such a paragraph

  if (hasBullet) {
    bag.Set(paragraph::kFirstLineIndentChars, 0);  // the list's level gives the indents
  } else {
    // The indent properties come in pairs, and both halves get the same value; a change to one has
    // to be made to the other.
    if (const int64_t* left = properties.Get(&TextParaPr::leftMargin)) {
      bag.Set(paragraph::kLeftIndentCopy, EmuToTwips(*left));
      bag.Set(paragraph::kLeftIndent, EmuToTwips(*left));
    }
    if (const int64_t* right = properties.Get(&TextParaPr::rightMargin)) {
      bag.Set(paragraph::kRightIndentCopy, EmuToTwips(*right));
      bag.Set(paragraph::kRightIndent, EmuToTwips(*right));
    }
    if (const int64_t* indent = properties.Get(&TextParaPr::indent)) {
      bag.Set(paragraph::kFirstLineIndentCopy, EmuToTwips(*indent));
      bag.Set(paragraph::kFirstLineIndent, EmuToTwips(*indent));
    }
  }
  // An unset alignment writes nothing, so the template or style decides.
  if (const dml::TextAlign* align = properties.Get(&TextParaPr::align)) {
    bag.Set(paragraph::kLogicalAlignment,
            Lookup(kAlignments, *align).value_or(paragraph::Alignment::Start));
  }
  SetIfTrue(bag, paragraph::kRightToLeft, properties.Get(&TextParaPr::rightToLeft));
  SetIfTrue(bag, paragraph::kKinsoku, properties.Get(&TextParaPr::eastAsianLineBreak));
  if (const dml::TextFontAlign* align = properties.Get(&TextParaPr::fontAlign)) {
    bag.Set(paragraph::kTextAlignment,
            Lookup(kFontAlignments, *align).value_or(paragraph::TextAlignment::Top));
  }
  SetIfTrue(bag, paragraph::kBreakAnywhere, properties.Get(&TextParaPr::latinLineBreak));
  // The reverse of SetIfTrue: here an explicit false is what gets written, while true and unset
  // leave the bag alone.
  if (const bool* hanging = properties.Get(&TextParaPr::hangingPunctuation); hanging && !*hanging) {
    bag.Set(paragraph::kHangingPunctuation, false);
  }
  if (const dml::TextSpacing* line = properties.Get(&TextParaPr::lineSpacing)) {
    bag.Set(paragraph::kLineSpacing, ConvertLineSpacing(*line));
  }
  // A bulleted paragraph drops its own space before and after, as it drops its indents above.
  if (!hasBullet) {
    if (const dml::TextSpacing* before = properties.Get(&TextParaPr::spaceBefore)) {
      bag.Set(paragraph::kSpaceBefore, ConvertParagraphSpace(*before));
    }
    if (const dml::TextSpacing* after = properties.Get(&TextParaPr::spaceAfter)) {
      bag.Set(paragraph::kSpaceAfter, ConvertParagraphSpace(*after));
    }
  }
  if (const auto* tabs = properties.Get(&TextParaPr::tabs)) {
    bag.Set(paragraph::kTabs, ConvertTabs(*tabs));
  }
  // Called for paragraphs without a bullet too, so the list code sees each one that gets past the
  // early return.
  m_lists.ApplyBullet(bag, properties);
}

// Writes the runs in source order and closes the paragraph with its mark. It runs for paragraphs
// without properties as well.
void NTxDmlTextImporter::ImportRuns(NTxPendingParagraph& paragraph,
                                    const dml::TextParaView& properties,
                                    const dml::TextPara& source) {
  const dml::TextRunView defaults = DefaultRunProps(properties);
  for (const TextRun& run : source.runs) {
    // A break carries its meaning in its kind, so it is kept even with no text.
    if (run.kind != TextRun::Kind::Break && run.text.empty()) continue;
    // The run's own properties read through to the paragraph's defaults, then to its level's.
    const TextRunPr* own = run.properties.get();
    const dml::TextRunView effective(own, defaults.Own(), defaults.Base());
    // The link is looked up through all three layers, so it may come from the defaults. An empty
    // target counts as no link.
    const WStr* target = effective.Get(&TextRunPr::hyperlink);
    if (target && !target->empty()) {
      ImportHyperlinkRun(paragraph, run, effective, *target);
    } else {
      InsertRunText(paragraph, run, effective, ConvertDmlRunProps(m_importer, effective));
    }
  }
  // The mark's bag stays empty unless the paragraph has a bullet. The size handed on is that of
  // the default run properties, not of a run in the text.
  NPropertyBagRef markBag;
  if (FindBullet(properties)) {
    markBag = m_lists.MakeMarkBag(properties, defaults.Get(&TextRunPr::size));
  }
  paragraph.AddParagraphEnd(std::move(markBag));
}

void NTxDmlTextImporter::InsertRunText(NTxPendingParagraph& paragraph, const TextRun& run,
                                       const dml::TextRunView& properties,
                                       const NPropertyBagRef& bag) {
  if (run.kind == TextRun::Kind::Break) {
    paragraph.AddRunList(bag).Add(RunItemKind::LineBreak);
    return;
  }
  // A character of a symbol font ends the text before it, and is written as a symbol. The symbol
  // names a font of the host's table, so a typeface that looks like a theme font is taken by name.
  const WStr* symbolFont = properties.Get(&TextRunPr::symbolFont);
  const WStrView text = run.text;
  // Start of the text not yet written. For "ab", U+F0B7, "cd", the symbol at index 2 flushes "ab"
  // and moves this to 3; the last flush writes "cd".
  size_t segment = 0;
  const auto flush = [&](size_t end) {
    // Nothing is added for an empty stretch, as between two symbols in a row.
    if (end > segment) paragraph.AddRunList(bag).AddText(WStr(text.substr(segment, end - segment)));
  };
  for (size_t i = 0; i < text.size(); ++i) {
    if ((text[i] & kSymbolMask) != kSymbolRange) continue;
    flush(i);
    segment = i + 1;
    const std::optional<int32_t> font =
        symbolFont ? RegisterDmlFont(m_importer, *symbolFont) : std::nullopt;
    if (font) {
      paragraph.AddRunList(bag).Add(RunItemKind::Symbol, SymbolItem{*font, text[i]});
    } else {
      // With no usable symbol font the character falls back to its low byte as plain text: 0xF041
      // becomes 0x41, the letter A.
      paragraph.AddRunList(bag).AddText(WStr(1, static_cast<char16_t>(text[i] & 0xFF)));
    }
  }
  flush(text.size());
}

// Makes a complete field for this one run, so two neighbouring runs with the same target become
// two fields. The order is fixed: record, begin mark, code, separator, result, end mark.
void NTxDmlTextImporter::ImportHyperlinkRun(NTxPendingParagraph& paragraph, const TextRun& run,
                                            const dml::TextRunView& properties,
                                            const WStr& target) {
  const NPropertyBagRef bag = ConvertDmlRunProps(m_importer, properties);
  m_importer.PushFieldRecord(false, FieldType::Hyperlink);
  paragraph.AddRunList(bag).Add(RunItemKind::FieldBegin);
  // The target is not escaped.
  paragraph.AddRunList(bag).AddText(u" HYPERLINK \"" + target + u"\" ");
  paragraph.AddRunList(bag).Add(RunItemKind::FieldSeparator);
  NPropertyBagRef resultBag = bag;
  if (m_styles) {
    if (const auto style = UseStyle(FindStyle(*m_styles, BuiltinStyle::Hyperlink))) {
      // The converted bag may be empty; it then has to be made from the default run template
      // before the style can be set on it.
      if (!resultBag) resultBag = NPropertyBagRef(GetDefaultRunTemplate());
      resultBag.Set(run::kStyle, style.Get());
    }
  }
  // The result goes through the same path as plain text, so a linked line break or symbol works
  // here too.
  InsertRunText(paragraph, run, properties, resultBag);
  paragraph.AddRunList(bag).Add(RunItemKind::FieldEnd);
}

}  // namespace inlet
