// The host's equations. One stands between two characters and takes no place in the text.
#pragma once

#include <span>

#include "platform/host/text.h"

namespace inlet {

namespace wml {
struct IMathSource;
}

/// What the filter hands over. It is completed after the insertion, so the host reads it later.
struct INTxMathObject : IUnknown {
  virtual const wml::IMathSource& GetSource() const = 0;
  /// The host's media for the pictures in the equation.
  virtual std::span<const ComPtr<IUnknown>> GetInterfaces() const = 0;
  /// The fonts that the equation names.
  virtual std::span<const WStr> GetStrings() const = 0;
};

}  // namespace inlet
