// The client events: payloads that game code fires on the bus about its own state.
#pragma once

#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/AllianceEvents.gen.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CarriedTypes.gen.h"
#include "events/catalog/GameFlowEvents.gen.h"
#include "events/catalog/HeroEvents.gen.h"
#include "events/catalog/HomeBaseEvents.gen.h"
#include "events/catalog/HomeBaseMapEvents.gen.h"
#include "events/catalog/PlayerDataEvents.gen.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/IEvent.h"
