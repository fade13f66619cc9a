/*
 * Cancels a threaded import at a chosen host call and checks what the document keeps.
 * ImportAndCancel watches the host calls through a gate and, from within the chosen one, posts
 * Escape to the calling thread's queue. The tests differ mainly in the predicate that chooses the
 * call; afterwards they look for the content read by then and for the absence of later content.
 */
#include <functional>
#include <thread>

#include <gmock/gmock.h>

#include "host/call_gate.h"
#include "host/import/import_site.h"
#include "platform/os/message_queue.h"
#include "support/import.h"
#include "support/markup.h"

namespace inlet::test {
namespace {

/// Imports on the worker, and presses Escape at the first host call there that `isTime` picks.
HRESULT ImportAndCancel(Imported& doc, const TemporaryFile& file,
                        const std::function<bool(std::string_view)>& isTime) {
  // The thread id and the queue are taken here because the gate's lambda also runs on the worker,
  // where they would name the wrong thread and queue.
  const auto caller = std::this_thread::get_id();
  const auto queue = MessageQueue::Current();
  const host::CallGate gate([&](std::string_view operation) {
    if (std::this_thread::get_id() == caller) return S_OK;
    const ComPtr<IBreakIO> progress = doc.Host().Get<host::ImportSite>().GetBreakIO();
    // IsCancelled is asked first, so isTime is not called again after the cancel and a counting
    // predicate stops there.
    if (progress->IsCancelled() || !isTime(operation)) return S_OK;
    // The worker stays inside this call until the waiting thread has handled the key, so the
    // cancel falls at exactly this point. S_OK then lets the call itself go through.
    queue->Post({WM_KEYDOWN, VK_ESCAPE});
    while (!progress->IsCancelled()) std::this_thread::yield();
    return S_OK;
  });
  doc.Host().SetImportFlags(import_flag::kThreaded | import_flag::kEscapeCancels);
  return doc.TryImport(host::Source(FromUtf8(file.Path())));
}

TEST(ThreadedCancel, StillFinishesWhatWasReadAndImportsTheGlossary) {
  const std::string marked =
      P(R"(<w:bookmarkStart w:id="1" w:name="kept"/>)" + R("a") +
        R"(<w:bookmarkEnd w:id="1"/><w:r><w:commentReference w:id="1"/></w:r>)");
  const TemporaryFile file(
      Package(marked + P("<w:r><w:tab/></w:r>" + R("lost")) + Para("lost"))
          .Part("glossaryDocument",
                Tag("docParts", Tag("docPart", Tag("docPartBody", Para("x") + Para("y")))))
          .Part("keyMapCustomizations", "")
          .File("ribbon.xml", "")
          .Link("ribbon", "http://schemas.microsoft.com/office/2006/relationships/ui/extensibility",
                "ribbon.xml", "")
          .Build());
  Imported doc;
  // The tab is the call that cancels: it still arrives as {9}, the run after it is lost, and the
  // paragraph still gets its mark.
  const auto atTheTab = [](std::string_view operation) { return operation == "InsertSpecialChar"; };
  EXPECT_EQ(ImportAndCancel(doc, file, atTheTab), kCancelled);
  EXPECT_EQ(doc.MainText(), "a{5}¶{9}¶");
  EXPECT_EQ(doc.Json("/bookmarks/0/name"), R"("kept")");
  EXPECT_EQ(doc.Json("/glossary/stories/0/paragraphs/1/runs/0/text"), R"("y")");
  // The ribbon is handed over all the same.
  EXPECT_EQ(doc.Json("/ribbon/which"), "1");
}

TEST(ThreadedCancel, SendsNoFurtherSettingsRevisionIdsOrVariables) {
  const TemporaryFile file(
      Package(Para("a"))
          .Part("settings", R"(<w:defaultTabStop w:val="720"/><w:trackRevisions/>
              <w:rsids><w:rsid w:val="00000001"/></w:rsids>
              <w:docVars><w:docVar w:name="n" w:val="v"/></w:docVars>)")
          .Build());
  Imported doc;
  const auto atTheFirstSetting = [](std::string_view operation) { return operation == "SetValue"; };
  EXPECT_EQ(ImportAndCancel(doc, file, atTheFirstSetting), kCancelled);
  // The call during which the key was pressed still arrives.
  EXPECT_EQ(doc.Json("/settings/defaultTabStop"), "720");
  EXPECT_EQ(doc.Json("/settings/trackRevisions"), "");
  EXPECT_EQ(doc.Json("/settings/rsids"), "[]");
  EXPECT_EQ(doc.Json("/variables"), "[]");
}

TEST(ThreadedCancel, AtAnyPointLeavesADocumentThatKeepsTheHostsRules) {
  constexpr int kPointCount = 40;
  const TemporaryFile tour(Package::FromFolder("examples/tour").Build());
  int callCount = 0;
  Imported whole;
  // The predicate is false throughout, so this run only counts the worker's host calls and goes on
  // to the end.
  ASSERT_EQ(ImportAndCancel(whole, tour, [&](std::string_view) { return ++callCount < 0; }), S_OK);
  EXPECT_EQ(whole.MainText(), Import(Package::FromFolder("examples/tour")).MainText());

  // The step keeps the runs to 40 at most: 1000 calls give a step of 26 and 39 runs, 30 calls a
  // step of 1 and 30 runs.
  for (int point = 0; point < callCount; point += 1 + callCount / kPointCount) {
    SCOPED_TRACE(point);
    Imported doc;
    int calls = 0;
    ASSERT_EQ(ImportAndCancel(doc, tour, [&](std::string_view) { return calls++ == point; }),
              kCancelled);
    EXPECT_EQ(doc.Problems(), "");
    EXPECT_THAT(doc.MainText(), testing::EndsWith("¶"));
    EXPECT_NE(doc.Json(), "");
  }
}

TEST(ThreadedCancel, StillMakesTheObjectsThatWereRead) {
  // The shape's id and the object's ShapeID must be equal, as that ties the object to its shape.
  const auto object = [](std::string_view id, std::string_view progId) {
    return "<w:r><w:object><v:shape id=\"" + std::string(id) +
           R"(" style="width:20pt;height:20pt"/><o:OLEObject Type="Embed" ProgID=")" +
           std::string(progId) + "\" ShapeID=\"" + std::string(id) + "\"/></w:object></w:r>";
  };
  const TemporaryFile file(
      Package(P(object("s1", "Kept")) + P(object("s2", "Lost")) + Para("lost")).Build());
  Imported doc;
  // The first paragraph mark comes after s1 is read and before s2, so just the first object may be
  // made.
  const auto atTheFirstMark = [](std::string_view operation) {
    return operation == "InsertParagraphMark";
  };
  EXPECT_EQ(ImportAndCancel(doc, file, atTheFirstMark), kCancelled);
  EXPECT_EQ(doc.Json("/objects/0/progId"), R"("Kept")");
  EXPECT_EQ(doc.Json("/objects/1"), "");
}

}  // namespace
}  // namespace inlet::test
