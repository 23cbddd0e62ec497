// The consumable selection's cell.
#include "heroes/ui/eat/UIHeroEatItem.h"

#include <utility>

#include "engine/core/GlobalState.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/ui/cells/UIHeroBagItem.h"
#include "heroes/ui/eat/UIHeroEatItemData.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

/// The action every cell shares.
struct EatItemShared {
    UIHeroEatItem::Click clickAction;  ///< `ClickAction`
};

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroEatItem;
    // The clear button is optional, so code that touches _btnClear has to cope with null, as Awake
    // does.
    eng::UiField clear = MemberComponentRef<eng::Button, &T::_btnClear>("_btnClear", "Button");
    clear.optional = true;
    table.Register<T>("UIHeroEatItem", {MemberComponentRef<UIHeroBagItem, &T::_showItem>("_showItem", "UIHeroBagItem"),
                                        std::move(clear)});
}

}  // namespace

void UIHeroEatItem::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

// The action lives in one global object, so assigning it replaces the receiver for every cell at
// once, whichever host the cells belong to.
UIHeroEatItem::Click& UIHeroEatItem::ClickAction() { return eng::Global<EatItemShared>().clickAction; }

void UIHeroEatItem::Awake() {
    if (_btnClear) {
        // Earlier listeners are removed first, so that one press runs Clear once.
        _btnClear->onClick.RemoveAllListeners();
        _btnClear->onClick.AddListener(eng::Delegate<void()>(this, &UIHeroEatItem::Clear));
    }
}

int32_t UIHeroEatItem::ShowCount() const { return _showData ? _showData->showCount : 0; }

// The entry gives the experience of one unit and this multiplies it by the units shown: 120 per
// unit with 3 units gives 360. The product is 64-bit.
int64_t UIHeroEatItem::EatExp() const { return _showData ? _showData->EatExp() * ShowCount() : 0; }

void UIHeroEatItem::SetFillParam(const AnyRef& param, int32_t) {
    std::shared_ptr<UIHeroEatItemData> data = param.Shared<UIHeroEatItemData>();
    // A parameter that holds no entry leaves the cell's previous content and flags untouched.
    if (!data) {
        return;
    }
    _isInSelectList = false;
    // The cell shares the host's entry and does not copy it. A later change of its showCount is
    // drawn only when ShowContent runs again.
    _showData = std::move(data);
    ShowContent();
}

void UIHeroEatItem::ShowContent() {
    _isEmpty = false;
    if (!_showItem || !_showData) {
        return;
    }
    _showItem->SetClickCallBack([this] { OnClick(); });
    _showItem->SetLongPressCallback([this] { OnClick(); });
    _showItem->Show(_showData->bagItem);
    _showItem->SetCount(_showData->showCount);
    _showItem->SetGray(false);
    _showItem->SetGray(_showData->showCount < 1);
}

void UIHeroEatItem::SetSelectParam(std::shared_ptr<UIHeroEatItemData> data, int32_t addNum) {
    _isInSelectList = true;
    // For the same id only addNum counts and the showCount of the passed entry is ignored. Holding
    // 3 with addNum -1 leaves 2; holding 1 with addNum -1 gives 0, and the slot is reset.
    if (_showData && data && _showData->ID() == data->ID()) {
        _showData->showCount += addNum;
        if (_showData->showCount < 1) {
            Reset();
        } else if (_showItem) {
            _showItem->SetCount(_showData->showCount);
        }
        return;
    }
    // For a different entry addNum is not applied, so the caller must already have put the
    // selected units into its showCount.
    widget_show::SetShown(_btnClear.get(), true);
    _showData = std::move(data);
    ShowContent();
}

void UIHeroEatItem::Reset() {
    if (_showItem) {
        _showItem->SetEmpty();
    }
    _showData = nullptr;
    _isInSelectList = false;
    _isEmpty = true;
    widget_show::SetShown(_btnClear.get(), false);
}

void UIHeroEatItem::Clear() {
    if (_isEmpty) {
        return;
    }
    // The action is copied before the call, so a receiver that assigns a new ClickAction does not
    // destroy the function that is still running.
    const Click action = ClickAction();
    if (action) {
        action(_showData, _isInSelectList, true);
    }
    // The reset comes after the report, because it drops the entry and the bar-slot flag that the
    // report passes on.
    Reset();
}

void UIHeroEatItem::OnClick() {
    const Click action = ClickAction();
    if (action) {
        action(_showData, _isInSelectList, false);
    }
}

}  // namespace wendle
