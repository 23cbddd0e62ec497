// The talent book dialog.
#include "heroes/ui/catalogue/UIHeroTalentBook.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "config/tables/TalentData.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/CEventManager.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/catalogue/HeroTalentBookRowData.h"
#include "heroes/ui/catalogue/UIHeroTalentBookItem.h"
#include "heroes/ui/catalogue/UIHeroTalentBookRowItems.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Runs a dialog that lists the talents of one level in a scroll list with reused row objects.
// Awake wires the dropdown and the list callbacks. OnUIEnable then reads the recommended ids,
// resets the level and calls RefreshContent, which cuts the talents into rows and gives the list
// their number. Through the callbacks the list obtains row objects from GetItem, has them filled
// by UpdateItem and returns them to RecycleItem, with _objPool holding the spare ones.
constexpr int32_t kOptions = 5;  ///< levels 5 down to 1

}  // namespace

// The talent book's widgets, each named once: the rows' list, its row and cell templates, the level choice and the two
// ways out.
const BindTable<UIHeroTalentBook>& UIHeroTalentBook::Bindings() {
    // Built on the first call and kept, so the reference returned stays valid for later callers.
    static const BindTable<UIHeroTalentBook> table = [] {
        using U = UIHeroTalentBook;
        return BindTable<U>{
            Bind::Part("svfScrollView", &U::_sve),
            Bind::Part("UIHeroTalentBookRowItems", &U::_rowItem),
            Bind::Part("UIHeroTalentBookItem", &U::_heroItem),
            Bind::Part("goDropDown", &U::_dd),
            Bind::OnClick("btnClose", &U::Close),
            Bind::OnClick("btnReturn", &U::Back),
        };
    }();
    return table;
}

void UIHeroTalentBook::RegisterClass() {
    DialogRegistry::RegisterBound<UIHeroTalentBook, CGameUI>(kResKey, true, Bindings());
}

void UIHeroTalentBook::Awake() {
    CGameUI::Awake();
    // Both templates are patterns to copy from, so they are hidden; GetItem turns on each new copy
    // itself.
    widget_show::SetShown(_rowItem.get(), false);
    widget_show::SetShown(_heroItem.get(), false);
    if (eng::Dropdown* d = _dd.get()) {
        // Clearing first leaves a single listener, so one pick leads to one refresh.
        d->onValueChanged.RemoveAllListeners();
        d->onValueChanged.AddListener([this](int value) { OnDropDownChange(value); });
    }
    if (ScrollViewEx* list = _sve.get()) {
        // The size comes from the row template whatever the index, so all rows are equally large;
        // without a template it is zero.
        list->SetItemSizeFunc([this](int32_t) {
            const auto* rt =
                _rowItem ? dynamic_cast<const eng::RectTransform*>(&_rowItem->GameObject().transform()) : nullptr;
            return rt ? eng::Vector2{rt->rect().width, rt->rect().height} : eng::Vector2{};
        });
        list->SetItemGetAndRecycleFunc([this](int32_t) { return GetItem(); },
                                       [this](int32_t, eng::RectTransform* item) { RecycleItem(item); });
        list->SetUpdateFunc([this](int32_t i, eng::RectTransform* item) { UpdateItem(i, item); });
    }
}

void UIHeroTalentBook::OnUIEnable() {
    _heroMgr = HeroMgr::Instance();
    _recTalentIds.clear();
    if (UIContex* ctx = uicontext.get(); ctx && ctx->customContex.has_value()) {
        // The pointer form of any_cast gives null for a payload of another type instead of
        // throwing, and the ids then stay empty.
        if (const auto* ids = std::any_cast<std::vector<int32_t>>(&ctx->customContex)) {
            _recTalentIds = *ids;
        }
    }
    if (eng::Dropdown* d = _dd.get()) {
        d->ClearOptions();
        std::vector<std::string> options;
        for (int32_t i = 0; i < kOptions; ++i) {
            // The keys run from "herosys_30" for option 0, which is level 5, to "herosys_34" for
            // option 4, which is level 1.
            options.push_back(Localization::GetText("herosys_3" + std::to_string(i)));
        }
        d->AddOptions(options);
        // Set without notifying because the refresh at the end of this method draws the top level
        // anyway; a notification would run OnDropDownChange as well.
        d->SetValueWithoutNotify(0);
        d->RefreshShownValue();
    }
    _targetLv = kTopLevel;
    RefreshContent();
}

void UIHeroTalentBook::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    if (ScrollViewEx* list = _sve.get()) {
        list->ResetScorll();
    }
}

void UIHeroTalentBook::OnDropDownChange(int32_t value) {
    // Option 0 gives level 5 and option 4 gives level 1; an option of 7 would give -2 and is
    // raised to 1.
    _targetLv = std::clamp(kTopLevel - value, 1, kTopLevel);
    RefreshContent();
}

void UIHeroTalentBook::RefreshContent() {
    const auto talents = _heroMgr ? _heroMgr->GetAllTalentDatas(_targetLv) : nullptr;
    if (talents && !_recTalentIds.empty()) {
        for (const auto& talent : *talents) {
            if (talent) {
                // Assigned either way, not just on a match, so a mark left by a different list of
                // ids is overwritten.
                talent->TagRec =
                    std::find(_recTalentIds.begin(), _recTalentIds.end(), talent->Id()) != _recTalentIds.end();
            }
        }
    }
    for (const auto& row : _rowDatas) {
        row->Clear();
    }
    _rowDatas.clear();
    if (talents) {
        // Five talents make rows of 2, 2 and 1: the last pass starts at 4, and min ends it at 5
        // instead of 6, past the end. An empty list makes no rows.
        for (size_t i = 0; i < talents->size(); i += kPerRow) {
            const auto end = talents->begin() + static_cast<std::ptrdiff_t>(std::min(i + kPerRow, talents->size()));
            _rowDatas.push_back(std::make_shared<HeroTalentBookRowData>(
                std::vector<std::shared_ptr<TalentData>>(talents->begin() + static_cast<std::ptrdiff_t>(i), end)));
        }
    }
    if (ScrollViewEx* list = _sve.get()) {
        // Must follow the rebuild of _rowDatas, since UpdateItem looks rows up there by index.
        list->UpdateData(static_cast<int32_t>(_rowDatas.size()), true);
    }
}

eng::RectTransform* UIHeroTalentBook::GetItem() {
    // A pooled reference may yield null; such entries are dropped until a live one turns up or the
    // pool is empty.
    while (!_objPool.empty()) {
        eng::RectTransform* item = _objPool.back().get();
        _objPool.pop_back();
        if (item) {
            return item;
        }
    }
    ScrollViewEx* list = _sve.get();
    if (!_rowItem || !list || !list->content()) {
        return nullptr;
    }
    eng::SceneObject* copy = eng::Instantiate(_rowItem->GameObject(), list->content());
    if (!copy) {
        return nullptr;
    }
    // The counter is not reset between showings, so names run on as "row0", "row1" and so forth
    // without repeating.
    copy->SetName("row" + std::to_string(_rowsMade++));
    copy->SetActive(true);
    return dynamic_cast<eng::RectTransform*>(&copy->transform());
}

void UIHeroTalentBook::RecycleItem(eng::RectTransform* item) {
    if (item) {
        // Hidden and pooled instead of destroyed, so a later GetItem can hand it out again with
        // the cells it has already made.
        item->GameObject().SetActive(false);
        _objPool.emplace_back(item);
    }
}

void UIHeroTalentBook::UpdateItem(int32_t index, eng::RectTransform* item) {
    auto* row = item ? item->GetComponent<UIHeroTalentBookRowItems>() : nullptr;
    // The sign is tested before the cast, because -1 as size_t would turn into a huge number. An
    // item without the row component is left alone.
    if (!row || index < 0 || static_cast<size_t>(index) >= _rowDatas.size()) {
        return;
    }
    row->SetShowData(_rowDatas[static_cast<size_t>(index)], _heroItem.get());
}

}  // namespace wendle
