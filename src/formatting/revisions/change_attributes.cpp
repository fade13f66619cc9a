/*
 * Fills the host's change records from the attributes of a tracked change and reads back the
 * revision record of a run.
 */
#include "formatting/revisions/change_attributes.h"

#include "framework/importer.h"
#include "platform/host/authors.h"
#include "platform/host/properties/run.h"
#include "platform/lum/wml/properties/change_attr.h"

namespace inlet {

ChangeRecord ReadChangeAttributes(NTxDocumentImporter& importer,
                                  const wml::WmlChangeAttr& attributes, ChangeRecord previous) {
  // Only the date is taken over from `previous`; without an author attribute the change goes to
  // kUnnamedAuthor.
  ChangeRecord change{kUnnamedAuthor, previous.date};
  if (attributes.date) change.date = importer.ParseChangeDate(*attributes.date);
  if (attributes.author) {
    change.author = importer.GetAuthorIndex(*attributes.author, AuthorKind::Author);
  }
  return change;
}

RevisionRecord ReadRunRevisionRecord(const lum::NPropertyBagRef& runBag) {
  const RevisionRecord* record = runBag.Get(run::kRevision);
  // Returns a copy, so changes to it take effect only once the caller stores it again.
  return record ? *record : RevisionRecord();
}

}  // namespace inlet
