#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/lum/xml/parser.h"

namespace inlet::test {
namespace {

using xml::Element;

std::string TextOf(const Element& element) {
  std::string text(element.Text());
  for (const Element& child : element) text += TextOf(child);
  return text;
}

/// Each block of the root arrives as a whole tree, in pieces of a few bytes.
HRESULT ParseInPieces(xml::BlockHandler& handler, std::string_view markup) {
  xml::Declarations declarations;
  xml::Parser parser(handler, declarations);
  constexpr size_t kPiece = 7;
  for (size_t at = 0; at < markup.size(); at += kPiece) {
    const std::string_view piece = markup.substr(at, kPiece);
    const HRESULT result =
        parser.Feed({reinterpret_cast<const uint8_t*>(piece.data()), piece.size()});
    if (Failed(result)) return result;
  }
  return parser.Feed({});
}

/// Frees each tree once it has read it, after trying to free what is not the block handed on and
/// after a parse of its own in between. Under the sanitizer a tree freed too soon is an error.
class ReleasingReader final : public xml::BlockHandler {
 public:
  explicit ReleasingReader(bool parsesWithin) : m_parsesWithin(parsesWithin) {}

  bool IsContainer(xml::Token, size_t depth) const noexcept override { return depth == 0; }

  HRESULT OnBlock(const Element& block) override {
    if (block.begin() != block.end()) xml::ReleaseBlockTree(*block.begin());
    if (m_parsesWithin) {
      ReleasingReader inner(false);
      EXPECT_EQ(ParseInPieces(inner, "<d><b>in<c>ner</c></b></d>"), S_OK);
      EXPECT_THAT(inner.texts, testing::ElementsAre("inner"));
    }
    texts.push_back(TextOf(block));
    xml::ReleaseBlockTree(block);
    return S_OK;
  }

  std::vector<std::string> texts;

 private:
  bool m_parsesWithin;
};

TEST(BlockTree, IsFreedOnlyWhenItsReaderIsDoneWithIt) {
  std::string markup = "<d>";
  std::vector<std::string> expected;
  for (int block = 0; block < 6; ++block) {
    markup += "<b>";
    expected.emplace_back();
    for (int run = 0; run < 40 * block; ++run) {
      const std::string text = "run " + std::to_string(block) + "." + std::to_string(run) + " ";
      markup += "<r a=\"" + text + "\"><t>" + text + "</t></r>";
      expected.back() += text;
    }
    markup += "</b>";
  }
  // A choice that the readers never meet gives way to its fallback's blocks, which share its tree.
  markup +=
      R"(<mc:AlternateContent xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006">)"
      "<mc:Choice Requires=\"x\"><b>no</b></mc:Choice><mc:Fallback>";
  for (const std::string_view text : {"first ", "second "}) {
    markup += "<b>";
    expected.emplace_back();
    for (int run = 0; run < 60; ++run) {
      markup += "<r><t>" + std::string(text) + "</t></r>";
      expected.back() += text;
    }
    markup += "</b>";
  }
  markup += "</mc:Fallback></mc:AlternateContent></d>";

  for (const bool parsesWithin : {false, true}) {
    ReleasingReader reader(parsesWithin);
    EXPECT_EQ(ParseInPieces(reader, markup), S_OK);
    EXPECT_EQ(reader.texts, expected);
  }
}

/// Keeps what each block's first child holds: its own text, then each further child's token and
/// text.
class ChildReader final : public xml::BlockHandler {
 public:
  bool IsContainer(xml::Token, size_t depth) const noexcept override { return depth == 0; }

  HRESULT OnBlock(const Element& block) override {
    const Element& first = *block.begin();
    std::string seen(first.Text());
    for (const Element& child : first) {
      seen += child.GetToken() == xml::Token::Characters ? "|" : "|<>";
      seen += child.Text();
    }
    blocks.push_back(seen);
    return S_OK;
  }

  std::vector<std::string> blocks;
};

TEST(BlockTree, GathersCharacterDataThatComesInPieces) {
  // References and the pieces of the feed split the text, which grows past a page of the arena.
  std::string longMarkup;
  std::string longText;
  for (int i = 0; i < 20'000; ++i) {
    longMarkup += "ab" + std::to_string(i) + "&amp;&#x3B1;";
    longText += "ab" + std::to_string(i) + "&\u03b1";
  }
  std::string markup = "<d><b><t>" + longMarkup + "</t></b>";
  // Blank text after a child is dropped; other text after a child becomes a child of its own.
  markup += "<b><t> <x/> \n <y>in</y>a&lt;b<z/></t></b></d>";

  ChildReader reader;
  EXPECT_EQ(ParseInPieces(reader, markup), S_OK);
  EXPECT_THAT(reader.blocks, testing::ElementsAre(longText, " |<>|<>in|a<b|<>"));
}

}  // namespace
}  // namespace inlet::test
