// One section of the props bag.
#include "base/dialogs/backpack/UIPropsBagItem.h"

#include <string>
#include <utility>

#include "activities/ActivityMgr.h"
#include "app/ports/DialogsPort.h"
#include "base/dialogs/backpack/UIBagItem.h"
#include "base/dialogs/backpack/UIPropsBagDialog.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UICommonTextDialog.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/BanditRewardData.h"
#include "ui/shared/ItemIcon.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;

// Fills one section of the props bag and carries out its clicks. `Show` stores the section's data,
// then sets the title, decides on the use button and lays out the item cells, so the private
// refresh methods rely on `_showData` being set. Cells are copied from a template on demand and
// reused by position on later calls. A click on a cell, the title or the use button opens another
// dialog through `CUIManager` or sends a request through `PropMgr`. The section type chooses the
// action in each case, so a new `ShowType` needs a look at every switch here.
void RegisterType(eng::UiTypeTable& table) {
    using T = UIPropsBagItem;
    // Each entry pairs a string key with a member pointer. The compiler checks only the pointer,
    // so a mistyped key still builds.
    table.Register<T>("UIPropsBagItem",
                      {eng::fields::MemberComponentRef<eng::Text, &T::_txtTypeName>("_txtTypeName", "Text"),
                       eng::fields::MemberObjectRef<&T::_goItemContent>("_goItemContent"),
                       eng::fields::MemberComponentRef<UIBagItem, &T::_goItem>("_goItem", "UIBagItem"),
                       eng::fields::MemberComponentRef<eng::Button, &T::_btnType>("_btnType", "Button"),
                       eng::fields::MemberComponentRef<eng::Button, &T::_btnUse>("_btnUse", "Button")});
}

// The initialiser runs for its side effect during static initialisation; nothing reads the flag,
// hence `maybe_unused`.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

/// Opens `uitype` with `payload` as the context's payload.
template <class Dialog, class Payload>
void OpenWith(Payload payload, bool needwait) {
    // `customContex` holds the payload under its exact type, and the receiving dialog must cast to
    // that same type. A cell's `std::shared_ptr<ItemIconData>` is deduced without const or
    // reference, which is what the card pop-ups cast to.
    if (CUIManager* mgr = CUIManager::Current()) {
        auto ctx = std::make_shared<UIContex>();
        ctx->customContex = std::move(payload);
        mgr->OpenUI(Dialog::kName, std::move(ctx), needwait);
    }
}

// These tags carry only the name given to `OpenUI`, so the dialogs' own headers are not needed
// here.
struct UseResCard {
    static constexpr const char* kName = "UIUseResCard";
};
struct UseSpeedCard {
    static constexpr const char* kName = "UIUseSpeedCard";
};
struct BanditReward {
    static constexpr const char* kName = "UIBanditRewardDialog";
};

// Opens a dialog that needs no context, without the waiting screen; with no current manager the
// call does nothing.
void OpenByName(const char* name) {
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI(name, nullptr, false);
    }
}

}  // namespace

void UIPropsBagItem::Awake() {
    if (_btnType) {
        _btnType->onClick.AddListener([this] { OnClickType(); });
    }
    if (_btnUse) {
        _btnUse->onClick.AddListener([this] { GoUse(); });
    }
    // Hidden until `RefreshUseButton` has a section to judge by.
    SetShown(_btnUse.get(), false);
    // The template is a pattern for the cells, never a cell itself.
    SetShown(_goItem.get(), false);
}

// A null section clears `_showData` and returns early: the old title and cells stay as they were,
// but the title and use buttons then do nothing, because both handlers test `_showData`.
void UIPropsBagItem::Show(std::shared_ptr<BagPropItemData> showData) {
    _showData = std::move(showData);
    if (!_showData) {
        return;
    }
    widget_show::SetText(_txtTypeName.get(), Localization::GetText(_showData->titleLanKey));
    RefreshUseButton();
    RefreshItems();
}

// The stack id travels inside a `BanditRewardData` value, so the dialog does not depend on the
// cell that opened it.
void UIPropsBagItem::OpenBanditReward(int64_t stackId) {
    OpenWith<BanditReward>(BanditRewardData(true, stackId), false);
}

// Shows the section's explanation under the same title text as the section itself, both looked up
// at the moment of the click.
void UIPropsBagItem::OnClickType() {
    if (!_showData) {
        return;
    }
    auto ctx = std::make_shared<UIContex>();
    ctx->customContex = CommonTextDialogData(Localization::GetText(_showData->titleLanKey),
                                             Localization::GetText(_showData->decLanKey));
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI("UICommonTextDialog", std::move(ctx), true);
    }
}

// Dereferences `_showData` unchecked, so call it only after the null test in `Show`. The result is
// a snapshot: an activity that opens later does not bring the button up until the next `Show`.
void UIPropsBagItem::RefreshUseButton() {
    bool shown = false;
    switch (_showData->showType) {
        case ShowType::Token:
            shown = ActivityMgr::Instance()->IsActivityOpen(kBanditActivity);
            break;
        case ShowType::Power:
            shown = true;
            break;
        case ShowType::Book:
            // An empty book section would make `GoUse` send a request with no ids.
            shown = !_showData->propList().empty();
            break;
        default:
            break;
    }
    SetShown(_btnUse.get(), shown);
}

// The types handled here are the ones `RefreshUseButton` can show the button for; keep both
// switches in step.
void UIPropsBagItem::GoUse() {
    if (!_showData) {
        return;
    }
    switch (_showData->showType) {
        case ShowType::Token:
            if (SelfPlayerInfo::Instance()->GetPlayerInfo().IsInUnion()) {
                OpenByName("UIBanditDialog");
                return;
            }
            // The callback captures nothing and fetches the manager again when the player answers,
            // so it does not matter whether this section still exists by then.
            DialogsPort::Current()->Open1(Localization::GetText("tip"), Localization::GetText("oreswar_no_union"),
                                          Localization::GetText("btn_open"), [](int32_t button) {
                                              if (button == DialogsPort::Button1) {
                                                  if (CUIManager* mgr = CUIManager::Current()) {
                                                      mgr->OpenUI("UIAlliance", nullptr, true);
                                                  }
                                              }
                                          });
            return;
        case ShowType::Power: {
            CUIManager* mgr = CUIManager::Current();
            if (!mgr) {
                return;
            }
            // The bag is closed before the next dialog opens. That may take this section with it,
            // so the code after it uses only the local `mgr` and no members.
            if (CGameUI* bag = mgr->Get<UIPropsBagDialog>()) {
                bag->Dispose();
            }
            mgr->OpenUI("UIHeroAltarDialog", nullptr, false);
            return;
        }
        case ShowType::Book: {
            PropMgr* props = PropMgr::Instance();
            if (!props) {
                return;
            }
            // Collects stack ids, not item ids: each entry of the list is looked up and its
            // stack's `ID()` sent. An entry without a stack adds 0, so the request has as many ids
            // as the list has entries.
            auto ids = std::make_shared<std::vector<int64_t>>();
            for (int32_t id : _showData->propList()) {
                const std::shared_ptr<PropData> stack = props->GetPropDataWithDefault(id);
                ids->push_back(stack ? stack->ID() : 0);
            }
            props->ReqOpenGift(std::move(ids));
            return;
        }
        default:
            return;
    }
}

// Must be called with `i` rising from 0 without gaps: a new cell is appended, so it lands at index
// `i` only when `i` equals the current size. Returns null if the template, the row or the copied
// component is missing, and nothing is added then.
UIBagItem* UIPropsBagItem::CellAt(size_t i) {
    if (i < _listItem.size()) {
        return _listItem[i].get();
    }
    if (!_goItem || !_goItemContent) {
        return nullptr;
    }
    eng::SceneObject* copy = eng::Instantiate(_goItem->GameObject(), &_goItemContent->transform());
    UIBagItem* cell = copy ? copy->GetComponent<UIBagItem>() : nullptr;
    if (cell) {
        _listItem.emplace_back(cell);
    }
    return cell;
}

void UIPropsBagItem::RefreshItems() {
    // Hiding all cells first takes care of a shorter list: with five cells made and three items
    // now, cells 3 and 4 simply stay hidden.
    for (const eng::Ref<UIBagItem>& cell : _listItem) {
        SetShown(cell.get(), false);
    }
    const std::vector<int32_t> list = _showData->propList();
    eng::RectTransform* content = widget_show::Rect(_goItemContent.get());
    // An empty section that does not show unowned items gets a fixed size of 705 by 130, as there
    // are no cells to give the row a size. The fitter is switched off below for an empty list,
    // otherwise it would replace that size.
    if (!_showData->isShowEmptyProp && list.empty() && content) {
        content->SetSizeDelta(eng::Vector2{kEmptyWidth, kEmptyHeight});
    }
    if (auto* fitter = _goItemContent ? _goItemContent->GetComponent<eng::ContentSizeFitter>() : nullptr) {
        fitter->SetEnabled(!list.empty());
    }
    PropMgr* props = PropMgr::Instance();
    // The loop indexes `list` up to this count, which therefore must not exceed the list's size.
    const size_t shown = stacks_.Take(list.size());
    for (size_t i = 0; i < shown; ++i) {
        UIBagItem* cell = CellAt(i);
        // Stops at the first failure, as going on would break the link between position and cell;
        // the layout is still rebuilt below.
        if (!cell) {
            break;
        }
        SetShown(cell, true);
        const int32_t id = list[i];
        switch (_showData->showType) {
            case ShowType::ResCard:
                cell->Show(
                    id, [](const std::shared_ptr<ItemIconData>& d) { OpenWith<UseResCard>(d, true); }, 0);
                break;
            case ShowType::TimeSpeed:
                cell->Show(
                    id, [](const std::shared_ptr<ItemIconData>& d) { OpenWith<UseSpeedCard>(d, true); }, 0);
                break;
            case ShowType::Gift: {
                // The k-th cell of an item type shows that type's k-th owned stack. (Taking the i-th stack of the
                // chest for the i-th cell of every gift type could read past the chest's stacks when more than one
                // gift type is owned; with the chest alone both give the same stack.)
                size_t k = 0;
                // For a list of A, A, B the cells get k = 0, 1, 0: the second A shows A's second
                // stack and B starts again at its own first.
                for (size_t j = 0; j < i; ++j) {
                    k += list[j] == id ? 1 : 0;
                }
                const std::vector<int64_t> stacks = props ? props->GetPropsDataById(id) : std::vector<int64_t>{};
                // An item type with fewer owned stacks than cells, or no `PropMgr`, gives stack id
                // 0.
                const int64_t s = k < stacks.size() ? stacks[k] : 0;
                cell->Show(
                    id, [s](const std::shared_ptr<ItemIconData>&) { OpenBanditReward(s); }, s);
                cell->SetNumberColor(s);
                break;
            }
            case ShowType::Prop:
            case ShowType::Acc:
            case ShowType::Coin:
            case ShowType::Unlock:
            case ShowType::Power:
            case ShowType::Book:
            case ShowType::Token:
                cell->Show(id, nullptr, 0);
                break;
            default:
                break;
        }
    }
    // Done once, after the last cell is filled, so the row is measured with its final set of
    // visible cells.
    if (content) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    }
}

// Skips cells that are already gone. The list is cleared as well, so that a later `Show` makes new
// cells instead of reusing destroyed ones.
void UIPropsBagItem::Dispose() {
    for (const eng::Ref<UIBagItem>& cell : _listItem) {
        if (cell) {
            eng::Destroy(&cell->GameObject());
        }
    }
    _listItem.clear();
}

}  // namespace wendle
