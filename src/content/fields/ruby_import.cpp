#include "content/fields/ruby_import.h"

#include <string>

#include "content/fields/field_types.h"
#include "content/paragraph_import.h"
#include "framework/dx_document.h"
#include "framework/pending_paragraph.h"
#include "platform/lum/wml/fields/ruby.h"
#include "platform/os/enum_map.h"

namespace inlet {
namespace {

constexpr int32_t kDefaultTextSize = 10;  // half-points
constexpr int32_t kDefaultRaise = 9;      // points

struct AlignmentSwitches {
  const char* justification;
  const char* overstrike;
};

constexpr EnumMap<wml::RubyAlignment, AlignmentSwitches> kAlignmentSwitches{
    {wml::RubyAlignment::Center, {"jc0", ""}},
    {wml::RubyAlignment::DistributeLetter, {"jc1", "\\ad"}},
    {wml::RubyAlignment::DistributeSpace, {"jc2", "\\ad"}},
    {wml::RubyAlignment::Left, {"jc3", "\\al"}},
    {wml::RubyAlignment::Right, {"jc4", "\\ar"}},
    {wml::RubyAlignment::RightVertical, {"jc5", ""}}};

int32_t RaiseInPoints(const wml::Ruby& ruby) {
  if (ruby.raise) return *ruby.raise / 2;
  return ruby.baseSize ? *ruby.baseSize / 2 - 1 : kDefaultRaise;
}

/// The instruction up to the ruby text.
WStr MakeOpening(const wml::Ruby& ruby) {
  const AlignmentSwitches switches = Lookup(kAlignmentSwitches, ruby.alignment).value();
  return FromUtf8(std::string("EQ \\* ") + switches.justification + " \\* hps" +
                  std::to_string(ruby.textSize.value_or(kDefaultTextSize)) + " \\o" +
                  switches.overstrike + "(\\s\\up " + std::to_string(RaiseInPoints(ruby)) + "(");
}

}  // namespace

NTxRunList& ImportRuby(NDxDocument& document, NTxPendingParagraph& paragraph, wml::Ruby& ruby,
                       NTxRunList& runList) {
  if (!ruby.text || !ruby.base || !document.HasCurrentStory()) return runList;

  document.PushFieldRecord(false, FieldType::Equation);
  runList.Add(RunItemKind::FieldBegin);
  runList.AddText(MakeOpening(ruby));
  ImportParagraphChildren(document, *ruby.text, paragraph);
  paragraph.AddRunList(runList.bag).AddText(u"),");
  ImportParagraphChildren(document, *ruby.base, paragraph);

  NTxRunList& closing = paragraph.AddRunList(runList.bag);
  closing.AddText(u")");
  closing.Add(RunItemKind::FieldEnd);
  return paragraph.AddRunList(runList.bag);
}

}  // namespace inlet
