// The forge suit choice dialog.
#include "heroes/ui/equipment/UIHeroEquipSuitChoice.h"

#include <any>
#include <utility>

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/CEventManager.h"
#include "heroes/equipment/HeroEquipForgeMgr.h"
#include "heroes/equipment/HeroEquipSuitData.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

/// The layout's one tab before the suit rows (the row template): row i is tab i + 1.
constexpr int32_t kTabsBeforeRows = 1;

}  // namespace

void UIHeroEquipSuitChoice::RegisterClass() {
    using K = eng::WidgetKind;
    const std::vector<std::string> texts = {"txtSuitName", "txtSuitSkill"};
    std::vector<eng::WidgetRow> widgets{
        {"goSuitContent", K::Registered, "TabButtonGroup", {"VerticalLayoutGroup"}},
        UILink::NestedRow("goSuitContent/goSuitTemp", texts, {"Image", "Button", "TabButton"}, true),
        {"btnClose", K::Btn, {}},
        {"imgMask", K::Btn, {}}};
    for (const std::string& text : texts) {
        widgets.push_back({"goSuitContent/goSuitTemp/" + text, K::Txt, {}});
    }
    DialogRegistry::Register<UIHeroEquipSuitChoice, CGameUI>(kResKey, true, std::move(widgets));
}

std::string UIHeroEquipSuitChoice::_prefsSuitKey() {
    return std::to_string(SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId()) + "_suit_forge";
}

int32_t UIHeroEquipSuitChoice::StoredIndex(size_t suitCount) {
    const auto index = Util::GetLocalPrefsNumber<int32_t>(_prefsSuitKey());
    // Anything but a whole decimal index into the list reads as the first suit, so a damaged setting never
    // points past the rows.
    return index < 0 || static_cast<size_t>(index) >= suitCount ? 0 : index;
}

void UIHeroEquipSuitChoice::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _tabButtonGroup = link->Get<TabButtonGroup>("goSuitContent");
    _suitContent = link->Get("goSuitContent");
    _suitTemp = link->Get("goSuitTemp");
    if (TabButtonGroup* tabs = _tabButtonGroup.get()) {
        tabs->TabClickEvent.AddListener(eng::Delegate<void(int32_t)>(this, &UIHeroEquipSuitChoice::OnTabClick));
    }
    for (const char* close : {"btnClose", "imgMask"}) {
        link->AddClickEvent(close, [this] { OnClose(); });
    }
}

void UIHeroEquipSuitChoice::OnUIEnable() {
    _choiceCallback = nullptr;
    if (UIContex* ctx = uicontext.get(); ctx && ctx->customContex.has_value()) {
        if (const auto* cb = std::any_cast<Callback>(&ctx->customContex)) {
            _choiceCallback = *cb;
        }
    }
    ShowPanel();
}

void UIHeroEquipSuitChoice::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIHeroEquipSuitChoice::ShowPanel() {
    _allSuit = HeroEquipForgeMgr::Instance()->GetSuitMap();
    _selectSuit = StoredIndex(_allSuit.size());
    _choiceSuit = _selectSuit;
    InitSuitView();
    if (TabButtonGroup* tabs = _tabButtonGroup.get()) {
        tabs->SetCurIndex(_selectSuit + kTabsBeforeRows);
    }
}

void UIHeroEquipSuitChoice::InitSuitView() {
    for (const eng::Ref<UILink>& row : _listItem) {
        widget_show::SetShown(row.get(), false);
    }
    for (size_t i = 0; i < _allSuit.size(); ++i) {
        const auto suit = HeroEquipForgeMgr::Instance()->GetSuitCfg(_allSuit[i]);
        if (!suit) {
            continue;
        }
        // Rows up to this one are made even for suits without a config, so row i stays tab i + 1.
        while (_listItem.size() <= i && _suitTemp && _suitContent) {
            eng::SceneObject* copy = eng::Instantiate(*_suitTemp, &_suitContent->transform());
            _listItem.emplace_back(copy ? copy->GetComponent<UILink>() : nullptr);
        }
        UILink* row = i < _listItem.size() ? _listItem[i].get() : nullptr;
        if (!row) {
            continue;
        }
        widget_show::SetShown(row, true);
        widget_show::SetText(row->Get<eng::Text>("txtSuitName"), suit->Name());
        widget_show::SetText(row->Get<eng::Text>("txtSuitSkill"), suit->SkillDesc());
    }
    if (TabButtonGroup* tabs = _tabButtonGroup.get()) {
        tabs->ReInit();
    }
}

void UIHeroEquipSuitChoice::OnTabClick(int32_t index) {
    if (TabButtonGroup* tabs = _tabButtonGroup.get()) {
        tabs->SetCurIndex(index);
    }
    _choiceSuit = index - kTabsBeforeRows;
    OnClose();
}

void UIHeroEquipSuitChoice::OnClose() {
    Dispose();
    Util::SetLocalPrefsData(_prefsSuitKey(), std::to_string(_choiceSuit));
    if (_choiceCallback) {
        _choiceCallback(_choiceSuit);
    }
}

}  // namespace wendle
