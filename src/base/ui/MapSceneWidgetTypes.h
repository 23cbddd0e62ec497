// The layout fields of the overlay widgets, so their templates are built and cloned with them.
#pragma once

namespace wendle {

/// Declares the overlay widget types and their layout fields to the UI type table (once; they
/// come back after a reset).
void RegisterMapSceneWidgetTypes();

}  // namespace wendle
