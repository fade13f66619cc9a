/*
 * Turns records into JSON values and supplies the text forms they share: fixed-width hexadecimal,
 * a digest and an ISO date. A Write overload emits one complete value, so the caller must be at a
 * place where the JSON expects one. Writers nest through json.Member, as when a revision hands its
 * change records on and a change formats its date.
 */
#include "cli/json/values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <QCryptographicHash>
#include <QDateTime>

#include "host/annotations/author_list.h"
#include "host/document.h"
#include "platform/os/saturate.h"

namespace inlet::cli {

std::string ToHex(uint32_t value) {
  // The literal's size includes the terminating null, so the 11 bytes fit "0x" and eight digits
  // exactly.
  char text[sizeof "0x12345678"];
  std::snprintf(text, sizeof text, "0x%08X", value);
  return text;
}

std::string Sha256Of(std::span<const uint8_t> bytes) {
  // The byte array only refers to the caller's memory; that is enough because the hash is finished
  // before this returns.
  const auto data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                            static_cast<int>(bytes.size()));
  return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex().toStdString();
}

std::string ToIsoDate(double date) {
  constexpr int kSecondsPerDay = 24 * 60 * 60;
  if (date == 0) return {};
  // Before the epoch too, the fraction counts forward from the day's start.
  double days = 0;
  // std::modf gives both parts the sign of the date, hence the absolute value. -1.25 splits into
  // day -1 and time 0.25, which is 1899-12-29T06:00:00.
  const double time = std::abs(std::modf(date, &days));
  const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
  // Rounding matters because a time is a binary fraction of a day: one that lands just below a
  // whole second would lose that second if it were cut off.
  return epoch.addDays(Saturate<int32_t>(days))
      .addSecs(std::lround(time * kSecondsPerDay))
      .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
      .toStdString();
}

void Write(Json& json, const TextRange& range) {
  json.Object([&] {
    json.Member("start", range.start);
    json.Member("length", range.length);
  });
}

void Write(Json& json, const ColorRecord& color) {
  json.Object([&] {
    if (color.kind == ColorKind::Theme) {
      json.Member("theme", +color.theme.index);
      if (color.theme.shade != ThemeColor::kNone) json.Member("shade", +color.theme.shade);
      if (color.theme.tint != ThemeColor::kNone) json.Member("tint", +color.theme.tint);
    } else if (color.value >= ColorRecord::kFirstColor) {
      json.Member("argb", ToHex(color.value));
    } else {
      // Values below kFirstColor are not colors, so they go out as a plain number under a key of
      // their own.
      json.Member("automatic", +color.value);
    }
  });
}

void Write(Json& json, const BorderRecord& border) {
  json.Object([&] {
    json.Member("width", +border.width);
    json.Member("style", +border.style);
    json.Member("color", border.color);
    json.Member("distance", +border.distance);
  });
}

void Write(Json& json, const TabTable& tabs) {
  json.Array([&] {
    // The count comes from the record and may exceed the arrays, so the capacity bounds the loop.
    for (int i = 0; i < std::min<int>(+tabs.count, TabTable::kCapacity); ++i) {
      json.Object([&] {
        json.Member("position", +tabs.positions[i]);
        json.Member("alignment", static_cast<int32_t>(tabs.stops[i].alignment));
        if (tabs.stops[i].hasLeader) json.Member("leader", +tabs.stops[i].leader);
      });
    }
  });
}

void Write(Json& json, const ChangeRecord& change) {
  json.Object([&] {
    // An author that the list does not know gives an empty string, so the member is present either
    // way.
    const host::Author* author = json.GetDocument().Get<host::AuthorList>().Find(change.author);
    json.Member("author", author ? WStrView(author->name) : WStrView());
    if (change.date != 0) json.Member("date", ToIsoDate(change.date));
  });
}

void Write(Json& json, const RevisionRecord& revision) {
  json.Object([&] {
    const auto member = [&](std::string_view key, const ChangeRecord& change) {
      // The author decides whether a change exists: without one it is skipped, even if it has a
      // date.
      if (change.author != kNoAuthor) json.Member(key, change);
    };
    member("insertion", revision.insertion);
    member("formatChange", revision.formatChange);
    member("deletion", revision.deletion);
  });
}

void Write(Json& json, INTxHostStyle& style) {
  WStr name;
  style.GetName(name);
  Write(json, name);
}

}  // namespace inlet::cli
