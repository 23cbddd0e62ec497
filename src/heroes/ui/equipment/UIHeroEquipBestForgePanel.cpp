// The suit forge panel.
#include "heroes/ui/equipment/UIHeroEquipBestForgePanel.h"

#include <any>
#include <functional>
#include <string>

#include "app/ports/DialogsPort.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/equipment/HeroEquipForgeMgr.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/equipment/HeroEquipSuitData.h"
#include "heroes/ui/equipment/UIHeroEquipSuitChoice.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

void RegisterFields(eng::UiTypeTable& table) {
    table.Register<UIHeroEquipBestForgePanel>("UIHeroEquipBestForgePanel", {});
}

}  // namespace

void UIHeroEquipBestForgePanel::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

void UIHeroEquipBestForgePanel::InitBase() {
    UIHeroEquipNormalForgePanel::InitBase();
    UILink* link = _uiLink.get();
    if (!link) {
        return;
    }
    _suitName = link->Get<eng::Text>("txtSuitName");
    _suitDesc = link->Get<eng::Text>("txtSuitSkillDesc");
    _imgSuitIcon = link->Get<eng::Image>("imgSuitIcon");
    link->AddClickEvent("btnChangeSuit", [this] { OnClickChangeSuit(); });
}

void UIHeroEquipBestForgePanel::Show() {
    InitSuitInfo();
    UIHeroEquipNormalForgePanel::Show();
}

void UIHeroEquipBestForgePanel::InitSuitInfo() {
    _allSuit = HeroEquipForgeMgr::Instance()->GetSuitMap();
    // A stored index outside the list (a changed suit table, say) reads as the first suit; the setting stays.
    const int32_t index = UIHeroEquipSuitChoice::StoredIndex(_allSuit.size());
    _selectSuit = _allSuit.empty() ? kMixedSuit : _allSuit[static_cast<size_t>(index)];
    UpdateSuitInfo(_selectSuit);
}

void UIHeroEquipBestForgePanel::UpdateSuitInfo(int32_t suitID) {
    if (const auto suit = HeroEquipForgeMgr::Instance()->GetSuitCfg(suitID)) {
        widget_show::SetText(_suitName.get(), suit->Name());
        widget_show::SetText(_suitDesc.get(), suit->SkillName() + ":" + suit->SkillDesc());
        if (_imgSuitIcon) {
            ImageRefHelperExt::SetSpriteDynamic(_imgSuitIcon.get(), suit->BigIcon(),
                                                std::string(HeroEquipSuitData::IconRoot));
        }
    }
    SetFakeEquip();
}

void UIHeroEquipBestForgePanel::OnClickChangeSuit() {
    DialogContext ctx;
    ctx.customContex = UIHeroEquipSuitChoice::Callback([self = eng::Ref<UIHeroEquipBestForgePanel>(this)](int32_t i) {
        if (self) {
            self->ChoiceSuit(i);
        }
    });
    DialogsPort::Current()->OpenUI("UIHeroEquipSuitChoice", &ctx, false);
}

void UIHeroEquipBestForgePanel::ChoiceSuit(int32_t suitIndex) {
    if (suitIndex < 0 || static_cast<size_t>(suitIndex) >= _allSuit.size()) {
        return;
    }
    _selectSuit = _allSuit[static_cast<size_t>(suitIndex)];
    UpdateSuitInfo(_selectSuit);
    InitForgeLotteryGroup();
}

void UIHeroEquipBestForgePanel::SetFakeEquip() {
    ShowSamples(HeroEquipMgr::Instance()->GetFakeData(_selectSuit, 1, kSampleQuality), false);
}

void UIHeroEquipBestForgePanel::InitForgeLotteryGroup() {
    _lotteryDatas = HeroEquipForgeMgr::Instance()->GetSuitLotteryCfg(_selectSuit);
    ShowCosts();
}

}  // namespace wendle
