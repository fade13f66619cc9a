/*
 * Keeps one list of file names for the process, which a guard joins on entry and leaves on
 * destruction.
 */
#include "drawing/ole/link_source_guard.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace inlet {
namespace {

struct Files {
  std::mutex mutex;  // never held across a call to the host
  std::vector<WStr> entries;
};

Files& GetFiles() {
  static Files files;
  return files;
}

}  // namespace

std::unique_ptr<LinkSourceGuard> LinkSourceGuard::Enter(WStrView file) {
  Files& files = GetFiles();
  const std::scoped_lock lock(files.mutex);
  if (std::ranges::find(files.entries, file) != files.entries.end()) return nullptr;
  files.entries.emplace_back(file);
  // The constructor is private, so `std::make_unique` could not call it.
  return std::unique_ptr<LinkSourceGuard>(new LinkSourceGuard(file));
}

LinkSourceGuard::~LinkSourceGuard() {
  Files& files = GetFiles();
  const std::scoped_lock lock(files.mutex);
  const auto last = std::ranges::find(files.entries.rbegin(), files.entries.rend(), m_file);
  // A reverse iterator's `base()` lies one past its element, hence the step: in {a, b, a}, leaving
  // a erases index 2.
  if (last != files.entries.rend()) files.entries.erase(std::next(last).base());
}

}  // namespace inlet
