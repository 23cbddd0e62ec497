// The suit forge panel.
#include "heroes/ui/equipment/UIHeroEquipBestForgePanel.h"

#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/ports/DialogsPort.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/equipment/HeroEquipForgeMgr.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/equipment/HeroEquipSuitData.h"
#include "heroes/ui/equipment/UIHeroEquipSuitChoice.h"
#include "heroes/ui/PanelRows.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Runs the suit forge on top of the normal forge: it picks a suit, shows its name, skill and
// picture, and points the inherited draws at that suit's pools. InitSuitInfo and ChoiceSuit both
// set _selectSuit and then call UpdateSuitInfo, which also refreshes the sample pieces.
// SetFakeEquip and InitForgeLotteryGroup read _selectSuit instead of taking a suit, so it has to
// be set before either runs. _allSuit is the list that a chosen index refers to.
void RegisterFields(eng::UiTypeTable& table) {
    table.Register<UIHeroEquipBestForgePanel>("UIHeroEquipBestForgePanel", {});
}

}  // namespace

void UIHeroEquipBestForgePanel::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

// The suit's own widgets at `path`, each named once: its name, skill and picture, and the suit choice's button.
BindTable<UIHeroEquipBestForgePanel> UIHeroEquipBestForgePanel::SuitTable(const std::string& path) {
    using P = UIHeroEquipBestForgePanel;
    return {
        Bind::Text(RowPath(path, "txtSuitName"), &P::_suitName),
        Bind::Text(RowPath(path, "txtSuitSkillDesc"), &P::_suitDesc),
        Bind::Image(RowPath(path, "imgSuitIcon"), &P::_imgSuitIcon),
        Bind::OnClick(RowPath(path, "btnChangeSuit"), &P::OnClickChangeSuit),
    };
}

std::vector<eng::WidgetRow> UIHeroEquipBestForgePanel::Widgets(const std::string& path) {
    // The normal forge's rows, then the suit's.
    BindTable<UIHeroEquipBestForgePanel> rows;
    // Each inherited row is converted to this class's row type, so that both sets fit in one
    // table.
    for (BoundWidget<UIHeroEquipNormalForgePanel>& row : Table(path)) {
        rows.emplace_back(std::move(row));
    }
    Append(rows, SuitTable(path));
    return PanelRows(path, rows, "UIHeroEquipBestForgePanel");
}

void UIHeroEquipBestForgePanel::OnBound() {
    UIHeroEquipNormalForgePanel::OnBound();
    // The empty path names the widgets from the panel's own link. The table is the same for every
    // instance, so it is built once.
    static const BindTable<UIHeroEquipBestForgePanel> suit = SuitTable("");
    if (UILink* link = _uiLink.get()) {
        BindWidgets(suit, *this, *link);
    }
}

void UIHeroEquipBestForgePanel::Show() {
    // The suit is settled before the base Show runs, so overridden methods called from there find
    // _selectSuit filled.
    InitSuitInfo();
    UIHeroEquipNormalForgePanel::Show();
}

void UIHeroEquipBestForgePanel::InitSuitInfo() {
    _allSuit = HeroEquipForgeMgr::Instance()->GetSuitMap();
    // A stored index outside the list (a changed suit table, say) reads as the first suit; the setting stays.
    const int32_t index = UIHeroEquipSuitChoice::StoredIndex(_allSuit.size());
    // An empty list has no element to index, so it falls back to kMixedSuit.
    _selectSuit = _allSuit.empty() ? kMixedSuit : _allSuit[static_cast<size_t>(index)];
    UpdateSuitInfo(_selectSuit);
}

void UIHeroEquipBestForgePanel::UpdateSuitInfo(int32_t suitID) {
    // For a suit without a configuration the texts and picture stay as they were, while the
    // samples below are still refreshed.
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
    // The callback holds a reference and tests it, so an answer that comes after the panel is gone
    // is dropped.
    ctx.customContex = UIHeroEquipSuitChoice::Callback([self = eng::Ref<UIHeroEquipBestForgePanel>(this)](int32_t i) {
        if (self) {
            self->ChoiceSuit(i);
        }
    });
    DialogsPort::Current()->OpenUI("UIHeroEquipSuitChoice", &ctx, false);
}

void UIHeroEquipBestForgePanel::ChoiceSuit(int32_t suitIndex) {
    // With three suits, 0 to 2 pass, while -1 and 3 leave the current suit in place.
    if (suitIndex < 0 || static_cast<size_t>(suitIndex) >= _allSuit.size()) {
        return;
    }
    _selectSuit = _allSuit[static_cast<size_t>(suitIndex)];
    UpdateSuitInfo(_selectSuit);
    // UpdateSuitInfo does not touch the pools, so they and their costs are reloaded here.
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
