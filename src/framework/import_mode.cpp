/*
 * Reads the host's mode word once, at construction; every later query tests that copy.
 */
#include "framework/import_mode.h"

#include "framework/exception.h"

namespace inlet {

NTxImportMode::NTxImportMode(INTxImportTarget& target) : m_target(target) {
  Require(target.GetImportMode(m_word), "the host gives no import mode");
}

}  // namespace inlet
