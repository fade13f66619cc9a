// How a compound file that the host keeps is written: its tree, and a hash of each stream. Contents
// are never written, since macros may hold the hash of a password.
#pragma once

#include "cli/json/json.h"
#include "platform/os/storage.h"

namespace inlet::cli {

/// {"classId", "storages": [{"path", "classId"}], "streams": [{"path", "size", "sha256"}]}, with
/// paths from the root ("/VBA/dir") in order.
void WriteCompoundFile(Json& json, IStorage& root);

}  // namespace inlet::cli
