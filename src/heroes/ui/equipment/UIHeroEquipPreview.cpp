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
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/game/UtilityScene.h"

namespace wendle {
namespace {

constexpr const char* kContent = "goEquipContent";  ///< the preview cells' parent
constexpr const char* kTabBar = "goTabs";           ///< the tab bar
constexpr const char* kSuit = "goSuitBox";          ///< the suit box
constexpr const char* kMask = "imgMask";            ///< the mask, which closes

constexpr int kTabs = 4;  ///< one per colour, as `_suitSkillInfo` lists them

std::string CellName(int32_t k) { return "goEquip" + std::to_string(k); }

}  // namespace

// The preview's widgets, each named once: the cells' parent (its four cells found below it), the colour tabs, the
// suit's text, the two ways out (each destroys the dialog) and the four cells.
const BindTable<UIHeroEquipPreview>& UIHeroEquipPreview::Bindings() {
    static const BindTable<UIHeroEquipPreview> table = [] {
        using U = UIHeroEquipPreview;
        using K = eng::WidgetKind;
        const std::string content = kContent;
        return BindTable<U>{
            {eng::WidgetRow{content, K::Go, {}},
             [content](U& u, UILink& link) {
                 if (eng::SceneObject* o = link.Get(content)) {
                     for (int32_t k = 1; k <= kCells; ++k) {
                         eng::SceneObject* cell = Utility::FindDeepChild(*o, CellName(k));
                         u._previewEquips.emplace_back(cell ? cell->GetComponent<HeroEquipItem>() : nullptr);
                     }
                 }
             }},
            Bind::Part(kTabBar, &U::_tabButtonGroup),
            Bind::Text(std::string(kSuit) + "/goSuitInfo", &U::_suitInfo),
            Bind::OnClick("btnClose", &U::Dispose),
            Bind::Widget(eng::WidgetRow{kMask, K::Btn, {}}, static_cast<eng::SceneObject * U::*>(nullptr), &U::Dispose),
        };
    }();
    return table;
}

// How the widgets are laid out: the tab bar's tabs, the suit box's node and the preview cells.
const LayoutHintTable& UIHeroEquipPreview::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        eng::WidgetRow tabs = HintFor(kTabBar);
        tabs.tabs = kTabs;
        tabs.tabType = "TabButton";
        LayoutHintTable t{std::move(tabs), eng::WidgetRow{kSuit, K::Go, {}}, HintFor(kMask)};
        for (int32_t k = 1; k <= kCells; ++k) {
            t.push_back(eng::WidgetRow{std::string(kContent) + "/" + CellName(k), K::Registered, "HeroEquipItem"});
        }
        return t;
    }();
    return hints;
}

void UIHeroEquipPreview::RegisterClass() {
    RegisterBoundWithHints<UIHeroEquipPreview, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIHeroEquipPreview::Awake() {
    CGameUI::Awake();
    if (TabButtonGroup* tabs = _tabButtonGroup.get()) {
        tabs->TabClickEvent.AddListener(eng::Delegate<void(int32_t)>(this, &UIHeroEquipPreview::OnTabClick));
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
