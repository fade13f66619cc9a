#include "formatting/fonts/font_probe.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include "platform/os/scope_exit.h"

namespace inlet {
namespace {

std::mutex& GetProbeMutex() {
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

}  // namespace

FontProbe::FontProbe() : m_turn(GetProbeMutex()) {
  if (!QCoreApplication::instance()) m_application = StartHeadlessApplication();
}

FontProbe::~FontProbe() = default;

std::vector<WStr> FontProbe::GetFamilies(std::span<const uint8_t> data) const {
  const bool hasDatabase = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!hasDatabase || !std::in_range<int>(data.size())) return {};
  const int id = QFontDatabase::addApplicationFontFromData(
      QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<int>(data.size())));
  if (id < 0) return {};
  const ScopeExit remove([id] { QFontDatabase::removeApplicationFont(id); });

  std::vector<WStr> families;
  for (const QString& family : QFontDatabase::applicationFontFamilies(id)) {
    families.push_back(family.toStdU16String());
  }
  return families;
}

}  // namespace inlet
