// The registration of the world map's dialogs and components.
#include "worldmap/ui/WorldMapDialogs.h"

#include "worldmap/ui/buffs/UISlgBuffDialog.h"
#include "worldmap/ui/buffs/UISlgCityBuffDialog.h"
#include "worldmap/ui/buffs/UISlgPropUse.h"
#include "worldmap/ui/citylist/UIOccupySystemCity.h"
#include "worldmap/ui/citylist/UISysCityInfoList.h"
#include "worldmap/ui/defense/UIChooseSoldier.h"
#include "worldmap/ui/defense/UISlgBaseDefense.h"
#include "worldmap/ui/defense/UISlgChooseHeroDefense.h"
#include "worldmap/ui/defense/UISlgInjured.h"
#include "worldmap/ui/hud/UISlgMain.h"
#include "worldmap/ui/hud/UISlgMapPosJump.h"
#include "worldmap/ui/hud/UISlgMapSearch.h"
#include "worldmap/ui/hunting/UISlgHunting.h"
#include "worldmap/ui/hunting/UISlgHuntingQuest.h"
#include "worldmap/ui/hunting/UISlgHuntingRank.h"
#include "worldmap/ui/kingcity/UIKingCity.h"
#include "worldmap/ui/kingcity/UIKingCityReward.h"
#include "worldmap/ui/kingcity/UISlgClickKingCity.h"
#include "worldmap/ui/march/UIHeroDetailsSlg.h"
#include "worldmap/ui/march/UIHeroSkillSlgUp.h"
#include "worldmap/ui/march/UIRewardPreview.h"
#include "worldmap/ui/march/UISlgGoOutTo.h"
#include "worldmap/ui/march/UISlgTeamAddition.h"
#include "worldmap/ui/minimap/MiniMapClickHandler.h"
#include "worldmap/ui/minimap/MiniMapController.h"
#include "worldmap/ui/minimap/MiniMapRenderer.h"
#include "worldmap/ui/minimap/UISlgThumbnail.h"
#include "worldmap/ui/reports/UISLGBattleLog.h"
#include "worldmap/ui/reports/UISLGBattleLogKill.h"
#include "worldmap/ui/season/UIOccupySystemGlobal.h"
#include "worldmap/ui/season/UISysCityRankInfo.h"
#include "worldmap/ui/season/UISysCityRewardRule.h"
#include "worldmap/ui/season/UISystemGlobalPass.h"
#include "worldmap/ui/season/UISystemGlobalRank.h"
#include "worldmap/ui/season/UISystemGlobalReward.h"
#include "worldmap/ui/syscity/UIDeclareWarList.h"
#include "worldmap/ui/syscity/UIKingCityRecord.h"
#include "worldmap/ui/syscity/UISlgSystemCity.h"
#include "worldmap/ui/syscity/UISysCityDefendInfo.h"
#include "worldmap/ui/syscity/UISysCityHistory.h"
#include "worldmap/ui/syscity/UISysDeclareWarConfirm.h"
#include "worldmap/ui/tiles/UISlgCity.h"
#include "worldmap/ui/tiles/UISlgCreep.h"
#include "worldmap/ui/tiles/UISlgCreepAward.h"
#include "worldmap/ui/tiles/UISlgMoveCity.h"
#include "worldmap/ui/tiles/UISlgOpenMoveCity.h"
#include "worldmap/ui/tiles/UISlgPath.h"
#include "worldmap/ui/tiles/UISlgResource.h"
#include "worldmap/ui/tiles/UISlgResourceDetails.h"
#include "worldmap/ui/tiles/UISlgTiLiDialog.h"
#include "worldmap/ui/warroom/UISlgAssembleInfo.h"
#include "worldmap/ui/warroom/UISlgDetective.h"
#include "worldmap/ui/warroom/UISlgJiJieTime.h"
#include "worldmap/ui/warroom/UISlgQueue.h"
#include "worldmap/ui/warroom/UISlgQueueItem.h"
#include "worldmap/ui/warroom/UISlgReinforcementSend.h"
#include "worldmap/ui/warroom/UISlgTeamInfo.h"
#include "worldmap/ui/warroom/UISlgTeamListInfo.h"
#include "worldmap/ui/warroom/UISlgUnionReinforcement.h"
#include "worldmap/ui/warroom/UISlgWar.h"
#include "worldmap/ui/warroom/UISlgWinOrLose.h"
#include "worldmap/view/SlgPathVisualManager.h"

namespace wendle {

void RegisterWorldMapDialogs() {
    // Each screen family adds its classes' RegisterClass() calls here, in a block of its own.

    // The march set-up and its shared cells.
    UIRewardPreview::RegisterClass();
    UISlgGoOutTo::RegisterClass();
    UISlgTeamAddition::RegisterClass();
    // The report inbox.
    UISLGBattleLog::RegisterClass();
    UISLGBattleLogKill::RegisterClass();
    // The map's heads-up display and the panels it opens.
    UISlgMain::RegisterClass();
    // The rally time and details, the reinforcements, the scouting view and the team info.
    UISlgJiJieTime::RegisterClass();
    UISlgAssembleInfo::RegisterClass();
    UISlgUnionReinforcement::RegisterClass();
    UISlgReinforcementSend::RegisterClass();
    UISlgDetective::RegisterClass();
    UISlgTeamListInfo::RegisterClass();
    UISlgTeamInfo::RegisterClass();
    UISlgMapPosJump::RegisterClass();
    UISlgMapSearch::RegisterClass();
    // The march queue panel and its cells.
    UISlgQueue::RegisterClass();
    UISlgQueueItem::RegisterClass();
    // The base defence, its formation editor, the soldier choice and the hospital.
    UISlgBaseDefense::RegisterClass();
    UISlgChooseHeroDefense::RegisterClass();
    UIChooseSoldier::RegisterClass();
    UISlgInjured::RegisterClass();
    // The war room with its rally cells, and the battle mark the march lines fill.
    UISlgWar::RegisterClass();
    UISlgWinOrLose::RegisterClass();
    SlgPathVisualManager::SetWinOrLoseFiller(&UISlgWinOrLose::Fill);

    // The city tile pop-up, the city buffs and the item dialogs.
    UISlgCity::RegisterClass();
    UISlgCityBuffDialog::RegisterClass();
    UISlgPropUse::RegisterClass();
    UISlgBuffDialog::RegisterClass();

    // The system cities' season: the occupation ranking, the reward rules, the season ranking and its rewards.
    UISysCityRankInfo::RegisterClass();
    UISysCityRewardRule::RegisterClass();
    UISystemGlobalRank::RegisterClass();
    UISystemGlobalReward::RegisterClass();
    // The world-battle season hub and its pass page, attached into it.
    UIOccupySystemGlobal::RegisterClass();
    UISystemGlobalPass::RegisterClass();

    // The system-city war: the city pop-up, the declaration and its list, the defenders, the capture history and
    // the king city's record.
    UIDeclareWarList::RegisterClass();
    UIKingCityRecord::RegisterClass();
    UISlgSystemCity::RegisterClass();
    UISysCityDefendInfo::RegisterClass();
    UISysCityHistory::RegisterClass();
    UISysDeclareWarConfirm::RegisterClass();

    // The king city (its dialog, its rewards and its map pop-up), the system-city war overview and the city list.
    UIKingCity::RegisterClass();
    UIKingCityReward::RegisterClass();
    UISlgClickKingCity::RegisterClass();
    UIOccupySystemCity::RegisterClass();
    UISysCityInfoList::RegisterClass();

    // The creep pop-up with its reward tables, and the stamina dialog it opens.
    UISlgCreep::RegisterClass();
    UISlgCreepAward::RegisterClass();
    UISlgTiLiDialog::RegisterClass();

    // The resource point, march path and city move pop-ups.
    UISlgResource::RegisterClass();
    UISlgResourceDetails::RegisterClass();
    UISlgPath::RegisterClass();
    UISlgOpenMoveCity::RegisterClass();
    UISlgMoveCity::RegisterClass();

    // The hunting event: its dialog, with the quests and the ranking it opens.
    UISlgHunting::RegisterClass();
    UISlgHuntingQuest::RegisterClass();
    UISlgHuntingRank::RegisterClass();

    // The mini map's three parts, and the world overview it opens.
    MiniMapClickHandler::RegisterClass();
    MiniMapController::RegisterClass();
    MiniMapRenderer::RegisterClass();
    UISlgThumbnail::RegisterClass();

    // A hero's world-map page of the hero details dialog, and its world-map skill upgrade.
    UIHeroDetailsSlg::RegisterClass();
    UIHeroSkillSlgUp::RegisterClass();
}

}  // namespace wendle
