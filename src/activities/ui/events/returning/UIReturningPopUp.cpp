// The returning player's welcome pop-up.
#include "activities/ui/events/returning/UIReturningPopUp.h"

#include <memory>

#include "config/tables/JCNormal.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "guide/FunctionMgr.h"
#include "player/PlayerPorts.h"
#include "player/ReturnMgr.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPropItem.h"

namespace wendle {
namespace {

constexpr const char* kRewardRow = "goUnitContent";  ///< the rewards' content
constexpr const char* kReward = "UIAwardItem";       ///< the reward template

// Forwards the port's virtual call to the static opener, so a caller that holds only the port can
// open the pop-up without knowing the dialog's class.
class ReturningPopUpShow final : public ReturningPopUpPort {
public:
    void ShowFace() override { UIReturningPopUp::ShowFace(); }
};

}  // namespace

// The pop-up's widgets, each named once: the mask, the rewards' content with the hidden reward template, the way
// into the event and the close button.
const BindTable<UIReturningPopUp>& UIReturningPopUp::Bindings() {
    // Built on the first call and kept for the rest of the run; callers share this one table by
    // reference.
    static const BindTable<UIReturningPopUp> table = [] {
        using U = UIReturningPopUp;
        using K = eng::WidgetKind;
        // The mask row gets a typed null member pointer because no field keeps the mask; only its
        // click is bound. It shares its handler with the close button, so either one disposes of
        // the pop-up.
        return BindTable<U>{
            Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * U::*>(nullptr),
                         &U::OnClickClose),
            Bind::Object(kRewardRow, &U::content_),
            Bind::Widget(eng::WidgetRow{kReward, K::Registered, "UIPropItem"}, &U::awardTemplate_),
            Bind::OnClick("btnGo", &U::OnClickGo),
            Bind::OnClick("btnClose", &U::OnClickClose),
        };
    }();
    return table;
}

// How the rewards are laid out: side by side, copied from the template saved hidden.
const LayoutHintTable& UIReturningPopUp::LayoutHints() {
    static const LayoutHintTable hints{HintWithParts(kRewardRow, {"HorizontalLayoutGroup"}), HiddenHint(kReward)};
    return hints;
}

void UIReturningPopUp::RegisterClass() {
    RegisterBoundWithHints<UIReturningPopUp, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIReturningPopUp::InstallPort() { ReturningPopUpPort::Install(std::make_shared<ReturningPopUpShow>()); }

// Does nothing while there is no current UI manager.
void UIReturningPopUp::ShowFace() {
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI<UIReturningPopUp>(nullptr, true);
    }
}

void UIReturningPopUp::OnUIEnable() {
    // Cleared first, so that a missing table or property leaves the list empty instead of showing
    // the rewards of the previous opening.
    _previewReward.clear();
    if (const std::shared_ptr<JCNormal> normal = JCNormal::Instance()) {
        const auto field = normal->GetPropertyValue("return_show");
        if (const auto* rewards = field ? field->As<std::vector<JCItemData>>() : nullptr) {
            _previewReward = *rewards;
        }
    }
    // Every existing copy is hidden before the fill, which turns on only those it needs. With
    // three copies from an earlier opening and two rewards now, the third stays hidden.
    for (const eng::Ref<UIPropItem>& item : _listItem) {
        if (UIPropItem* p = item.get()) {
            p->GameObject().SetActive(false);
        }
    }
    for (size_t i = 0; i < _previewReward.size(); ++i) {
        // Slot i belongs to reward i. A slot past the end, or one whose reference has gone null,
        // yields no item and gets a new copy below.
        UIPropItem* item = i < _listItem.size() ? _listItem[i].get() : nullptr;
        if (!item) {
            eng::SceneObject* tmpl = awardTemplate_.get();
            eng::SceneObject* parent = content_.get();
            eng::SceneObject* copy = tmpl && parent ? eng::Instantiate(*tmpl, &parent->transform()) : nullptr;
            item = copy ? copy->GetComponent<UIPropItem>() : nullptr;
            if (!item) {
                // Without a template, a parent or the item component, the whole fill ends here:
                // reward i and those after it are not shown.
                return;
            }
            // A dead slot is refilled in place, which keeps slots and rewards aligned; the list
            // grows only when i equals its size.
            if (i < _listItem.size()) {
                _listItem[i] = item;
            } else {
                _listItem.emplace_back(item);
            }
        }
        // Needed for both kinds of item: reused ones were hidden above, and new ones are copied
        // from a hidden template.
        item->GameObject().SetActive(true);
        JCItemData& reward = _previewReward[i];
        item->Show(reward);
        item->SetCount(reward.number);
        item->SetDescEnable(true);
    }
}

void UIReturningPopUp::OnClickGo() {
    // The jump after this uses only a static id and a singleton, nothing held by this object, so
    // it can follow the disposal.
    Dispose();
    FunctionMgr::Instance()->JumpFunc(ReturnMgr::kFuncID);
}

}  // namespace wendle
