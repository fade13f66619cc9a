/*
 * Translates a style name from a document into the host's index for a built-in style. The table
 * pairs each name with an explicit number, and on first use it is turned into a hash map keyed by
 * the case-folded name, which later lookups share. The numbers are not positions: 92, 93, 108 to
 * 110, 156, 157 and 178 to 181 have no name here, so an entry's index can't be derived by counting
 * rows. Style collection uses the result both to place latent style exceptions and to give a style
 * that isn't custom its index.
 */
#include "formatting/styles/builtin_style_names.h"

#include <unordered_map>

#include "platform/os/enum_map.h"

namespace inlet {
namespace {

// clang-format off
constexpr EnumMap<WStrView, uint32_t> kBuiltinStyles{
    {u"Normal", 0}, {u"heading 1", 1}, {u"heading 2", 2}, {u"heading 3", 3}, {u"heading 4", 4},
    {u"heading 5", 5}, {u"heading 6", 6}, {u"heading 7", 7}, {u"heading 8", 8}, {u"heading 9", 9},
    {u"index 1", 10}, {u"index 2", 11}, {u"index 3", 12}, {u"index 4", 13}, {u"index 5", 14},
    {u"index 6", 15}, {u"index 7", 16}, {u"index 8", 17}, {u"index 9", 18}, {u"toc 1", 19},
    {u"toc 2", 20}, {u"toc 3", 21}, {u"toc 4", 22}, {u"toc 5", 23}, {u"toc 6", 24}, {u"toc 7", 25},
    {u"toc 8", 26}, {u"toc 9", 27}, {u"Normal Indent", 28}, {u"footnote text", 29},
    {u"annotation text", 30}, {u"header", 31}, {u"footer", 32}, {u"index heading", 33},
    {u"caption", 34}, {u"table of figures", 35}, {u"envelope address", 36},
    {u"envelope return", 37}, {u"footnote reference", 38}, {u"annotation reference", 39},
    {u"line number", 40}, {u"page number", 41}, {u"endnote reference", 42}, {u"endnote text", 43},
    {u"table of authorities", 44}, {u"macro", 45}, {u"toa heading", 46}, {u"List", 47},
    {u"List Bullet", 48}, {u"List Number", 49}, {u"List 2", 50}, {u"List 3", 51}, {u"List 4", 52},
    {u"List 5", 53}, {u"List Bullet 2", 54}, {u"List Bullet 3", 55}, {u"List Bullet 4", 56},
    {u"List Bullet 5", 57}, {u"List Number 2", 58}, {u"List Number 3", 59}, {u"List Number 4", 60},
    {u"List Number 5", 61}, {u"Title", 62}, {u"Closing", 63}, {u"Signature", 64},
    {u"Default Paragraph Font", 65}, {u"Body Text", 66}, {u"Body Text Indent", 67},
    {u"List Continue", 68}, {u"List Continue 2", 69}, {u"List Continue 3", 70},
    {u"List Continue 4", 71}, {u"List Continue 5", 72}, {u"Message Header", 73}, {u"Subtitle", 74},
    {u"Salutation", 75}, {u"Date", 76}, {u"Body Text First Indent", 77},
    {u"Body Text First Indent 2", 78}, {u"Note Heading", 79}, {u"Body Text 2", 80},
    {u"Body Text 3", 81}, {u"Body Text Indent 2", 82}, {u"Body Text Indent 3", 83},
    {u"Block Text", 84}, {u"Hyperlink", 85}, {u"FollowedHyperlink", 86}, {u"Strong", 87},
    {u"Emphasis", 88}, {u"Document Map", 89}, {u"Plain Text", 90}, {u"E-mail Signature", 91},
    {u"Normal (Web)", 94}, {u"HTML Acronym", 95}, {u"HTML Address", 96}, {u"HTML Cite", 97},
    {u"HTML Code", 98}, {u"HTML Definition", 99}, {u"HTML Keyboard", 100},
    {u"HTML Preformatted", 101}, {u"HTML Sample", 102}, {u"HTML Typewriter", 103},
    {u"HTML Variable", 104}, {u"Normal Table", 105}, {u"annotation subject", 106},
    {u"No List", 107}, {u"Table Simple 1", 111}, {u"Table Simple 2", 112}, {u"Table Simple 3", 113},
    {u"Table Classic 1", 114}, {u"Table Classic 2", 115}, {u"Table Classic 3", 116},
    {u"Table Classic 4", 117}, {u"Table Colorful 1", 118}, {u"Table Colorful 2", 119},
    {u"Table Colorful 3", 120}, {u"Table Columns 1", 121}, {u"Table Columns 2", 122},
    {u"Table Columns 3", 123}, {u"Table Columns 4", 124}, {u"Table Columns 5", 125},
    {u"Table Grid 1", 126}, {u"Table Grid 2", 127}, {u"Table Grid 3", 128}, {u"Table Grid 4", 129},
    {u"Table Grid 5", 130}, {u"Table Grid 6", 131}, {u"Table Grid 7", 132}, {u"Table Grid 8", 133},
    {u"Table List 1", 134}, {u"Table List 2", 135}, {u"Table List 3", 136}, {u"Table List 4", 137},
    {u"Table List 5", 138}, {u"Table List 6", 139}, {u"Table List 7", 140}, {u"Table List 8", 141},
    {u"Table 3D effects 1", 142}, {u"Table 3D effects 2", 143}, {u"Table 3D effects 3", 144},
    {u"Table Contemporary", 145}, {u"Table Elegant", 146}, {u"Table Professional", 147},
    {u"Table Subtle 1", 148}, {u"Table Subtle 2", 149}, {u"Table Web 1", 150},
    {u"Table Web 2", 151}, {u"Table Web 3", 152}, {u"Balloon Text", 153}, {u"Table Grid", 154},
    {u"Table Theme", 155}, {u"Light Shading", 158}, {u"Light List", 159}, {u"Light Grid", 160},
    {u"Medium Shading 1", 161}, {u"Medium Shading 2", 162}, {u"Medium List 1", 163},
    {u"Medium List 2", 164}, {u"Medium Grid 1", 165}, {u"Medium Grid 2", 166},
    {u"Medium Grid 3", 167}, {u"Dark List", 168}, {u"Colorful Shading", 169},
    {u"Colorful List", 170}, {u"Colorful Grid", 171}, {u"Light Shading Accent 1", 172},
    {u"Light List Accent 1", 173}, {u"Light Grid Accent 1", 174},
    {u"Medium Shading 1 Accent 1", 175}, {u"Medium Shading 2 Accent 1", 176},
    {u"Medium List 1 Accent 1", 177}, {u"Medium List 2 Accent 1", 182},
    {u"Medium Grid 1 Accent 1", 183}, {u"Medium Grid 2 Accent 1", 184},
    {u"Medium Grid 3 Accent 1", 185}, {u"Dark List Accent 1", 186},
    {u"Colorful Shading Accent 1", 187}, {u"Colorful List Accent 1", 188},
    {u"Colorful Grid Accent 1", 189}, {u"Light Shading Accent 2", 190},
    {u"Light List Accent 2", 191}, {u"Light Grid Accent 2", 192},
    {u"Medium Shading 1 Accent 2", 193}, {u"Medium Shading 2 Accent 2", 194},
    {u"Medium List 1 Accent 2", 195}, {u"Medium List 2 Accent 2", 196},
    {u"Medium Grid 1 Accent 2", 197}, {u"Medium Grid 2 Accent 2", 198},
    {u"Medium Grid 3 Accent 2", 199}, {u"Dark List Accent 2", 200},
    {u"Colorful Shading Accent 2", 201}, {u"Colorful List Accent 2", 202},
    {u"Colorful Grid Accent 2", 203}, {u"Light Shading Accent 3", 204},
    {u"Light List Accent 3", 205}, {u"Light Grid Accent 3", 206},
    {u"Medium Shading 1 Accent 3", 207}, {u"Medium Shading 2 Accent 3", 208},
    {u"Medium List 1 Accent 3", 209}, {u"Medium List 2 Accent 3", 210},
    {u"Medium Grid 1 Accent 3", 211}, {u"Medium Grid 2 Accent 3", 212},
    {u"Medium Grid 3 Accent 3", 213}, {u"Dark List Accent 3", 214},
    {u"Colorful Shading Accent 3", 215}, {u"Colorful List Accent 3", 216},
    {u"Colorful Grid Accent 3", 217}, {u"Light Shading Accent 4", 218},
    {u"Light List Accent 4", 219}, {u"Light Grid Accent 4", 220},
    {u"Medium Shading 1 Accent 4", 221}, {u"Medium Shading 2 Accent 4", 222},
    {u"Medium List 1 Accent 4", 223}, {u"Medium List 2 Accent 4", 224},
    {u"Medium Grid 1 Accent 4", 225}, {u"Medium Grid 2 Accent 4", 226},
    {u"Medium Grid 3 Accent 4", 227}, {u"Dark List Accent 4", 228},
    {u"Colorful Shading Accent 4", 229}, {u"Colorful List Accent 4", 230},
    {u"Colorful Grid Accent 4", 231}, {u"Light Shading Accent 5", 232},
    {u"Light List Accent 5", 233}, {u"Light Grid Accent 5", 234},
    {u"Medium Shading 1 Accent 5", 235}, {u"Medium Shading 2 Accent 5", 236},
    {u"Medium List 1 Accent 5", 237}, {u"Medium List 2 Accent 5", 238},
    {u"Medium Grid 1 Accent 5", 239}, {u"Medium Grid 2 Accent 5", 240},
    {u"Medium Grid 3 Accent 5", 241}, {u"Dark List Accent 5", 242},
    {u"Colorful Shading Accent 5", 243}, {u"Colorful List Accent 5", 244},
    {u"Colorful Grid Accent 5", 245}, {u"Light Shading Accent 6", 246},
    {u"Light List Accent 6", 247}, {u"Light Grid Accent 6", 248},
    {u"Medium Shading 1 Accent 6", 249}, {u"Medium Shading 2 Accent 6", 250},
    {u"Medium List 1 Accent 6", 251}, {u"Medium List 2 Accent 6", 252},
    {u"Medium Grid 1 Accent 6", 253}, {u"Medium Grid 2 Accent 6", 254},
    {u"Medium Grid 3 Accent 6", 255}, {u"Dark List Accent 6", 256},
    {u"Colorful Shading Accent 6", 257}, {u"Colorful List Accent 6", 258},
    {u"Colorful Grid Accent 6", 259},
};
// clang-format on

std::unordered_map<WStr, BuiltinStyle> BuildBuiltinStyleNameMap() {
  // The keys are owned strings because folding produces new text that the table's views can't
  // refer to. The table itself keeps the usual mixed spelling, such as `heading 1` beside `Normal
  // Indent`, so it can be read and extended without caring for case; the folding below evens that
  // out.
  std::unordered_map<WStr, BuiltinStyle> indexes;
  // The number travels with its name, so rows may be moved without changing a result. Inserting a
  // row must not shift the numbers after it: `Medium List 1 Accent 1` is 177 and the next row,
  // `Medium List 2 Accent 1`, is 182.
  for (const auto& [name, index] : kBuiltinStyles) {
    // `emplace` leaves an existing key alone, so if two rows differed only in case, the first
    // would win and the second would be dropped silently. A second spelling for the same style can
    // be added as a further row with the same number, because only the names have to be unique.
    indexes.emplace(FoldCase(name), BuiltinStyle{index});
  }
  return indexes;
}

}  // namespace

// Apart from case the whole name has to match: nothing is trimmed and no part of a name is tried.
// `Heading 1` gives 1 just as `heading 1` does, while `heading1` without its space finds nothing.
// A numbered family has a row for each member, so `List Bullet 2` gives 54 through its own row and
// not through `List Bullet`, which is 48.
BuiltinStyle GetBuiltinStyleIndex(WStrView name) {
  // Built by the first call and kept for the rest of the process, so the table is folded once and
  // not for each style. The language runs this initialisation a single time even if several
  // threads arrive together, and the map is constant afterwards, so lookups need no lock.
  static const auto kIndexes = BuildBuiltinStyleNameMap();
  // The name must go through the same folding as the keys. Looking up the raw text would miss any
  // name whose spelling differs from its folded form.
  const auto found = kIndexes.find(FoldCase(name));
  // A miss must stay distinct from index 0, which is a real style: `Normal`.
  return found == kIndexes.end() ? BuiltinStyle::None : found->second;
}

}  // namespace inlet
