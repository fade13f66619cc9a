/*
 * Writes every list with all its levels, and supplies the overloads by which other values refer to
 * a list or record a numbering change. A reference is the index from the list's identity, so it
 * fits only as long as those indexes match the order of GetLists(). Levels carry only what is set,
 * so a missing member stands for an unset flag or an undefined part.
 */
#include "cli/json/lists.h"

#include "cli/json/bag.h"
#include "host/document.h"
#include "host/lists.h"
#include "platform/os/scope_exit.h"

namespace inlet::cli {
namespace {

void WriteLevelText(Json& json, const LevelText& text) {
  json.Member("text", text.text);
  json.Member("positions", std::span<const uint8_t>(text.positions));
}

// Writes the format and size, not the bytes. If the lock fails no member appears, so the output
// then looks like that of a level without a picture.
void WritePicture(Json& json, INLockBuffer& picture, PictureFormat format) {
  std::span<const uint8_t> bytes;
  if (Failed(picture.Lock(bytes))) return;
  // Declared after the check, so it unlocks only what was locked. `bytes` may be used only until
  // this scope ends.
  const ScopeExit unlock([&] { picture.Unlock(); });
  json.Object("picture", [&] {
    json.Member("format", format);
    json.Member("size", bytes.size());
  });
}

void WriteLevel(Json& json, const NTxListLevelRecord& level, INTxHostStyle* style) {
  json.Object([&] {
    // A level that no import has defined has no bags.
    if (level.paragraphBag) {
      WriteLevelText(json, level.text);
      json.Member("numberFormat", level.numberFormat);
      json.Member("suffix", level.suffix);
      json.Member("justification", level.justification);
    }
    // A level can override the start without being defined itself. With no bags, no style and a
    // start of 3, it gives just "start": 3 and "overridesStart": true.
    if (level.paragraphBag || level.overridesStart) json.Member("start", level.start);
    if (level.overridesStart) json.Member("overridesStart", true);
    if (level.overridesLevel) json.Member("overridesLevel", true);
    if (level.isLegal) json.Member("legal", true);
    if (level.hasRestartLimit) json.Member("restartLimit", level.restartLimit);
    if (level.isLegacy) {
      json.Object("legacy", [&] {
        json.Member("space", level.legacySpace);
        json.Member("indent", level.legacyIndent);
      });
    }
    if (level.picture) WritePicture(json, *level.picture, level.pictureFormat);
    if (style) json.Member("style", style);
    // The paragraph bag doubles as the sign that the level is defined, while the run bag below is
    // tested on its own.
    if (level.paragraphBag) {
      json.Object("paragraph", [&] { WriteParagraphBag(json, level.paragraphBag); });
    }
    if (level.runBag) json.Object("run", [&] { WriteRunBag(json, level.runBag); });
  });
}

void WriteList(Json& json, const host::List& list) {
  const host::List::Identity& identity = list.GetIdentity();
  json.Object([&] {
    if (!identity.name.empty()) json.Member("name", identity.name);
    // kNoId marks an identifier that was never given; it is left out so that it can't be mistaken
    // for a real one.
    if (identity.nsid != INTxListService::kNoId) json.Member("nsid", ToHex(identity.nsid));
    if (identity.id != INTxListService::kNoId) json.Member("id", identity.id);
    // The base list is named by its index, like any other reference to a list, and not written out
    // again.
    if (identity.base) json.Member("base", identity.base->GetIdentity().index);
    json.Array("levels", [&] {
      // Undefined levels are written too, if need be as empty objects, so that the position in the
      // array is the level's number.
      for (int32_t i = 0; i < kListLevelCount; ++i) {
        WriteLevel(json, list.GetLevel(i), list.GetLinkedStyle(i));
      }
    });
  });
}

}  // namespace

void WriteLists(Json& json, const host::Document& document) {
  json.Array("lists", [&] {
    for (const auto& list : document.Get<host::ListService>().GetLists()) WriteList(json, *list);
  });
}

void Write(Json& json, INTxHostList& list) {
  // Expects a host::List behind the interface; the cast does not check this.
  Write(json, static_cast<host::List&>(list).GetIdentity().index);
}

void Write(Json& json, TxAutoNumRM& mark) {
  const NumberingRevision& revision = mark.Get();
  json.Object([&] {
    const bool isChange = revision.kind == NumberingRevision::Kind::Changed;
    json.Member(isChange ? "change" : "insertion", ChangeRecord{revision.author, revision.date});
    // An insertion ends with its author and date; only a change goes on to the text, numbers and
    // formats. The return leaves just the lambda, so the object is still closed.
    if (!isChange) return;
    WriteLevelText(json, revision.text);
    json.Member("numbers", std::span<const int32_t>(revision.numbers));
    json.Member("formats", std::span<const uint8_t>(revision.formats));
  });
}

}  // namespace inlet::cli
