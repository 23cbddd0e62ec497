// The reward pop-up: its four entry points, the reveal, the end rows and the hide callback.
#include "ui/shared/UIPopupReward.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "config/items/CItemData.h"
#include "config/items/ItemLookups.h"
#include "engine/core/GlobalState.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/PlayerPorts.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/BPAwardCellView.h"
#include "ui/shared/ItemDetailViews.h"
#include "ui/shared/ResItem.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// These names are used both in the widget table and in the layout hints, so a renamed widget has
// to change in one place only.
constexpr const char* kDesc = "txtDesc";               ///< the description
constexpr const char* kRewardRoom = "goRewards";       ///< the reward grid's room
constexpr const char* kButtonRow = "goButtonContent";  ///< the row the buttons are cloned into

// One request at a time: a new `Show` replaces the data, the light and the callback together.
// Methods take their own shared pointer to the data, which keeps it alive while they work even if
// a callback stores another request.
struct RewardState {
    eng::Ref<UIPopupReward> _instance;
    std::shared_ptr<UIPopupRewardData> _showData;
    int32_t _lightID = 0;
    std::function<void()> _callback;
};

RewardState& State() { return eng::Global<RewardState>(); }

// Describes the fields of the two cell types to the type table by name, expected component and a
// getter and setter pair. `InitRewardView` and `SetBtnList` later look up these cell types on the
// copies they make of the templates.
void RegisterCells(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using I = UIPopupRewardItem;
    table.Register<I>(
        "UIPopupRewardItem",
        {ComponentRef<I, UIPropItem>(
             "goPropItem", "UIPropItem", [](const I& t) { return t.goPropItem.get(); },
             [](I& t, UIPropItem* p) { t.goPropItem = p; }),
         ComponentRef<I, eng::Text>(
             "txtInfo", "Text", [](const I& t) { return t.txtInfo.get(); }, [](I& t, eng::Text* x) { t.txtInfo = x; }),
         ObjectRef<I>(
             "effectLight", [](const I& t) { return t.effectLight.get(); },
             [](I& t, eng::SceneObject* o) { t.effectLight = o; })});
    using B = UIPopupRewardBtn;
    table.Register<B>("UIPopupRewardBtn", {ComponentRef<B, eng::Button>(
                                               "btnInfo", "Button", [](const B& t) { return t.btnInfo.get(); },
                                               [](B& t, eng::Button* b) { t.btnInfo = b; }),
                                           ComponentRef<B, eng::Text>(
                                               "txtBtnTitle", "Text", [](const B& t) { return t.txtBtnTitle.get(); },
                                               [](B& t, eng::Text* x) { t.txtBtnTitle = x; }),
                                           ComponentRef<B, ResItem>(
                                               "goResCost", "ResItem", [](const B& t) { return t.goResCost.get(); },
                                               [](B& t, ResItem* r) { t.goResCost = r; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterCells);
    UIPopupReward::RegisterClass();
    return true;
}();

using widget_show::Rect;
using widget_show::SetShown;

}  // namespace

// A type that the map does not hold gets the fallback key "campaign_text_240". That can happen
// because `RewardPresenter` casts a plain integer to the enum.
std::string UIPopupRewardData::GetTitle() const {
    static const std::map<EUIPopupRewardType, std::string> kTitleLang = {
        {EUIPopupRewardType::None, ""}, {EUIPopupRewardType::Intelligence, "campaign_text_356"}};
    auto it = kTitleLang.find(titleType);
    return Localization::GetText(it != kTitleLang.end() ? it->second : "campaign_text_240");
}

// The pop-up's widgets, each named once: the reward grid in its room and its cell template, the button row and its
// template, the mask button, the tip, the two titles and the title picture, the description, the background and its
// blue and gold looks, the tap mask, the again block with its cost row and cost template, and the again button and
// label.
const BindTable<UIPopupReward>& UIPopupReward::Bindings() {
    static const BindTable<UIPopupReward> table = [] {
        using K = eng::WidgetKind;
        using U = UIPopupReward;
        return BindTable<U>{
            Bind::Widget(eng::WidgetRow{std::string(kRewardRoom) + "/goRewardLayout", K::Registered, "GridLayoutGroup"},
                         &U::_layContent),
            Bind::Part("goItemTemp", &U::_propItem),
            Bind::Object(kButtonRow, &U::_goBtnContent),
            Bind::Part("goBtnTemplate", &U::_linkBtnTemplate),
            Bind::Button("btnMask", &U::_btnMask),
            Bind::Text("txtTip", &U::_txtTip),
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Text("txtBlueTitle", &U::_txtBlueTitle),
            Bind::Image("imgTitle", &U::_imgTitle),
            Bind::Text(kDesc, &U::_txtDesc),
            Bind::Object("goBlueBg", &U::_goBlueBg),
            Bind::Object("goGoldBg", &U::_goGoldBg),
            Bind::OnClick(eng::WidgetRow{"imgMask", K::Btn, {}}, &U::OnClickClose),
            Bind::Object("goRewardAgain", &U::_goRewardAgain),
            Bind::Object("goCostLayout", &U::_goCostLayout),
            Bind::Widget(eng::WidgetRow{"goCost", K::Registered, "UIBPAwardItem"}, &U::_costTemplate),
            Bind::OnClick("btnAgain", &U::OnClickAgain),
            Bind::Text("txtAgain", &U::_txtAgain),
        };
    }();
    return table;
}

// How the widgets are laid out: the reward grid's room, the button row's layout group and the background picture
// after the description.
const LayoutHintTable& UIPopupReward::LayoutHints() {
    static const LayoutHintTable hints = [] {
        // The reward grid stands in the room the other widgets leave in the middle, which it scrolls within.
        eng::WidgetRow room{kRewardRoom, eng::WidgetKind::Go, {}};
        room.area = true;
        return LayoutHintTable{
            std::move(room),
            // The buttons cloned from the template stand side by side inside the row, not at the template's place.
            HintWithParts(kButtonRow, {"HorizontalLayoutGroup"}),
            HintFor(kDesc),
            eng::WidgetRow{"imgBackground", eng::WidgetKind::Img, {}},
        };
    }();
    return hints;
}

void UIPopupReward::RegisterClass() {
    RegisterBoundWithHints<UIPopupReward, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

int32_t UIPopupReward::LightID() { return State()._lightID; }

// The pointer is borrowed: the next `Show` replaces the stored data and may free the object behind
// it, so it should not be kept.
const UIPopupRewardData* UIPopupReward::ShownData() { return State()._showData.get(); }

void UIPopupReward::Show(std::shared_ptr<UIPopupRewardData> rewardData, int32_t lightID,
                         std::function<void()> callback) {
    // An empty request is dropped before the state is touched. Whatever is on screen keeps its
    // data and callback, and the callback passed with the empty request is never run.
    if (!rewardData || rewardData->rewards.empty()) {
        return;
    }
    RewardState& s = State();
    // The whole request is stored before the pop-up is refreshed or opened, since `ShowContent`
    // reads it from the state. The callback of a request replaced here is not called by this step.
    s._showData = std::move(rewardData);
    s._callback = std::move(callback);
    s._lightID = lightID;
    if (UIPopupReward* dlg = s._instance.get(); dlg && !dlg->disposed()) {
        dlg->ShowContent();
    } else if (CUIManager* mgr = CUIManager::Current()) {
        RegisterClass();
        mgr->OpenUI<UIPopupReward>(nullptr, false);
    }
}

void UIPopupReward::Show(std::vector<JCItemData> rewards, std::vector<std::shared_ptr<UIPopupRewardBtnData>> btns,
                         EUIPopupRewardBgType bgType, EUIPopupRewardType titleType, int32_t lightID,
                         std::function<void()> callback) {
    // The other overloads end, directly or through one another, in the one that takes the finished
    // data, so the check for empty rewards and the choice between refilling and opening exist
    // once.
    auto data = std::make_shared<UIPopupRewardData>();
    data->rewards = std::move(rewards);
    data->btnInfo = std::move(btns);
    data->bgType = bgType;
    data->titleType = titleType;
    Show(std::move(data), lightID, std::move(callback));
}

void UIPopupReward::Show(std::vector<JCItemData> rewards, EUIPopupRewardBgType bgType, EUIPopupRewardType titleType,
                         std::shared_ptr<UIPopupRewardBtnData> btn1, std::shared_ptr<UIPopupRewardBtnData> btn2,
                         int32_t lightID, std::function<void()> callback) {
    std::vector<std::shared_ptr<UIPopupRewardBtnData>> btns;
    // Null buttons are skipped and the order is kept. With both null the list is empty, and
    // `InitBtnInfo` then hides the button row.
    for (auto& b : {btn1, btn2}) {
        if (b) {
            btns.push_back(b);
        }
    }
    Show(std::move(rewards), std::move(btns), bgType, titleType, lightID, std::move(callback));
}

void UIPopupReward::Show(std::vector<JCItemData> rewards, std::shared_ptr<UIPopupRewardAgainData> again,
                         EUIPopupRewardBgType bgType, EUIPopupRewardType titleType, int32_t lightID,
                         std::function<void()> callback, const std::string& desc) {
    auto data = std::make_shared<UIPopupRewardData>();
    data->rewards = std::move(rewards);
    data->rewardAgain = std::move(again);
    data->bgType = bgType;
    data->titleType = titleType;
    data->_desc = desc;
    Show(std::move(data), lightID, std::move(callback));
}

UIPopupReward* UIPopupReward::Instance() { return State()._instance.get(); }

void UIPopupReward::Awake() {
    CGameUI::Awake();
    _goPropContent = _layContent ? &_layContent->GameObject() : nullptr;
    SetShown(_costTemplate, false);  // the template is copied, never shown itself
    // The templates are copied, never shown themselves.
    SetShown(_propItem, false);
    SetShown(_linkBtnTemplate, false);
    SetShown(_goBlueBg, false);
    SetShown(_goGoldBg, false);
    // The grid scrolls within the room its parent (a scroll view's viewport, or the pop-up) shows.
    if (eng::SceneObject* c = _goPropContent) {
        // The visible height is measured here, and `ShowContent` does not measure it again.
        // `InitGirdInfo` derives the scroll limit from it and `ScrollToCurShowProp` the scroll
        // position.
        eng::Transform* parent = c->transform().parent();
        if (auto* rt = parent ? dynamic_cast<eng::RectTransform*>(parent) : nullptr) {
            _scrollHeight = rt->rect().height;
        }
    }
    State()._instance = this;
}

void UIPopupReward::OnUIEnable() { ShowContent(); }

void UIPopupReward::ShowContent() {
    if (disposed()) {
        return;
    }
    // A skip asked for during an earlier showing must not carry over, or the new rewards would
    // appear without their pauses.
    _bSkip = false;
    if (!IsShow()) {
        GameObject().SetActive(true);  // the activation runs `OnUIEnable`, which comes back here
        return;
    }
    // The local pointer keeps this request's data alive to the end of the method.
    const std::shared_ptr<UIPopupRewardData> data = State()._showData;
    if (!data) {
        return;
    }
    SetShown(_goBtnContent, false);
    SetShown(_txtTip, false);
    SetShown(_btnMask, true);
    // An earlier reveal may have left the grid scrolled, so it goes back to its starting place
    // before the new cells are laid out.
    if (auto* rt = Rect(_goPropContent)) {
        rt->SetAnchoredPosition({0, 0});
    }
    // The rewards that `First` picks are copied, and from here on the size of `_rewards`, not of
    // `data->rewards`, decides the number of cells, the alignment and the pace of the reveal.
    const auto shown = shownRewards_.First(data->rewards);
    _rewards.assign(shown.begin(), shown.end());
    if (_txtDesc) {
        _txtDesc->SetText(data->_desc);
    }
    if (_layContent) {
        // Names need more room: with them the rows stand 30 apart instead of 20, and the bottom
        // padding is 30 instead of 15. The padding is read, changed and written back so that the
        // other three sides keep their values.
        _layContent->SetSpacing({20, data->showName ? 30.0f : 20.0f});
        eng::RectOffset pad = _layContent->GetPadding();
        pad.bottom = data->showName ? 30 : 15;
        _layContent->SetPadding(pad);
    }
    SetBgInfo();
    // Cleared before the reveal starts, because `OnClickClose` would otherwise take a tap during
    // the reveal as a wish to close.
    _isEnd = false;
    InitRewardView();
}

void UIPopupReward::SetBgInfo() {
    const std::shared_ptr<UIPopupRewardData> data = State()._showData;
    // The look of the previous request is hidden first, as this one may need the other background.
    // Missing data counts as blue, because gold requires data that asks for it.
    SetShown(_curBgObj, false);
    const bool gold = data && data->bgType == EUIPopupRewardBgType::Gold;
    SetShown(_txtTitle, gold);
    SetShown(_txtBlueTitle, !gold);
    SetShown(_imgTitle, false);
    if (!gold && data && data->titleType != EUIPopupRewardType::None && _txtBlueTitle) {
        _txtBlueTitle->SetText(data->GetTitle());
    }
    _curBgObj = gold ? _goGoldBg : _goBlueBg;
    SetShown(_curBgObj, true);
}

// Resetting the handle makes a second call harmless. `ShowPropAnim` resets it too when it ends by
// itself.
void UIPopupReward::StopReveal() {
    if (_reveal) {
        StopRoutine(_reveal);
        _reveal = {};
    }
}

void UIPopupReward::InitRewardView() {
    // A reveal still waiting from an earlier request would otherwise wake up and walk through the
    // new rewards beside the new reveal.
    StopReveal();
    // Cells are kept from one showing to the next and only hidden here. After eight rewards, a
    // request with three shows the first three cells again and leaves five hidden.
    for (auto& item : _listItem) {
        SetShown(item.get(), false);
    }
    if (auto* rt = Rect(_goPropContent)) {
        // More than ten rewards hang from the top and grow downward; fewer stand in the middle. The grid is anchored
        // where its pivot is, so it stands inside its parent wherever the layout put its corner.
        const eng::Vector2 at = _rewards.size() > 10 ? eng::Vector2{0.5f, 1} : eng::Vector2{0.5f, 0.5f};
        rt->SetAnchorMin(at);
        rt->SetAnchorMax(at);
        rt->SetPivot(at);
    }
    for (size_t i = 0; i < _rewards.size(); ++i) {
        // The pool grows only when there are more rewards than cells. If a copy cannot be made the
        // loop ends early, and the reveal copes because it stops at the shorter of the two lists.
        if (i >= _listItem.size()) {
            if (!_propItem || !_goPropContent) {
                break;
            }
            eng::SceneObject* copy = eng::Instantiate(_propItem->GameObject(), &_goPropContent->transform());
            auto* cell = copy ? copy->GetComponent<UIPopupRewardItem>() : nullptr;
            if (!cell) {
                break;
            }
            _listItem.emplace_back(cell);
        }
        UIPopupRewardItem* cell = _listItem[i].get();
        // A cell that no longer exists is passed over but keeps its slot, so that cell `i` goes on
        // matching reward `i`.
        if (!cell) {
            continue;
        }
        // The cell itself is active so that it takes its place in the layout measured below, while
        // its item and name stay hidden until `ShowPropAnim` reaches it.
        SetShown(cell, true);
        SetShown(cell->goPropItem.get(), false);
        SetShown(cell->txtInfo.get(), false);
        SetItemName(*cell, _rewards[i]);
        if (UIPropItem* prop = cell->goPropItem.get()) {
            prop->Show(_rewards[i]);
            prop->SetDescEnable(true);
            prop->SetCountEnable(true);
        }
    }
    if (auto* rt = Rect(_goPropContent)) {
        // The layout is rebuilt at once because `InitGirdInfo` measures the grid next and should
        // see the cells just shown, not the previous set.
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    }
    // The scroll limit and the pause per reward are worked out before the routine starts, since it
    // uses both.
    InitGirdInfo();
    InitAnimTime();
    _reveal = StartRoutine(ShowPropAnim());
}

void UIPopupReward::SetItemName(UIPopupRewardItem& item, JCItemData& itemData) {
    if (eng::Text* t = item.txtInfo.get()) {
        // A reused cell may still hold the name of an earlier reward, so the text is emptied even
        // when names are not shown.
        t->SetText({});
        const std::shared_ptr<UIPopupRewardData> data = State()._showData;
        if (data && data->showName) {
            t->SetText(GetItemName(itemData));
        }
    }
}

std::string UIPopupReward::GetItemName(JCItemData& itemData) {
    const std::shared_ptr<CItemData> item = itemData.GetItemData();
    return item ? item->Name() : std::string();
}

// Axis 1 is the vertical one. The grid may scroll by what does not fit: a preferred height of 900
// in a visible height of 600 gives 300, while 400 in 600 gives 0, which turns scrolling off.
void UIPopupReward::InitGirdInfo() {
    auto* rt = Rect(_goPropContent);
    const float preferred = rt ? eng::LayoutUtility::GetPreferredSize(*rt, 1) : 0;
    _rewardContentMaxY = std::max(0.0f, preferred - _scrollHeight);
}

// The total time is shared among the rewards, but no pause exceeds the cap. With a total of 2
// seconds and a cap of 0.2, four rewards would get 0.2 each instead of 0.5, and twenty would get
// 0.1. Counting at least one reward avoids a division by zero.
void UIPopupReward::InitAnimTime() {
    const size_t n = std::max<size_t>(_rewards.size(), 1);
    _onceTime = std::min(kAllAnimTime / static_cast<double>(n), kOnceMaxTime);
}

// Scrolls so that the row of the reward being revealed ends at the lower edge of the visible room.
// `curIndex` counts from one, not from zero.
void UIPopupReward::ScrollToCurShowProp(int32_t curIndex) {
    if (_rewardContentMaxY <= 0 || !_layContent) {
        return;
    }
    const int32_t columns = std::max(_layContent->ConstraintCount(), 1);
    // Rounds up to whole rows: with five columns, reward 5 gives (5 + 4) / 5 = 1 and reward 6
    // gives (6 + 4) / 5 = 2.
    const int32_t rows = (curIndex + columns - 1) / columns;
    float cellHeight = _layContent->CellSize().y;
    // The template's real height is preferred, and the grid's cell size serves only when there is
    // no template to measure.
    if (auto* rt = _propItem ? Rect(&_propItem->GameObject()) : nullptr) {
        cellHeight = rt->rect().height;
    }
    // Three rows of 100 with a spacing of 20 take 340, so a visible height of 250 gives a target
    // of 90. Rows that still fit give a negative target, which the clamp below raises to the lower
    // limit.
    const float target =
        _layContent->spacing().y * static_cast<float>(rows - 1) + cellHeight * static_cast<float>(rows) - _scrollHeight;
    if (auto* rt = Rect(_goPropContent)) {
        rt->SetAnchoredPosition({0, std::clamp(target, _rewardContentMinY, _rewardContentMaxY)});
    }
}

// Reveals the cells one by one, then unlocks closing and shows the buttons. It runs across frames,
// so `StopReveal` has to end it before its cells are given to another request.
eng::Routine UIPopupReward::ShowPropAnim() {
    SetShown(_btnMask, false);
    const int32_t lightID = State()._lightID;
    for (size_t i = 0; i < _rewards.size() && i < _listItem.size(); ++i) {
        // The flag is read before each pause, so a tap during a pause lets that pause run out and
        // drops the ones after it.
        if (!_bSkip) {
            co_await eng::WaitSeconds{_onceTime};
        }
        ScrollToCurShowProp(static_cast<int32_t>(i + 1));
        UIPopupRewardItem* cell = _listItem[i].get();
        if (!cell) {
            continue;
        }
        SetShown(cell->txtInfo.get(), true);
        SetShown(cell->goPropItem.get(), true);
        int32_t hero = 0;
        if (UIPropItem* prop = cell->goPropItem.get()) {
            // The frame is first set without a highlight argument, then again for real items that
            // are not heroes, highlighted if their ID is the requested one. As the ID must be
            // above zero, a `lightID` of 0 highlights nothing.
            prop->SetQualityFrame();
            const std::shared_ptr<CItemData>& d = prop->ItemData();
            if (d && !d->IsHero() && d->ID > 0) {
                prop->SetQualityFrame(d->ID == lightID);
            }
            hero = prop->GetHero();
        }
        if (eng::SceneObject* light = cell->effectLight.get()) {
            SetShown(light, true);
            if (auto* ps = light->GetComponent<eng::ParticleSystem>()) {
                ps->Play();
            }
        }
        if (hero > 0) {
            const auto cfg = ItemLookups::Current().GetHeroConfig(hero);
            if (cfg && cfg->quality >= 3) {
                // A high-quality hero is presented even when the reveal is skipped.
                const std::shared_ptr<ItemDetailViews> views = ItemDetailViews::Current();
                views->ShowHeroPreview(hero, false);
                // Tested once before the loop: clang 14 at -O2 crashes splitting a routine whose
                // test-first wait loop is followed directly by another wait.
                if (views->IsHeroPreviewShowing()) {
                    do {
                        // The preview is polled every half second, so the next reward may follow
                        // up to about that long after the preview has closed.
                        co_await eng::WaitSeconds{0.5};
                    } while (views->IsHeroPreviewShowing());
                }
                co_await eng::NextFrame{};
            }
        }
    }
    // From here a tap closes the pop-up instead of skipping, at the same moment as the buttons
    // appear.
    _isEnd = true;
    InitBtnInfo();
    co_await eng::NextFrame{};
    // The routine forgets its own handle as its last step, so a later `StopReveal` does not try to
    // stop a finished routine.
    _reveal = {};
}

// The same tap has two meanings: during the reveal it only drops the remaining pauses, and after
// it the pop-up closes. Skipping does not stop the routine, so the buttons are still set up at the
// end.
void UIPopupReward::OnClickClose() {
    if (_isEnd) {
        Close();
        return;
    }
    _bSkip = true;
}

// The button row and the again block are decided separately, so a request that carries both gets
// both.
void UIPopupReward::InitBtnInfo() {
    const std::shared_ptr<UIPopupRewardData> data = State()._showData;
    SetShown(_txtTip, true);
    SetShown(_btnMask, false);
    const bool hasBtns = data && !data->btnInfo.empty();
    SetShown(_goBtnContent, hasBtns);
    SetShown(_goRewardAgain, data && data->rewardAgain != nullptr);
    if (hasBtns) {
        SetBtnList();
    }
    if (data && data->rewardAgain) {
        InitRewardAgainInfo();
    }
}

void UIPopupReward::SetBtnList() {
    const std::shared_ptr<UIPopupRewardData> data = State()._showData;
    // Buttons are pooled like the reward cells: all are hidden first, then as many as the request
    // needs are shown again or copied from the template.
    for (auto& b : _lisBtnItem) {
        SetShown(b.get(), false);
    }
    if (!data) {
        return;
    }
    for (size_t i = 0; i < data->btnInfo.size(); ++i) {
        if (i >= _lisBtnItem.size()) {
            if (!_linkBtnTemplate || !_goBtnContent) {
                return;
            }
            eng::SceneObject* copy = eng::Instantiate(_linkBtnTemplate->GameObject(), &_goBtnContent->transform());
            auto* cell = copy ? copy->GetComponent<UIPopupRewardBtn>() : nullptr;
            if (!cell) {
                return;
            }
            _lisBtnItem.emplace_back(cell);
        }
        if (UIPopupRewardBtn* cell = _lisBtnItem[i].get()) {
            SetShown(cell, true);
            SetBtnInfo(*cell, data->btnInfo[i]);
        }
    }
}

void UIPopupReward::SetBtnInfo(UIPopupRewardBtn& item, const std::shared_ptr<UIPopupRewardBtnData>& data) {
    if (!data) {
        return;
    }
    if (item.txtBtnTitle) {
        item.txtBtnTitle->SetText(data->title);
    }
    if (eng::Button* b = item.btnInfo.get()) {
        // A reused button still has the listener of its last request. Without the removal, each
        // refill would add another and one tap would run `OnClick` several times.
        b->onClick.RemoveAllListeners();
        item._callback = data->callback;
        if (item._callback) {
            b->onClick.AddListener(eng::Delegate<void()>(&item, &UIPopupRewardBtn::OnClick));
        }
    }
    // Every button carries a cost, tested against what the player owns.
    if (ResItem* cost = item.goResCost.get()) {
        if (data->cost.BigType() == EType::TYPE_ITEM) {
            cost->SetPropData(data->cost, true);
        } else {
            cost->SetData(data->cost, true);
        }
        cost->SetBGEnable(false);
    }
}

void UIPopupRewardBtn::OnClick() {
    std::function<void()> callback = _callback;  // a copy: closing may refill the cell
    if (UIPopupReward* p = UIPopupReward::Instance()) {
        // Closing comes before the callback, so that a pop-up the callback shows is not closed
        // again by this same tap.
        p->Close();
    }
    if (callback) {
        callback();
    }
}

void UIPopupReward::InitRewardAgainInfo() {
    // Unlike buttons and reward cells, cost cells are destroyed and built anew. Without this call
    // a second showing would append its costs to the old ones.
    Clear();
    const std::shared_ptr<UIPopupRewardData> data = State()._showData;
    if (!data || !data->rewardAgain) {
        return;
    }
    for (const JCItemData& cost : data->rewardAgain->costDisplay) {
        if (!_costTemplate || !_goCostLayout) {
            break;
        }
        eng::SceneObject* copy = eng::Instantiate(_costTemplate->GameObject(), &_goCostLayout->transform());
        auto* cell = copy ? copy->GetComponent<BPAwardCellView>() : nullptr;
        if (!cell) {
            break;
        }
        cell->InitItem(cost);
        cell->SetStatus(BPAwardCellView::AwardStatus::Unsigned);
        // `Awake` hid the template, and a copy starts out in the same state, so it has to be
        // activated itself.
        copy->SetActive(true);
        _costList.emplace_back(cell);
    }
    if (_txtAgain) {
        _txtAgain->SetText(data->rewardAgain->btnName);
    }
}

void UIPopupReward::OnClickAgain() {
    const std::shared_ptr<UIPopupRewardData> data = State()._showData;
    // The function is copied out before `Close`, because the hide callback may store a new
    // request. Without a function the button only closes.
    std::function<void()> call = data && data->rewardAgain ? data->rewardAgain->rewardCall : nullptr;
    Close();
    if (call) {
        call();
    }
}

// Destroys the whole object of each cost cell, not just its component. Cells that are already gone
// are skipped, and emptying the list makes a repeated call harmless.
void UIPopupReward::Clear() {
    for (auto& cell : _costList) {
        if (BPAwardCellView* c = cell.get()) {
            eng::Destroy(&c->GameObject());
        }
    }
    _costList.clear();
}

// The hide callback hangs on the disabling itself, so it does not matter whether a tap, a button
// or other code closed the pop-up. The reveal is stopped first so that it does not go on revealing
// cells in a hidden pop-up.
void UIPopupReward::OnUIDisable() {
    StopReveal();
    // A copy: the callback may show the pop-up again with a new one.
    std::function<void()> callback = State()._callback;
    if (callback) {
        callback();
    }
    Clear();
}

void UIPopupReward::OnDestroy() {
    CGameUI::OnDestroy();
    RewardState& s = State();
    // The shared reference may already belong to a newer pop-up, which must stay reachable through
    // `Instance`, so only this pop-up's own or an empty reference is reset.
    if (s._instance.get() == this || !s._instance) {
        s._instance = nullptr;
    }
}

namespace {

// Lets code that knows only `IRewardPresenter` show rewards without depending on the pop-up class.
class RewardPresenter final : public IRewardPresenter {
public:
    void Show(const std::vector<JCItemData>& rewards, int32_t titleType) override {
        // The two null buttons select the overload with two optional buttons and lead to an empty
        // button row. The light of 0 highlights no item, and there is no hide callback.
        UIPopupReward::Show(rewards, EUIPopupRewardBgType::Blue, static_cast<EUIPopupRewardType>(titleType), nullptr,
                            nullptr, 0, nullptr);
    }
};

}  // namespace

// Each call makes a new presenter. It has no state of its own, so all of them drive the same
// shared pop-up.
std::shared_ptr<IRewardPresenter> MakeRewardPresenter() { return std::make_shared<RewardPresenter>(); }

}  // namespace wendle
