// Asks Qt's font database which families a font file holds.
#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/os/text.h"

class QGuiApplication;

namespace inlet {

/// The database needs an application object. Where the host has none, the probe keeps one that
/// uses no display for as long as it lives, so only one probe lives at a time.
class FontProbe {
 public:
  FontProbe();
  ~FontProbe();

  /// None for data that is no font.
  std::vector<WStr> GetFamilies(std::span<const uint8_t> data) const;

 private:
  std::unique_lock<std::mutex> m_turn;
  std::unique_ptr<QGuiApplication> m_application;
};

}  // namespace inlet
