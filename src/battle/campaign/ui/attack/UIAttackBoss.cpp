// The boss play's dialog.
#include "battle/campaign/ui/attack/UIAttackBoss.h"

#include <memory>
#include <string>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/attack/UIAttackBossInfo.h"
#include "battle/campaign/ui/info/UICampaignStageInfo.h"
#include "battle/world/BattleTypes.h"
#include "config/JCManager.h"
#include "config/tables/CampaignTables.gen.h"
#include "config/tables/JCStageLevel.gen.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Fills the boss play's dialog from the current campaign. Opening it subscribes to energy updates,
// and the opening and each update run RefreshUI from the start. RefreshUI follows a chain of
// lookups, from the campaign to the play's group, to the group's single battle row, to that row's
// stage level, and stops at the first that fails. The result is packed into a BossInfo that the
// boss panel copies and shows, so the dialog itself stores no battle data. The widget bindings and
// layout hints are static tables handed over at registration.
constexpr int32_t kBossPlay = static_cast<int32_t>(EBattleGroupType::CampaignBoss);

// The text is passed on as it stands; no text key is looked up here.
void ShowError(const char* text) {
    DialogsPort::Current()->ShowMessage(text, static_cast<int32_t>(EMessageTipsStyle::ERROR));
}

/// The value of `key` in the stage level's display data; empty when missing.
std::string Extra(const JCStageLevelData& level, const char* key) {
    // A missing key and a key with an empty value look the same to the caller.
    const std::string* value = level.extraData.Find(key);
    return value ? *value : std::string();
}

/// The entries of the comma list under `key`, empty ones kept; none when the data has no such key.
std::vector<std::string> Entries(const JCStageLevelData& level, const char* key) {
    std::vector<std::string> out;
    const std::string* text = level.extraData.Find(key);
    if (!text) {
        return out;
    }
    // For "a,,b" the start moves through 0, 2 and 3, giving "a", "" and "b". An empty text gives
    // one empty entry, and a trailing comma adds an empty last one. Empty entries must stay
    // because icons, descriptions and names are matched by position; dropping one would shift all
    // those after it.
    size_t start = 0;
    while (true) {
        const size_t comma = text->find(',', start);
        // The second argument of substr is a count, hence the subtraction; npos takes the rest of
        // the text. After a trailing comma the start equals the length, which substr still
        // accepts.
        out.push_back(text->substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) {
            return out;
        }
        start = comma + 1;
    }
}

// The bindings and the layout hints both use these names, so the two tables cannot drift apart on
// them.
constexpr const char* kBoss = "goBossInfo";        ///< the boss panel
constexpr const char* kStageInfo = "goStageInfo";  ///< the stage banner

}  // namespace

// The dialog's widgets: the stage banner, the boss panel and the close button.
const BindTable<UIAttackBoss>& UIAttackBoss::Bindings() {
    // Built on first use and kept until the program ends, so the returned reference stays valid.
    static const BindTable<UIAttackBoss> table = [] {
        using U = UIAttackBoss;
        using K = eng::WidgetKind;
        return BindTable<U>{
            Bind::Part(kStageInfo, &U::_goStageInfo),
            Bind::Widget(eng::WidgetRow{kBoss, K::Registered, "UIAttackBossInfo"}, &U::_goBossInfo),
            Bind::OnClick<CGameUI>("btnClose", &CGameUI::Dispose),
        };
    }();
    return table;
}

// How the widgets are laid out: the title and description under the banner, and the boss panel's icon (greyed as
// a whole) and its traits, which stand one below the other in a list that clips and scrolls them, from a hidden row.
const LayoutHintTable& UIAttackBoss::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        // Each path extends the one it sits in: goBossInfo, goTraits, svfTraits, goContent,
        // goItem. Changing an outer name here carries through to the inner ones.
        const std::string boss = kBoss;
        const std::string traits = boss + "/goTraits";
        const std::string icon = boss + "/imgBossIcon";
        const std::string traitView = traits + "/svfTraits";
        const std::string content = traitView + "/goContent";
        const std::string traitPath = content + "/goItem";
        eng::WidgetRow panel = HintFor(boss);
        // The keys must match the strings in the panel's field table. The icon's path appears
        // twice because one node carries both the image and the component that greys it.
        panel.values = {{"_imgBossIcon", V::String(icon)},
                        {"_bossIconGray", V::String(icon)},
                        {"_attributeList", V::String(traits)}};
        eng::WidgetRow traitList{traits, K::Registered, "UIAllianceBossAttributeList"};
        traitList.values = {{"_itemPrefab", V::String(traitPath)}, {"_content", V::String(content)}};
        eng::WidgetRow trait{traitPath, K::Registered, "UIAllianceBossAttributeItem"};
        // Hidden because it is the pattern the list receives as _itemPrefab, not a trait to show.
        trait.inactive = true;
        return LayoutHintTable{
            HintFor(kStageInfo),
            eng::WidgetRow{"txtTitle", K::Txt, {}},
            eng::WidgetRow{"txtDesc", K::Txt, {}},
            std::move(panel),
            eng::WidgetRow{icon, K::Img, {}, {"GrayGraphics"}},
            std::move(traitList),
            eng::WidgetRow{traitView, K::Svf, {}},
            eng::WidgetRow{content, K::Go, {}, {"VerticalLayoutGroup"}},
            std::move(trait),
        };
    }();
    return hints;
}

void UIAttackBoss::RegisterClass() {
    RegisterBoundWithHints<UIAttackBoss, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIAttackBoss::OnUIEnable() {
    CGameUI::OnUIEnable();
    // Old subscriptions go first, so that enabling the dialog again does not make one energy
    // update refresh it twice.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::CampaignUpdateEnergy>(
        [this](const EventSender&, const CEvent::CampaignUpdateEnergy&) { RefreshUI(); });
    RefreshUI();
}

void UIAttackBoss::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
}

void UIAttackBoss::RefreshUI() {
    const std::shared_ptr<CampaignData> campaign = CampaignMgr::Instance()->GetCurCampaignData();
    if (!campaign) {
        ShowError("数据异常，无法获取战役数");
        Close();
        return;
    }
    if (!campaign->IsPlayActive(kBossPlay)) {
        ShowError("数据异常，该阶段中不存在Boss战玩法");
        Close();
        return;
    }
    const int32_t group = campaign->GetPlayGroup(kBossPlay);
    if (group == -1) {
        ShowError("数据异常，获取boss战战斗的group失败");
        Close();
        return;
    }
    const auto rows = CampaignMgr::Instance()->GetCampaignBattleConfigsByGroup(group);
    // Exactly one row is accepted, as the panel shows a single battle; none or two end the
    // refresh. From here on a failure leaves the dialog open, with its widgets as they were.
    if (rows.size() != 1 || !rows.front()) {
        ShowError("数据异常，获取boss战的配置表失败[campaign_battle]");
        return;
    }
    const JCCampaignBattleData& row = *rows.front();
    // Only the first stage entry is used. A row without any gives key 0, which goes through the
    // same lookup and ends in the error log if no such level exists.
    const int32_t key = row.stage.empty() ? 0 : row.stage.front();
    const auto levels = JCManager::Instance()->GetConfig<JCStageLevel>();
    const JCStageLevelData* level = levels ? levels->stage_level.Find(key) : nullptr;
    if (!level) {
        DebugLogger::LogError("获取stageLevel配置表示失败：" + std::to_string(key));
        return;
    }
    if (UICampaignStageInfo* info = _goStageInfo.get()) {
        info->Show(campaign->ID);
    }
    // A bossid of 12 gives the name key "unit12_name" and the icon "hero12".
    const std::string bossId = Extra(*level, "bossid");
    UIAttackBossInfo::BossInfo info;
    info.bossName = Localization::GetText("unit" + bossId + "_name");
    info.bossIcon = "hero" + bossId;
    // The play was found active above, so the panel leaves the icon in colour and starts with the
    // fight button shown.
    info.activityOpen = true;
    info.battleId = row.id;
    // Points at the row while sharing ownership of the config table, so the panel can keep its
    // copy after this function has returned.
    info.battleCfg =
        std::shared_ptr<const JCCampaignBattleData>(JCManager::Instance()->GetConfig<JCCampaignBattle>(), rows.front());
    const std::vector<std::string> icons = Entries(*level, "icon");
    const std::vector<std::string> descs = Entries(*level, "desc");
    const std::vector<std::string> names = Entries(*level, "name");
    // One trait per icon; a shorter description or name list leaves the trait's text empty.
    if (descs.size() < icons.size() || names.size() < icons.size()) {
        DebugLogger::LogError("stage level " + std::to_string(key) + ": fewer trait descriptions or names than icons");
    }
    // The icons set the number of traits: with 3 icons and 2 descriptions the third trait has an
    // empty description, and with 3 icons and 4 names the fourth name is ignored.
    for (size_t i = 0; i < icons.size(); ++i) {
        info.attributeInfo.push_back(
            {icons[i], i < descs.size() ? descs[i] : std::string(), i < names.size() ? names[i] : std::string()});
    }
    if (UIAttackBossInfo* panel = _goBossInfo.get()) {
        panel->RefreshInfo(info);
    }
}

}  // namespace wendle
