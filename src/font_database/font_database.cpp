#include "platform/os/font_database.h"

#include <array>
#include <memory>
#include <mutex>

#include <QFontDatabase>
#include <QGuiApplication>

#include "platform/os/scope_exit.h"

namespace inlet::font_database {
namespace {

std::mutex& GetTurnMutex() {
  static std::mutex mutex;
  return mutex;
}

std::unique_ptr<QGuiApplication> StartHeadlessApplication() {
  // The other platform without a display, "offscreen", leaks its screen.
  // The application keeps these, and takes out the arguments that it understands.
  static char name[] = "inlet", option[] = "-platform", platform[] = "minimal:enable_fonts";
  static std::array<char*, 4> arguments;
  static int count;
  arguments = {name, option, platform, nullptr};
  count = arguments.size() - 1;

  // Qt warns of an application on any thread but the first that it saw. This one has no events.
  const auto handler =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  const ScopeExit restore([handler] { qInstallMessageHandler(handler); });
  return std::make_unique<QGuiApplication>(count, arguments.data());
}

struct Database {
  Database() : turn(GetTurnMutex()) {
    if (!QCoreApplication::instance()) application = StartHeadlessApplication();
  }

  std::unique_lock<std::mutex> turn;
  std::unique_ptr<QGuiApplication> application;
};

}  // namespace
}  // namespace inlet::font_database

using namespace inlet;

extern "C" [[gnu::visibility("default")]] void* inlet_open_font_database() {
  return new font_database::Database();
}

extern "C" [[gnu::visibility("default")]] void inlet_close_font_database(void* database) {
  delete static_cast<font_database::Database*>(database);
}

extern "C" [[gnu::visibility("default")]] void inlet_get_font_families(
    const void*, std::span<const uint8_t> data, std::vector<WStr>& families) {
  const bool hasDatabase = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!hasDatabase || !std::in_range<int>(data.size())) return;
  const int id = QFontDatabase::addApplicationFontFromData(
      QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<int>(data.size())));
  if (id < 0) return;
  const ScopeExit remove([id] { QFontDatabase::removeApplicationFont(id); });
  for (const QString& family : QFontDatabase::applicationFontFamilies(id)) {
    families.push_back(family.toStdU16String());
  }
}
