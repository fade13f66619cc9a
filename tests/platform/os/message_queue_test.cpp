/*
 * Tests what a wait on events and queued messages returns: the index of a set event, the number of
 * events when new input matches the mask, or a time-out.
 */
#include "platform/os/message_queue.h"

#include <thread>

#include <gtest/gtest.h>

namespace inlet {
namespace {

using namespace std::chrono_literals;

TEST(ThreadWait, GivesTheFirstEventThenNewInputThenTheTimeOut) {
  MessageQueue queue;
  Event first, second;
  const Event* const events[] = {&first, &second};
  const auto wait = [&](WakeMask mask) {
    return queue.MsgWaitForMultipleObjects(events, 0ms, mask);
  };

  queue.Post({WM_LBUTTONDOWN});
  second.Set();
  EXPECT_EQ(wait(QS_MOUSEBUTTON), 1U);
  first.Set();
  // Both events are set now, and the lower index wins.
  EXPECT_EQ(wait(QS_MOUSEBUTTON), 0U);
  first.Reset();
  second.Reset();
  EXPECT_EQ(wait(QS_KEY | QS_POSTMESSAGE), WAIT_TIMEOUT);
  // The wait for other kinds of message did not use up the mouse message, which is still new here.
  EXPECT_EQ(wait(QS_MOUSEBUTTON), 2U);
  EXPECT_EQ(wait(QS_MOUSEBUTTON), WAIT_TIMEOUT) << "a message that stays queued wakes only once";

  queue.Post({WM_RBUTTONDOWN});
  queue.Post({WM_KEYDOWN});
  EXPECT_EQ(queue.Peek(kMouseMessages), MSG{WM_LBUTTONDOWN});
  // The peek returned only the older button message, yet the newer one no longer counts as new
  // either.
  EXPECT_EQ(wait(QS_MOUSEBUTTON), WAIT_TIMEOUT);
  EXPECT_EQ(wait(QS_KEY), 2U) << "a peek at other messages must not hide a key";
}

TEST(ThreadWait, AnotherThreadsPostEndsAnEndlessWait) {
  const auto queue = MessageQueue::Current();
  const std::jthread poster([&] {
    EXPECT_NE(MessageQueue::Current(), queue);
    queue->Post({WM_APP, 7});
  });
  // With no events to wait for, the index that stands for input is 0.
  EXPECT_EQ(queue->MsgWaitForMultipleObjects({}, std::nullopt, QS_POSTMESSAGE), 0U);
  EXPECT_EQ(queue->Take(kAllMessages), (MSG{WM_APP, 7}));
  EXPECT_FALSE(queue->Peek(kAllMessages));
}

}  // namespace
}  // namespace inlet
