// Pairs the marks that track the insertion and deletion of content controls themselves, and at the
// end of the import gives the brackets between them their revisions.
#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "content/controls/control_records.h"
#include "platform/host/properties/records.h"
#include "platform/host/ranges.h"
#include "platform/lum/wml/properties/change_attr.h"

namespace inlet {

class NTxDocumentImporter;
class NTxStoryContext;

enum class SdtRevVariant { Insert, Delete };

struct NTxDocxSdtRevStart {
  SdtRevVariant variant;
  wml::WmlChangeAttr change;
};

struct NTxDocxSdtRevEnd {
  SdtRevVariant variant;
  int32_t id;
};

class NTxDocxSdtRevManager {
 public:
  explicit NTxDocxSdtRevManager(NTxDocumentImporter& importer) : m_importer(importer) {}

  void OnStart(NTxDocxSdtRevStart start, StoryKind story);
  void OnEnd(NTxDocxSdtRevEnd end, StoryKind story);

  /// Has the host follow the bracket that was just written, if a revision can still reach it.
  /// `closes` names the control that it closes.
  void OpenAutoRange(const NTxStoryContext& story, ControlSerial closes = ControlSerial::None);
  /// The element of the control has ended. Its closing bracket had to go into its last paragraph,
  /// but counts as inside the ranges that have started since.
  void MarkControl(ControlSerial control);

  void Finish();

 private:
  /// A stretch of one story's brackets, by their indexes.
  struct Span {
    StoryKind story;
    size_t first;
    size_t end;
  };

  struct OpenStart {
    NTxDocxSdtRevStart mark;
    StoryKind story;
    size_t firstBracket;
    size_t firstEarlyBracket;
  };

  struct Revision {
    Span span;
    SdtRevVariant variant;
    ChangeRecord change;
  };

  std::vector<ComPtr<INTxHostRange>>& BracketsOf(StoryKind story) {
    return m_brackets[static_cast<size_t>(story)];
  }
  void RecordEarlyBrackets(const OpenStart& start);
  void Record(const NTxDocxSdtRevStart& start, Span span);
  void Paint(StoryKind story, SdtRevVariant variant, std::vector<RevisionRecord>& records) const;
  void Apply(INTxHostRange& bracket, const RevisionRecord& record);

  NTxDocumentImporter& m_importer;
  std::vector<OpenStart> m_openStarts;
  std::array<std::vector<ComPtr<INTxHostRange>>, kStoryKindCount> m_brackets;
  std::unordered_map<ControlSerial, Span> m_closingBrackets;  // until their element ends
  std::vector<Span> m_earlyBrackets;  // closing ones before a range in which their element ended
  std::vector<Revision> m_revisions;
};

}  // namespace inlet
