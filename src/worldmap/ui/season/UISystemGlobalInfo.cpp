// The season info page of the world-battle hub.
#include "worldmap/ui/season/UISystemGlobalInfo.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "activities/ActivityMgr.h"
#include "app/HallState.h"
#include "app/ports/RankMgrPort.h"
#include "config/JCManager.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/app/LocalSettings.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AccountRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/RankMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/ServerMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIPropItem.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"
#include "worldmap/grid/SLGMainMgr.h"
#include "worldmap/ui/season/UISystemGlobalRank.h"
#include "worldmap/ui/season/UISystemGlobalReward.h"

namespace wendle {
namespace {

using T = UISystemGlobalInfo;
using SlgState = SLGHelpMgr::SlgState;

// Fills the season info page on each showing and keeps its phase line current once a second.
// OnEnable looks up the activity config, draws the static parts, asks for rankings and starts the
// timer, in that order, because the later steps depend on the config. The pre-show test decides
// between two panels: reward cells during that period, the top three unions and players outside
// it. Ranking replies arrive later and redraw the rows through a routine. OnDisable stops the
// timer, while the config pointer and the reward cells stay until the next showing replaces them.
constexpr int32_t kActivityType = 1;
constexpr int32_t kServerType = 4000;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    // The names given here are also the keys Widgets uses in `page.values`, so renaming a field
    // means changing both.
    table.Register<T>(
        "UISystemGlobalInfo",
        {MemberComponentRef<eng::Text, &T::_txtServer>("_txtServer", "Text"),
         MemberComponentRef<eng::Text, &T::_txtTimer>("_txtTimer", "Text"),
         MemberObjectRef<&T::_goTopLayoutGroup>("_goTopLayoutGroup"),
         MemberObjectRef<&T::_goTopLayoutPlayer>("_goTopLayoutPlayer"),
         MemberComponentRef<eng::Button, &T::_btnRule>("_btnRule", "Button"),
         MemberComponentRef<eng::Button, &T::_btnRank>("_btnRank", "Button"),
         MemberComponentRef<eng::Button, &T::_btnReward>("_btnReward", "Button"),
         MemberComponentRef<eng::Button, &T::_btnGoto>("_btnGoto", "Button"), MemberObjectRef<&T::_goRank>("_goRank"),
         MemberObjectRef<&T::_goReward>("_goReward"), MemberObjectRef<&T::_goContent>("_goContent"),
         MemberComponentRef<UIPropItem, &T::_propItem>("_propItem", "UIPropItem"),
         MemberObjectRef<&T::_goContentServer>("_goContentServer"),
         MemberComponentRef<eng::Button, &T::_btnVideo>("_btnVideo", "Button"),
         MemberObjectRef<&T::_scrollView>("_scrollView")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// The port may hold nothing or another implementation; the cast then gives null, and callers must
// test for it.
RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

void SetTextOf(eng::SceneObject* o, const std::string& text) {
    if (auto* t = o ? o->GetComponent<eng::Text>() : nullptr) {
        t->SetText(text);
    }
}

/// Row i (from 1) of a top-three panel: the rank, the name under "txtName" and the score, or three empty texts.
void FillRow(eng::SceneObject* panel, size_t i, const std::string* name, const int32_t* score) {
    // Rows count from 1 but children from 0, so row 3 needs a panel with at least three children.
    // A missing panel or a short row is skipped silently.
    eng::SceneObject* row = panel && i - 1 < panel->ChildCount() ? panel->GetChild(i - 1) : nullptr;
    if (!row || row->ChildCount() < 3) {
        return;
    }
    // Only `name` is tested, so callers must pass `name` and `score` both set or both null; a name
    // without a score would dereference null.
    const bool has = name != nullptr;
    // Writing empty texts clears what an earlier, longer list left in the row.
    SetTextOf(row->GetChild(0), has ? std::to_string(i) : std::string());
    SetTextOf(row->GetChild(1)->FindChild("txtName"), has ? *name : std::string());
    SetTextOf(row->GetChild(2), has ? std::to_string(*score) : std::string());
}

}  // namespace

// The first row declares the page component and binds its fields to paths; the rows after it
// create the objects at those paths, so each path must be spelled the same in both places.
// `_txtTimer` gets no path here, and WriteTimer accepts a null text.
std::vector<eng::WidgetRow> UISystemGlobalInfo::Widgets(const std::string& root) {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    const auto at = [&root](const std::string& sub) { return root + "/" + sub; };
    eng::WidgetRow page{root, K::Registered, "UISystemGlobalInfo"};
    page.values = {{"_txtServer", V::String(at("scrollView/goContentServer/txtServer"))},
                   {"_goTopLayoutGroup", V::String(at("goRank/goTopLayoutGroup"))},
                   {"_goTopLayoutPlayer", V::String(at("goRank/goTopLayoutPlayer"))},
                   {"_btnRule", V::String(at("btnRule"))},
                   {"_btnRank", V::String(at("btnRank"))},
                   {"_btnReward", V::String(at("btnReward"))},
                   {"_btnGoto", V::String(at("btnGoto"))},
                   {"_goRank", V::String(at("goRank"))},
                   {"_goReward", V::String(at("goReward"))},
                   {"_goContent", V::String(at("goReward/goContent"))},
                   {"_propItem", V::String(at("goReward/goContent/UIPropItem"))},
                   {"_goContentServer", V::String(at("scrollView/goContentServer"))},
                   {"_btnVideo", V::String(at("btnVideo"))},
                   {"_scrollView", V::String(at("scrollView"))}};
    std::vector<eng::WidgetRow> widgets{page,
                                        {at("scrollView"), K::Go, {}},
                                        {at("scrollView/goContentServer"), K::Go, {}},
                                        {at("scrollView/goContentServer/txtServer"), K::Txt, {}},
                                        {at("btnRule"), K::Btn, {}},
                                        {at("btnRank"), K::Btn, {}},
                                        {at("btnReward"), K::Btn, {}},
                                        {at("btnGoto"), K::Btn, {}},
                                        {at("btnVideo"), K::Btn, {}},
                                        {at("goRank"), K::Go, {}},
                                        {at("goReward"), K::Go, {}},
                                        {at("goReward/goContent"), K::Go, {}}};
    eng::WidgetRow item{at("goReward/goContent/UIPropItem"), K::Registered, "UIPropItem"};
    // The item is only a template and starts hidden; CheckReward switches on the copies it makes.
    item.inactive = true;
    widgets.push_back(std::move(item));
    for (const char* panel : {"goTopLayoutGroup", "goTopLayoutPlayer"}) {
        const std::string base = at(std::string("goRank/") + panel);
        widgets.push_back({base, K::Go, {}});
        // For root "hub" the first name text is "hub/goRank/goTopLayoutGroup/row1/goName/txtName".
        // FillRow finds the three parts of a row by position, so rank, name and score must be
        // listed in this order.
        for (int i = 1; i <= 3; ++i) {
            const std::string row = base + "/row" + std::to_string(i);
            widgets.push_back({row + "/txtRank", K::Txt, {}});
            widgets.push_back({row + "/goName/txtName", K::Txt, {}});
            widgets.push_back({row + "/txtScore", K::Txt, {}});
        }
    }
    return widgets;
}

std::string UISystemGlobalInfo::ServerLine(const JCActivityData* config) {
    const std::shared_ptr<CJsonServer> own = SelfPlayerInfo::Instance()->GetPlayerInfo().ServerInfo();
    if (!own || !config || config->zone.empty()) {
        return {};
    }
    DebugLogger::Log("self" + std::to_string(own->id));
    // Find returns a pointer, so an own server missing from the map is told apart from one whose
    // zone is 0.
    const int32_t* zone = config->zone.Find(own->id);
    if (!zone) {
        return {};
    }
    // With zones {3: 1, 1: 1, 2: 2} and own server 3, the loop collects 3 and 1, the sort makes
    // that 1, 3, and the line holds the names of these two servers.
    std::vector<int32_t> ids;
    for (const auto& [id, z] : config->zone) {
        if (z == *zone) {
            ids.push_back(id);
        }
    }
    // Sorting makes the order independent of how the zone map is iterated.
    std::sort(ids.begin(), ids.end());
    std::string line;
    for (int32_t id : ids) {
        const std::shared_ptr<CJsonServer> server = ServerMgr::Instance()->GetServerDataFromDic(id);
        line += (line.empty() ? "" : ",") + (server ? server->name : std::to_string(id));
    }
    return line;
}

// Takes the phases, the end times and the clock as arguments and reads no page state, so it can
// run without a page.
void UISystemGlobalInfo::WriteTimer(eng::Text* txt, const SLGHelpMgr::States& states,
                                    const std::function<int64_t(SlgState)>& endOf, int64_t now) {
    if (!txt) {
        return;
    }
    // The countdown comes from 64-bit server seconds; it is clamped to what the display formats.
    const auto left = [&](SlgState s) {
        // An end at 1000 with `now` at 940 leaves 60 seconds; with `now` at 1100 the rest is -100
        // and is shown as 0. An empty `endOf` also counts as 0, since calling it would throw.
        const int64_t rest = endOf ? endOf(s) - now : 0;
        return Utility::ToDHM(static_cast<int32_t>(std::clamp<int64_t>(rest, 0, std::numeric_limits<int32_t>::max())));
    };
    // The order of this table is the priority: when several phases are present at once, the first
    // one listed is written and the rest are ignored.
    static constexpr std::pair<SlgState, const char*> kTimed[] = {{SlgState::prepare, "slg_world_battle_text_7"},
                                                                  {SlgState::battle, "slg_world_battle_text_8"},
                                                                  {SlgState::truce, "slg_world_battle_text_9"}};
    for (const auto& [state, key] : kTimed) {
        if (states.Contains(state)) {
            txt->SetText(Localization::GetText(key) + " " + left(state));
            return;
        }
    }
    // Reached only when no timed phase is present; this phase has a fixed text without a
    // countdown.
    if (states.Contains(SlgState::show)) {
        txt->SetText(Localization::GetText("slg_world_battle_text_10"));
        txt->SetColor(kShowColour);
    }
}

void UISystemGlobalInfo::Awake() {
    // Buttons absent from the layout are skipped. The listeners are added in Awake and not in
    // OnEnable, where each showing would add them once more and a press would run its handler
    // several times.
    const auto bind = [this](const eng::Ref<eng::Button>& b, void (UISystemGlobalInfo::*method)()) {
        if (b) {
            b->onClick.AddListener(eng::Delegate<void()>(this, method));
        }
    };
    bind(_btnReward, &UISystemGlobalInfo::OnClickReward);
    bind(_btnRule, &UISystemGlobalInfo::OnClickRule);
    bind(_btnRank, &UISystemGlobalInfo::OnClickRank);
    bind(_btnGoto, &UISystemGlobalInfo::OnClickGoto);
    bind(_btnVideo, &UISystemGlobalInfo::OnClickVideo);
}

void UISystemGlobalInfo::OnEnable() {
    InitConfig();
    InitUI();
    if (_config && !PreShow()) {
        if (RankMgr* ranks = Ranks()) {
            // The reply can come after the page is gone, so the callback holds a reference and
            // tests it instead of capturing a bare `this`.
            eng::Ref<UISystemGlobalInfo> self(this);
            // `_OnRankSuccess`. A reply's callback runs before the ranking manager takes the reply, so the rows are
            // redrawn one frame later, from the lists the manager holds by then.
            const auto answer = [self](const std::shared_ptr<CSTcpMsg>&) {
                if (UISystemGlobalInfo* page = self.get()) {
                    page->StartRoutine(page->RedrawRanksNextFrame());
                }
            };
            // Both requests share one callback, so each reply causes its own redraw, and the list
            // that arrives first is shown without waiting for the other.
            ranks->_ReqRankData(ERankType::RANK_TYPE_SLG_GLOBAL, answer, false);
            ranks->ReqUnionRankData(ERankType::RANK_TYPE_SLG_GLOBAL_UNION, answer);
        }
    }
    // Cancelling first keeps a single repeating timer. The direct call fills the phase line at
    // once, since the repeating one first fires after a second.
    CancelInvoke(&UISystemGlobalInfo::OnTimer);
    OnTimer();
    InvokeRepeating(&UISystemGlobalInfo::OnTimer, 1, 1);
}

void UISystemGlobalInfo::OnDisable() {
    CancelInvoke(&UISystemGlobalInfo::OnTimer);
    CEventManager::UnregEventHandler(this);
}

void UISystemGlobalInfo::InitConfig() {
    _config = ActivityMgr::Instance()->GetConfigFromServerType(kActivityType, kServerType);
    if (!_config) {
        DebugLogger::LogError("_config is null");
    }
}

// A missing config counts as not pre-show.
bool UISystemGlobalInfo::PreShow() const { return _config && ActivityMgr::Instance()->IsPreShowTime(_config->id); }

void UISystemGlobalInfo::InitUI() {
    if (!_config) {
        return;
    }
    if (_txtServer) {
        _txtServer->SetText(ServerLine(_config));
    }
    // The rebuild must come after the server line is written, because the length of that text can
    // change the size of the content.
    if (auto* rt = _scrollView ? _scrollView->GetComponent<eng::RectTransform>() : nullptr) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    }
    // Both calls test PreShow, one for each outcome, so the ranking panel and the reward panel are
    // not shown together.
    UpdateRankUI();
    CheckReward();
    const bool video = !SLGMainMgr::GetVideoUrl().empty();
    if (_btnVideo) {
        _btnVideo->GameObject().SetActive(video);
    }
    if (video) {
        StartRoutine(DelayAutoPlayVideo());
    }
}

void UISystemGlobalInfo::UpdateRankUI() {
    if (PreShow()) {
        if (_goRank) {
            _goRank->SetActive(false);
        }
        return;
    }
    if (_goRank) {
        _goRank->SetActive(true);
    }
    RankMgr* ranks = Ranks();
    const RankMgr::UnionList* unions = ranks ? &ranks->WorldBattleUnionData() : nullptr;
    // The lists belong to the ranking manager and may still be missing or short on the first draw;
    // the rows then stay empty until a reply triggers a redraw.
    const RankMgr::PlayerList* players = ranks ? ranks->GetRankDatas(ERankType::RANK_TYPE_SLG_GLOBAL) : nullptr;
    for (size_t i = 1; i <= 3; ++i) {
        // With two unions in the list, rows 1 and 2 are filled and row 3 is cleared; a null entry
        // also clears its row. Binding the result to a const reference keeps it alive until
        // FillRow has read through the pointers into it.
        const auto& u = unions && unions->size() >= i ? (*unions)[i - 1] : nullptr;
        FillRow(_goTopLayoutGroup.get(), i, u ? &u->name : nullptr, u ? &u->score : nullptr);
        const auto& p = players && players->size() >= i ? (*players)[i - 1] : nullptr;
        FillRow(_goTopLayoutPlayer.get(), i, p ? &p->name : nullptr, p ? &p->score : nullptr);
    }
}

void UISystemGlobalInfo::CheckReward() {
    // Clearing comes before the pre-show test, so old cells also go when the period has ended, and
    // repeated showings do not add a second set.
    ClearList();
    if (!PreShow()) {
        if (_goReward) {
            _goReward->SetActive(false);
        }
        return;
    }
    if (_goReward) {
        _goReward->SetActive(true);
    }
    const std::shared_ptr<JCNormal> normal = JCManager::Instance()->GetConfig<JCNormal>();
    if (!normal || !_propItem || !_goContent) {
        return;
    }
    for (const JCItemData& reward : normal->normal.slgrewardshow) {
        eng::SceneObject* copy = eng::Instantiate(_propItem->GameObject(), &_goContent->transform());
        auto* cell = copy ? copy->GetComponent<UIPropItem>() : nullptr;
        if (!cell) {
            break;
        }
        copy->SetActive(true);
        // The cell is given a local copy, so the entry in the shared config is not the object
        // passed on.
        JCItemData item = reward;
        cell->Show(item);
        cell->SetDescEnable(true);
        _itemList.emplace_back(cell);
    }
}

void UISystemGlobalInfo::ClearList() {
    for (const eng::Ref<UIPropItem>& cell : _itemList) {
        // A cell may already have been destroyed along with its parent, so each reference is
        // tested first.
        if (cell) {
            // The whole scene object is destroyed, not just the component, or its visuals would
            // stay in the panel.
            eng::Destroy(&cell->GameObject());
        }
    }
    _itemList.clear();
}

eng::Routine UISystemGlobalInfo::DelayAutoPlayVideo() {
    // Waiting a frame lets the showing finish before the video starts; the URL is then read again,
    // as it may have changed meanwhile.
    co_await eng::NextFrame{};
    eng::LocalSettings& settings = eng::LocalSettings::Get();
    // An absent setting reads as 0, so the first showing with a URL starts the video and stores 1,
    // and later showings stop here. Pressing the video button neither reads nor changes the
    // setting.
    if (!SLGMainMgr::GetVideoUrl().empty() && settings.GetInt(kVideoSetting, 0) == 0) {
        OnClickVideo();
        settings.SetInt(kVideoSetting, 1);
        settings.Save();
    }
}

eng::Routine UISystemGlobalInfo::RedrawRanksNextFrame() {
    co_await eng::NextFrame{};
    UpdateRankUI();
}

void UISystemGlobalInfo::OnClickRule() {
    DebugLogger::Log("OnClickRule.");
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI<UINoticeDialog>(std::make_shared<UIContex>(std::any(NoticeDialogData(
            Localization::GetText("slg_world_battle_text_43"), Localization::GetText("slg_world_battle_text_44")))));
    }
}

void UISystemGlobalInfo::OnClickRank() {
    DebugLogger::Log("OnClickRank.");
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI<UISystemGlobalRank>(nullptr);
    }
}

void UISystemGlobalInfo::OnClickReward() {
    DebugLogger::Log("OnClickReward.");
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI<UISystemGlobalReward>(nullptr);
    }
}

void UISystemGlobalInfo::OnClickGoto() {
    HallState* hall = HallState::Instance();
    // On the world map already, the page asks for the hub to close instead of travelling. This
    // test comes first, so it also applies during the prepare phase.
    if (hall && hall->CurState == EMainState::SlgMap) {
        CEventManager::FireEvent(EventSender(this), CEvent::GlobalBattleClose());
        return;
    }
    // From elsewhere, the prepare phase gives only a tip and no travel.
    if (SLGHelpMgr::Instance()->GetCurTimeState().Contains(SlgState::prepare)) {
        UIPopupTips::ShowLocalized("slg_world_battle_text_18");
        return;
    }
    SLGMainMgr::Instance()->GoSlgMapCity();
}

void UISystemGlobalInfo::OnClickVideo() {
    // Calling an empty std::function throws, so a press before SetVideoPlayCallback does nothing.
    if (_playVideoCallback) {
        _playVideoCallback();
    }
}

void UISystemGlobalInfo::OnTimer() {
    if (!_config) {
        DebugLogger::LogError("_config is null");
        return;
    }
    SLGHelpMgr* help = SLGHelpMgr::Instance();
    // Phases and clock are read anew on each tick, so a phase change appears within about a second
    // without an event.
    WriteTimer(
        _txtTimer.get(), help->GetCurTimeState(), [help](SlgState s) { return help->GetStateEndTime(s); },
        Utility::GetServerTime());
}

}  // namespace wendle
