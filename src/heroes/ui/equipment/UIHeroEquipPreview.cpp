// The forge preview dialog.
#include "heroes/ui/equipment/UIHeroEquipPreview.h"

#include <string>
#include <utility>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/CEventManager.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/ui/equipment/HeroEquipItem.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/shared/WidgetShow.h"
#include "util/game/UtilityScene.h"

namespace wendle {
namespace {

constexpr int kTabs = 4;  ///< one per colour, as `_suitSkillInfo` lists them

std::string CellName(int32_t k) { return "goEquip" + std::to_string(k); }

}  // namespace

void UIHeroEquipPreview::RegisterClass() {
    using K = eng::WidgetKind;
    eng::WidgetRow tabs{"goTabs", K::Registered, "TabButtonGroup"};
    tabs.tabs = kTabs;
    tabs.tabType = "TabButton";
    std::vector<eng::WidgetRow> widgets{{"goEquipContent", K::Go, {}}, std::move(tabs),
                                        {"goSuitBox", K::Go, {}},      {"goSuitBox/goSuitInfo", K::Txt, {}},
                                        {"btnClose", K::Btn, {}},      {"imgMask", K::Btn, {}}};
    for (int32_t k = 1; k <= kCells; ++k) {
        widgets.push_back({"goEquipContent/" + CellName(k), K::Registered, "HeroEquipItem"});
    }
    DialogRegistry::Register<UIHeroEquipPreview, CGameUI>(kResKey, true, std::move(widgets));
}

void UIHeroEquipPreview::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    if (eng::SceneObject* content = link->Get("goEquipContent")) {
        for (int32_t k = 1; k <= kCells; ++k) {
            eng::SceneObject* cell = Utility::FindDeepChild(*content, CellName(k));
            _previewEquips.emplace_back(cell ? cell->GetComponent<HeroEquipItem>() : nullptr);
        }
    }
    _tabButtonGroup = link->Get<TabButtonGroup>("goTabs");
    if (TabButtonGroup* tabs = _tabButtonGroup.get()) {
        tabs->TabClickEvent.AddListener(eng::Delegate<void(int32_t)>(this, &UIHeroEquipPreview::OnTabClick));
    }
    _suitInfo = link->Get<eng::Text>("goSuitInfo");
    for (const char* close : {"btnClose", "imgMask"}) {
        link->AddClickEvent(close, [this] { Dispose(); });
    }
}

void UIHeroEquipPreview::OnUIEnable() { OnTabClick(0); }

void UIHeroEquipPreview::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIHeroEquipPreview::OnTabClick(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= _suitSkillInfo.size()) {
        return;
    }
    if (TabButtonGroup* tabs = _tabButtonGroup.get(); tabs && tabs->CurIndex() != index) {
        tabs->SetCurIndex(index);
    }
    _tab = index;
    ShowPreview();
    SetPreviewEquip();
}

void UIHeroEquipPreview::ShowPreview() {
    eng::Text* info = _suitInfo.get();
    if (!info) {
        return;
    }
    info->SetText(Localization::GetText(_suitSkillInfo[static_cast<size_t>(_tab)]));
    // The box around the text takes the new height now, not at the next layout pass.
    if (eng::SceneObject* box = info->GameObject().parent()) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(box->GetComponent<eng::RectTransform>());
    }
}

void UIHeroEquipPreview::SetPreviewEquip() {
    const auto pieces = HeroEquipMgr::Instance()->GetFakeData(HeroEquipMgr::kMixedSuit, 1, _tab);
    for (size_t k = 0; k < _previewEquips.size(); ++k) {
        HeroEquipItem* cell = _previewEquips[k].get();
        if (!cell) {
            continue;
        }
        const bool shown = k < pieces.size();
        widget_show::SetShown(cell, shown);
        if (shown) {
            cell->Show(pieces[k]);
            cell->SetLevel(0);
            cell->SetEnableStar(false);
        }
    }
}

}  // namespace wendle
