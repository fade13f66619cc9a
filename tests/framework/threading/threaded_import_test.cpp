/*
 * Tests whole imports in which a worker makes the host calls while the calling thread waits, shows
 * progress and serves the worker's requests. Run installs a gate, holds the worker in its first
 * InsertText and lets the test act from there: post input, wait for ticks, make main-thread calls
 * or throw. Indicator notes what the waiting thread shows, and its events tell the worker how far
 * that thread has come. Afterwards the tests read the document, the updates and the notifications.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include <gmock/gmock.h>

#include "host/application.h"
#include "host/call_gate.h"
#include "host/import/import_site.h"
#include "platform/os/apartment.h"
#include "platform/os/message_queue.h"
#include "platform/os/ole_link.h"
#include "support/import.h"
#include "support/storage.h"

namespace inlet::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

constexpr uint32_t kByEscape = 0x10000002;
constexpr uint32_t kByAnyInput = 0x10000000;

/// Writes down each update as "what=value" words.
struct Indicator final : ComObject<INTxWaitIndicator> {
  HRESULT Begin() override {
    updates.emplace_back();
    return S_OK;
  }
  HRESULT SetValue(WaitValue what, uint32_t value) override {
    return SetText(what, FromUtf8(std::to_string(value)));
  }
  HRESULT SetText(WaitValue what, WStrView text) override {
    updates.back() += std::to_string(static_cast<int>(what)) + "=" + ToUtf8(text) + " ";
    return S_OK;
  }
  HRESULT Commit() override {
    // Only an update with 3=3 counts as a tick; the first and last updates of an import carry 3=1
    // and 3=2.
    if (updates.back().find("3=3") == std::string::npos) return S_OK;
    ticked.Set();
    // The exchange makes the throw happen once, so the next import with this indicator can
    // succeed.
    if (!throwsOnTick.exchange(false)) return S_OK;
    broke.Set();
    throw std::runtime_error("the indicator broke");
  }

  std::vector<std::string> updates;
  Event ticked, broke;
  std::atomic<bool> throwsOnTick = false;
};

class ThreadedImport : public testing::Test {
 protected:
  ThreadedImport() {
    doc.Host().GetOwner().SetWaitOwner(indicator);
    doc.Host().SetWaitTitle(u"Title");
  }
  // The queue can outlast the fixture, and a hook left in it would still refer to the locals of a
  // finished test.
  ~ThreadedImport() override { queue->SetHook(nullptr); }

  /// Imports three paragraphs, and runs `onWorker` while the host holds the first one's text.
  HRESULT Run(
      uint32_t flags, const std::function<void()>& onWorker = [] {}) {
    // Cleared before onWorker runs, so an import started inside onWorker cannot enter it again.
    bool isFirst = true;
    const host::CallGate gate([&](std::string_view operation) {
      if (operation == "InsertText" && std::exchange(isFirst, false)) {
        worker = std::this_thread::get_id();
        progress = Site().GetBreakIO();
        onWorker();
      }
      return operation == "Notify" ? onNotify() : S_OK;
    });
    doc.Host().SetImportFlags(flags);
    return doc.TryImport(source);
  }

  /// Each tick is one more turn of the waiting thread's loop.
  void AwaitTick() {
    // Reset drops a tick that is already past, so the wait ends only with a new one.
    indicator->ticked.Reset();
    indicator->ticked.Wait();
  }

  void CancelBy(MSG message) {
    queue->Post(message);
    while (!progress->IsCancelled()) AwaitTick();
  }

  host::ImportSite& Site() { return doc.Host().Get<host::ImportSite>(); }

  // The package, the file and the source are each built from the one before, so they must stay in
  // this order.
  const Package package{Para("one") + Para("two") + Para("three")};
  const TemporaryFile file{package.Build()};
  host::Source source{FromUtf8(file.Path())};
  Imported doc;
  const ComPtr<Indicator> indicator = MakeCom<Indicator>();
  const std::shared_ptr<MessageQueue> queue = MessageQueue::Current();
  const std::thread::id caller = std::this_thread::get_id();
  std::thread::id worker;
  ComPtr<IBreakIO> progress;
  // Empty until a test sets it, and calling an empty function throws, so it must be set before a
  // call that gets as far as Notify.
  std::function<HRESULT()> onNotify;
};

TEST_F(ThreadedImport, WritesTheSameDocumentFromAWorkerAndShowsTheWait) {
  EXPECT_EQ(Run(kByEscape), S_OK);
  EXPECT_EQ(doc.Json(), Import(package).Json());
  EXPECT_NE(worker, caller);
  EXPECT_TRUE(progress);
  EXPECT_FALSE(Site().GetBreakIO());
  // Value 1 runs from 0 here to 1073741823 in the last update, one short of the total under 0.
  EXPECT_EQ(indicator->updates.front(), "5=6 5=5 3=1 1=0 0=1073741824 2=Title ");
  EXPECT_EQ(indicator->updates.back(), "5=6 5=5 3=2 1=1073741823 0=1073741824 ");
}

TEST_F(ThreadedImport, AStreamIsReadOnTheCallingThread) {
  source = host::Source(package.ToStream());
  EXPECT_EQ(Run(kByEscape), S_OK);
  EXPECT_EQ(worker, caller);
  EXPECT_FALSE(progress);
  EXPECT_THAT(indicator->updates, ElementsAre());
}

TEST_F(ThreadedImport, EscapeEndsTheReadAndTheWorkerServesTheNextImport) {
  const auto cancel = [&] {
    // One tick is awaited first, so that an update with 3=3 is noted before the cancel ends the
    // import.
    AwaitTick();
    CancelBy({WM_KEYDOWN, VK_ESCAPE});
  };
  EXPECT_EQ(Run(kByEscape, cancel), kCancelled);
  EXPECT_EQ(doc.MainText(), "one¶");
  EXPECT_THAT(indicator->updates, testing::Contains("5=6 5=5 3=3 1=107374182 0=1073741824 "));

  // Run overwrites progress, so the first import's object is held here for use during the second,
  // where it must no longer reach the main thread.
  const ComPtr<IBreakIO> kept = progress;
  const std::thread::id firstWorker = worker;
  MainThreadCall call = ProgressSiteCall{Site().Unknown()};
  EXPECT_EQ(Run(kByEscape, [&] { kept->CallOnMainThread(call); }), S_OK);
  EXPECT_EQ(worker, firstWorker);
  EXPECT_TRUE(kept->IsCancelled());
  EXPECT_EQ(kept->GetMainThreadResult(), E_FAIL);
  EXPECT_THAT(Site().GetNotifications(), ElementsAre());
}

TEST_F(ThreadedImport, AClickCancelsAndStaysQueuedWhileTheWaitGoesOnTicking) {
  std::vector<MSG> dispatched;
  queue->SetHook([&](const MSG& message) { dispatched.push_back(message); });
  const auto click = [&] {
    queue->Post({WM_MOUSEMOVE});
    queue->Post({WM_MOUSEWHEEL});
    CancelBy({WM_LBUTTONDOWN});
    // Another tick after the cancel shows that the waiting loop still turns while the worker is
    // held.
    AwaitTick();
  };
  EXPECT_EQ(Run(kByAnyInput, click), kCancelled);
  EXPECT_THAT(dispatched, ElementsAre(MSG{WM_MOUSEWHEEL}));
  EXPECT_EQ(queue->Take(kAllMessages), MSG{WM_LBUTTONDOWN});
  EXPECT_FALSE(queue->Take(kAllMessages));
  EXPECT_THAT(indicator->updates.front(), StartsWith("5=6 3=1"));
}

TEST_F(ThreadedImport, AFailureKeepsItsCodeAfterACancelAndLeavesTheWorkerClean) {
  const auto fail = [&] {
    CancelBy({WM_KEYUP, VK_ESCAPE});
    throw std::runtime_error("the host broke");
  };
  EXPECT_EQ(Run(kByEscape, fail), E_FAIL);
  EXPECT_THAT(doc.Problems(), EndsWith("the host broke"));

  const auto expectInitialisedOnce = [] {
    // CoInitialize gives S_OK only for the first initialisation on a thread and S_FALSE for a
    // further one, so S_OK after one CoUninitialize shows that the count was 1. The call also
    // restores that count.
    CoUninitialize();
    EXPECT_EQ(CoInitialize(), S_OK);
  };
  EXPECT_EQ(Run(kByEscape, expectInitialisedOnce), S_OK);
}

TEST_F(ThreadedImport, AnIndicatorThatThrowsStopsTheWorkerBeforeTheStackUnwinds) {
  const auto callAfterTheThrow = [&] {
    indicator->throwsOnTick = true;
    // From here the calling thread has an exception to deal with, yet the worker still uses the
    // gate and this lambda, which live on that thread's stack, so the worker must finish first.
    indicator->broke.Wait();
    MainThreadCall call = ProgressSiteCall{Site().Unknown(), {1, 2, 3}};
    progress->CallOnMainThread(call);
    EXPECT_TRUE(progress->IsCancelled());
  };
  onNotify = [] { return S_OK; };
  EXPECT_EQ(Run(kByEscape, callAfterTheThrow), E_FAIL);
  EXPECT_EQ(doc.MainText(), "one¶");
  EXPECT_THAT(Site().GetNotifications(), ElementsAre(ElementsAre(1, 2, 3)));
  EXPECT_FALSE(Site().GetBreakIO());
  EXPECT_EQ(Run(kByEscape), S_OK);
}

TEST_F(ThreadedImport, AMainThreadCallRunsOnTheCallerAndFailsWhenItThrows) {
  Run(kByEscape, [&] {
    MainThreadCall call = ProgressSiteCall{Site().Unknown()};
    onNotify = [&] { return std::this_thread::get_id() == caller ? S_OK : E_UNEXPECTED; };
    progress->CallOnMainThread(call);
    EXPECT_EQ(progress->GetMainThreadResult(), S_OK);
    // The exception has to come back to the worker as E_FAIL, and the call that threw adds no
    // notification, so the count stays at 1.
    onNotify = []() -> HRESULT { throw std::bad_alloc(); };
    progress->CallOnMainThread(call);
    EXPECT_EQ(progress->GetMainThreadResult(), E_FAIL);
  });
  EXPECT_EQ(Site().GetNotifications().size(), 1U);
}

TEST_F(ThreadedImport, TheWorkerHasLinksToFilesMadeFromTheirPathsAlone) {
  const WStr path = FromUtf8(file.Path());
  const auto link = [&](WStrView target, bool asIcon, HRESULT expected) {
    MainThreadCall call = OleLinkCall{target, asIcon};
    progress->CallOnMainThread(call);
    EXPECT_EQ(progress->GetMainThreadResult(), expected);
    return std::get<OleLinkCall>(call).storage;
  };
  const std::string pipe = file.Path() + ".pipe";
  // Opening a pipe for reading blocks while it has no writer, so a link that opened its target
  // this way would hang the test.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  ComPtr<IStorage> icon, content, missing, fifo;
  Run(kByEscape, [&] {
    icon = link(path, true, S_OK);
    content = link(path, false, S_OK);
    missing = link(u"/no/such/file", true, S_OK);
    fifo = link(FromUtf8(pipe), true, S_OK);
    EXPECT_FALSE(link(u"", true, E_FAIL));
  });
  unlink(pipe.c_str());

  ASSERT_TRUE(icon && content && missing && fifo);
  // Icon and content differ in the first byte alone, 0x40 against 0.
  EXPECT_EQ(GetStream(*icon, u"\3ObjInfo"), (Bytes{0x40, 0, 3, 0, 1, 0}));
  EXPECT_EQ(GetStream(*content, u"\3ObjInfo"), (Bytes{0, 0, 3, 0, 1, 0}));
  const Bytes saved = GetStream(*icon, u"\1Ole");
  const ByteView exactPath = AsBytes(path);
  EXPECT_NE(std::search(saved.begin(), saved.end(), exactPath.begin(), exactPath.end()),
            saved.end());

  for (IStorage* storage : {missing.Get(), fifo.Get()}) {
    GUID classId;
    std::vector<StorageElement> elements;
    storage->GetClass(classId);
    storage->EnumElements(elements);
    EXPECT_EQ(classId, CLSID_StdOleLink);
    EXPECT_EQ(elements, (std::vector<StorageElement>{{u"\1Ole"}, {u"\3ObjInfo"}}));
  }
}

TEST_F(ThreadedImport, AnImportStartedByTheWorkerRunsOnIt) {
  Imported inner;
  inner.Host().SetImportFlags(kByEscape);
  const host::Source sameFile(FromUtf8(file.Path()));
  // The worker is held in the outer import's first InsertText, so the inner import has to run to
  // its end before the outer one can go on.
  EXPECT_EQ(Run(kByEscape, [&] { inner.TryImport(sameFile); }), S_OK);
  EXPECT_EQ(inner.MainText(), "one¶two¶three¶");
}

}  // namespace
}  // namespace inlet::test
