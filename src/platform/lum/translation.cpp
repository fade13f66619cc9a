/*
 * Translates each text once and hands out references into a cache.
 */
#include "platform/lum/translation.h"

#include <map>
#include <mutex>

#include <QCoreApplication>

namespace inlet::vey {

const WStr& nCachedTr(const char* context, const char* sourceText, const char* key) {
  static std::mutex mutex;
  static std::map<std::pair<std::string, std::string>, WStr> cache;

  // Map nodes don't move and none is erased, so returned references outlive the lock. The key
  // leaves out `sourceText`: the first call for a context and key fixes the text.
  const std::scoped_lock lock(mutex);
  const auto [entry, isNew] = cache.try_emplace({context, key});
  if (isNew) entry->second = QCoreApplication::translate(context, sourceText, key).toStdU16String();
  return entry->second;
}

}  // namespace inlet::vey
