/*
 * Turns the worker's reports of finished work into a position that the waiting thread shows, and
 * passes cancellation and main-thread results through the same shared block. After construction,
 * SetProgressPosition alone stores the position: it caps it at the total and does nothing once
 * Unlink has cleared the pool.
 */
#include "framework/threading/break_io.h"

#include <algorithm>

#include "framework/threading/thread_pool.h"
#include "platform/os/saturate.h"

namespace inlet {
namespace {

constexpr uint64_t kPercentAfterSettings = 5;
constexpr uint64_t kPercentBeforeBody = 10;
constexpr uint64_t kPercentAfterBody = 95;

/// The body's size is given in bytes of markup, but its progress in characters of text.
constexpr uint64_t kBytesPerCharacter = 10;

}  // namespace

NTxBreakIO::NTxBreakIO(std::shared_ptr<ProgressBlock> block, NTxThreadPool& pool, uint64_t total)
    : m_block(std::move(block)), m_pool(&pool) {
  m_block->position = 0;
  m_block->total = total;
}

bool NTxBreakIO::IsCancelled() {
  // The request is latched, so the answer stays true after Unlink, when the block is no longer
  // asked.
  if (IsLinked() && m_block->isCancelled) m_wasCancelled = true;
  return m_wasCancelled;
}

void NTxBreakIO::CallOnMainThread(MainThreadCall& call) {
  // Read once, since Unlink may clear the pointer between the test and the call.
  NTxThreadPool* const pool = m_pool;
  if (!pool || !pool->CallOnMainThread(call)) m_block->mainThreadResult = E_FAIL;
}

HRESULT NTxBreakIO::GetMainThreadResult() {
  return IsLinked() ? m_block->mainThreadResult.load() : E_FAIL;
}

void NTxBreakIO::AddPosition(uint64_t amount) {
  SetProgressPosition(m_block->position + std::min(amount ? amount : m_step, GetRemainder()));
}

void NTxBreakIO::SetPercent(uint64_t percent) {
  const double share = static_cast<double>(percent) / 100;
  const auto position = Saturate<uint64_t>(static_cast<double>(m_block->total) * share);
  if (position > m_block->position) SetProgressPosition(position);
}

HRESULT NTxBreakIO::AdvanceStage(uint64_t unitCount) {
  switch (m_stage) {
    case Stage::Settings:
      SetPercent(kPercentAfterSettings);
      m_stage = Stage::Definitions;
      return S_OK;
    case Stage::Definitions:
      SetPercent(kPercentBeforeBody);
      // With a total of 1,073,741,824 and a body of 1,000,000 bytes, the quotient is 1,073 and
      // each character adds 10,730.
      if (unitCount != 0) m_step = m_block->total / unitCount * kBytesPerCharacter;
      m_stage = Stage::Body;
      return S_OK;
    case Stage::Body:
      SetPercent(kPercentAfterBody);
      m_stage = Stage::Finish;
      return S_OK;
    case Stage::Finish: break;
  }
  return S_FALSE;
}

void NTxBreakIO::AddUnits(uint64_t unitCount) {
  uint64_t amount = 0;
  // Too large an amount is dropped whole, where AddPosition would trim it: with 100 left and a
  // step of 30, four units add nothing.
  if (__builtin_mul_overflow(m_step, unitCount, &amount) || amount > GetRemainder()) return;
  SetProgressPosition(m_block->position + amount);
}

void NTxBreakIO::SetProgressPosition(uint64_t position) {
  if (!IsLinked()) return;
  m_block->position.store(std::min(position, m_block->total.load()), std::memory_order_relaxed);
}

}  // namespace inlet
