// The new-year hub: its widgets, its tiles, its timer and its overlay.
#include "activities/ui/events/new_year/UINewYearEntrance.h"

#include <algorithm>
#include <string>

#include "activities/ActivityEventManager.h"
#include "activities/ActivityMgr.h"
#include "activities/ui/events/common/EventTimer.h"
#include "activities/ui/events/new_year/UINewYearEntranceItem.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Keeps a sorted copy of the season's activity configs and spreads it over the tile nodes, child i
// taking config i. A showing runs InitConfig, then InitUI, then starts the timer, whose ticks let
// the tiles notice that their activity has opened or ended. A tap on a tile comes back through the
// callback set in InitUI and fills the overlay, whose go button hides it again and dispatches the
// activity type. A successful box claim runs InitUI again over the configs already held.
constexpr const char* kLayout = "goLayout";  ///< the tiles' layout

constexpr int kTiles = 8;  // tiles of the built-in layout

}  // namespace

// The close button; the tiles' parent with a tile per activity (each with its button, name, state, lock, box button
// and red dot); and the detail overlay (itself a button that hides it) with its content: the picture, the name, the
// dates, the description and the go button.
const BindTable<UINewYearEntrance>& UINewYearEntrance::Bindings() {
    static const BindTable<UINewYearEntrance> table = [] {
        using U = UINewYearEntrance;
        const std::string trans = "btnTrans";
        // The content node sits under the overlay button, so hiding that one node also hides the
        // picture, the texts and the go button.
        const std::string content = trans + "/rectContent";
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::Close),
            Bind::Object(kLayout, &U::_goLayout),
            Bind::Button(trans, &U::_btnTrans, &U::OnClickTrans),
            Bind::Object(content, &U::_rectContent),
            Bind::Image(content + "/imgIcon", &U::_imgIcon),
            Bind::Text(content + "/txtName", &U::_txtName),
            Bind::Text(content + "/txtData", &U::_txtData),
            Bind::Text(content + "/txtDesc", &U::_txtDesc),
            Bind::Button(content + "/btnGo", &U::_btnGo, &U::OnClickGo),
        };
    }();
    return table;
}

// How the widgets are laid out: the tiles in their layout, each wired to its button, name, state, lock, reward button
// and red dot.
const LayoutHintTable& UINewYearEntrance::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        const std::string item = "/btnItem";
        const std::string name = "/txtTileName";
        const std::string state = "/txtState";
        const std::string lock = "/imgLock";
        const std::string reward = "/btnReward";
        LayoutHintTable rows{HintFor(kLayout)};
        for (int i = 0; i < kTiles; ++i) {
            const std::string tile = std::string(kLayout) + "/Tile" + std::to_string(i);
            eng::WidgetRow row{tile, K::Registered, "UINewYearEntranceItem"};
            // The keys are the field names the tile's type registers. The values are node paths
            // and must equal those of the rows appended below, or the fields have no node to point
            // at. For i = 3, _btnItem holds "goLayout/Tile3/btnItem".
            row.values = {{"_txtName", V::String(tile + name)},
                          {"_txtState", V::String(tile + state)},
                          {"_imgLock", V::String(tile + lock)},
                          {"_btnItem", V::String(tile + item)},
                          {"_btnReward", V::String(tile + reward)}};
            Append(rows, {std::move(row),
                          {tile + item, K::Btn, {}},
                          {tile + name, K::Txt, {}},
                          {tile + state, K::Txt, {}},
                          {tile + lock, K::Img, {}},
                          {tile + reward, K::Btn, {}},
                          {tile + "/RedDot", K::Registered, "RedDotCom"}});
        }
        return rows;
    }();
    return hints;
}

void UINewYearEntrance::RegisterClass() {
    RegisterBoundWithHints<UINewYearEntrance, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UINewYearEntrance::Awake() {
    CGameUI::Awake();
    if (eng::SceneObject* trans = _btnTrans.get()) {
        trans->SetActive(false);  // the overlay waits for a tap on a tile
    }
}

void UINewYearEntrance::OnUIEnable() {
    // This runs on each showing, while the subscription outlives a hide; the flag keeps a second
    // showing from registering the handler twice.
    if (!subscribed_) {
        subscribed_ = true;
        CEventManager::RegEventHandler<CEvent::BoxRewardsSuccess>(
            this, [this](const EventSender&, const CEvent::BoxRewardsSuccess&) { OnBoxRewardsSuccess(); });
    }
    InitConfig();
    // InitConfig has already closed the dialog when the list is empty; returning here keeps the
    // timer from starting after that.
    if (_configs.empty()) {
        return;
    }
    InitUI();
    EventTimer::Start(*this, &UINewYearEntrance::OnTimer);
}

void UINewYearEntrance::OnUIDisable() { EventTimer::Stop(*this, &UINewYearEntrance::OnTimer); }

void UINewYearEntrance::Dispose(bool disposing) {
    // The handler captures this, so it must be gone before the dialog is; hiding alone leaves it
    // registered.
    CEventManager::UnregEventHandler(this);
    CGameUI::Dispose(disposing);
}

void UINewYearEntrance::InitConfig() {
    _configs.clear();
    for (const JCActivityData* c : ActivityMgr::Instance()->GetConfigsFromType(kSeasonActivity)) {
        if (c) {
            // Stored by value, so a refresh after a box claim does not depend on the manager's
            // list still being the same.
            _configs.push_back(*c);
        }
    }
    if (_configs.empty()) {
        Close();
        return;
    }
    // Stable, so configs with the same Oder keep the order the manager gave them: orders 2, 1, 2
    // become 1, 2, 2 with the two 2s as they came.
    std::stable_sort(_configs.begin(), _configs.end(),
                     [](const JCActivityData& a, const JCActivityData& b) { return a.Oder() < b.Oder(); });
}

void UINewYearEntrance::InitUI() {
    eng::SceneObject* layout = _goLayout.get();
    if (!layout) {
        return;
    }
    for (size_t i = 0; i < layout->transform().ChildCount(); ++i) {
        eng::SceneObject& child = layout->transform().GetChild(i)->GameObject();
        auto* tile = child.GetComponent<UINewYearEntranceItem>();
        if (!tile) {
            continue;
        }
        // With five configs on eight tiles, children 0 to 4 are shown and filled and 5 to 7 are
        // hidden. Configs past the last child get no tile.
        if (i < _configs.size()) {
            child.SetActive(true);
            // The tile takes its own copy, so the pointer into the vector need not outlive this
            // call and InitConfig may clear the vector later.
            tile->SetConfig(&_configs[i]);
            tile->SetCallback([this](const JCActivityData& c) { ShowTrans(c); });
        } else {
            child.SetActive(false);
        }
    }
}

void UINewYearEntrance::OnTimer() {
    eng::SceneObject* layout = _goLayout.get();
    if (!layout) {
        return;
    }
    // Stops at the shorter of the two lists: tiles past the last config are hidden and have no
    // state to follow.
    for (size_t i = 0; i < layout->transform().ChildCount() && i < _configs.size(); ++i) {
        if (auto* tile = layout->transform().GetChild(i)->GameObject().GetComponent<UINewYearEntranceItem>()) {
            tile->CheckOpen();
        }
    }
}

void UINewYearEntrance::ShowTrans(const JCActivityData& config) {
    // Kept for the go button, which is tapped later and gets no config of its own.
    _clickingConfig = config;
    if (eng::SceneObject* trans = _btnTrans.get()) {
        trans->SetActive(true);
    }
    UINewYearEntranceItem::LoadArt(_imgIcon.get(), config.ActivityType());
    if (eng::Text* t = _txtName.get()) {
        t->SetText(config.ActName());
    }
    const DateTime start = Utility::UtcToDateTime(config.startTime, true);
    if (eng::Text* t = _txtData.get()) {
        t->SetText(Localization::GetText("spring_activity_time01", start.Year(), start.Month(), start.Day()));
    }
    if (eng::Text* t = _txtDesc.get()) {
        t->SetText(Localization::GetText("newyear_text_" + std::to_string(config.ActivityType())));
    }
    if (eng::Button* go = _btnGo.get()) {
        // An activity still in its preview can be read about here but not entered.
        go->SetInteractable(!ActivityMgr::Instance()->IsPreShowTime(config.id));
    }
    if (eng::SceneObject* content = _rectContent.get()) {
        // The texts above may have changed the size of the content, so it is laid out now rather
        // than shown with the previous activity's measures.
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(content->GetComponent<eng::RectTransform>());
    }
    if (eng::Button* go = _btnGo.get()) {
        go->GameObject().SetActive(config.Index() == 0);
    }
}

void UINewYearEntrance::OnClickGo() {
    // Hides the overlay before dispatching, so it is not left open when the hub is shown again.
    // Hiding does not clear the stored config, which is still needed below.
    OnClickTrans();
    if (_clickingConfig) {
        ActivityEventManager::Instance()->Dispatch(_clickingConfig->ActivityType());
    }
}

void UINewYearEntrance::OnClickTrans() {
    if (eng::SceneObject* trans = _btnTrans.get()) {
        trans->SetActive(false);
    }
}

}  // namespace wendle
