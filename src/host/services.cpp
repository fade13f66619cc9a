// The table of a document's services.

#include "host/annotations/author_list.h"
#include "host/annotations/comments.h"
#include "host/annotations/notes.h"
#include "host/controls/control_service.h"
#include "host/controls/custom_xml.h"
#include "host/controls/glossary.h"
#include "host/customization/customization_service.h"
#include "host/document.h"
#include "host/drawing/chart_host.h"
#include "host/drawing/drawing_layer.h"
#include "host/drawing/shape_order.h"
#include "host/fields/field_manager.h"
#include "host/font_table.h"
#include "host/import/import_site.h"
#include "host/import/insertion_service.h"
#include "host/lists.h"
#include "host/objects/object_service.h"
#include "host/settings/auto_document.h"
#include "host/settings/document_properties.h"
#include "host/settings/document_settings.h"
#include "host/settings/protection.h"
#include "host/settings/revision_save_ids.h"
#include "host/styles/style_sheet.h"
#include "host/text/host_switch.h"
#include "host/text/range_collection.h"
#include "host/text/section_list.h"
#include "host/text/story_container.h"
#include "host/text/text_service.h"
#include "host/theme/theme.h"
#include "platform/lum/atom.h"

namespace inlet::host {

// Offers the document its services, which other code then reaches by type, as AutoDocument does
// with Get<DrawingLayer>(). Order matters: a service that is offered earlier outlives those after
// it, so one that holds another's objects must come later than that other.
void OfferServices(Document& document) {
  document.Offer<lum::DataLayer>();
  // ResolveRunFont gets this from the document to resolve font indexes and theme codes.
  document.Offer<FontTable>();
  // Before the shapes, which hold the charts, so that it outlives them.
  document.Offer<ChartHost>();
  document.Offer<DrawingLayer>();
  document.Offer<ShapeOrder>();
  document.Offer<HostSwitch>();
  // Protection looks editors up here at each call that needs it and not in its constructor.
  document.Offer<AuthorList>();
  // Holds the variables itself but asks DrawingLayer for the shapes whenever they are wanted.
  document.Offer<AutoDocument>();
  document.Offer<DocumentProperties>();
  document.Offer<DocumentSettings>();
  document.Offer<RevisionSaveIds>();
  document.Offer<FieldManager>();
  document.Offer<ImportSite>();
  document.Offer<InsertionService>();
  document.Offer<Protection>();
  document.Offer<ListService>();
  document.Offer<ObjectService>();
  document.Offer<SectionList>();
  document.Offer<StoryCollection>();
  // This call and the next get the whole document and do their own set-up, so what they add does
  // not show in this table.
  SetUpComments(document);
  SetUpNotes(document);
  document.Offer<StoryContainer>();
  document.Offer<StyleSheet>();
  document.Offer<TextService>();

  document.Offer<BuildingBlocks>();
  document.Offer<ControlService>();
  document.Offer<CustomXmlService>();
  document.Offer<CustomizationService>();
  document.Offer<GlossaryService>();
  document.Offer<Theme>();
}

}  // namespace inlet::host
