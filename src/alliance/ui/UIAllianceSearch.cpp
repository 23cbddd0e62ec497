// The search page: the search text, the request and the sorted result list with its row menu.
#include "alliance/ui/UIAllianceSearch.h"

#include <cmath>
#include <string>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "alliance/ui/UIAllianceListItem.h"
#include "alliance/ui/UIAllianceStart.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/common/widgets/ScrollViewFiller.h"

namespace wendle {
namespace {

using T = UIAllianceSearch;

constexpr float kMenuScroll = 0.01f;  ///< a scroll beyond this hides the row menu

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    // `Widgets` in the start panel fills these fields by name, so the strings must match its
    // `search.values`.
    table.Register<T>(
        "UIAllianceSearch",
        {
            MemberComponentRef<eng::InputField, &T::_inputName>("_inputName", "InputField"),
            MemberComponentRef<eng::Button, &T::_btnClear>("_btnClear", "Button"),
            MemberComponentRef<eng::Button, &T::_btnSearch>("_btnSearch", "Button"),
            MemberComponentRef<ScrollViewFiller, &T::_objRecommend>("_objRecommend", "ScrollViewFiller"),
            MemberComponentRef<UIAllianceListItem, &T::_objRecommendItem>("_objRecommendItem", "UIAllianceListItem"),
            MemberComponentRef<UIPopMenu, &T::_popMenu>("_popMenu", "UIPopMenu"),
        });
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// Wires the page once. The row action is not taken here but in `Show`, since the row class has a
// single slot that the recommended list uses as well.
void UIAllianceSearch::Awake() {
    if (_inputName) {
        // Empties the field without telling its change listeners, whereas the clear button goes
        // through the plain `SetText`.
        _inputName->SetTextWithoutNotify("");
    }
    HidePopMenu();
    if (_btnClear) {
        _btnClear->onClick.AddListener([this] {
            if (_inputName) {
                _inputName->SetText("");
            }
        });
    }
    if (_btnSearch) {
        _btnSearch->onClick.AddListener([this] { OnClickSearch(); });
    }
    if (_objRecommend && _objRecommendItem) {
        _objRecommend->SetTemplate(&_objRecommendItem->GameObject());
    }
    if (_objRecommend && _objRecommend->ScrollView) {
        _objRecommend->ScrollView->onValueChanged.AddListener([this](eng::Vector2 p) { OnListChanged(p); });
    }
    // Reacts to `Search` results only; the `Recommend` kind of the same event is handled by the
    // start panel.
    CEventManager::RegEventHandler<CEvent::AllianceUpdate>(
        this, [this](const EventSender&, const CEvent::AllianceUpdate& e) {
            if (e.type == CEvent::AllianceUpdate::eType::Search) {
                // A copy, so that sorting in place leaves the event's list alone. A result without
                // a list becomes an empty one and clears the earlier results from view.
                auto list = std::make_shared<UnionList>(e.allianceList ? *e.allianceList : UnionList{});
                UIAllianceStart::Sort(*list);
                ShowList(std::move(list));
            }
        });
}

void UIAllianceSearch::OnDestroy() { CEventManager::UnregEventHandler(this); }

// `UIAllianceStart::SetComShow` empties the row action before it calls this, so the assignment has
// to be repeated on every show. The given list is shared, not copied.
void UIAllianceSearch::Show(const std::shared_ptr<UnionList>& defaultAllianceList) {
    UIAllianceListItem::ClickCallback() = [this](const std::shared_ptr<CJsonUnionBase>& a, UIAllianceListItem* row) {
        OnClickItem(a, row);
    };
    ShowList(defaultAllianceList ? defaultAllianceList : std::make_shared<UnionList>());
}

// The row action captures `this`, so it is emptied here to keep later taps from reaching a page
// that is gone. The search handler goes too, so results no longer change the list.
void UIAllianceSearch::Dispose() {
    HidePopMenu();
    CEventManager::UnregEventHandler(this);
    UIAllianceListItem::ClickCallback() = nullptr;
}

void UIAllianceSearch::OnClickSearch() {
    // Blanks count as text; the server gets the text as typed.
    const std::string text = _inputName ? _inputName->text() : std::string();
    // Nothing is sent for an empty text or a missing input field, and the list shown stays.
    if (!text.empty()) {
        AllianceMgr::Instance()->ReqSearchAlliance(text);
    }
}

void UIAllianceSearch::ShowList(std::shared_ptr<UnionList> list) {
    // The member and the filler share one vector from here on.
    shown_ = std::move(list);
    if (_objRecommend) {
        _objRecommend->SetItemsParams(ScrollItemList(shown_));
        _objRecommend->RefreshItems(true);
    }
}

// Remembers the alliance first, because the menu's callback reads it. Without a menu or a row,
// nothing opens.
void UIAllianceSearch::OnClickItem(const std::shared_ptr<CJsonUnionBase>& alliance, UIAllianceListItem* row) {
    _clickAllianceData = alliance;
    if (_popMenu && row) {
        // The mask holds the `Union` bit alone, which is why the callback can ignore which button
        // it is told about.
        _popMenu->SetShow(row->GetPopMenuPosition(), static_cast<int32_t>(EPopMenuShowType::Union),
                          [this](EPopMenuShowType type) { OnPopMenuCallback(type); });
    }
}

void UIAllianceSearch::OnPopMenuCallback(EPopMenuShowType type) {
    (void)type;
    // Copied before `HidePopMenu`, which empties the field; read afterwards, the alliance would be
    // null and nothing would open.
    const std::shared_ptr<CJsonUnionBase> alliance = _clickAllianceData;
    HidePopMenu();
    if (alliance) {
        AllianceMgr::Instance()->OpenAllianceInfo(alliance->id, alliance->name, {});
    }
}

void UIAllianceSearch::HidePopMenu() {
    _clickAllianceData = nullptr;
    if (_popMenu) {
        _popMenu->Hide();
    }
}

void UIAllianceSearch::OnListChanged(eng::Vector2 position) {
    // Either direction counts: 0.005 keeps the menu, while 0.02 and -0.02 both hide it.
    if (std::abs(position.y) > kMenuScroll) {
        HidePopMenu();
    }
}

}  // namespace wendle
