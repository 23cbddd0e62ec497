// The multi-tab exchange store: its widgets, the store features as tabs and the tab choice.
#include "hall/UIMultiStoreDialog.h"

#include <any>
#include <charconv>
#include <string>

#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCFunction.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "guide/FunctionMgr.h"
#include "hall/UIMultiStoreItem.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/UIResItem.h"

namespace wendle {
namespace {

// Fills the store's tab row from the child features of one function and keeps one tab chosen. On
// each showing OnUIEnable fetches the feature ids, InitTab replaces the old tabs with fresh copies
// of the template button, and OnClickTab stores the choice and has UpdateTab repaint the row. The
// shared state is _btnTabList and _indexClicking, the latter being a position in that list. Awake
// has to find the template first, since without it no tab is made.
constexpr eng::Color kTabSelected{1.0f, 1.0f, 1.0f, 1.0f};
constexpr eng::Color kTabIdle{84.0f / 255.0f, 190.0f / 255.0f, 244.0f / 255.0f, 1.0f};

/// A store group written as a decimal number; 0 (no group) for anything else.
int32_t Group(const std::string& text) {
    int32_t v = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, v);
    // The whole text must be a positive number: "12" gives 12, while "12a" stops before the end,
    // "" and an overflowing number set ec, and "-3" fails the sign test, so these four give 0.
    return ec == std::errc() && at == end && v > 0 ? v : 0;
}

// Null when the tab has no txtButton child or that child carries no text component, so callers
// test the result.
eng::Text* Label(eng::SceneObject& tab) {
    eng::SceneObject* t = tab.FindChild("txtButton");
    return t ? t->GetComponent<eng::Text>() : nullptr;
}

}  // namespace

void UIMultiStoreDialog::RegisterClass() {
    using K = eng::WidgetKind;
    eng::WidgetSpec card{"UIMultiStoreItem", K::Registered, "UIMultiStoreItem"};
    card.inactive = true;
    eng::WidgetSpec tab{"goTab/btnTab", K::Btn, {}};
    // The button serves only as a template: it is marked inactive here, and InitTab switches each
    // copy on.
    tab.inactive = true;
    DialogRegistry::Register<UIMultiStoreDialog, CGameUI>(kResKey, true,
                                                          {{"btnClose", K::Btn, {}},
                                                           {"goTab", K::Go, {}},
                                                           tab,
                                                           {"goTab/btnTab/txtButton", K::Txt, {}},
                                                           {"goTab/btnTab/RedDot", K::Registered, "RedDotCom"},
                                                           {"goContent", K::Go, {}},
                                                           card,
                                                           {"txtTime", K::Txt, {}},
                                                           {"txtTip2", K::Txt, {}},
                                                           {"btnUpdate", K::Btn, {}},
                                                           {"btnHeroStore", K::Btn, {}},
                                                           {"goGoldRes", K::Registered, "UIResItem"},
                                                           {"goMoneyRes", K::Registered, "UIResItem"},
                                                           {"goOtherRes", K::Registered, "UIResItem"},
                                                           {"imgMoney", K::Img, {}},
                                                           {"txtUpdateCost", K::Txt, {}}});
}

void UIMultiStoreDialog::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    // Without the link no widget is looked up and the close button gets no handler.
    if (!link) {
        return;
    }
    _goTab = link->Get("goTab");
    _btnTab = link->Get<eng::Button>("btnTab");
    _goContent = link->Get("goContent");
    _storeItem = link->Get<UIMultiStoreItem>("UIMultiStoreItem");
    _txtTime = link->Get<eng::Text>("txtTime");
    _txtTip2 = link->Get<eng::Text>("txtTip2");
    _btnUpdate = link->Get<eng::Button>("btnUpdate");
    _btnHeroStore = link->Get<eng::Button>("btnHeroStore");
    _goGoldRes = link->Get<UIResItem>("goGoldRes");
    _goMoneyRes = link->Get<UIResItem>("goMoneyRes");
    _goOtherRes = link->Get<UIResItem>("goOtherRes");
    _imgMoney = link->Get<eng::Image>("imgMoney");
    _txtUpdateCost = link->Get<eng::Text>("txtUpdateCost");
    link->AddClickEvent("btnClose", UILink::ClickHandler([this] { Close(); }));
}

void UIMultiStoreDialog::OnUIEnable() {
    InitConfig();
    // InitConfig closes the dialog on an empty list but returns nothing, so the list is tested
    // again here to keep InitTab from building tabs for a closed dialog.
    if (_listFuncID.empty()) {
        return;
    }
    InitTab();
}

void UIMultiStoreDialog::InitConfig() {
    _listFuncID = FunctionMgr::Instance()->GetAllChildFunc(kMultiStore, true);
    if (_listFuncID.empty()) {
        Close();
    }
}

void UIMultiStoreDialog::InitTab() {
    // The tabs are rebuilt on every showing, so the earlier copies are destroyed first; otherwise
    // they would stay beside the new ones.
    for (const auto& old : _btnTabList) {
        if (old) {
            eng::Destroy(&old->GameObject());
        }
    }
    _btnTabList.clear();
    int32_t wanted = 0;
    if (uicontext) {
        // The pointer form of any_cast gives null instead of throwing when the context holds
        // another type; wanted then stays 0 and the earlier choice is kept.
        if (const auto* text = std::any_cast<std::string>(&uicontext->customContex)) {
            wanted = Group(*text);
        }
    }
    FunctionMgr* functions = FunctionMgr::Instance();
    eng::Button* temp = _btnTab.get();
    for (size_t i = 0; i < _listFuncID.size() && temp; ++i) {
        eng::SceneObject* copy = eng::Instantiate(temp->GameObject(), temp->GameObject().transform().parent());
        auto* button = copy ? copy->GetComponent<eng::Button>() : nullptr;
        if (!button) {
            continue;
        }
        copy->SetName("btnTab" + std::to_string(i));
        copy->SetActive(true);
        _btnTabList.emplace_back(button);
        // The index is the place in _btnTabList, not i, because a failed copy is skipped. With
        // three features and the second copy failing, the tabs are named btnTab0 and btnTab2 but
        // have the indexes 0 and 1.
        const auto index = static_cast<int32_t>(_btnTabList.size() - 1);
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, index] { OnClickTab(index); });
        const JCFunctionData* row = functions->GetFunctionCfg(_listFuncID[i]);
        const int32_t group = row ? Group(row->uiOpenParam()) : 0;
        if (eng::Text* label = Label(*copy)) {
            label->SetText(row ? row->name() : std::string());
        }
        if (eng::SceneObject* dot = copy->FindChild("RedDot")) {
            if (auto* badge = dot->GetComponent<RedDotCom>()) {
                badge->SetInfo(group, "");
            }
        }
        // The test for a positive wanted keeps tabs without a group, which also have 0, from
        // matching when no group was asked for. The loop runs on after a match, so with groups 1,
        // 3, 3 and 3 wanted, index 2 is chosen.
        if (wanted > 0 && group == wanted) {
            _indexClicking = index;
        }
    }
    // A tab kept from a showing with more tabs than now falls back to the first.
    OnClickTab(_indexClicking < static_cast<int32_t>(_btnTabList.size()) ? _indexClicking : 0);
}

void UIMultiStoreDialog::OnClickTab(int32_t index) {
    _indexClicking = index;
    UpdateTab();
}

void UIMultiStoreDialog::UpdateTab() {
    for (size_t i = 0; i < _btnTabList.size(); ++i) {
        eng::Button* tab = _btnTabList[i].get();
        if (!tab) {
            // An empty entry is passed over but not removed, so i still matches the index each
            // listener captured.
            continue;
        }
        const bool selected = static_cast<int32_t>(i) == _indexClicking;
        // The chosen tab takes no clicks until another one is chosen.
        tab->SetInteractable(!selected);
        if (eng::Text* label = Label(tab->GameObject())) {
            label->SetColor(selected ? kTabSelected : kTabIdle);
        }
    }
}

}  // namespace wendle
