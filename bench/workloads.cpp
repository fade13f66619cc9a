/*
 * Builds WordprocessingML by nesting string generators: words become runs, runs become paragraphs
 * or table cells, and those are repeated to a fixed size. The random choices start from a fixed
 * seed, so each run of the program measures the same text.
 */
#include "workloads.h"

#include <random>

#include "support/package.h"

namespace inlet::bench {
namespace {

using test::P;

constexpr std::string_view kWords[] = {"every", "river", "finds", "its",  "own",    "inlet",
                                       "where", "the",   "tide",  "runs", "slowly", "back"};
constexpr std::string_view kLooks[] = {
    "", "<w:b/>", R"(<w:i/><w:sz w:val="24"/>)",
    R"(<w:rFonts w:ascii="Arial" w:hAnsi="Arial"/><w:color w:val="336699"/>)"};

template <class Make>
std::string Repeat(int count, Make make) {
  std::string text;
  while (count-- > 0) text += make();
  return text;
}

std::string_view Pick(const auto& choices) {
  // The function is a template, so words and looks each have a generator of their own, both with
  // the default seed.
  static std::minstd_rand random;
  return choices[random() % std::size(choices)];
}

std::string Words(int count) {
  return test::R(Repeat(count, [] { return std::string(Pick(kWords)) + ' '; }), Pick(kLooks));
}

std::string Cell() {
  return R"(<w:tc><w:tcPr><w:tcW w:w="2000" w:type="dxa"/></w:tcPr>)" + P(Words(3)) + "</w:tc>";
}

std::string Row() { return "<w:tr>" + Repeat(4, Cell) + "</w:tr>"; }

}  // namespace

std::string MakeProse() {
  // 20000 paragraphs of 5 runs of 8 words make 800000 words.
  return Repeat(20000, [] {
    return P(Repeat(5, [] { return Words(8); }),
             R"(<w:spacing w:after="120"/><w:jc w:val="both"/>)");
  });
}

std::string MakeTables() {
  const std::string grid = Repeat(4, [] { return R"(<w:gridCol w:w="2000"/>)"; });
  // 2000 tables of 10 rows, 4 cells and 3 words hold 240000 words; the paragraph after each keeps
  // neighbouring tables apart.
  return Repeat(2000, [&] {
    return "<w:tbl><w:tblGrid>" + grid + "</w:tblGrid>" + Repeat(10, Row) + "</w:tbl>" +
           P(Words(8));
  });
}

}  // namespace inlet::bench
