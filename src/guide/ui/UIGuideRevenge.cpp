// The revenge guide: the story levels of the three revenge modes, the check on entry to the sea map, the story text
// and the boss picture.
#include "guide/ui/UIGuideRevenge.h"

#include <algorithm>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIGuideRevenge::RegisterClass();
    return true;
}();

// The story levels of each revenge mode's table.
constexpr int32_t _revengeV[] = {1, 3, 4, 6, 8, 10, 12, 14, 16, 18, 19, 20};
constexpr int32_t _revengeZ[] = {1, 6, 10, 14, 18, 20, 24, 28, 30, 34, 38, 40};

int32_t CurrentMode() { return BattlePlayerPort::Current()->RevengeType(); }

}  // namespace

// The dialog's widgets, each named once: the description, the boss and the close button.
const BindTable<UIGuideRevenge>& UIGuideRevenge::Bindings() {
    static const BindTable<UIGuideRevenge> table = [] {
        using U = UIGuideRevenge;
        return BindTable<U>{
            Bind::Text("txtDesc", &U::txtDesc),
            Bind::Image("imgBoss", &U::imgBoss),
            Bind::OnClick("btnClose", &U::OnClickClose),
        };
    }();
    return table;
}

void UIGuideRevenge::RegisterClass() {
    DialogRegistry::RegisterBound<UIGuideRevenge, CGameUI>(kResKey, true, Bindings());
}

std::optional<UIGuideRevenge::Mode> UIGuideRevenge::ModeOf(int32_t battleType) {
    switch (battleType) {
        case kRevengeX:
            return Mode{_revengeZ, 3, 2};
        case kRevengeV:
            return Mode{_revengeV, 1, 1};
        case kRevengeZ:
            return Mode{_revengeZ, 3, 3};
        default:
            return std::nullopt;
    }
}

std::optional<int32_t> UIGuideRevenge::LevelOf(int32_t battleType) {
    if (!SelfPlayerInfo::HasInstance()) {
        return std::nullopt;
    }
    std::shared_ptr<CJsonVar> var =
        SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar("pve_lev_" + std::to_string(battleType) + "_0");
    if (!var) {
        return std::nullopt;
    }
    return var->value - 1;
}

void UIGuideRevenge::ShowGuide() {
    const int32_t mode = CurrentMode();
    const std::optional<Mode> table = ModeOf(mode);
    if (!table) {
        return;
    }
    const std::optional<int32_t> level = LevelOf(mode);
    if (!level || std::find(table->levels.begin(), table->levels.end(), *level) == table->levels.end()) {
        return;  // the flag stays: the next entry to the sea map looks again
    }
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI<UIGuideRevenge>(nullptr, false);
    }
    GuideMgr::Instance()->SetShowRevengeGuide(false);
}

void UIGuideRevenge::OnUIEnable() { InitUI(); }

void UIGuideRevenge::InitUI() {
    const int32_t mode = CurrentMode();
    const std::optional<int32_t> level = LevelOf(mode);
    if (!level) {
        return;  // the text and the picture stay as they are
    }
    const Mode numbers = ModeOf(mode).value_or(Mode{{}, 1, 1});
    if (txtDesc) {
        txtDesc->SetText(
            Localization::GetText("world_boss_" + std::to_string(numbers.story) + "_plot" + std::to_string(*level)));
    }
    if (imgBoss) {
        ImageRefHelperExt::SetSpriteDynamic(imgBoss, kBossSprite + std::to_string(numbers.picture), kBossFolder, true,
                                            1);
    }
}

void UIGuideRevenge::OnClickClose() { Close(); }

}  // namespace wendle
