/*
 * Changes inputs of the kind that ImportParts reads while keeping most of their structure. Tags
 * are matched into elements, which are views into the input, and a change replaces one such view
 * by new text; the input must therefore outlive the mutator. Mutate works on a single input, while
 * Graft brings in an element or a whole part from a second. The seed decides which change is made,
 * but libFuzzer's own byte mutations do not draw on it.
 */
#include "xml_mutator.h"

#include <cstdio>
#include <random>
#include <vector>

#include "harness.h"
#include "host/text/story.h"
#include "platform/host/import.h"

// Part of libFuzzer's runtime: changes the buffer in place and returns the new size, which is at
// most maxSize.
extern "C" size_t LLVMFuzzerMutate(char* data, size_t size, size_t maxSize);

namespace inlet::fuzz {
namespace {

constexpr size_t kNone = std::string_view::npos;

constexpr std::string_view kNames[] = {
#define TOKEN(prefix, name) std::string_view(#prefix ":" #name),
#include "platform/lum/xml/tokens.inc"
#undef TOKEN
};
// Marks names without a namespace in the token list; NewName cuts it off.
constexpr std::string_view kNoNamespace = "at:";

// Many lie at the edge of an integer type or of a calculation: 46341 is the smallest number whose
// square exceeds 2147483647. The last three are relationship ids that PackParts hands out.
constexpr std::string_view kEdgeValues[] = {"",
                                            "0",
                                            "1",
                                            "2",
                                            "-1",
                                            "9",
                                            "64",
                                            "255",
                                            "256",
                                            "32767",
                                            "-32768",
                                            "46341",
                                            "1000000000",
                                            "-1000000000",
                                            "4611686018427387904",
                                            "65536",
                                            "2147483647",
                                            "-2147483648",
                                            "4294967295",
                                            "9223372036854775807",
                                            "-9223372036854775808",
                                            "1e308",
                                            "nan",
                                            "0.5",
                                            "50%",
                                            "99999999in",
                                            "auto",
                                            "none",
                                            "image",
                                            "header",
                                            "chunk"};

constexpr uint32_t kModeClasses[] = {mode::kOpen, mode::kInsert, mode::kContentOnly,
                                     mode::kManagedInsert, mode::kCellInsert};
/// The fifth number of the options: none for a document, or that of a package of one drawing.
constexpr uint32_t kFormats[] = {0, static_cast<uint32_t>(FormatId::GraphicsClipboard),
                                 static_cast<uint32_t>(FormatId::DrawingBlob)};
constexpr size_t kTargetLength = 36;
// Failing calls are drawn from 0 to 149, within the four digits that ImportParts reads.
constexpr size_t kMostCalls = 150;
constexpr size_t kMostGrowth = 24;

/// Its pieces of the text.
struct Element {
  std::string_view whole;
  std::string_view name;
  std::string_view attributes;
  std::string_view content;
};

// Lists inner elements before the one around them. Nesting alone decides: an end tag closes the
// element opened last, whatever its name; one with nothing open is skipped; elements never closed
// are left out.
std::vector<Element> FindElements(std::string_view text) {
  std::vector<Element> elements;
  std::vector<Element> open;
  for (size_t start = 0, end = 0; (start = text.find('<', end)) != kNone;) {
    if ((end = text.find('>', start)) == kNone) break;
    const std::string_view tag = text.substr(start, ++end - start);
    if (!tag.starts_with("</")) {
      const bool isEmpty = tag.ends_with("/>");
      // Drops the opening bracket and the one or two closing characters: a self-closing w:b has 6
      // characters and leaves 6 - 2 - 1 = 3.
      const std::string_view inside = tag.substr(1, tag.size() - 2 - isEmpty);
      const std::string_view name = inside.substr(0, inside.find(' '));
      (isEmpty ? elements : open).push_back({tag, name, inside.substr(name.size())});
    } else if (!open.empty()) {
      Element& element = elements.emplace_back(open.back());
      open.pop_back();
      // Has to come before whole is widened, because the content starts where the start tag ends.
      element.content = {element.whole.end(), tag.begin()};
      element.whole = {element.whole.begin(), tag.end()};
    }
  }
  return elements;
}

std::string Write(const Element& element) {
  const std::string name(element.name);
  const std::string start = "<" + name + std::string(element.attributes);
  if (element.content.empty()) return start + "/>";
  return start + ">" + std::string(element.content) + "</" + name + ">";
}

/// By libFuzzer's own means, which know the dictionary and the comparisons that were made.
std::string MutateBytes(std::string_view text) {
  std::string bytes(text);
  // Makes room to grow, as libFuzzer stays within the size it is given; the next line cuts the
  // string to what was used.
  bytes.resize(text.size() + kMostGrowth);
  bytes.resize(LLVMFuzzerMutate(bytes.data(), text.size(), bytes.size()));
  return bytes;
}

std::string MutateText(std::string_view text) {
  std::string mutated = MutateBytes(text);
  // Takes out what could break the markup. As the character is signed, bytes from 0x80 up count as
  // negative and go together with the control characters.
  std::erase_if(
      mutated, [](signed char c) { return c < ' ' || std::string_view("<>&\"").find(c) != kNone; });
  return mutated;
}

class Mutator {
 public:
  Mutator(std::string_view input, uint32_t seed)
      : m_input(input), m_elements(FindElements(input)), m_random(seed) {}

  std::string Mutate() {
    // An input without elements, such as the empty one, has no structure to work on and is changed
    // as bytes.
    if (m_elements.empty() || OneIn(40)) return MutateBytes(m_input);
    if (OneIn(8)) {
      const std::string_view options = m_input.substr(0, m_input.find('\n'));
      return Replace(options, NewOptions(options));
    }
    const Element& element = Pick(m_elements);
    return Replace(element.whole, OneIn(2) ? Reshape(element) : Revalue(element));
  }

  std::string Graft(const std::vector<Element>& donors) {
    if (m_elements.empty() || donors.empty()) return std::string(m_input);
    const Element& donor = Pick(donors);
    // Next to an element of its own name it is sure to be read.
    std::vector<Element> namesakes = m_elements;
    std::erase_if(namesakes, [&](const Element& element) { return element.name != donor.name; });
    // Falls back on all elements if no namesake exists, and one time in three even if one does.
    const Element& place = Pick(namesakes.empty() || OneIn(3) ? m_elements : namesakes);
    return Replace(place.whole, Attach(place, Write(donor)));
  }

  bool OneIn(uint32_t count) { return m_random() % count == 0; }

 private:
  template <class Items>
  std::ranges::range_reference_t<const Items> Pick(const Items& items) {
    // The size is the divisor, so the list must not be empty; Mutate and Graft return before they
    // would pick from an empty one.
    return items[m_random() % std::size(items)];
  }

  std::string Replace(std::string_view piece, std::string_view replacement) const {
    // The piece has to be a view into m_input, since its place is worked out from the two
    // pointers.
    return std::string(m_input).replace(piece.data() - m_input.data(), piece.size(), replacement);
  }

  /// Keeps the kind of package mostly, since the parts are made for it.
  std::string NewOptions(std::string_view old) {
    unsigned format = 0;
    // Skips four numbers and reads the fifth. On a shorter line the format stays 0, that of a
    // document.
    std::sscanf(std::string(old).c_str(), "%*x %*d %*u %*u %8x", &format);
    if (OneIn(8)) format = Pick(kFormats);
    // Joining two random numbers by AND leaves each flag set one time in four. The class bits are
    // cleared because the class comes from kModeClasses.
    const uint32_t flags = OneIn(3) ? 0 : m_random() & m_random() & ~mode::kClassMask;
    const uint32_t story = OneIn(4) ? m_random() % kStoryKindCount : 0;
    // Each story has a range of positions of its own: story 2 starts at 2 * kSpan, and the offsets
    // tried there are 0 to 2. Story 0 gets 0 to 35.
    const uint32_t position = story * host::Story::kSpan + m_random() % (story ? 3 : kTargetLength);
    const unsigned target = OneIn(2) ? m_random() % kTargetCount : unsigned{kFilledTarget};
    const unsigned failingCall = OneIn(3) ? m_random() % kMostCalls : kNoFailingCall;
    // The longest line needs 8 + 11 + 10 + 10 + 8 characters, four blanks and the terminator, 52
    // in all.
    char line[64];
    std::snprintf(line, sizeof line, "%08X %d %u %u %08X", Pick(kModeClasses) | flags,
                  OneIn(4) ? kNoPosition : static_cast<Position>(position), target, failingCall,
                  format);
    return line;
  }

  std::string_view NewName() {
    const std::string_view name = Pick(kNames);
    return name.starts_with(kNoNamespace) ? name.substr(kNoNamespace.size()) : name;
  }

  std::string NewValue(std::string_view old) {
    if (OneIn(2)) return std::string(Pick(kEdgeValues));
    return MutateText(OneIn(2) ? old : "");
  }

  /// Puts `addition` before, after or into the element.
  std::string Attach(Element element, const std::string& addition) {
    const bool goesInside = OneIn(3);
    const std::string old(goesInside ? element.content : element.whole);
    const std::string both = OneIn(2) ? addition + old : old + addition;
    // The element now views a local string, which is why the result is written out before
    // returning.
    element.content = both;
    return goesInside ? Write(element) : both;
  }

  std::string Reshape(Element element) {
    // The default case below is Invent; the remainder never reaches kChangeCount.
    enum Change { Remove, Unwrap, Repeat, Wrap, Rename, Copy, Invent, kChangeCount };
    Element other = Pick(m_elements);
    switch (m_random() % kChangeCount) {
      case Remove: return "";
      case Unwrap: return std::string(element.content);
      case Repeat: return Write(element) + Write(element);
      // The other element keeps its name and attributes, and holds this one in place of its own
      // content.
      case Wrap: other.content = element.whole; return Write(other);
      case Rename: element.name = OneIn(2) ? NewName() : other.name; return Write(element);
      case Copy: return Attach(element, Write(other));
      default: return Attach(element, Write({{}, NewName(), " w:val=\"" + NewValue("") + "\""}));
    }
  }

  /// An overflow often takes several numbers that are extreme at once.
  std::string WithEdgeNumbers(std::string_view text) {
    const std::string_view edge = Pick(kEdgeValues);
    std::string result;
    for (size_t start = 0; (start = text.find("=\"")) != kNone;) {
      result += text.substr(0, start + 2);
      text.remove_prefix(start + 2);
      const size_t end = text.find_first_not_of("-0123456789");
      // Only values made of digits and minus signs are replaced, two times in three. The others
      // stay at the front of text and are copied with the next piece.
      if (end == 0 || end == kNone || text[end] != '"' || OneIn(3)) continue;
      result += OneIn(3) ? Pick(kEdgeValues) : edge;
      text.remove_prefix(end);
    }
    return result.append(text);
  }

  std::string Revalue(Element element) {
    if (OneIn(8)) return WithEdgeNumbers(element.whole);
    // Only content without child elements is replaced, as a new value would wipe them out.
    if (!element.content.empty() && element.content.find('<') == kNone && OneIn(2)) {
      return Write({{}, element.name, element.attributes, NewValue(element.content)});
    }
    std::string attributes(element.attributes);
    // Starts at a random point in the first half, so that attributes after the first get their
    // turn: with 40 characters, somewhere from 0 to 20.
    const size_t equals = attributes.find("=\"", m_random() % (attributes.size() + 1) / 2);
    const size_t end = equals == kNone ? kNone : attributes.find('"', equals + 2);
    // Adds an attribute if no complete one follows that point, and otherwise one time in six.
    if (end == kNone || OneIn(6)) {
      attributes += " " + std::string(NewName()) + "=\"" + NewValue("") + "\"";
    } else if (const size_t start = attributes.rfind(' ', equals); start != kNone && OneIn(6)) {
      attributes.erase(start, end + 1 - start);
    } else {
      // With the equals sign at 6, the value 24 starts at 8 and its closing quote is at 10, so the
      // length is 2.
      const size_t length = end - (equals + 2);
      attributes.replace(equals + 2, length, NewValue(attributes.substr(equals + 2, length)));
    }
    element.attributes = attributes;
    return Write(element);
  }

  std::string_view m_input;
  std::vector<Element> m_elements;
  std::mt19937 m_random;
};

}  // namespace

std::string Mutate(std::string_view input, uint32_t seed) { return Mutator(input, seed).Mutate(); }

std::string Graft(std::string_view input, std::string_view donor, uint32_t seed) {
  Mutator mutator(input, seed);
  // Searching backwards from a point set by the seed finds the part around that point. Before the
  // first heading there is none, and an element is grafted instead.
  const size_t partStart = mutator.OneIn(6) ? donor.rfind("\n#", seed % (donor.size() + 1)) : kNone;
  if (partStart == kNone) return mutator.Graft(FindElements(donor));

  const std::string_view part =
      donor.substr(partStart, donor.find("\n#", partStart + 1) - partStart);
  const std::string_view heading = part.substr(0, part.find('\n', 1));
  // FindPart reads only the first section of a name, so a part is added only if its heading is not
  // found in the input.
  return std::string(input).append(input.find(heading) == kNone ? part : "");
}

}  // namespace inlet::fuzz
