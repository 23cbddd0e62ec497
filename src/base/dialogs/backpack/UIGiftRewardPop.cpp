// The gift reward pop-up: its cells, the one flight of "get" and the close that stops it.
#include "base/dialogs/backpack/UIGiftRewardPop.h"

#include <any>
#include <memory>
#include <utility>

#include "base/dialogs/backpack/UIGiftRewardItem.h"
#include "base/dialogs/UIMainPropMoveAnimation.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "events/CEventManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIGiftRewardPop::RegisterClass();
    return true;
}();

using widget_show::SetShown;

}  // namespace

// The pop-up's widgets, each named once: the cells' content with the cell template, and the close and get buttons.
const BindTable<UIGiftRewardPop>& UIGiftRewardPop::Bindings() {
    static const BindTable<UIGiftRewardPop> table = [] {
        using U = UIGiftRewardPop;
        return BindTable<U>{
            Bind::Widget(eng::WidgetRow{"scrollContent", eng::WidgetKind::Go, {}}, &U::scrollContent),
            Bind::Part("goGiftRewardItem", &U::goGiftRewardItem),
            Bind::OnClick("btnClose", &U::OnCloseClick),
            Bind::OnClick("btnGet", &U::OnClickGet),
        };
    }();
    return table;
}

void UIGiftRewardPop::RegisterClass() {
    DialogRegistry::RegisterBound<UIGiftRewardPop, CGameUI>(kResKey, true, Bindings());
}

void UIGiftRewardPop::Awake() {
    CGameUI::Awake();
    // The template is a pattern for the cells, never a cell itself: shown, it would stand empty among them.
    SetShown(goGiftRewardItem, false);
}

void UIGiftRewardPop::OnUIEnable() {
    const auto* rewards = uicontext ? std::any_cast<std::vector<JCItemData>>(&uicontext->customContex) : nullptr;
    if (!rewards) {
        return;
    }
    _listData = *rewards;
    _isGot = false;
    ShowReward();
}

void UIGiftRewardPop::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIGiftRewardPop::ShowReward() {
    for (const eng::Ref<UIGiftRewardItem>& cell : _listItem) {
        if (cell) {
            cell->SetEmpty();
            SetShown(cell.get(), false);
        }
    }
    for (size_t i = 0; i < _listData.size(); ++i) {
        UIGiftRewardItem* cell = i < _listItem.size() ? _listItem[i].get() : nullptr;
        if (i >= _listItem.size()) {
            if (!goGiftRewardItem || !scrollContent) {
                return;
            }
            eng::SceneObject* copy = eng::Instantiate(goGiftRewardItem->GameObject(), &scrollContent->transform());
            cell = copy ? copy->GetComponent<UIGiftRewardItem>() : nullptr;
            _listItem.emplace_back(cell);
        }
        if (!cell) {
            continue;
        }
        SetShown(cell, true);
        cell->Show(_listData[i]);
    }
}

void UIGiftRewardPop::OnClickGet() {
    if (_isGot) {
        return;
    }
    _isGot = true;
    if (scrollContent) {
        scrollContent->transform().SetLocalPosition(eng::Vector3(0, 0, 0));
    }
    UIMainPropMoveAnimation::List moves;
    for (const eng::Ref<UIGiftRewardItem>& cell : _listItem) {
        if (!cell) {
            continue;
        }
        if (std::shared_ptr<PropMoveData> move = cell->GetMoveData()) {
            moves.push_back(std::move(move));
        }
        SetShown(cell.get(), false);
    }
    // The flight calls back only after a launch: with no icon to fly (only rewards of other kinds) the pop-up
    // would stay open with its cells hidden, so it closes at once.
    if (moves.empty()) {
        Dispose();
        return;
    }
    // The flight's end callback is process-wide and outlives a pop-up closed some other way meanwhile, so it
    // holds a handle that tests as gone rather than this pointer.
    eng::Ref<UIGiftRewardPop> self(this);
    UIMainPropMoveAnimation::Show(
        std::move(moves),
        [self] {
            if (self && !self->disposed()) {
                self->Dispose();
            }
        },
        kGapTime);
}

void UIGiftRewardPop::OnCloseClick() {
    UIMainPropMoveAnimation::Stop();
    Dispose();
}

}  // namespace wendle
