/*
 * Checks that a cache of models read from XML trees returns one shared object for equal trees and
 * separate objects for trees that differ. The parser hands each block to CachedReader, which reads
 * it once through the cache and once directly. The test then compares the texts to find a wrong
 * model and the pointers to see what was shared.
 */
#include "platform/lum/xml/markup_cache.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/lum/xml/element.h"
#include "platform/lum/xml/parser.h"

namespace inlet::test {
namespace {

using xml::Element;

/// The tree as a reader sees it: tokens, values and text, nesting included.
struct Spelling {
  std::string text;
};

// The brackets record nesting: without them a child and a following sibling would be spelled
// alike, and the first pair of the test could not be told apart.
void Spell(const Element& element, std::string& out) {
  out += std::to_string(static_cast<int>(element.GetToken())) + "'" + std::string(element.Text());
  for (const xml::Attribute& attribute : element.Attributes()) {
    out += " " + std::to_string(static_cast<int>(attribute.token)) + "=" +
           std::string(attribute.Value());
  }
  out += "(";
  for (const Element& child : element) Spell(child, out);
  out += ")";
}

std::unique_ptr<Spelling> ReadSpelling(const Element& element) {
  auto spelling = std::make_unique<Spelling>();
  Spell(element, spelling->text);
  return spelling;
}

/// Reads each block of the root through one cache.
class CachedReader final : public xml::BlockHandler {
 public:
  // Only the root is a container, so each of its children arrives in OnBlock as a whole tree.
  bool IsContainer(xml::Token, size_t depth) const noexcept override { return depth == 0; }

  HRESULT OnBlock(const Element& block) override {
    models.push_back(m_cache.Read(block, ReadSpelling));
    // Read without the cache, as the measure for the model that the cache gave.
    fresh.push_back(ReadSpelling(block)->text);
    return S_OK;
  }

  // Holding the models keeps them all alive, so equal addresses can only mean a shared model.
  std::vector<std::shared_ptr<const Spelling>> models;
  std::vector<std::string> fresh;

 private:
  xml::MarkupCache m_cache;
};

CachedReader ReadBlocks(const std::string& blocks) {
  const std::string markup =
      "<w:body xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'>" + blocks +
      "</w:body>";
  CachedReader reader;
  xml::Declarations declarations;
  xml::Parser parser(reader, declarations);
  EXPECT_EQ(parser.Feed({reinterpret_cast<const uint8_t*>(markup.data()), markup.size()}), S_OK);
  EXPECT_EQ(parser.Feed({}), S_OK);
  return reader;
}

TEST(MarkupCache, SharesAModelOnlyBetweenTreesThatAreAlike) {
  // Pairs that differ only in where a piece of the tree stands.
  const std::pair<std::string_view, std::string_view> different[] = {
      {"<w:pPr><w:b/><w:i/></w:pPr>", "<w:pPr><w:b><w:i/></w:b></w:pPr>"},
      {"<w:pPr><w:b><w:i/></w:b><w:b/></w:pPr>", "<w:pPr><w:b/><w:b><w:i/></w:b></w:pPr>"},
      {"<w:pPr w:val='1'><w:b/></w:pPr>", "<w:pPr><w:b w:val='1'/></w:pPr>"},
      {"<w:pPr><w:b w:val='1'/></w:pPr>", "<w:pPr><w:b/></w:pPr>"},
      {"<w:pPr><w:t>ab</w:t></w:pPr>", "<w:pPr><w:t>a</w:t><w:t>b</w:t></w:pPr>"},
      {"<w:pPr><w:t>ab</w:t></w:pPr>", "<w:pPr><w:t>ba</w:t></w:pPr>"},
  };
  for (const auto& [first, second] : different) {
    // The order first, second, first, second makes each tree's repeat come after a different tree
    // has been through the cache.
    const CachedReader reader = ReadBlocks(std::string(first) + std::string(second) +
                                           std::string(first) + std::string(second));
    ASSERT_EQ(reader.models.size(), 4U);
    for (size_t i = 0; i < reader.models.size(); ++i) {
      EXPECT_EQ(reader.models[i]->text, reader.fresh[i]) << first << " " << second;
    }
    // These compare the pointers and not the texts: 0 and 2 must be one object, as must 1 and 3,
    // while 0 and 1 must not.
    EXPECT_NE(reader.models[0], reader.models[1]) << first << " " << second;
    EXPECT_EQ(reader.models[0], reader.models[2]) << first;
    EXPECT_EQ(reader.models[1], reader.models[3]) << second;
  }
}

}  // namespace
}  // namespace inlet::test
