/*
 * Builds a ParagraphPr from the children of a w:pPr element. ReadParagraphPr makes the object and
 * hands each child to ReadProperty, which picks the field by token and passes the larger groups to
 * a reader of their own. Groups sit behind pointers that Ensure fills on first use, so a null
 * pointer means that the element didn't occur. A tracked change holds the former properties, which
 * are read by calling ReadParagraphPr again.
 */
#include "platform/lum/wml/properties/paragraph_pr.h"

#include "platform/lum/xml/element.h"
#include "platform/os/ensure.h"

namespace inlet::wml {
namespace {

using enum xml::Token;

// Unknown has no name here; ReadSpacing sets it when the lookup fails.
constexpr NameMap<LineRule> kLineRules{
    {"auto", LineRule::Auto}, {"exact", LineRule::Exact}, {"atLeast", LineRule::AtLeast}};

// There is no row for Start, because ReadTabs falls back to it when the lookup gives nothing.
constexpr NameMap<TabKind> kTabKinds{{"center", TabKind::Center},   {"end", TabKind::End},
                                     {"decimal", TabKind::Decimal}, {"bar", TabKind::Bar},
                                     {"clear", TabKind::Clear},     {"right", TabKind::End}};

constexpr NameMap<TabLeader> kTabLeaders{{"dot", TabLeader::Dot},
                                         {"hyphen", TabLeader::Hyphen},
                                         {"underscore", TabLeader::Underscore},
                                         {"heavy", TabLeader::Heavy},
                                         {"middleDot", TabLeader::MiddleDot}};

constexpr NameMap<TextAlignment> kTextAlignments{{"auto", TextAlignment::Auto},
                                                 {"top", TextAlignment::Top},
                                                 {"center", TextAlignment::Center},
                                                 {"bottom", TextAlignment::Bottom},
                                                 {"baseline", TextAlignment::Baseline}};

// Walks the attributes that are present and leaves the other fields alone. A second w:spacing in
// the same w:pPr therefore adds to the first, and replaces just the values it repeats.
void ReadSpacing(const xml::Element& element, Spacing& spacing) {
  for (const xml::Attribute& attribute : element.Attributes()) {
    switch (const xml::Token name = attribute.token) {
      case w_before: spacing.before = element.Twips(name); break;
      case w_after: spacing.after = element.Twips(name); break;
      case w_beforeLines: spacing.beforeLines = element.Int(name); break;
      case w_afterLines: spacing.afterLines = element.Int(name); break;
      case w_beforeAutospacing: spacing.isAutoBefore = element.Bool(name); break;
      case w_afterAutospacing: spacing.isAutoAfter = element.Bool(name); break;
      // The number is stored without regard to the rule, which may come later in the attribute
      // list. A line of 360 means one and a half lines under Auto (360 / 240) but 18 points under
      // Exact (360 / 20), so read it together with lineRule.
      case w_line: spacing.line = element.Twips(name); break;
      case w_lineRule:
        // A missing w:lineRule keeps the initial Auto, whereas a value outside the table becomes
        // Unknown, so the two cases stay apart.
        spacing.lineRule = element.Enum(name, kLineRules).value_or(LineRule::Unknown);
        break;
      default: break;
    }
  }
}

// The left and start names write to one field, as do right and end. If an element has both, the
// attribute that comes later in the walk wins.
void ReadIndentation(const xml::Element& element, Indentation& indentation) {
  for (const xml::Attribute& attribute : element.Attributes()) {
    switch (const xml::Token name = attribute.token) {
      case w_left:
      case w_start: indentation.left = element.Twips(name); break;
      case w_right:
      case w_end: indentation.right = element.Twips(name); break;
      case w_firstLine: indentation.firstLine = element.Twips(name); break;
      // Kept apart from firstLine, with no sign change and no choice between the two; whoever uses
      // the indentation has to combine them.
      case w_hanging: indentation.hanging = element.Twips(name); break;
      case w_leftChars:
      case w_startChars: indentation.leftChars = element.Int(name); break;
      case w_rightChars:
      case w_endChars: indentation.rightChars = element.Int(name); break;
      case w_firstLineChars: indentation.firstLineChars = element.Int(name); break;
      case w_hangingChars: indentation.hangingChars = element.Int(name); break;
      default: break;
    }
  }
}

// A side without a child stays empty, which differs from a side whose border was read. If a side
// is repeated, the last child counts.
void ReadBorders(const xml::Element& element, ParagraphBorders& borders) {
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case w_top: borders.top = ReadBorder(child); break;
      case w_left: borders.left = ReadBorder(child); break;
      case w_bottom: borders.bottom = ReadBorder(child); break;
      case w_right: borders.right = ReadBorder(child); break;
      case w_between: borders.between = ReadBorder(child); break;
      default: break;
    }
  }
}

void ReadTabs(const xml::Element& element, std::vector<TabStop>& tabs) {
  for (const xml::Element& child : element) {
    if (child.GetToken() != w_tab) continue;
    // Stops are appended as they come, neither sorted nor merged. One without a position lands at
    // 0, and a Clear stop is kept as an entry for the user of the list to apply.
    tabs.push_back({.position = child.Twips(w_pos).value_or(0),
                    .kind = child.Enum(w_val, kTabKinds).value_or(TabKind::Start),
                    .leader = child.Enum(w_leader, kTabLeaders).value_or(TabLeader::None)});
  }
}

void ReadNumPr(const xml::Element& element, NumPr& numbering) {
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case w_numId: numbering.numId = child.Int(w_val); break;
      case w_ilvl: numbering.level = child.Int(w_val); break;
      case w_ins: Ensure(numbering.insertion) = ReadChangeAttr(child); break;
      case w_numberingChange:
        // The braces fill NumberingChange in the order of its declaration: first the attributes of
        // the change, then the original number, which stays empty if w:original is absent.
        Ensure(numbering.change) = {ReadChangeAttr(child), child.String(w_original)};
        break;
      default: break;
    }
  }
}

void ReadChange(const xml::Element& element, ParagraphPrChange& change) {
  change.attributes = ReadChangeAttr(element);
  // Closes a recursion: ReadParagraphPr, ReadProperty, ReadChange and back. Each round goes down
  // to a nested w:pPr, so it ends with the nesting of the document.
  if (const xml::Element* former = element.Child(w_pPr)) change.former = ReadParagraphPr(*former);
}

// Cases that pass an Ensure result to a reader fill the existing object, so repeated elements
// merge. Cases that assign replace what an earlier element of the same name left.
void ReadProperty(const xml::Element& child, ParagraphPr& paragraph) {
  switch (child.GetToken()) {
    case w_pStyle: paragraph.styleId = child.String(w_val).value_or(WStr()); break;
    case w_rPr: paragraph.markProperties = ReadRunPr(child); break;
    case w_numPr: ReadNumPr(child, Ensure(paragraph.numbering)); break;
    case w_spacing: ReadSpacing(child, Ensure(paragraph.spacing)); break;
    case w_ind: ReadIndentation(child, Ensure(paragraph.indentation)); break;
    case w_framePr: Ensure(paragraph.frame) = ReadFrameProperty(child); break;
    case w_sectPr: paragraph.section = ReadSectPr(child); break;
    case w_pBdr: ReadBorders(child, Ensure(paragraph.borders)); break;
    case w_shd: Ensure(paragraph.shading) = ReadShading(child); break;
    case w_pPrChange: ReadChange(child, Ensure(paragraph.change)); break;
    // Needs no Ensure, as the vector is a plain member; an empty one may mean no w:tabs or a
    // w:tabs without stops.
    case w_tabs: ReadTabs(child, paragraph.tabs); break;
    case w_outlineLvl: paragraph.outlineLevel = child.Int(w_val); break;
    case w_jc: paragraph.justification = ReadJustification(child); break;
    case w_textAlignment: paragraph.textAlignment = child.Enum(w_val, kTextAlignments); break;
    // The switches are optionals with three states. Empty means that the paragraph says nothing,
    // which must not be taken for false, an explicit "off".
    case w_pageBreakBefore: paragraph.pageBreakBefore = child.OnOff(); break;
    case w_keepNext: paragraph.keepWithNext = child.OnOff(); break;
    case w_keepLines: paragraph.keepLines = child.OnOff(); break;
    case w_widowControl: paragraph.widowControl = child.OnOff(); break;
    case w_suppressLineNumbers: paragraph.suppressLineNumbers = child.OnOff(); break;
    case w_suppressAutoHyphens: paragraph.suppressAutoHyphens = child.OnOff(); break;
    case w_wordWrap: paragraph.wordWrap = child.OnOff(); break;
    case w_adjustRightInd: paragraph.adjustRightIndent = child.OnOff(); break;
    case w_snapToGrid: paragraph.snapToGrid = child.OnOff(); break;
    case w_topLinePunct: paragraph.compressPunctuation = child.OnOff(); break;
    case w_overflowPunct: paragraph.hangingPunctuation = child.OnOff(); break;
    case w_kinsoku: paragraph.kinsoku = child.OnOff(); break;
    case w_autoSpaceDE: paragraph.autoSpaceLatin = child.OnOff(); break;
    case w_autoSpaceDN: paragraph.autoSpaceNumbers = child.OnOff(); break;
    case w_contextualSpacing: paragraph.contextualSpacing = child.OnOff(); break;
    case w_bidi: paragraph.rightToLeft = child.OnOff(); break;
    case mc_AlternateContent: paragraph.extension = ReadAlternateChoice(child); break;
    default: break;
  }
}

}  // namespace

// An element without children still gives an object, with its fields at their initial values.
std::unique_ptr<ParagraphPr> ReadParagraphPr(const xml::Element& element) {
  auto paragraph = std::make_unique<ParagraphPr>();
  for (const xml::Element& child : element) ReadProperty(child, *paragraph);
  return paragraph;
}

}  // namespace inlet::wml
