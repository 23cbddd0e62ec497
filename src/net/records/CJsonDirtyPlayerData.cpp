// The dirty-data push fanned out as typed client events, in the fixed order the managers expect.
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/PlayerRecords.gen.h"

namespace wendle {

// Turns one server push into a run of client events, so that listeners hear of only the parts of
// the player's data that the push brought. Each test looks at presence, not content: an absent
// part fires nothing, while a list that is present but empty still fires. Control runs straight
// down the tests, so their order is the order of the events, and moving a block changes what
// handlers can rely on having been handled before them. The method changes none of the record's
// members itself.
void CJsonDirtyPlayerData::NotifyDirtyPlayerData() const {
    // Each event carries the push's own members (null ones stay null), so handlers apply the
    // pushed objects themselves; nothing is caught, so a failing handler stops the rest.
    const EventSender sender(this);
    if (user) {
        CEventManager::FireEvent(sender, CEvent::UserDataUpdate(user));
    }
    if (base2) {
        CEventManager::FireEvent(sender, CEvent::PlayerBaseUpdate(base2));
    }
    // Where a kind has both an update and a delete list, one of them is enough to fire, and both
    // travel in a single event. A handler must therefore cope with either argument being null.
    if (updateAcademys || deleteAcademys) {
        CEventManager::FireEvent(sender, CEvent::AcademyUpdate(updateAcademys, deleteAcademys));
    }
    if (updateSlgAcademy || deleteSlgAcademy) {
        CEventManager::FireEvent(sender, CEvent::SlgAcademyUpdate(updateSlgAcademy, deleteSlgAcademy));
    }
    if (updateUnits || deleteUnits) {
        CEventManager::FireEvent(sender, CEvent::UnitUpdate(updateUnits, deleteUnits));
    }
    if (updateSoldier || deleteSoldier) {
        CEventManager::FireEvent(sender, CEvent::SlgUnitUpdate(updateSoldier, deleteSoldier));
    }
    if (updateSuperWeapon || deleteSuperWeapon) {
        CEventManager::FireEvent(sender, CEvent::SuperWeaponUpdate(updateSuperWeapon, deleteSuperWeapon));
    }
    if (updateSuperTrap) {
        CEventManager::FireEvent(sender, CEvent::SuperTrapUpdate(updateSuperTrap));
    }
    if (updateTurrets) {
        CEventManager::FireEvent(sender, CEvent::TurretsUpdate(updateTurrets));
    }
    if (updateBuildings || deleteBuildings) {
        CEventManager::FireEvent(sender, CEvent::UpdateBuildings(updateBuildings, deleteBuildings));
    }
    if (updateQuests || deleteQuests) {
        CEventManager::FireEvent(sender, CEvent::TaskUpdate2(updateQuests, deleteQuests));
    }
    if (updateTimeVars || deleteTimeVars) {
        CEventManager::FireEvent(sender, CEvent::VarDataUpdate(updateTimeVars, deleteTimeVars));
    }
    // Unlike its neighbours, this event carries no data: the military part only decides whether it
    // fires.
    if (military) {
        CEventManager::FireEvent(sender, CEvent::VipInfoChange());
    }
    if (updateProps || deleteProps) {
        CEventManager::FireEvent(sender, CEvent::PropsUpdate(updateProps, deleteProps));
    }
    // Heroes, their cards and their share levels are tested apart, so one push can fire all three
    // events, in this order.
    if (updateHeroes || deleteHeroes) {
        CEventManager::FireEvent(sender, CEvent::HeroUpdate(updateHeroes, deleteHeroes));
    }
    if (updateHeroesCards || deleteHeroesCards) {
        CEventManager::FireEvent(sender, CEvent::HeroUpdateCard(updateHeroesCards, deleteHeroesCards));
    }
    if (updateHeroesShareLevel || deleteHeroesShareLevel) {
        CEventManager::FireEvent(sender, CEvent::HeroUpdateShareLevel(updateHeroesShareLevel, deleteHeroesShareLevel));
    }
    if (updateWeapons || deleteWeapons) {
        CEventManager::FireEvent(sender, CEvent::WeaponUpdate(updateWeapons, deleteWeapons));
    }
    if (updateBuffs || deleteBuffs) {
        CEventManager::FireEvent(sender, CEvent::UpdateMapBuff(updateBuffs, deleteBuffs));
    }
    if (updateSlgBuff || deleteSlgBuff) {
        CEventManager::FireEvent(sender, CEvent::UpdateSlgBuff(updateSlgBuff, deleteSlgBuff));
    }
    if (updateMedals || deleteMedals) {
        CEventManager::FireEvent(sender, CEvent::MedalUpdate(updateMedals, deleteMedals));
    }
    if (updateHeroesEquip || deleteHeroesEquip) {
        CEventManager::FireEvent(sender, CEvent::HeroEquipUpdate(updateHeroesEquip, deleteHeroesEquip));
    }
    if (updateStores) {
        CEventManager::FireEvent(sender, CEvent::UpdateStores(updateStores));
    }
    // Firing does not itself merge the lists. CJsonPlayer::UpdataReinforcements applies the same
    // two members, updates first and deletes second, so a key in both ends up removed.
    if (updateReinforcements || deleteReinforcements) {
        CEventManager::FireEvent(sender, CEvent::ReinforcementsUnitUpdate(updateReinforcements, deleteReinforcements));
    }
    if (updateCampaignStage || deleteCampaignStage) {
        CEventManager::FireEvent(sender, CEvent::CampaignDataUpdate(updateCampaignStage, deleteCampaignStage));
    }
}

}  // namespace wendle
