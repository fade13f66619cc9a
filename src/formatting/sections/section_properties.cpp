/*
 * Turns a parsed section into a property bag based on the default section template. Each group of
 * settings has its converter, which mostly writes only what the source states, so that the
 * template answers for the rest. Columns, line numbering and page numbering are fuller: once the
 * source mentions them, defaults are written for their missing parts. Headers, footers and custom
 * properties go into the same bag, and a document without any section gets a fixed A4 bag instead.
 */
#include "formatting/sections/section_properties.h"

#include <algorithm>
#include <cstdlib>

#include "content/custom_xml/custom_xml_parts.h"
#include "content/sections/header_footer_import.h"
#include "formatting/properties/border.h"
#include "formatting/properties/set_mapped.h"
#include "framework/dx_document.h"
#include "framework/markup_compatibility.h"
#include "platform/host/properties/section.h"
#include "platform/lum/wml/section/sect_pr.h"
#include "platform/os/saturate.h"

namespace inlet {
namespace {

using lum::NPropertyBagRef;

constexpr EnumMap<wml::SectionMark, section::Start> kStarts{
    {wml::SectionMark::Continuous, section::Start::Continuous},
    {wml::SectionMark::NextColumn, section::Start::NextColumn},
    {wml::SectionMark::NextPage, section::Start::NextPage},
    {wml::SectionMark::EvenPage, section::Start::EvenPage},
    {wml::SectionMark::OddPage, section::Start::OddPage}};

// The host has one vertical direction for the last two, so the difference between them is not
// kept.
constexpr EnumMap<wml::TextDirection, section::TextDirection> kTextDirections{
    {wml::TextDirection::LrTb, section::TextDirection::LrTb},
    {wml::TextDirection::TbRl, section::TextDirection::TbRl},
    {wml::TextDirection::BtLr, section::TextDirection::BtLr},
    {wml::TextDirection::LrTbV, section::TextDirection::LrTbV},
    {wml::TextDirection::TbRlV, section::TextDirection::Vertical},
    {wml::TextDirection::TbLrV, section::TextDirection::Vertical}};

constexpr EnumMap<wml::DocGridType, section::Grid> kGrids{
    {wml::DocGridType::Default, section::Grid::None},
    {wml::DocGridType::Lines, section::Grid::Lines},
    {wml::DocGridType::LinesAndChars, section::Grid::LinesAndChars},
    {wml::DocGridType::SnapToChars, section::Grid::SnapToChars}};

/// For the enumerations whose values the host shares with the model.
template <class Enum>
void SetCode(NPropertyBagRef& bag, const Property<int32_t>& property, std::optional<Enum> value) {
  // An absent value sets nothing, which leaves the template's in force.
  if (value) bag.Set(property, static_cast<int32_t>(*value));
}

// Takes the absolute value in 64 bits, where the lowest 32-bit number still has one: -2147483648
// becomes 2147483648 and is then capped at 2147483647.
int32_t Magnitude(int64_t value) { return Saturate<int32_t>(std::abs(value)); }

void ConvertPage(const wml::SectPr& source, NPropertyBagRef& bag) {
  bag.SetIfPresent(section::kPageWidth, source.pageSize.width);
  bag.SetIfPresent(section::kPageHeight, source.pageSize.height);
  bag.SetIfPresent(section::kPaperCode, source.pageSize.code);
  bag.SetIfPresent(section::kFirstPageTray, source.paperSource.first);
  bag.SetIfPresent(section::kOtherPagesTray, source.paperSource.other);
}

void ConvertMargins(const wml::PageMargins& source, NPropertyBagRef& bag) {
  bag.SetIfPresent(section::kTopMargin, source.top);
  bag.SetIfPresent(section::kBottomMargin, source.bottom);
  // The side margins lose their sign, so -1440 becomes 1440. Top and bottom keep theirs, since a
  // negative one has a meaning in WordprocessingML: the text may then overlap the header or
  // footer.
  if (source.right) bag.Set(section::kRightMargin, Magnitude(*source.right));
  if (source.left) bag.Set(section::kLeftMargin, Magnitude(*source.left));
  bag.SetIfPresent(section::kHeaderDistance, source.header);
  bag.SetIfPresent(section::kFooterDistance, source.footer);
  bag.SetIfPresent(section::kGutter, source.gutter);
}

void ConvertGrid(const wml::DocGrid& source, NPropertyBagRef& bag) {
  SetMapped(bag, section::kGrid, kGrids, source.type);
  bag.SetIfPresent(section::kCharacterPitch, source.characterSpace);
  bag.SetIfPresent(section::kLinePitch, source.linePitch);
}

// Builds the whole record, with defaults for whatever the source omits. For two unequal columns of
// 3000 with a space of 500 and 5000 with none, the widths become 3000 and 5000 and the first space
// 500.
ColumnsRecord ToColumnsRecord(const wml::Columns& source, bool isGutterOnRight) {
  // Half an inch, in twentieths of a point.
  constexpr int32_t kDefaultSpace = 720;
  ColumnsRecord record;
  // Keeps the count within the record's arrays: 0 becomes 1, and anything above the capacity
  // becomes the capacity.
  record.count = std::clamp(source.count.value_or(1), 1, ColumnsRecord::kCapacity);
  record.equalWidth = source.equalWidth.value_or(true);
  // The common space goes into the first slot. With unequal columns it remains there only if the
  // first column gives no space of its own.
  record.spaces[0] = Saturate<uint16_t>(source.space.value_or(kDefaultSpace));
  record.hasSeparator = source.hasSeparator.value_or(false);
  record.gutterOnRight = isGutterOnRight;
  // For equal columns any widths listed in the source are ignored.
  if (record.equalWidth) return record;

  // The source may list fewer columns than it counts; the others keep the record's initial values.
  for (size_t i = 0; i < record.count && i < source.columns.size(); ++i) {
    const auto& [width, space] = source.columns[i];
    if (width) record.widths[i] = Saturate<uint16_t>(*width);
    if (space) record.spaces[i] = Saturate<uint16_t>(*space);
  }
  return record;
}

void ConvertColumns(const wml::SectPr& source, NPropertyBagRef& bag) {
  // The side of the gutter lives in the columns record. A section that states only that side
  // therefore gets a record of one column with the default space.
  if (!source.columns && !source.isGutterOnRight) return;
  bag.Set(section::kColumns, ToColumnsRecord(source.columns.value_or(wml::Columns()),
                                             source.isGutterOnRight.value_or(false)));
}

void ConvertLineNumbering(NDxDocument& document, const wml::SectPr& source, NPropertyBagRef& bag) {
  // Finding the extension is enough; none of its content is read.
  const bool isCustom =
      FindAcceptedExtension<wml::CustomLineNumbering>(document, source.extension.get());
  if (!source.lineNumbering && !isCustom) return;
  // With only the extension present, the numbers come from a default LineNumbering.
  const wml::LineNumbering numbering = source.lineNumbering.value_or(wml::LineNumbering());
  // The record's fields are narrow, so larger numbers are capped: a distance of 70000 becomes
  // 65535.
  bag.Set(section::kLineNumbering, {.restart = static_cast<uint8_t>(numbering.restart),
                                    .start = Saturate<uint16_t>(numbering.start),
                                    .countBy = Saturate<uint16_t>(numbering.countBy),
                                    .distance = Saturate<uint16_t>(numbering.distance),
                                    .isCustom = isCustom});
}

void ConvertPageNumbering(const wml::PageNumbering& source, NPropertyBagRef& bag) {
  SetCode(bag, section::kPageNumberFormat, source.format);
  bag.SetIfPresent(section::kPageNumberStart, source.start);
  bag.SetIfPresent(section::kChapterStyle, source.chapterStyle);
  SetCode(bag, section::kChapterSeparator, source.chapterSeparator);
  // Asks whether a start is given, not what it is, so a start of 0 also ends the continued
  // numbering.
  bag.Set(section::kContinuePageNumbers, !source.start);
  bag.Set(section::kChapterNumbers, source.chapterStyle.has_value());
}

void ConvertPageBorders(const wml::PageBorders& source, NPropertyBagRef& bag) {
  SetCode(bag, section::kBorderDisplay, source.display);
  SetCode(bag, section::kBorderOffsetFrom, source.offsetFrom);
  SetCode(bag, section::kBorderZOrder, source.zOrder);
  ConvertBorder(source.top, bag, section::kTopBorder);
  ConvertBorder(source.bottom, bag, section::kBottomBorder);
  ConvertBorder(source.left, bag, section::kLeftBorder);
  ConvertBorder(source.right, bag, section::kRightBorder);
}

void ConvertNoteNumbering(const wml::SectPr& source, NPropertyBagRef& bag) {
  SetCode(bag, section::kFootnoteFormat, source.footnotes.format);
  bag.SetIfPresent(section::kFootnoteStart, source.footnotes.start);
  SetCode(bag, section::kFootnoteRestart, source.footnotes.restart);
  SetCode(bag, section::kEndnoteFormat, source.endnotes.format);
  bag.SetIfPresent(section::kEndnoteStart, source.endnotes.start);
  SetCode(bag, section::kEndnoteRestart, source.endnotes.restart);
}

}  // namespace

NPropertyBagRef ConvertSectionProperties(NDxDocument& document, const wml::SectPr& source) {
  NPropertyBagRef bag(GetDefaultSectionTemplate());
  // An empty section takes everything from the template; headers, footers and custom properties
  // are passed over too.
  if (source.isEmpty) return bag;

  SetMapped(bag, section::kStart, kStarts, source.type);
  SetMapped(bag, section::kTextDirection, kTextDirections, source.textDirection);
  ConvertPage(source, bag);
  ConvertMargins(source.margins, bag);
  ConvertGrid(source.grid, bag);
  bag.SetIfPresent(section::kRightToLeft, source.rightToLeft);
  bag.SetIfPresent(section::kTitlePage, source.hasTitlePage);
  // The host's flag has the opposite sense: protected in the source gives false here. Where the
  // source is silent, nothing is set.
  if (source.isFormProtected) bag.Set(section::kUnprotected, !*source.isFormProtected);
  ConvertColumns(source, bag);
  ConvertLineNumbering(document, source, bag);
  if (source.pageNumbering) ConvertPageNumbering(*source.pageNumbering, bag);
  if (source.borders) ConvertPageBorders(*source.borders, bag);
  ImportHeadersAndFooters(document, source.headersAndFooters, bag);
  ConvertNoteNumbering(source, bag);
  // Applied last, to a bag that already holds the converted values.
  ApplyCustomSectionProperties(document, bag);
  return bag;
}

// The sizes are in twentieths of a point: 11906 by 16838 is 210 by 297 mm, and a line pitch of 312
// is 15.6 points.
NPropertyBagRef BuildDefaultSectionBag() {
  constexpr int32_t kA4Width = 11906;
  constexpr int32_t kA4Height = 16838;
  constexpr int32_t kLinePitch = 312;
  NPropertyBagRef bag(GetDefaultSectionTemplate());
  bag.Set(section::kGrid, section::Grid::Lines);
  bag.Set(section::kLinePitch, kLinePitch);
  bag.Set(section::kPageWidth, kA4Width);
  bag.Set(section::kPageHeight, kA4Height);
  return bag;
}

}  // namespace inlet
