// The sections of the main story. Each but the last ends with a section break.
#pragma once

#include "platform/host/text.h"

namespace inlet {

enum class SectionChange { Set = 0, Remove = 1 };

struct INTxSectionList : IUnknown {
  virtual int32_t Count() = 0;
  /// A break belongs to the section that it ends, and the story's end to the last section.
  virtual HRESULT FindSectionAt(Position position, int32_t& index) = 0;
  virtual HRESULT GetSectionBag(int32_t index, lum::NPropertyBagRef& bag) = 0;
  /// Sets or removes the properties that `bag` holds, and leaves the section's others.
  virtual HRESULT SetSectionBag(int32_t index, const lum::NPropertyBagRef& bag,
                                SectionChange change) = 0;
  /// Inserts one character, which also ends a paragraph. Both halves of the section that it splits
  /// keep that section's properties.
  virtual HRESULT InsertSectionBreak(Position position, const lum::NPropertyBagRef& runBag,
                                     const lum::NPropertyBagRef& paragraphBag) = 0;
};

}  // namespace inlet
