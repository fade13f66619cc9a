/*
 * Connects the host document to the terminal for one import. The constructor registers the
 * password callback and the progress bar, then Attend runs the load under an optional interrupt
 * scope. Cancelling at the prompt and by signal leave separate traces, which Attend merges into
 * one result.
 */
#include "cli/terminal/interaction.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "cli/options.h"
#include "cli/terminal/interrupt.h"
#include "cli/terminal/password.h"
#include "host/application.h"
#include "host/document.h"
#include "host/import/import_site.h"
#include "platform/lum/problems.h"

namespace inlet::cli {

// The address test means that any stream other than std::cerr gets no bar. m_isAtTerminal must
// stay declared before the members whose initializers read it.
Interaction::Interaction(const Options& options, host::Document& document, std::ostream& err)
    : m_document(document),
      m_err(err),
      m_isAtTerminal(&err == &std::cerr && isatty(STDERR_FILENO)),
      m_isThreaded(options.isThreaded.value_or(m_isAtTerminal)),
      m_passwordFile(options.passwordFile),
      m_bar(MakeCom<ProgressBar>(m_isAtTerminal ? &err : nullptr)) {
  if (m_passwordFile.empty() && m_isAtTerminal && isatty(STDIN_FILENO)) {
    m_passwordFile = std::string(kStandardInput);
  }
  // The callback keeps `this`, so the object must outlive any load that could ask for a password.
  document.Get<host::ImportSite>().SetPasswordSource(
      [this](Password& password) { return RequestPassword(password); });
  document.GetOwner().SetWaitOwner(m_bar);
}

HRESULT Interaction::Attend(const std::string& file, const std::function<HRESULT()>& load) {
  // Lives until Attend returns, because its destructor clears the state that IsInterrupted reads
  // below.
  std::optional<InterruptScope> interrupt;
  if (m_isThreaded) {
    m_document.SetImportFlags(import_flag::kThreaded | import_flag::kEscapeCancels);
    m_document.SetWaitTitle(FromUtf8(std::filesystem::path(file).filename().string()));
    interrupt.emplace();
  }
  const HRESULT result = load();
  if (!InterruptScope::IsInterrupted() && !m_wasPromptCancelled) return result;
  lum::TakeProblems();  // whoever cancels does not care what else was wrong
  return lum::ReportProblem({.reason = "cancelled", .result = kCancelled});
}

HRESULT Interaction::RequestPassword(Password& password) {
  if (m_passwordFile.empty()) return S_FALSE;
  // Holding this lock until the return keeps the bar from being redrawn over the prompt.
  const auto hidden = m_bar->Hide();
  const HRESULT result = ReadPassword(m_passwordFile, m_err, password);
  m_wasPromptCancelled = result == kCancelled;
  return result;
}

}  // namespace inlet::cli
