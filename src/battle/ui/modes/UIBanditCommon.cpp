// What the bandit views draw alike.
#include "battle/ui/modes/UIBanditCommon.h"

#include <string>

#include "alliance/AllianceMgr.h"
#include "battle/session/BattleMgr.h"
#include "battle/world/BattleTypes.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCStageLevel.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/records/AllianceRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UICommonReward.h"

namespace wendle::bandit_ui {

// Holds the drawing, the questions and the fight entry that the bandit views share. Views clone
// their marks once with `MakeHats`, which gives an empty list without a template or parent, and
// then redraw them from the config's hit points and the sum of the participants' hits. Reward
// cells work the other way: they are cloned on each drawing into a list the caller owns and must
// empty with `DestroyAll` first. `Fight` checks that the player may join, stores the chosen bandit
// in the alliance manager and then asks for the battle. The last two functions describe the
// widgets for layout hints.
std::vector<eng::Ref<eng::Image>> MakeHats(eng::Image* hat, eng::SceneObject* parent) {
    std::vector<eng::Ref<eng::Image>> out;
    if (!hat || !parent) {
        return out;
    }
    for (int i = 0; i < kHatCount; ++i) {
        if (auto* copy = eng::Instantiate(*hat, &parent->transform())) {
            out.emplace_back(copy);
        }
    }
    return out;
}

// Adds up the `hp` of the participants that have data: entries of 2 and 1 give 3, which `DrawHats`
// turns into three crossed marks.
int64_t LostHp(const CJsonBandit& bandit) {
    int64_t lost = 0;
    for (const auto& [id, data] : bandit.participants) {
        if (data) {
            lost += data->hp;
        }
    }
    return lost;
}

// Marks fill from the front. With `hp` 5 and `lost` 2, marks 0 to 4 are shown, 0 and 1 carry their
// cross and the rest are hidden. An `hp` above the number of marks shows just the marks there are.
void DrawHats(const std::vector<eng::Ref<eng::Image>>& hats, int32_t hp, int64_t lost) {
    for (size_t i = 0; i < hats.size(); ++i) {
        eng::Image* hat = hats[i].get();
        if (!hat) {
            continue;
        }
        const auto at = static_cast<int64_t>(i);
        const bool shown = at < hp;
        hat->GameObject().SetActive(shown);
        if (shown) {
            if (eng::SceneObject* x = hat->GameObject().FindChild("imgX")) {
                x->SetActive(lost != 0 && at < lost);
            }
        }
    }
}

// Switches off the marks themselves and leaves their "imgX" children as they were; `DrawHats` sets
// the cross again for each mark it shows.
void HideHats(const std::vector<eng::Ref<eng::Image>>& hats) {
    for (const auto& hat : hats) {
        if (hat) {
            hat->GameObject().SetActive(false);
        }
    }
}

bool Crossed(const eng::Image& hat) {
    const eng::SceneObject* x = hat.GameObject().FindChild("imgX");
    return x && x->ActiveSelf();
}

// Item id "7" gives "bandit_icon_7" in Chinese and "bandit_icon_7_EN" in any other language.
std::string IconSprite(const JCBanditData& config) {
    const std::string item = config.extraData ? config.extraData->itemid : std::string();
    const bool chinese = Localization::Instance()->CurrentLanguage() == "Chinese";
    return "bandit_icon_" + item + (chinese ? "" : "_EN");
}

void DrawHead(const CJsonBandit& bandit, const JCBanditData& config, eng::Text* name, eng::Text* count,
              eng::Image* icon) {
    if (name) {
        name->SetText(Localization::GetText(config.extraData ? config.extraData->desc : std::string()));
        name->SetColor(Util::GetColorByQuality(config.quality));
    }
    if (count) {
        // Counts all participant entries, also those without data, against the row's limit.
        count->SetText(
            Localization::GetText("bandit_tips5", static_cast<int32_t>(bandit.participants.size()), config.max_player));
    }
    if (icon) {
        ImageRefHelperExt::SetSpriteDynamic(icon, IconSprite(config), kBanditAtlas);
    }
}

// Participants are keyed by player id, so a lookup is enough.
bool SelfJoined(const CJsonBandit& bandit) {
    return bandit.participants.Find(SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId()) != nullptr;
}

// The alliance's bandit data is keyed by player id too; an entry under the player's own id counts
// as having one.
bool SelfHasBandit() {
    return AllianceMgr::Instance()->GetAllianceBanditData().Find(
               SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId()) != nullptr;
}

// Id, type and number must all match: the same item in another amount is not rare.
bool IsRare(const JCItemData& item, const std::vector<JCItemData>& rare) {
    for (const JCItemData& r : rare) {
        if (r.id == item.id && r.type == item.type && r.number == item.number) {
            return true;
        }
    }
    return false;
}

// Appends to `made` without clearing it, so one list can collect several groups of cells, as the
// summon dialog does for its alliance and solo rewards.
void DrawRewards(const std::vector<JCItemData>& items, const std::vector<JCItemData>& rare, eng::SceneObject* cell,
                 eng::SceneObject* parent, std::vector<eng::Ref<eng::SceneObject>>& made) {
    if (!cell || !parent) {
        return;
    }
    for (const JCItemData& item : items) {
        eng::SceneObject* copy = eng::Instantiate(*cell, &parent->transform());
        if (!copy) {
            continue;
        }
        copy->SetActive(true);
        // Recorded before the reward component is looked for, so that a cell without one is still
        // destroyed later.
        made.emplace_back(copy);
        // The cell may itself be the reward icon or may hold it as a child named "UICommonReward";
        // both layouts are in use.
        auto* reward = copy->GetComponent<UICommonReward>();
        if (!reward) {
            eng::SceneObject* child = copy->FindChild("UICommonReward");
            reward = child ? child->GetComponent<UICommonReward>() : nullptr;
        }
        if (!reward) {
            continue;
        }
        reward->SetReward(item, true);
        reward->SetCountSide();
        if (IsRare(item, rare)) {
            reward->SetRare(true);
        }
    }
}

void DestroyAll(std::vector<eng::Ref<eng::SceneObject>>& made) {
    for (auto& o : made) {
        if (o) {
            eng::Destroy(o.get());
        }
    }
    made.clear();
}

// Each failed check shows its message and returns before anything is stored or requested.
void Fight(const CJsonBandit& bandit, int64_t enemyId, int32_t banditCardId, bool heroesCount) {
    if (SelfJoined(bandit)) {
        UIPopupTips::ShowLocalized("bandit_tips4");
        return;
    }
    AllianceMgr& alliance = *AllianceMgr::Instance();
    const std::shared_ptr<const JCBanditData> config = alliance.GetBanditConfigFromId(bandit.stage);
    // Without a config row the limit is unknown and this check is passed over. A fight is full
    // once the count reaches the limit: with `max_player` 3, the fourth player is turned away.
    if (config && static_cast<int64_t>(bandit.participants.size()) >= config->max_player) {
        UIPopupTips::ShowLocalized("bandit_tips25");
        return;
    }
    if (SelfPlayerInfo::Instance()->PlayerInfoCache().GetBattleUInitsCountBandit(heroesCount) <= 0) {
        UIPopupMessage::Show(Localization::GetText("no_available_units_to_attack"), EMessageTipsStyle::ERROR);
        return;
    }
    // The battle's copy of the player and its HUD read which bandit this is.
    alliance.SetBanditClickingStage(bandit.stage);
    // Stage and builder must both be set before the battle request below, as they are read for the
    // battle it starts.
    alliance.SetBanditClickingBuilder(bandit.builder);
    BattleMgr::Instance()->ReqEnterBattle(enemyId, EBattleGroupType::BattleGroupBandit, false, std::string(),
                                          banditCardId, 0);
}

// Gives the mark's row followed by its cross. `inactive` hides the mark only, not the cross row.
std::vector<eng::WidgetRow> HatRows(const std::string& path, bool inactive) {
    using K = eng::WidgetKind;
    eng::WidgetRow hat{path, K::Img, {}};
    hat.inactive = inactive;
    return {hat, {path + "/imgX", K::Img, {}}};
}

std::vector<eng::WidgetRow> RewardRows(const std::string& path, bool inactive) {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    eng::WidgetRow cell{path, K::Registered, "UICommonReward"};
    cell.inactive = inactive;
    // Wires the component's two text fields to the label rows returned beside it; the paths must
    // stay the same in both places.
    cell.values = {{"_txtCount", V::String(path + "/txtCount")}, {"_txtRare", V::String(path + "/txtRare")}};
    eng::WidgetRow rareLabel{path + "/txtRare", K::Txt, {}};
    rareLabel.inactive = true;  // shown only over a rare item
    return {cell, {path + "/txtCount", K::Txt, {}}, rareLabel};
}

}  // namespace wendle::bandit_ui
