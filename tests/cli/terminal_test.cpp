/*
 * Runs the command line against temporary files and in-memory streams, and checks its exit status,
 * its messages and what Ctrl-C does while an import is under way. The interrupts are real SIGINT
 * signals, raised from a call gate at the moment when text is inserted, so they meet whatever
 * handler is installed just then. The progress bar and the password prompt are driven on their
 * own, the bar into a string stream and the prompt at a pseudo-terminal.
 */
#include <pty.h>

#include <csignal>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>

#include "cli/driver.h"
#include "cli/options.h"
#include "cli/terminal/interaction.h"
#include "cli/terminal/password.h"
#include "cli/terminal/progress_bar.h"
#include "host/call_gate.h"
#include "host/import/import_site.h"
#include "support/encryption.h"
#include "support/import.h"

namespace inlet::test {
namespace {

using testing::EndsWith;

struct Outcome {
  int status;
  std::string out, err;
};

Outcome RunWith(const TemporaryFile& file, std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), {"inlet", file.Path().c_str()});
  std::ostringstream out, err;
  const int status = cli::RunDriver(static_cast<int>(arguments.size()), arguments.data(), out, err);
  return {status, out.str(), err.str()};
}

TEST(ThreadedDriver, OpensAProtectedDocumentOnlyWithItsPassword) {
  const TemporaryFile file(EncryptedFile(Package(Para("Hello")), u" pä😀"));
  // The leading space belongs to the password, while the line break and what follows it do not:
  // the document opens although the file goes on with "more".
  const TemporaryFile right(" pä😀\r\nmore"), wrong("guess");
  const Outcome opened = RunWith(
      file, {"--threaded", "--format", "0x30100009", "--password-file", right.Path().c_str()});
  // The two streams are joined so that an unexpected message fails the test and shows up in its
  // output.
  EXPECT_EQ(opened.out + opened.err, "Hello\n");

  const Outcome refused = RunWith(file, {"--password-file", wrong.Path().c_str()});
  EXPECT_EQ(refused.status, 3);
  EXPECT_EQ(refused.err, "inlet: " + file.Path() + ": the password is wrong (0x80070005)\n");
  const Outcome missing = RunWith(file, {});
  EXPECT_EQ(missing.status, 3);
  EXPECT_THAT(missing.err, EndsWith(": a password is needed (0x80070005)\n"));
}

TEST(ThreadedDriver, CtrlCEndsWithItsOwnStatusAndPrintsNothing) {
  const TemporaryFile file(Package(Para("Hello")).Build());
  const auto inherited = std::signal(SIGINT, SIG_DFL);
  const host::CallGate gate([](std::string_view operation) {
    // Under SIG_DFL this would end the whole test process, so getting past it already shows that a
    // handler is installed during the import.
    if (operation == "InsertText") std::raise(SIGINT);
    return S_OK;
  });
  const Outcome outcome = RunWith(file, {"--threaded"});
  // std::signal returns the handler it replaces, so one call puts the inherited one back and
  // proves that the driver left SIG_DFL as it found it.
  EXPECT_EQ(std::signal(SIGINT, inherited), SIG_DFL);
  // 130 is 128 plus 2, the number of SIGINT, as shells report it.
  EXPECT_EQ(outcome.status, 130);
  EXPECT_EQ(outcome.out, "");
  EXPECT_THAT(outcome.err, EndsWith(": cancelled (0xFFF40009)\n"));
}

TEST(ThreadedDriver, CtrlCStopsTheReadThroughTheFilter) {
  const TemporaryFile file(Package(Para("one") + Para("two")).Build());
  Imported doc;
  cli::Options options;
  options.isThreaded = true;
  std::ostringstream err;
  cli::Interaction interaction(options, doc.Host(), err);

  const auto inherited = std::signal(SIGINT, SIG_DFL);
  const host::CallGate gate([&](std::string_view operation) {
    if (operation != "InsertText") return S_OK;
    std::raise(SIGINT);
    // Holds the first insertion until the interrupt has reached the import's own break object.
    // Without the wait, "two" could get in before the flag is set and the result would depend on
    // timing.
    const ComPtr<IBreakIO> progress = doc.Host().Get<host::ImportSite>().GetBreakIO();
    while (!progress->IsCancelled()) std::this_thread::yield();
    return S_OK;
  });
  HRESULT filterResult = S_OK;
  interaction.Attend(file.Path(), [&] {
    return filterResult = doc.TryImport(host::Source(FromUtf8(file.Path())));
  });
  std::signal(SIGINT, inherited);
  lum::TakeProblems();
  EXPECT_EQ(filterResult, kCancelled);
  // The insertion that was under way is completed; the next one never starts.
  EXPECT_EQ(doc.MainText(), "one¶");
}

TEST(ProgressBar, AppearsAtTheFirstTickAndLeavesTheLineEmpty) {
  std::ostringstream terminal;
  const auto bar = MakeCom<cli::ProgressBar>(&terminal);
  const auto show = [&](WaitPhase phase) {
    terminal.str("");
    bar->SetValue(WaitValue::Phase, static_cast<uint32_t>(phase));
    bar->Commit();
    return terminal.str();
  };
  bar->SetText(WaitValue::Title, u"a\x1B.docx");
  // A quarter done gives 25% and 7 of the 30 cells, 7.5 rounded down. The numbers are big enough
  // that multiplying Done by 100 in 32 bits would overflow.
  bar->SetValue(WaitValue::Total, 0x40000000);
  bar->SetValue(WaitValue::Done, 0x10000000);
  EXPECT_EQ(show(WaitPhase::Start), "");
  EXPECT_EQ(show(WaitPhase::Tick),
            "\r\x1B[Ka.docx [#######-----------------------] 25%  Ctrl-C cancels");
  EXPECT_EQ(show(WaitPhase::Finish), "\r\x1B[K");
}

/// A pseudo-terminal at which something is typed as soon as a prompt is shown.
struct Typist : std::stringbuf {
  explicit Typist(std::string text) : keys(std::move(text)) {
    EXPECT_EQ(openpty(&keyboard, &terminal, nullptr, nullptr, nullptr), 0);
  }
  ~Typist() override {
    close(keyboard);
    close(terminal);
  }

  // Flushing the prompt ends up here. Echo has to be off before the first key arrives, and
  // clearing the keys makes later flushes type nothing.
  int sync() override {
    if (keys.empty()) return 0;
    EXPECT_FALSE(Echoes());
    EXPECT_EQ(write(keyboard, keys.data(), keys.size()), std::ssize(keys));
    keys.clear();
    return 0;
  }

  bool Echoes() const {
    termios settings{};
    tcgetattr(terminal, &settings);
    return settings.c_lflag & ECHO;
  }

  std::string keys;
  int keyboard = -1, terminal = -1;
};

TEST(PasswordPrompt, DoesNotEchoAndRestoresTheTerminalEvenAfterCtrlC) {
  for (const bool cancels : {false, true}) {
    // \3 is the character that Ctrl-C sends and \r the one of Enter. After \3 the password must
    // come back empty although "ab" was already typed.
    Typist typist(cancels ? "ab\3" : "ab\r");
    std::ostream prompt(&typist);
    Password password;
    EXPECT_EQ(cli::ReadPassword(ttyname(typist.terminal), prompt, password),
              cancels ? kCancelled : S_OK);
    EXPECT_EQ(WStr(password.begin(), password.end()), cancels ? u"" : u"ab");
    EXPECT_EQ(typist.str(), "Password: \n");
    EXPECT_TRUE(typist.Echoes());
  }
}

}  // namespace
}  // namespace inlet::test
