// The war tab of the alliance dialog: its status text by war stage, the unlock tips, and its two buttons.
#include "alliance/ui/war/UIAllianceWarCom.h"

#include "alliance/AllianceWarMgr.h"
#include "app/ports/FeatureGatePorts.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"

namespace wendle {
namespace {

using T = UIAllianceWarCom;

// Shows the war's status or the unlock tip in a tab panel, with buttons to the war storage and the
// war store. The constructor fills the map from stage to text key, Awake wires the buttons, and
// Show picks the text anew from the function gate and the current stage. Hide and Dispose both
// just deactivate the object, so a later Show can bring it back.
constexpr const char* kDefaultKey = "ui_alliance_war_12";

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceWarCom", {
                                              MemberComponentRef<eng::Text, &T::_txtTip>("_txtTip", "Text"),
                                              MemberComponentRef<eng::Button, &T::_btnGift>("_btnGift", "Button"),
                                              MemberComponentRef<eng::Button, &T::_btnShop>("_btnShop", "Button"),
                                          });
}

// Runs in the static initialisation of this file, so the field registration needs no explicit
// call; the bool is there to carry the initialiser.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

UIAllianceWarCom::UIAllianceWarCom() {
    _stageInfo[EAllianceWarState::UnJoin] = "ui_alliance_war_111";
    _stageInfo[EAllianceWarState::Fail] = "ui_alliance_war_33";
    // Gives the same text as the fallback in Show for stages that have no entry.
    _stageInfo[EAllianceWarState::Close] = kDefaultKey;
}

void UIAllianceWarCom::Awake() {
    if (_btnGift) {
        // Clearing first keeps a click from running listeners that were attached earlier.
        _btnGift->onClick.RemoveAllListeners();
        _btnGift->onClick.AddListener([this] { OnClickGift(); });
    }
    if (_btnShop) {
        _btnShop->onClick.RemoveAllListeners();
        _btnShop->onClick.AddListener([this] { OnClickShop(); });
    }
}

void UIAllianceWarCom::Show(const std::shared_ptr<UIAllianceOpenParam>&) {
    // The panel is activated before the label is checked, so its buttons appear even without a
    // label.
    GameObject().SetActive(true);
    if (!_txtTip) {
        return;
    }
    _txtTip->SetText("");
    const std::shared_ptr<FunctionMgrPort> gate = FunctionMgrPort::Current();
    if (gate->CheckUnlock(kWarFunc, false)) {
        // The stage matters once the function is unlocked. The lookup uses find, so a stage
        // without an entry falls back to the default key and is not added to the map.
        const auto it = _stageInfo.find(AllianceWarMgr::Instance()->AllianceWarState());
        _txtTip->SetText(Localization::GetText(it == _stageInfo.end() ? kDefaultKey : it->second));
    } else {
        _txtTip->SetText(gate->UnlockTip(kWarFunc));
    }
}

void UIAllianceWarCom::Hide() { GameObject().SetActive(false); }

void UIAllianceWarCom::Dispose() { GameObject().SetActive(false); }

void UIAllianceWarCom::OnClickGift() {
    // Without a current UI manager the click does nothing.
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI("UIAllianceWarStorage", nullptr, false);
    }
}

void UIAllianceWarCom::OnClickShop() { FunctionMgrPort::Current()->JumpFunc(kStoreFunc, {}); }

}  // namespace wendle
