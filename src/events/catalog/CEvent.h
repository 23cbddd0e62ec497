// The client events: payloads that game code fires on the bus about its own state.
#pragma once

#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CarriedTypes.gen.h"
#include "events/catalog/HeroEvents.gen.h"
#include "events/catalog/HomeBaseEvents.gen.h"
#include "events/catalog/HomeBaseMapEvents.gen.h"
#include "events/catalog/PlayerDataEvents.gen.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/IEvent.h"

namespace wendle::CEvent {

/// The server's calendar day (device-local) has changed since the last heartbeat; fired by the
/// connection before it takes the new server time.
struct CrossDaysEvent final : IEvent {};

}  // namespace wendle::CEvent
