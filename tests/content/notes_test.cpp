/*
 * Imports footnotes and endnotes and checks that each reference gets the right text. Notes are
 * looked up by id, but their texts are laid out in the order of the references, each kind in a
 * story of its own. The records link the position of a reference to the range of its text. Custom
 * marks, pasted notes and damaged parts are covered too.
 */
#include "support/import.h"
#include "support/marks.h"

namespace inlet::test {
namespace {

// Ranges in the footnote story are counted from this base, so the first character of the first
// note has exactly this position.
constexpr Position kFootnotes = 0x10000000;
const std::string kCustomMark = "w:customMarkFollows='1'";

TEST(Notes, FollowTheOrderOfTheirReferences) {
  const std::string body =
      P(R("a") + Reference("footnote", 2) + Reference("endnote", 2) + Reference("footnote", 1));
  const auto doc = Import(
      Package(body)
          .Part("footnotes", Entry("footnote", 1, Para("one") + Para("more")) +
                                 Entry("footnote", 3, Para("unused")) +
                                 Entry("footnote", 2, P("<w:r><w:footnoteRef/></w:r>" + R("two"))))
          .Part("endnotes", Entry("endnote", 2, Para("end"))));
  // Note 2 is referenced first, so its text comes first and takes five positions. Note 1 follows
  // at 5 with nine, its two paragraphs. Note 3 has no reference and is left out. The records list
  // the footnotes before the endnote, although the endnote is referenced between them.
  EXPECT_EQ(doc.MainText(), "a{2}{2}{2}¶");
  EXPECT_EQ(doc.Text(StoryKind::Footnote), "{2}two¶one¶more¶");
  EXPECT_EQ(doc.Text(StoryKind::Endnote), "end¶");
  EXPECT_EQ(doc.Json("/notes/1"), R"({"kind":"footnote","reference":)" + RangeJson(3, 1) +
                                      R"(,"customMark":false,"text":)" +
                                      RangeJson(kFootnotes + 5, 9) + "}");
  EXPECT_EQ(doc.Json("/notes/2/reference"), RangeJson(2, 1));
}

TEST(Notes, AreEmptyWhenMissingOrAlreadyUsed) {
  // The first reference to 1 uses up that note. The second one gets an empty paragraph, even
  // though the part has another note with the same id, and so does the unknown id 7. The reference
  // inside the note leaves no character, and neither does the stray paragraph.
  const std::string body = P(Reference("footnote", 1) + Reference("footnote", 1) +
                             Reference("footnote", 7) + Reference("endnote", 1));
  const auto doc = Import(Package(body).Part(
      "footnotes", Para("stray") + Entry("footnote", 1, P(R("first") + Reference("footnote", 1))) +
                       Entry("footnote", 1, Para("second"))));
  EXPECT_EQ(doc.MainText(), "{2}{2}{2}{2}¶");
  EXPECT_EQ(doc.Text(StoryKind::Footnote), "first¶¶¶");
  EXPECT_EQ(doc.Text(StoryKind::Endnote), "¶");
  EXPECT_EQ(doc.Json("/notes/2/text"), RangeJson(kFootnotes + 7, 1));
}

// Each case: the ids of the part's notes, each note holding its id and place, the ids that the
// references name, and the notes that they get.
TEST(Notes, AreFoundByTheirIdsInAnyOrder) {
  struct Case {
    std::vector<std::string> notes;
    std::vector<std::string> references;
    std::string text;
  };
  // In the first case id 10 is referenced first and stands at place 1, which gives 10@1. When an
  // id occurs twice, its first note is the one found. Ids are compared as text, so 1, 01 and 001
  // are three different notes.
  const Case cases[] = {
      {{"9", "10", "11"}, {"10", "9", "11", "10"}, "10@1¶9@0¶11@2¶¶"},
      {{"2", "10", "3", "10", "2"}, {"10", "2", "3", "4"}, "10@1¶2@0¶3@2¶¶"},
      {{"1", "1", "2"}, {"1", "1", "2"}, "1@0¶¶2@2¶"},
      {{"b", "a", "ab", "a"}, {"a", "ab", "b", "a"}, "a@1¶ab@2¶b@0¶¶"},
      {{"1", "01", "001"}, {"01", "001", "1"}, "01@1¶001@2¶1@0¶"},
  };
  for (const auto& [ids, references, text] : cases) {
    std::string part;
    for (size_t place = 0; place < ids.size(); ++place) {
      part += "<w:footnote w:id='" + ids[place] + "'>" +
              Para(ids[place] + "@" + std::to_string(place)) + "</w:footnote>";
    }
    std::string body;
    for (const std::string& id : references) {
      body += "<w:r><w:footnoteReference w:id='" + id + "'/></w:r>";
    }
    const auto doc = Import(Package(P(body)).Part("footnotes", part));
    EXPECT_EQ(doc.Text(StoryKind::Footnote), text) << part << body;
  }
}

TEST(Notes, KeepMovedBlocksAndResolveTheirOwnRelationships) {
  const std::string note = "<w:moveTo w:id='5' w:author='A'>" +
                           P("<w:hyperlink r:id='x' w:history='1'/>") + "</w:moveTo>";
  // Body and note use the same relationship id for different targets. The link in the note must
  // resolve through the relationships of the footnotes part.
  const auto doc = Import(Package(P(Reference("footnote", 1)))
                              .Part("footnotes", Entry("footnote", 1, note))
                              .Link("x", "hyperlink", "http://body")
                              .Link("x", "hyperlink", "http://note", "word/footnotes.xml"));
  EXPECT_EQ(doc.Text(StoryKind::Footnote), R"({19} HYPERLINK "http://note" {20}{21}¶)");
}

TEST(Notes, AreInsertedBetweenThoseOfTheDocument) {
  const auto twoNotes = [](const std::string& first, const std::string& second) {
    return Package(P(Reference("footnote", 1) + Reference("footnote", 2)))
        .Part("footnotes", Entry("footnote", 1, Para(first)) + Entry("footnote", 2, Para(second)));
  };
  auto doc = Import(twoNotes("a", "dd"));
  // Position 1 lies between the two references, so the pasted notes go between the old ones. The
  // paste brings two references and a paragraph mark, which moves the last reference from 1 to 4
  // and its text to 6.
  doc.Insert(twoNotes("b", "c"), 1);
  EXPECT_EQ(doc.Text(StoryKind::Footnote), "a¶b¶c¶dd¶");
  EXPECT_EQ(doc.Json("/notes/1/text"), RangeJson(kFootnotes + 2, 2));
  EXPECT_EQ(doc.Json("/notes/3/text"), RangeJson(kFootnotes + 6, 3));
  EXPECT_EQ(doc.Json("/notes/3/reference"), RangeJson(4, 1));
}

TEST(Notes, ACustomMarkJoinsItsReference) {
  const std::string styles =
      "<w:style w:type='character' w:styleId='F'><w:name w:val='footnote reference'/></w:style>"
      "<w:style w:type='character' w:styleId='Up'><w:name w:val='Up'/><w:rPr><w:vertAlign "
      "w:val='superscript'/></w:rPr></w:style>";
  const std::string mark = "<w:rStyle w:val='F'/>";
  // The length counts the reference character itself plus the mark after it. Two styled stars give
  // 3, and a long mark is cut after nine characters, which gives 10. Text without a suitable look
  // lends just its first character. Superscript from another style also counts as a mark, a symbol
  // belongs to it, and a tab ends it.
  const std::pair<std::string, int> cases[] = {
      {R("**", mark) + R("x"), 3},
      {R("plain"), 2},
      {R("123456789abc", mark), 10},
      {R("***", "<w:rStyle w:val='Up'/>"), 4},
      {"<w:r><w:rPr>" + mark +
           "</w:rPr><w:t>*</w:t><w:sym w:font='Symbol' w:char='F02A'/><w:tab/></w:r>",
       3}};
  for (const auto& [following, length] : cases) {
    const auto doc = Import(Package(P(R("a") + Reference("footnote", 1, kCustomMark) + following))
                                .Part("styles", styles)
                                .Part("footnotes", Entry("footnote", 1, Para("n"))));
    EXPECT_EQ(doc.Json("/notes"), R"([{"kind":"footnote","reference":)" + RangeJson(1, length) +
                                      R"(,"customMark":true,"text":)" + RangeJson(kFootnotes, 2) +
                                      "}]")
        << following;
  }

  const auto endnoteMarkIn = [&](const std::string& style) {
    return Import(Package(P(Reference("endnote", 1, kCustomMark) + R("**", style)))
                      .Part("styles", styles + "<w:style w:type='character' w:styleId='E'><w:name "
                                               "w:val='endnote reference'/></w:style>")
                      .Part("endnotes", Entry("endnote", 1, Para("n"))))
        .Json("/notes/0/reference");
  };
  // Each kind of note accepts only its own reference style. The footnote style on an endnote mark
  // falls back to a single character, giving 2 and not 3.
  EXPECT_EQ(endnoteMarkIn("<w:rStyle w:val='E'/>"), RangeJson(0, 3));
  EXPECT_EQ(endnoteMarkIn(mark), RangeJson(0, 2));
}

TEST(Notes, ADamagedPartFailsTheImportAndKeepsWhatWasRead) {
  Imported doc;
  // Unlike a damaged glossary, a damaged notes part fails the import. The body and the complete
  // first note must be there all the same.
  EXPECT_EQ(doc.TryImport(
                Package(P(Reference("footnote", 1)) + Para("rest"))
                    .Part("footnotes", Entry("footnote", 1, Para("whole")) + "<w:footnote><w:p>")),
            E_FAIL);
  EXPECT_EQ(doc.MainText(), "{2}¶rest¶");
  EXPECT_EQ(doc.Text(StoryKind::Footnote), "whole¶");
}

}  // namespace
}  // namespace inlet::test
