// Atoms: counted objects that live in a document's data layer. Unlike a property bag an atom is
// shared, not copied, so the host sees a change that the plug-in makes to one it already holds.
#pragma once

#include <mutex>

#include "platform/os/com_object.h"

namespace inlet::lum {

/// What the atoms of one document have in common; the host offers it as a service.
struct INDataLayer : IUnknown {
  static constexpr GUID kIid = "{D558CFE4-B0E3-4025-9371-B5DB0919CAE1}"_guid;

  /// Keeps every other writer away from the layer's atoms.
  [[nodiscard]] virtual std::unique_lock<std::mutex> LockForWrite() = 0;
};

class DataLayer final : public ComObject<INDataLayer> {
 public:
  std::unique_lock<std::mutex> LockForWrite() override { return std::unique_lock(m_writers); }

 private:
  std::mutex m_writers;
};

struct INAtomData : IUnknown {
  static constexpr GUID kIid = "{1B94093F-015B-4167-A559-5FF0F240BB5C}"_guid;

  virtual INDataLayer& GetDataLayer() const = 0;
};

/// The base of an atom, which may have further interfaces. It keeps its layer alive.
template <class... Interfaces>
class DlAtomObject : public ComObject<INAtomData, Interfaces...> {
 public:
  explicit DlAtomObject(INDataLayer& layer) : m_layer(&layer) {}

  INDataLayer& GetDataLayer() const final { return *m_layer; }

 protected:
  /// To be held while the atom is changed.
  [[nodiscard]] std::unique_lock<std::mutex> WriteLockAtom() { return m_layer->LockForWrite(); }

 private:
  ComPtr<INDataLayer> m_layer;
};

}  // namespace inlet::lum
