#include "platform/lum/date.h"

#include <QDate>
#include <QTime>

namespace inlet::lum {
namespace {

constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;
constexpr double kMillisecondsPerDay = 24 * 60 * 60 * 1000;

}  // namespace

std::optional<double> _XDateFromTm(int year, int month, int day, int hour, int minute, int second) {
  const QDate date(year, month, day);
  const QTime time(hour, minute, second);
  if (year < kFirstYear || year > kLastYear || !date.isValid() || !time.isValid()) {
    return std::nullopt;
  }
  const auto days = static_cast<double>(QDate(1899, 12, 30).daysTo(date));
  const double fraction = time.msecsSinceStartOfDay() / kMillisecondsPerDay;
  // Before day 0 the time of day still counts away from zero: -1.25 is 06:00 on 29 December.
  return days < 0 ? days - fraction : days + fraction;
}

}  // namespace inlet::lum
