// Makes the host's control for a control record and hands it the persisted data.
#pragma once

#include "customization/activex/control_record.h"
#include "platform/host/ole_object.h"

namespace inlet {

/// A stream of what follows the class id at the start of `stream`; empty when the stream is
/// shorter than a class id.
HRESULT CopyStreamAfterClsidHeader(IStream& stream, ComPtr<IStream>& rest);

/// A storage control without its storage fails; a stream or bag control without data loads
/// nothing. The record lets go of a stream or a bag once it is loaded, but keeps its storage, into
/// which the control's name is still to be written.
HRESULT CreateActiveXControl(ControlRecord& record, INTxHostShape& shape,
                             INTxHostObjectFactory& factory, INTxHostControlSite* site);

}  // namespace inlet
