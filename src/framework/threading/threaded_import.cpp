/*
 * Runs an import on the pool's one worker if that is free, and otherwise straight on the calling
 * thread. The progress object goes to the caller and to the site; scope guards take it back from
 * both and free the pool, on an exception too.
 */
#include "framework/threading/threaded_import.h"

#include "framework/threading/break_io.h"
#include "framework/threading/open_job.h"
#include "framework/threading/thread_pool.h"
#include "platform/host/document.h"
#include "platform/os/scope_exit.h"

namespace inlet {
namespace {

constexpr uint64_t kProgressTotal = 0x40000000;

/// Its thread rests between imports and is joined when the library unloads.
NTxThreadPool& GetPool() {
  static NTxThreadPool pool;
  return pool;
}

std::atomic<bool> isPoolInUse = false;

/// Gives the site the progress object for the length of a scope.
class SiteAttachment {
 public:
  SiteAttachment(IUnknown* site, IBreakIO& progress) : m_site(Query<INTxIoProgressSite>(site)) {
    if (m_site) m_site->AttachBreakIO(&progress);
  }
  SiteAttachment(const SiteAttachment&) = delete;
  ~SiteAttachment() {
    if (m_site) m_site->AttachBreakIO(nullptr);
  }

 private:
  const ComPtr<INTxIoProgressSite> m_site;
};

}  // namespace

WaitUi GetWaitUi(INTxHostDocument& document, uint32_t importFlags) {
  WaitUi ui;
  ui.mode =
      importFlags & import_flag::kEscapeCancels ? WaitMode::EscapeCancels : WaitMode::InputCancels;
  document.GetWaitTitle(ui.title);
  ComPtr<INTxHostApplication> application;
  document.GetApplication(application);
  // Without an application the indicator stays null, and the wait shows nothing.
  if (application) application->GetWaitOwner(ui.indicator);
  return ui;
}

HRESULT RunThreadedImport(const std::function<HRESULT()>& import, ComPtr<IBreakIO>& progress,
                          IUnknown* site, WaitUi ui) {
  // The exchange returns the old value: the first import gets false and claims the pool, and one
  // started before it ends gets true and leaves `progress` untouched.
  if (isPoolInUse.exchange(true)) return import();
  const ScopeExit freePool([] { isPoolInUse = false; });

  const auto block = std::make_shared<ProgressBlock>();
  const auto breakIo = MakeCom<NTxBreakIO>(block, GetPool(), kProgressTotal);
  progress = breakIo;
  const ScopeExit unlink([&] {
    breakIo->Unlink();
    progress = nullptr;
  });

  NTxOpenDataInner job(import, *breakIo);
  NIOScheduler scheduler(job, *block, std::move(ui));
  // Declared last, so the site lets go of the progress object before it is unlinked.
  const SiteAttachment attachment(site, *breakIo);
  scheduler.RunOpenJobAndWait(GetPool());
  return job.GetResult();
}

}  // namespace inlet
