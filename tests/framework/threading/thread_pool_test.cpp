/*
 * Tests the worker pool and the filter for input that arrives during a wait, both with one Client
 * that serves as scheduler and sink. The pool tests start threads, dispatch the client and wait,
 * and reset the pool where it is used again. While the workers run, the waiting thread serves the
 * calls they pass to it.
 */
#include "framework/threading/thread_pool.h"

#include <gtest/gtest.h>

namespace inlet {
namespace {

using namespace std::chrono_literals;

struct Client final : TaskScheduler, IThreadpoolSink {
  IThreadpoolSink& GetSink() override { return *this; }
  void RunWorkItem() noexcept override { work(); }

  void OnWaitStart() override {}
  void OnWaitFinish() override {}
  std::chrono::milliseconds GetTickInterval() const override { return 100ms; }
  void OnTick() override {}
  bool CanCancel() const override { return true; }
  void Cancel() override {
    ++cancelCount;
    cancelled.Set();
  }
  void Abort() noexcept override {}
  // The list has no lock: calls are served one at a time on the thread that waits, and the ids
  // written here let the test check that thread.
  void CallMainThreadProc(MainThreadCall&) noexcept override {
    callers.push_back(std::this_thread::get_id());
  }

  std::function<void()> work;
  Event cancelled;
  int cancelCount = 0;
  std::vector<std::thread::id> callers;
};

TEST(ThreadPool, ServesTheCallsOfSeveralWorkersOneAtATime) {
  NTxThreadPool pool;
  Client client;
  MainThreadCall call;
  client.work = [&] {
    for (int i = 0; i < 50; ++i) pool.CallOnMainThread(call);
  };
  for (const size_t threads : {3, 1, 100}) {
    client.callers.clear();
    pool.StartThreads(threads, ThreadPriority::Normal);
    pool.Dispatch(client);
    EXPECT_TRUE(pool.CallOnMainThread(call));
    pool.WaitForThreads(WaitMode::DiscardInput);
    pool.Reset();
    EXPECT_FALSE(pool.CallOnMainThread(call));
    // Three threads give 1 + 50 * 3 = 151 calls, the 1 being the test's own call above; a request
    // for 100 threads is cut to kMaxThreads.
    const size_t calls = 1 + 50 * std::min(threads, NTxThreadPool::kMaxThreads);
    EXPECT_EQ(client.callers, std::vector(calls, std::this_thread::get_id()));
  }
}

TEST(ThreadPool, CancelsWhenTheTimeIsUpAndGoesOnWaiting) {
  NTxThreadPool pool;
  Client client;
  bool hasFinished = false;
  client.work = [&] {
    // The worker can end only after Cancel, so the wait must both cancel when its 1 ms is up and
    // go on until the worker is done.
    client.cancelled.Wait();
    hasFinished = true;
  };
  pool.StartThreads(1, ThreadPriority::Normal);
  pool.Dispatch(client);
  pool.WaitForThreads(WaitMode::DiscardInput, 1ms);
  EXPECT_TRUE(hasFinished);
}

TEST(InputFilter, EachModeDropsKeepsAndCancelsItsOwnWay) {
  constexpr MSG kEscape{WM_KEYDOWN, VK_ESCAPE}, kEscapeUp{WM_KEYUP, VK_ESCAPE};
  constexpr MSG kLetter{WM_KEYDOWN, 'A'}, kAlt{WM_SYSKEYDOWN}, kClick{WM_NCRBUTTONDOWN};
  constexpr MSG kMove{WM_MOUSEMOVE}, kWakeUp{0x8FFF}, kOther{WM_APP};
  struct Case {
    WaitMode mode;
    std::vector<MSG> posted, left;
    int cancelCount;
  };
  // DiscardInput drops even Escape without cancelling. EscapeCancels drops other keys and clicks,
  // and cancels once for the two Escape messages. InputCancels leaves keys and clicks in the
  // queue, drops mouse moves, and does not cancel for Alt alone or for a key that is released.
  const Case cases[] = {
      {WaitMode::DiscardInput, {kEscape, kMove, kOther, kWakeUp}, {kOther}, 0},
      {WaitMode::EscapeCancels, {kLetter, {WM_LBUTTONDOWN}}, {}, 0},
      {WaitMode::EscapeCancels, {kLetter, kEscapeUp, kEscape, kMove}, {kEscape}, 1},
      {WaitMode::InputCancels, {kAlt, {WM_NCMOUSEMOVE}, kEscapeUp}, {kAlt, kEscapeUp}, 0},
      {WaitMode::InputCancels, {kAlt, kLetter}, {kAlt, kLetter}, 1},
      {WaitMode::InputCancels, {kClick, kMove}, {kClick}, 1}};

  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    MessageQueue queue;
    Client client;
    for (const MSG& message : c.posted) queue.Post(message);
    InputFilter(queue, client, c.mode).FilterPendingInput();
    std::vector<MSG> left;
    while (const auto message = queue.Take(kAllMessages)) left.push_back(*message);
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(client.cancelCount, c.cancelCount);
  }
}

}  // namespace
}  // namespace inlet
