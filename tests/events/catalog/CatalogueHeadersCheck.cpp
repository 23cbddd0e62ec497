// Build-time check that the client payload catalogue stands on its own layer: it compiles with
// only its own headers, and the records, rows and dialogs it carries stay forward declarations
// (a header of the config, net or UI layers would define them here).
#include <type_traits>

#include "events/catalog/CEvent.h"

namespace {

template <class T>
concept Complete = requires {
    sizeof(T);
};

static_assert(!Complete<wendle::JCItemData>, "a config row: the catalogue must not include the config layer");
static_assert(!Complete<wendle::JCCampaignBattleData>, "a config row");
static_assert(!Complete<wendle::NtfRewards>, "a server record: the catalogue must not include the net layer");
static_assert(!Complete<wendle::CJsonPlayer>, "a server record");
static_assert(!Complete<wendle::CJsonHero>, "a server record");
static_assert(!Complete<wendle::CGameUI>, "a dialog: the catalogue must not include the UI layers");
static_assert(!Complete<wendle::UIDispatch_ListItemData>, "a class nested in a dialog");
static_assert(!Complete<wendle::BuildingData>, "a model object of a manager");
// The payloads themselves are complete, and their carried enums usable as values.
static_assert(Complete<wendle::CEvent::RewardsUpdate> && Complete<wendle::AttackDamage>);
static_assert(std::is_enum_v<wendle::BattlePhase> && std::is_enum_v<wendle::UnitData_UnitStatus>);

}  // namespace
