// The mark that a paragraph carries when its number was inserted or changed under tracking.
#pragma once

#include "platform/host/lists.h"
#include "platform/host/properties/records.h"
#include "platform/lum/comparable.h"
#include "platform/os/com_object.h"

namespace inlet {

struct NumberingRevision {
  enum class Kind { Inserted = 0, Changed = 1 };

  Kind kind = Kind::Inserted;
  AuthorIndex author = 0;
  double date = 0;  // an automation date

  // The number as it was before a change.
  LevelText text;
  std::array<uint8_t, kListLevelCount> formats{};
  std::array<int32_t, kListLevelCount> numbers{};

  bool operator==(const NumberingRevision&) const = default;
};

class TxAutoNumRM final : public ComObject<lum::ILumUnknownDtdCompare> {
 public:
  explicit TxAutoNumRM(NumberingRevision revision) : m_revision(std::move(revision)) {}

  const NumberingRevision& Get() const { return m_revision; }

  bool Compare(IUnknown* other) override {
    const auto* mark = dynamic_cast<const TxAutoNumRM*>(other);
    return mark && mark->m_revision == m_revision;
  }

 private:
  NumberingRevision m_revision;
};

}  // namespace inlet
