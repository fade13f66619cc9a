/*
 * Imports small documents with comments and checks where each comment is anchored in the main
 * text, what the comment story holds and how other positions make room. Each reference puts one
 * mark into the main text, written {5} in the expected strings, and a comment's range counts its
 * own mark as its last character. Most tests go through a whole import and read the result as
 * JSON. The last two drive the classes behind it directly: one hands out ranges to references, the
 * other keeps positions right while characters are inserted.
 */
#include "content/comments/comments.h"

#include <random>

#include "content/ranges/comment_manager.h"
#include "content/ranges/shifted_positions.h"
#include "platform/host/properties/run.h"
#include "support/import.h"
#include "support/marks.h"

namespace inlet::test {
namespace {

// Where the comment story begins in the position space. The text of a first comment "one" is
// therefore the range from here with length 4, its paragraph mark included.
constexpr Position kComments = 0x40000000;

// Comments get the ids 0 to count - 1 and their own id as text, so a story such as 0¶1¶ tells
// which comments arrived and in what order.
Package WithComments(const std::string& body, int count) {
  std::string comments;
  for (int id = 0; id < count; ++id) comments += Entry("comment", id, Para(std::to_string(id)));
  return Package(body).Part("comments", comments);
}

std::string Start(int id) { return Mark("commentRangeStart", id); }
std::string End(int id) { return Mark("commentRangeEnd", id); }

TEST(Comments, MarksMoveEverythingElseThatPointsIntoTheText) {
  const std::string body = P(
      Start(0) + R("a") + Start(1) + R("bc") + End(0) + Reference("comment", 0) + R("d") +
      BookmarkStart(1, "mark") + BookmarkStart(2, "_GoBack") + Mark("permStart", 1) + R("e") +
      End(1) + Reference("comment", 1) + R("f") + Mark("bookmarkEnd", 1) + Mark("bookmarkEnd", 2) +
      Mark("permEnd", 1) + Reference("footnote", 1) + ComplexField("EQ", ""));
  const auto doc = Import(WithComments(body, 2));
  // Without marks the text would begin "abcdef", with the bookmark from 4 to 6. The mark after c
  // lies before it and the one after e inside it, which makes that 5 to 8. Comment 1 covers "bcde"
  // and both marks, hence length 6 from 1. The permission and the _GoBack range share the
  // bookmark's ends and must move alike.
  EXPECT_EQ(doc.MainText(), "abc{5}de{5}f{2}{19}EQ{20}{21}¶");
  EXPECT_EQ(doc.Json("/comments/0/range"), RangeJson(0, 4));
  EXPECT_EQ(doc.Json("/comments/1/range"), RangeJson(1, 6));
  EXPECT_EQ(doc.Json("/bookmarks/0/range"), RangeJson(5, 3));
  EXPECT_EQ(doc.Json("/permissions/0/range"), RangeJson(5, 3));
  EXPECT_EQ(doc.Json("/settings/goBackRange"), R"({"start":5,"end":8})");
  EXPECT_EQ(doc.Json("/notes/0/reference"), RangeJson(8, 1));
  EXPECT_EQ(doc.Json("/fields/0"), R"({"name":"EQ","start":9,"separator":12,"end":13})");
}

TEST(Comments, CarryTheirAuthorAndDate) {
  const std::string body = P("<w:ins w:id='9' w:author='Ann'>" + Commented(1, R("a")) +
                             "</w:ins><w:r><w:commentReference/></w:r>");
  const std::string comments =
      Entry("comment", 1, Para("one"),
            "w:author='Ann' w:initials='A' w:date='2024-05-01T10:20:30Z'") +
      "<w:comment>" + Para("no id") + "</w:comment>" + Entry("comment", 2, "") +
      Entry("comment", 1, Para("again"), "w:author='Bo'");
  const auto doc = Import(Package(body).Part("comments", comments));
  // The reference without an id, last in the body, finds the comment without an id. The text
  // ranges lie end to end: "one¶" takes 4, "no id¶" 6 and the empty comment 1 for its paragraph
  // mark, so the repeated id starts at offset 11.
  EXPECT_EQ(doc.Json("/comments/0"),
            R"({"author":"Ann","initials":"A","date":"2024-05-01T10:20:30","range":)" +
                RangeJson(0, 2) + R"(,"text":)" + RangeJson(kComments, 4) + "}");
  EXPECT_EQ(doc.Json("/comments/1"), R"({"author":"","initials":"","date":"","range":)" +
                                         RangeJson(2, 1) + R"(,"text":)" +
                                         RangeJson(kComments + 4, 6) + "}");
  // A comment that no reference names keeps its text but gets no range, author or date.
  EXPECT_EQ(doc.Json("/comments/2"), R"({"text":)" + RangeJson(kComments + 10, 1) + "}");
  EXPECT_EQ(doc.Json("/comments/3"), R"({"text":)" + RangeJson(kComments + 11, 6) + "}")
      << "of a repeated id the first comment wins";
  EXPECT_FALSE(doc.RunBag(kComments).Has(run::kRevision))
      << "the reference's insertion is not the comment's";
}

TEST(Comments, WithoutTextToCoverAreAnchoredOnTheirMark) {
  const std::string body =
      P(R("a") + Commented(0, "") + R("b") + Start(1) + R("c") + Reference("comment", 1) + End(3) +
        Commented(2, R("d")) + Reference("comment", 0) + Reference("comment", 9));
  const auto doc = Import(WithComments(body, 3));
  EXPECT_EQ(doc.MainText(), "a{5}bc{5}d{5}{5}{5}¶");
  // Five references make five comments. The second one to id 0 and the one to the unknown id 9
  // find no entry left and get an empty paragraph each.
  EXPECT_EQ(doc.Text(StoryKind::Comment), "0¶1¶2¶¶¶");
  // Comment 1 has a start but no end, so its range is just the mark at 4 and leaves out the c
  // before it. The end of id 3 has no start and changes nothing. Comment 2 is complete and covers
  // d with its mark, 2 characters from 5.
  const std::string ranges[] = {RangeJson(1, 1), RangeJson(4, 1), RangeJson(5, 2), RangeJson(7, 1),
                                RangeJson(8, 1)};
  for (size_t i = 0; i < std::size(ranges); ++i) {
    EXPECT_EQ(doc.Json("/comments/" + std::to_string(i) + "/range"), ranges[i]);
  }
}

TEST(Comments, AMarkFurtherOnDoesNotMoveAReference) {
  const auto doc = Import(WithComments(
      P(Start(0) + R("a") + Reference("comment", 0) + Reference("comment", 1)) + P(R("b") + End(0)),
      2));
  // The mark of comment 0 goes to the end of its range, after b in the second paragraph, and not
  // to where its reference stands. The reference to comment 1 has no range and stays right after
  // a, at 1.
  EXPECT_EQ(doc.MainText(), "a{5}¶b{5}¶");
  EXPECT_EQ(doc.Json("/comments/0/range"), RangeJson(0, 5));
  EXPECT_EQ(doc.Json("/comments/1/range"), RangeJson(1, 1));
}

TEST(Comments, TheMarkAndTheRestOfItsRunShareTheRunsLook) {
  // The reference stands before the text of the same run, so the run is split and the formatting
  // has to reach both the mark at 0 and the x at 1.
  const auto doc = Import(WithComments(
      P("<w:r><w:rPr><w:b/></w:rPr>" + Mark("commentReference", 0) + "<w:t>x</w:t></w:r>"), 1));
  EXPECT_EQ(doc.MainText(), "{5}x¶");
  EXPECT_TRUE(doc.RunBag(0).Get(run::kBold));
  EXPECT_TRUE(doc.RunBag(1).Get(run::kBold));
}

TEST(Comments, CountOnlyInTheMainText) {
  // Id 0 also has a range in the footnote and one inside the comment itself. Neither may be taken
  // for the reference in the main text, which has no range there and so gets length 1. The stray
  // paragraph outside any comment is dropped.
  const auto doc =
      Import(Package(P(Reference("footnote", 1) + R("ab") + Reference("comment", 0)))
                 .Part("footnotes", Entry("footnote", 1, P(Commented(0, R("n")))))
                 .Part("comments", Para("stray") + Entry("comment", 0, P(Commented(0, R("c"))))));
  EXPECT_EQ(doc.MainText(), "{2}ab{5}¶");
  EXPECT_EQ(doc.Text(StoryKind::Comment), "c¶");
  EXPECT_EQ(doc.Json("/comments/0/range"), RangeJson(3, 1));
}

TEST(Comments, InAFinalTableLeaveTheClosingMarkAfterIt) {
  const auto doc = Import(
      WithComments("<w:tbl><w:tr><w:tc>" + P(Commented(0, R("a"))) + "</w:tc></w:tr></w:tbl>", 1));
  // The three last marks end the cell, the row and the paragraph that closes the story. With {5}
  // put in front of them, each must keep its own kind.
  EXPECT_EQ(doc.MainText(), "a{5}¶¶¶");
  EXPECT_EQ(doc.Json("/stories/0/paragraphs/1/end"), R"("row")");
  EXPECT_EQ(doc.Json("/stories/0/paragraphs/2/end"), R"("paragraph")");
}

TEST(Comments, AndNotesTakeNothingFromWhereTheyAreReferredTo) {
  const std::string references = "<w:ins w:id='9' w:author='A'>" + Commented(0, R("a")) +
                                 Reference("footnote", 1) + "</w:ins>";
  const std::string control =
      "<w:sdt><w:sdtContent>" + P(references) + Para("b") + "</w:sdtContent></w:sdt>";
  const auto doc =
      Import(WithComments("<w:tbl><w:tr><w:tc>" + control + "</w:tc></w:tr></w:tbl>", 1)
                 .Part("footnotes", Entry("footnote", 1, Para("n"))));
  EXPECT_EQ(doc.MainText(), "{3}a{5}{2}¶b{4}¶¶¶");
  EXPECT_EQ(doc.Json("/contentControls/0/range"), RangeJson(0, 7));
  EXPECT_EQ(doc.Text(StoryKind::Comment), "0¶");
  EXPECT_EQ(doc.Text(StoryKind::Footnote), "n¶");
  // The references stand in a table, a content control and an insertion at once. The texts of the
  // note and the comment must start afresh: no table depth, no revision and no control id on their
  // runs.
  for (const std::string story : {"/stories/1", "/stories/2"}) {
    EXPECT_EQ(doc.Json(story + "/paragraphs/0/tableDepth"), "0");
    EXPECT_EQ(doc.Json(story + "/paragraphs/0/runs/0/properties"), "{}");
  }
}

TEST(Comments, OfAnInsertAreAnchoredAmongThoseOfTheDocument) {
  const auto commented = [](const std::string& text) {
    return WithComments(P(Commented(0, R(text))), 1);
  };
  auto doc = Import(commented("ad"));
  doc.Insert(commented("bc"), 1);
  // Both documents use id 0, yet each comment keeps its own range. The existing one grows from 3
  // to 7, by the four characters "bc{5}¶" inserted inside it, and the new one lies within it.
  EXPECT_EQ(doc.MainText(), "abc{5}¶d{5}¶");
  EXPECT_EQ(doc.Json("/comments/0/range"), RangeJson(0, 7));
  EXPECT_EQ(doc.Json("/comments/1/range"), RangeJson(1, 3));
}

TEST(Comments, APartCutInsideACommentLeavesTheBodyInItsStory) {
  Imported doc;
  // The comment element is never closed, so reading its part fails. The import reports that, but
  // what was read before stays, each text in its own story.
  EXPECT_EQ(doc.TryImport(Package(P(Commented(0, R("a"))) + Para("rest"))
                              .Part("comments", "<w:comment w:id='0'>" + Para("kept"))),
            E_FAIL);
  EXPECT_EQ(doc.MainText(), "a{5}¶rest¶");
  EXPECT_EQ(doc.Text(StoryKind::Comment), "kept¶");
}

// Each case: the ids and lengths of ranges that follow each other, the ids that the references
// name in turn, and the lengths that they get. A range gets the earliest of its id that is left,
// and one more for its mark; a reference without one gets only the mark.
TEST(CommentRanges, AreTakenEarliestFirstInAnyOrder) {
  struct Case {
    std::vector<std::pair<std::u16string, int>> ranges;
    std::u16string references;
    std::vector<int> lengths;
  };
  // In the first case the references to a get 2 + 1 and 4 + 1, and the third finds none left and
  // gets 1. In "acab" the c has no range at all, and b is asked for after a later range was taken;
  // neither may use up or hide a range that another reference still needs.
  const Case cases[] = {
      {{{u"a", 2}, {u"b", 3}, {u"a", 4}}, u"aaa", {3, 5, 1}},
      {{{u"a", 2}, {u"b", 3}, {u"a", 4}}, u"baa", {4, 3, 5}},
      {{{u"a", 2}, {u"b", 3}, {u"a", 4}}, u"acab", {3, 1, 5, 4}},
      {{{u"a", 2}, {u"b", 3}, {u"a", 4}, {u"c", 5}}, u"acaba", {3, 6, 5, 4, 1}},
  };
  for (const auto& [ranges, references, lengths] : cases) {
    NTxDocxCommentManager manager;
    Position position = 0;
    for (const auto& [id, length] : ranges) {
      manager.OnStart({id}, position);
      manager.OnEnd({id}, position += length);
      // Leaves a character between neighbours, so that one range never begins where the last one
      // ends.
      ++position;
    }
    // The manager's references point to these records, and a deque does not move its elements when
    // it grows at the end. A vector would.
    std::deque<NTxCommentRecord> records;
    for (const char16_t id : references) {
      manager.AddReference(records.emplace_back(NTxCommentRecord{WStr(1, id)}), position, {});
    }
    std::vector<int> taken;
    for (const NTxCommentReference& reference : manager.References()) {
      taken.push_back(manager.TakeRange(reference.record->id, reference.position).length);
    }
    EXPECT_EQ(taken, lengths) << ToUtf8(references);
  }
}

TEST(ShiftedPositions, AgreeWithShiftingEachInTurn) {
  // Seeded with its default, so each run sees the same sequence and a failure can be repeated.
  std::minstd_rand random;
  std::vector<Position> originals(100);
  // A hundred values below 150, unsorted and with possible repeats, since callers look positions
  // up by their original value.
  for (Position& position : originals) position = static_cast<Position>(random() % 150);
  ShiftedPositions shifted(originals);
  std::vector<Position> expected = originals;
  for (int round = 0; round < 200; ++round) {
    // Positions can reach 149 + 200 = 349 by the last round, so insertions up to 349 fall before,
    // among and after them.
    const auto inserted = static_cast<Position>(random() % 350);
    shifted.ShiftRanges(inserted);
    for (size_t i = 0; i < originals.size(); ++i) {
      // A position at the insertion point moves too: with an insertion at 5, position 5 becomes 6,
      // while 4 stays.
      expected[i] += expected[i] >= inserted;
      ASSERT_EQ(shifted.Current(originals[i]), expected[i]);
    }
  }
}

}  // namespace
}  // namespace inlet::test
