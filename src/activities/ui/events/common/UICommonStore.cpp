// The two-store page: its layout fields, the tabs, the list of the selected store and the refresh after a purchase.
#include "activities/ui/events/common/UICommonStore.h"

#include <string>

#include "activities/ui/events/common/UICommonStoreItem.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "player/StoreMgr.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UICommonStore;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    // Each entry ties a member to its name in the layout, and component fields also carry the
    // component's type name; keep the strings in step with the layout when a member changes.
    table.Register<T>("UICommonStore",
                      {MemberComponentRef<ScrollViewFiller, &T::_svfScrollView>("_svfScrollView", "ScrollViewFiller"),
                       MemberComponentRef<UICommonStoreItem, &T::_storeItem>("_storeItem", "UICommonStoreItem"),
                       MemberComponentRef<eng::Button, &T::_btnStore1>("_btnStore1", "Button"),
                       MemberComponentRef<eng::Text, &T::_txtStore1>("_txtStore1", "Text"),
                       MemberComponentRef<eng::Button, &T::_btnStore2>("_btnStore2", "Button"),
                       MemberComponentRef<eng::Text, &T::_txtStore2>("_txtStore2", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtTip>("_txtTip", "Text")});
}

// Evaluated at static initialisation to ship the field list above.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// Channels are 0 to 255 values scaled to 0 to 1, so 254 becomes about 0.996. The f suffix matters:
// integer division would turn every channel below 255 into 0.
const eng::Color kSelectedTitle{254 / 255.0f, 255 / 255.0f, 215 / 255.0f, 1};
const eng::Color kOtherTitle{216 / 255.0f, 153 / 255.0f, 95 / 255.0f, 1};

void SetColour(eng::Text* t, const eng::Color& c) {
    if (t) {
        t->SetColor(c);
    }
}

}  // namespace

// Out of line, so the class's layout fields come with every program that uses it.
UICommonStore::~UICommonStore() = default;

// Empty on purpose: calling it from elsewhere makes the linker keep this file's code, and with it
// the initialiser of kShipped that ships the layout fields.
void UICommonStore::RegisterClass() {}

void UICommonStore::Awake() {
    if (eng::Button* b = _btnStore1.get()) {
        b->onClick.AddListener([this] { SelectTab(0); });
    }
    if (eng::Button* b = _btnStore2.get()) {
        b->onClick.AddListener([this] { SelectTab(1); });
    }
    if (ScrollViewFiller* list = _svfScrollView.get()) {
        // Asks the virtual RowTemplate, so a derived page can supply another row object without
        // replacing Awake.
        list->SetTemplate(RowTemplate());
        list->SetItemsParams(ScrollItemList());
    }
}

// Any index other than 0 means the second store. The empty result for a missing row is what Ready
// and FillView test.
std::optional<int32_t> UICommonStore::ShopGroup(int32_t index) const {
    const std::shared_ptr<JCActivityData>& config = index == 0 ? _config1 : _config2;
    return config ? std::optional<int32_t>(config->ActivityType()) : std::nullopt;
}

eng::SceneObject* UICommonStore::RowTemplate() const { return _storeItem ? &_storeItem->GameObject() : nullptr; }

void UICommonStore::ShowTitleNames() {
    // A missing row clears the title instead of leaving an earlier name in place.
    widget_show::SetText(_txtStore1.get(), _config1 ? _config1->ActName() : std::string());
    widget_show::SetText(_txtStore2.get(), _config2 ? _config2->ActName() : std::string());
}

void UICommonStore::ShowTitleColours() {
    SetColour(_txtStore1.get(), _indexClicking == 0 ? kSelectedTitle : kOtherTitle);
    SetColour(_txtStore2.get(), _indexClicking == 1 ? kSelectedTitle : kOtherTitle);
}

void UICommonStore::RefreshRow(const ScrollFillView& view) {
    // Rows of another type are skipped, so a derived page with its own row type has to override
    // this to have them redrawn.
    if (auto* row = view.As<UICommonStoreItem>()) {
        row->UpdateUI();
    }
}

void UICommonStore::OnShow() {
    CEventManager::RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) { OnPurchased(); });
    // The page may be shown before SetConfig has delivered both rows; it then stays as it is until
    // they arrive.
    if (Ready()) {
        UpdateUI();
    }
}

// Copies both rows, so the caller's pointers are not needed afterwards. A null argument drops the
// stored row, and with either one missing nothing is redrawn.
void UICommonStore::SetConfig(const JCActivityData* config1, const JCActivityData* config2) {
    _config1 = config1 ? std::make_shared<JCActivityData>(*config1) : nullptr;
    _config2 = config2 ? std::make_shared<JCActivityData>(*config2) : nullptr;
    if (_config1 && _config2) {
        UpdateUI();
        FillView();
    }
}

void UICommonStore::UpdateUI() {
    if (!Ready()) {
        return;
    }
    ShowTitleNames();
    // Selecting the current tab again restores the button states and refills the list without
    // changing the player's choice.
    SelectTab(_indexClicking);
}

void UICommonStore::SelectTab(int32_t index) {
    // Anything but 1 falls back to the first tab, so the index stays 0 or 1: an argument of 5
    // selects tab 0.
    _indexClicking = index == 1 ? 1 : 0;
    if (eng::Button* b = _btnStore1.get()) {
        // The selected tab's button is disabled and the other enabled, so a click can only switch
        // to the other store.
        b->SetInteractable(_indexClicking != 0);
    }
    if (eng::Button* b = _btnStore2.get()) {
        b->SetInteractable(_indexClicking != 1);
    }
    FillView();
}

// Common end of every refresh: showing, switching tabs and purchases all pass through here.
// Without a shop group it returns early and leaves the titles' colours and the rows untouched.
void UICommonStore::FillView() {
    const std::optional<int32_t> group = ShopGroup(_indexClicking);
    if (!group) {
        return;
    }
    ShowTitleColours();
    if (ScrollViewFiller* list = _svfScrollView.get()) {
        // The rows are fetched from the store manager on each fill, so the list reflects its
        // current data.
        list->SetItemsParams(ScrollItemList(StoreMgr::Instance()->GetAutoShopDataByGroup(*group)));
        list->RefreshItems(false);
    }
}

void UICommonStore::OnPurchased() {
    UIPopupTips::ShowLocalized("continue_purchase_buy_success");
    // The refill comes before the redraw below, so that RefreshRow works on the rows of the
    // updated list. The selected tab is kept.
    FillView();
    if (ScrollViewFiller* list = _svfScrollView.get()) {
        // Covers only the list's active items, each of which is told to redraw itself.
        for (const ScrollFillView& view : list->ActiveItems) {
            RefreshRow(view);
        }
    }
}

}  // namespace wendle
