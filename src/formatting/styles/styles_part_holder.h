// Reads the styles part into the host's style sheet, and keeps the parsed part for later look-ups.
#pragma once

#include <memory>

#include "platform/os/text.h"

namespace inlet {

class NDxDocument;

namespace wml {
struct WmlStyle;
class WmlStyles;
}  // namespace wml

class NTxStylesPartHolder {
 public:
  explicit NTxStylesPartHolder(NDxDocument& document);
  ~NTxStylesPartHolder();

  void ReadStyles();

  /// The style of any type that has the id, or null. Works before `ReadStyles` too.
  const wml::WmlStyle* FindStyleById(WStrView id);

 private:
  /// Empty for a package without the part.
  const wml::WmlStyles& LoadWmlStyles();

  NDxDocument& m_document;
  std::unique_ptr<wml::WmlStyles> m_styles;
};

/// The step of the import that reads the styles.
void ReadStylesStep(NDxDocument& document);

}  // namespace inlet
