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
#include "heroes/ui/PlainTemplateRows.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

/// The layout's one tab before the suit rows (the row template): row i is tab i + 1.
constexpr int32_t kTabsBeforeRows = 1;
/// A suit row's texts, bound through the row's own link.
struct SuitRow {
    eng::Ref<eng::Text> name;   ///< the suit
    eng::Ref<eng::Text> skill;  ///< its skill

    static const BindTable<SuitRow>& Bindings() {
        static const BindTable<SuitRow> table = {
            Bind::Text("txtSuitName", &SuitRow::name),
            Bind::Text("txtSuitSkill", &SuitRow::skill),
        };
        return table;
    }
};

}  // namespace

namespace {

constexpr const char* kContent = "goSuitContent";  ///< the suits' tab group
constexpr const char* kMask = "imgMask";           ///< the mask, which closes

/// The suit row template in the list.
std::string SuitPath() { return std::string(kContent) + "/goSuitTemp"; }

/// The suit row template and its widgets.
std::vector<eng::WidgetRow> SuitRows() {
    return PlainTemplateRows(SuitPath(), WidgetRows(SuitRow::Bindings()), {"Image", "Button", "TabButton"});
}

}  // namespace

// The choice's widgets, each named once: the suits' list (a tab group) with its hidden row template, and the two ways
// out.
const BindTable<UIHeroEquipSuitChoice>& UIHeroEquipSuitChoice::Bindings() {
    static const BindTable<UIHeroEquipSuitChoice> table = [] {
        using U = UIHeroEquipSuitChoice;
        using K = eng::WidgetKind;
        return BindTable<U>{
            Bind::Part(kContent, &U::_tabButtonGroup),
            Bind::Widget(eng::WidgetRow{SuitPath(), K::Registered, "UILink"}, &U::_suitTemp),
            Bind::OnClick("btnClose", &U::OnClose),
            Bind::Widget(eng::WidgetRow{kMask, K::Btn, {}}, static_cast<eng::SceneObject * U::*>(nullptr), &U::OnClose),
        };
    }();
    return table;
}

// How the widgets are laid out: the suits in a column, and the suit row template's widgets.
const LayoutHintTable& UIHeroEquipSuitChoice::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow content = HintWithParts(kContent, {"VerticalLayoutGroup"});
        LayoutHintTable row = PartHints(SuitRows(), SuitPath());
        LayoutHintTable t{std::move(content), std::move(row.front()), HintFor(kMask)};
        t.insert(t.end(), std::make_move_iterator(row.begin() + 1), std::make_move_iterator(row.end()));
        return t;
    }();
    return hints;
}

void UIHeroEquipSuitChoice::RegisterClass() {
    RegisterBoundWithHints<UIHeroEquipSuitChoice, CGameUI>(kResKey, true, Bindings(), LayoutHints());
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
    if (TabButtonGroup* tabs = _tabButtonGroup.get()) {
        _suitContent = &tabs->GameObject();
        tabs->TabClickEvent.AddListener(eng::Delegate<void(int32_t)>(this, &UIHeroEquipSuitChoice::OnTabClick));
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
        const SuitRow texts = BindRow<SuitRow>(row);
        widget_show::SetText(texts.name.get(), suit->Name());
        widget_show::SetText(texts.skill.get(), suit->SkillDesc());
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
