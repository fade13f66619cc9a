/*
 * Reads one line from a descriptor into secret storage and converts it from UTF-8 to UTF-16. A
 * terminal first has its echo turned off and gets a prompt; any other descriptor is read directly.
 * Both ways meet in ReadLine, and decoding follows only if that succeeds.
 */
#include "cli/terminal/password.h"

#include <fcntl.h>
#include <iconv.h>
#include <termios.h>
#include <unistd.h>

#include <optional>

#include "platform/os/scope_exit.h"

namespace inlet::cli {
namespace {

/// Far more than the 255 characters that a password can have.
constexpr size_t kMaxLineSize = 4096;

using Line = Secret<char>;

/// Reads byte by byte: a buffer would keep a copy, and swallow the lines that follow.
HRESULT ReadLine(int descriptor, std::optional<char> interrupt, Line& line) {
  for (char byte = 0; line.size() < kMaxLineSize; line.push_back(byte)) {
    const ssize_t count = read(descriptor, &byte, 1);
    // End of input before any byte means there is no line, whereas an empty line that ends in a
    // newline counts as one.
    if (count < 0 || (count == 0 && line.empty())) break;
    if (count > 0 && byte == interrupt) return kCancelled;
    if (count == 0 || byte == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return S_OK;
    }
  }
  // Reached on a read error, on empty input, or when the line fills kMaxLineSize without ending.
  return E_ACCESSDENIED;
}

HRESULT PromptForLine(int terminal, const termios& usual, std::ostream& prompt, Line& line) {
  // Ctrl-C ends the line instead of the program, so that the echo always comes back.
  termios silent = usual;
  // With ISIG off, Ctrl-C arrives as an ordinary byte. Making it an end-of-line character too
  // hands it to read at once, without waiting for Enter.
  silent.c_lflag &= ~tcflag_t{ECHO | ECHONL | ISIG};
  silent.c_cc[VEOL] = usual.c_cc[VINTR];
  if (tcsetattr(terminal, TCSAFLUSH, &silent) != 0) return E_ACCESSDENIED;
  // Runs after ReadLine on every path, and supplies the line break that the silenced Enter did not
  // show.
  const ScopeExit restore([&] {
    tcsetattr(terminal, TCSAFLUSH, &usual);
    prompt << std::endl;
  });
  prompt << "Password: " << std::flush;
  return ReadLine(terminal, static_cast<char>(usual.c_cc[VINTR]), line);
}

HRESULT DecodeUtf8(Line& line, Password& password) {
  const iconv_t converter = iconv_open("UTF-16LE", "UTF-8");
  if (reinterpret_cast<intptr_t>(converter) == -1) return E_ACCESSDENIED;
  // UTF-16 never needs more units than UTF-8 needs bytes: two bytes become one unit, four become
  // two.
  password.resize(line.size());
  char* input = line.data();
  auto* output = reinterpret_cast<char*>(password.data());
  size_t inputLeft = line.size();
  size_t outputLeft = password.size() * sizeof(char16_t);
  iconv(converter, &input, &inputLeft, &output, &outputLeft);
  iconv_close(converter);
  // What is left over is counted in bytes. For "é1", three units are reserved and two written, so
  // 2 bytes remain and the size becomes 3 - 1 = 2.
  password.resize(password.size() - outputLeft / sizeof(char16_t));
  // The conversion stops at an invalid or incomplete sequence, which leaves input behind.
  return inputLeft == 0 ? S_OK : E_ACCESSDENIED;
}

}  // namespace

HRESULT ReadPassword(const std::string& file, std::ostream& prompt, Password& password) {
  // Standard input is duplicated so that closing the descriptor below leaves the original open.
  const int descriptor =
      file == kStandardInput ? dup(STDIN_FILENO) : open(file.c_str(), O_RDONLY | O_NOCTTY);
  if (descriptor < 0) return E_ACCESSDENIED;
  const ScopeExit closeFile([&] { close(descriptor); });

  Line line;
  termios settings{};
  // Succeeds only for a terminal, so a terminal device named as the file is prompted as well.
  const HRESULT result = tcgetattr(descriptor, &settings) == 0
                             ? PromptForLine(descriptor, settings, prompt, line)
                             : ReadLine(descriptor, std::nullopt, line);
  return Failed(result) ? result : DecodeUtf8(line, password);
}

}  // namespace inlet::cli
