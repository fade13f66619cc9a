/*
 * Turns attribute text into flags, numbers and dates, with a fallback value in place of an error.
 * Integers are read by hand so that trailing text is tolerated, while fractions and dates go
 * through Qt.
 */
#include "values/parsers.h"

#include <algorithm>

#include <QDateTime>
#include <QString>

#include "platform/lum/date.h"
#include "platform/os/saturate.h"

namespace inlet {
namespace {

constexpr WStrView kOnSpellings[] = {u"true", u"True", u"on", u"1", u"t"};
constexpr size_t kIsoDateLength = WStrView(u"yyyy-mm-dd").size();

QString ToQString(WStrView text) {
  return QStringView(text.data(), static_cast<qsizetype>(text.size())).toString();
}

/// Qt reads a time without a zone as local, and would move one that summer time skips.
QString WithTimeZone(WStrView text) {
  if (text.size() == kIsoDateLength) return ToQString(text) + QLatin1String("T00:00Z");
  // The search starts behind the date, whose own hyphens would otherwise pass for a zone's sign.
  const bool hasZone = text.find_first_of(u"Zz+-", kIsoDateLength) != WStrView::npos;
  return hasZone ? ToQString(text) : ToQString(text) + QLatin1Char('Z');
}

}  // namespace

bool ParseOnOff(WStrView text) { return std::ranges::count(kOnSpellings, text) != 0; }

int32_t ParseInt(WStrView text) {
  while (!text.empty() && QChar::isSpace(text.front())) text.remove_prefix(1);
  const bool isNegative = text.starts_with(u'-');
  if (isNegative || text.starts_with(u'+')) text.remove_prefix(1);

  int64_t magnitude = 0;
  for (const char16_t unit : text) {
    // Testing the magnitude before each further digit keeps it far inside 64 bits however long the
    // text is, yet lets it exceed the 32-bit range. So 2147483648 is still held exactly and can be
    // negated.
    if (unit < u'0' || unit > u'9' || magnitude > INT32_MAX) break;
    magnitude = magnitude * 10 + (unit - u'0');
  }
  return Saturate<int32_t>(isNegative ? -magnitude : magnitude);
}

double ParseDouble(WStrView text) {
  bool isRead = false;
  // The whole text must be a number: "1,234.5" gives 1234.5, but "12px" gives 0, where `ParseInt`
  // gives 12.
  const double number = ToQString(text).remove(QLatin1Char(',')).toDouble(&isRead);
  return isRead ? number : 0;
}

double ParseXsdDateTime(WStrView text) {
  if (text.size() < kIsoDateLength) return 0;
  const QDateTime moment = QDateTime::fromString(WithTimeZone(text), Qt::ISODate);
  // Date and time are read in the moment's own zone, so "2024-01-05T10:30:00+02:00" stays 10:30.
  const QDate date = moment.date();
  const QTime time = moment.time();
  return lum::_XDateFromTm(date.year(), date.month(), date.day(), time.hour(), time.minute(),
                           time.second())
      .value_or(0);
}

}  // namespace inlet
