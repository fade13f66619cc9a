// What the fuzzers do with an input. The tests replay the inputs in finds/ through the same calls.
#pragma once

#include <string_view>

namespace inlet::fuzz {

/// What is imported into.
enum Target : unsigned {
  kEmptyTarget,
  kFilledTarget,
  kOwnCopyTarget,     // the input itself, opened before, so that every name and id is taken
  kFirstShapeTarget,  // this and the rest: one of the filled document's three shapes
  kTargetCount = kFirstShapeTarget + 3
};

/// The host's calls count from 1.
inline constexpr unsigned kNoFailingCall = 0;

/// Imports the bytes as a stream, as a file and, if they are a compound file, as a storage.
void ImportRawBytes(std::string_view bytes);

/// Loads the bytes as a compound file, and copies and reads all of it.
void LoadCompoundFile(std::string_view bytes);

/// Reads the bytes as a command-bar part, which holds custom toolbars, and prints what was read.
void ReadToolbarPart(std::string_view bytes);

/// Wraps XML into a sound package and imports that. The input is a line of options, and then parts,
/// each a line with its name and the content of its root element:
///
///     01000002 7 1 0    the mode (hexadecimal), the position, the `Target`, the host's failing
///     call #body <w:p>...</w:p> #styles <w:style>...</w:style>
///
/// A fifth number, a format id in hexadecimal, makes a package that holds only a drawing of parts
/// of its own (parts_package.h). A target shape is then the legacy shape that it refills.
void ImportParts(std::string_view input);

/// Scans raw bytes as the macros of a document for the indexes of their form controls. The input is
/// the compressed "dir" stream, then each module stream after a line with its name:
///
///     <dir>\n#ThisDocument\n<stream>\n#Module1\n<stream>
void ScanVbaProject(std::string_view input);

}  // namespace inlet::fuzz
