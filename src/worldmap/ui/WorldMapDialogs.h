// The registration of the world map's dialogs and components: the march set-up, the reports, the war room,
// the base defence and hospital, the tile pop-ups, the season screens, the hunting event and the buffs.
#pragma once

namespace wendle {

/// Registers the world map's dialogs and components with the dialog registry (once), so the map's taps, the
/// feature jumps and the hall's buttons find them by name.
void RegisterWorldMapDialogs();

}  // namespace wendle
