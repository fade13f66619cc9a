// One property of a control as its part writes it: a text, persisted data, or a bag of properties.
#pragma once

#include <map>

#include "platform/os/storage.h"

namespace inlet {

struct NDxOcxProperty {
  enum class Kind { None = 0, String = 1, Stream = 2, Storage = 3, Bag = 4 };

  Kind kind = Kind::None;
  WStr text;
  ComPtr<IStream> stream;  // whole and rewound, class id first
  ComPtr<IStorage> storage;
  std::map<WStr, NDxOcxProperty> children;  // of a bag; names match with case
};

}  // namespace inlet
