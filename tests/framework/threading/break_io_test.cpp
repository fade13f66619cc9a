/*
 * Checks how an import's progress position moves within a shared block, with a pool in which no
 * threads are started. Each test takes the fixture through its first two stages, adds work in the
 * next one and reads the position back from the block.
 */
#include "framework/threading/break_io.h"

#include <gtest/gtest.h>

#include "framework/threading/thread_pool.h"

namespace inlet {
namespace {

struct Progress : testing::Test {
  static constexpr uint64_t kTotal = 0x40000000;
  static constexpr uint64_t kTenPercent = 107374182;

  void BeginBody(uint64_t size) {
    progress->AdvanceStage(0);
    EXPECT_EQ(block->position, kTenPercent / 2);
    progress->AdvanceStage(size);
    EXPECT_EQ(block->position, kTenPercent);
  }

  NTxThreadPool pool;
  std::shared_ptr<ProgressBlock> block = std::make_shared<ProgressBlock>();
  ComPtr<NTxBreakIO> progress = MakeCom<NTxBreakIO>(block, pool, kTotal);
};

TEST_F(Progress, MovesThroughThreeStagesAndNeverBack) {
  BeginBody(1'000'000);
  // The expected sum fits 10 * 100 units * (kTotal / 1000000 = 1073) = 1073000. Five percent lies
  // behind the ten percent already reached, so SetPercent moves nothing.
  progress->AddUnits(100);
  progress->SetPercent(5);
  EXPECT_EQ(block->position, kTenPercent + 1'073'000);
  EXPECT_EQ(progress->AdvanceStage(0), S_OK);
  EXPECT_EQ(progress->AdvanceStage(0), S_FALSE);
  // The third stage begins at 95 percent of kTotal, rounded down.
  EXPECT_EQ(block->position, 1020054732U);
  progress->AddPosition(UINT64_MAX);
  EXPECT_EQ(block->position, kTotal);
}

TEST_F(Progress, UnitsThatWouldPassTheTotalAreIgnoredAndDoNotWrap) {
  BeginBody(1000);
  // At the same scale 400 units of 1000 come to 4000 * 1073741, which is beyond kTotal, so they
  // are dropped whole rather than clamped.
  progress->AddUnits(400);
  progress->AddUnits(uint64_t{1} << 63);
  EXPECT_EQ(block->position, kTenPercent);
}

TEST_F(Progress, OnceUnlinkedItOnlyRemembersWhatItSaw) {
  BeginBody(0);
  progress->AddPosition(0);
  progress->Unlink();
  // Set after Unlink, so IsCancelled must still give the earlier false.
  block->isCancelled = true;
  progress->AddUnits(1);
  progress->SetPercent(50);
  EXPECT_FALSE(progress->IsCancelled());
  EXPECT_EQ(block->position, kTenPercent + 1);
  EXPECT_EQ(progress->GetMainThreadResult(), E_FAIL);
}

}  // namespace
}  // namespace inlet
