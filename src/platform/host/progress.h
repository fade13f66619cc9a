// What a threaded import and its host give each other to show progress and to cancel.
#pragma once

#include <array>
#include <variant>

#include "platform/os/storage.h"

namespace inlet {

/// Calls `INTxIoProgressSite::Notify` of an object on the main thread.
struct ProgressSiteCall {
  IUnknown* object = nullptr;
  std::array<uintptr_t, 3> arguments{};
};

/// Makes, on the main thread, an OLE object that links to a file.
struct OleLinkCall {
  WStrView path;
  bool asIcon = false;
  ComPtr<IStorage> storage;  // out: null when none was made
};

using MainThreadCall = std::variant<ProgressSiteCall, OleLinkCall>;

/// The progress and cancel object of one threaded import. The host may keep it longer: it then
/// only remembers a cancel that it has seen.
struct IBreakIO : IUnknown {
  static constexpr GUID kIid = "{4369E057-5C38-4469-8ABC-B03CA635A37D}"_guid;

  virtual bool IsCancelled() = 0;
  /// Whether `IsCancelled` has ever answered true.
  virtual bool WasCancelled() = 0;

  /// Runs a call on the thread that started the import, and waits for it.
  virtual void CallOnMainThread(MainThreadCall& call) = 0;
  virtual HRESULT GetMainThreadResult() = 0;

  /// An amount of 0 stands for one unit. The position stops at the total.
  virtual void AddPosition(uint64_t amount) = 0;
  /// Never moves the position back.
  virtual void SetPercent(uint64_t percent) = 0;
  /// Called after the settings, before the body (with its size in units) and after the body. Gives
  /// S_FALSE when no stage is left.
  virtual HRESULT AdvanceStage(uint64_t unitCount) = 0;
  /// Units that would pass the total are ignored.
  virtual void AddUnits(uint64_t unitCount) = 0;
};

/// An interface of the import site.
struct INTxIoProgressSite : IUnknown {
  static constexpr GUID kIid = "{20A8A85A-13CD-4055-9058-F2B71A97733F}"_guid;

  /// Brackets a threaded import: its progress object before, null after.
  virtual HRESULT AttachBreakIO(IBreakIO* breakIo) = 0;
  /// The main thread's end of a `ProgressSiteCall`. The arguments are the host's own affair.
  virtual HRESULT Notify(uintptr_t first, uintptr_t second, uintptr_t third) = 0;
};

enum class WaitValue { Total = 0, Done = 1, Title = 2, Phase = 3, Caption = 5 };

enum class WaitPhase { Start = 1, Finish = 2, Tick = 3 };
enum class WaitCaption { EscapeCancels = 5, Opening = 6 };

/// The host's sign that it is busy. Called on the main thread only; what is set between `Begin`
/// and `Commit` is one update.
struct INTxWaitIndicator : IUnknown {
  virtual HRESULT Begin() = 0;
  virtual HRESULT SetValue(WaitValue what, uint32_t value) = 0;
  virtual HRESULT SetText(WaitValue what, WStrView text) = 0;
  virtual HRESULT Commit() = 0;
};

}  // namespace inlet
