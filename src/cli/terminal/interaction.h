// The person at the terminal during an import: sees its progress, may cancel it, and is asked for
// a password.
#pragma once

#include <functional>

#include "cli/terminal/progress_bar.h"
#include "platform/os/secret.h"

namespace inlet::host {
class Document;
}

namespace inlet::cli {

struct Options;

class Interaction {
 public:
  /// Sets the document up for threading, progress and passwords as the options ask.
  Interaction(const Options& options, host::Document& document, std::ostream& err);
  Interaction(const Interaction&) = delete;
  Interaction& operator=(const Interaction&) = delete;

  /// Gives the result of loading a file, or `kCancelled` when Ctrl-C was pressed meanwhile.
  HRESULT Attend(const std::string& file, const std::function<HRESULT()>& load);

 private:
  HRESULT RequestPassword(Password& password);

  host::Document& m_document;
  std::ostream& m_err;
  const bool m_isAtTerminal;
  const bool m_isThreaded;
  std::string m_passwordFile;
  const ComPtr<ProgressBar> m_bar;
  bool m_wasPromptCancelled = false;
};

}  // namespace inlet::cli
