/*
 * Turns a phonetic guide element into a Ruby item. ReadRuby walks the children once, in whatever
 * order they come, and hands the properties to ReadRubyProperties and the two texts to
 * ReadContents. A child with another token is skipped, and a missing one leaves its field at the
 * struct's default, so a caller must expect either text to be absent.
 */
#include "platform/lum/wml/fields/ruby.h"

#include "platform/lum/xml/element.h"

namespace inlet::wml {
namespace {

using enum xml::Token;

constexpr NameMap<RubyAlignment> kAlignments{{"center", RubyAlignment::Center},
                                             {"distributeLetter", RubyAlignment::DistributeLetter},
                                             {"distributeSpace", RubyAlignment::DistributeSpace},
                                             {"left", RubyAlignment::Left},
                                             {"right", RubyAlignment::Right},
                                             {"rightVertical", RubyAlignment::RightVertical}};

void ReadRubyProperties(const xml::Element& element, Ruby& ruby) {
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case w_rubyAlign:
        // When Enum yields no value the alignment is Center, the same as when the whole element is
        // missing.
        ruby.alignment = child.Enum(w_val, kAlignments).value_or(RubyAlignment::Center);
        break;
      // The three measures share one unit: a size of 12 points is held as 24.
      case w_hps: ruby.textSize = child.Measure(w_val, xml::Unit::HalfPoint); break;
      case w_hpsRaise: ruby.raise = child.Measure(w_val, xml::Unit::HalfPoint); break;
      case w_hpsBaseText: ruby.baseSize = child.Measure(w_val, xml::Unit::HalfPoint); break;
      default: break;
    }
  }
}

}  // namespace

std::unique_ptr<Ruby> ReadRuby(const xml::Element& element, const lum::Part& part) {
  auto ruby = std::make_unique<Ruby>();
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case w_rubyPr: ReadRubyProperties(child, *ruby); break;
      case w_rt: ruby->text = ReadContents(child, part); break;
      case w_rubyBase: ruby->base = ReadContents(child, part); break;
      default: break;
    }
  }
  return ruby;
}

}  // namespace inlet::wml
