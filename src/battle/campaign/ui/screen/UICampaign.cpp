// The campaign screen.
#include "battle/campaign/ui/screen/UICampaign.h"

#include <charconv>
#include <string>
#include <system_error>

#include "app/ports/DialogsPort.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/gather/GatherBattleMgr.h"
#include "battle/campaign/ui/map/UICampaignMap.h"
#include "battle/campaign/ui/map/UICampaignMapCS.h"
#include "battle/campaign/ui/screen/UICampaignBotLeft.h"
#include "battle/campaign/ui/screen/UICampaignBotRight.h"
#include "battle/campaign/ui/screen/UICampaignMidRight.h"
#include "battle/campaign/ui/screen/UICampaignTop.h"
#include "battle/campaign/ui/screen/UICampaignTopLeft.h"
#include "battle/campaign/ui/screen/UICampaignTopRight.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/GameFlowEvents.gen.h"
#include "events/CEventManager.h"
#include "player/TriggerPlotMgr.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

/// The decimal id of a payload text; false for anything else.
bool ParseId(const std::string& text, int32_t& id) {
    // The whole text must be one number that fits: "12a" fails because ptr stops before the end,
    // and "3000000000" fails on range. A leading space or plus sign is refused, but "-5" passes.
    // On "12a" id has already been set to 12, so callers may use it only when the result is true.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, id);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

// The screen's widgets, each named once: the return button and the six panels around the map, with the map.
const BindTable<UICampaign>& UICampaign::Bindings() {
    static const BindTable<UICampaign> table = [] {
        using U = UICampaign;
        return BindTable<U>{
            Bind::OnClick<CGameUI>("btnReturn", &CGameUI::Dispose),
            Bind::Part("goTop", &U::_topCom),
            Bind::Part("goTopLeft", &U::_topLeftCom),
            Bind::Part("goTopRight", &U::_topRightCom),
            Bind::Part("goMap", &U::_mapCom),
            Bind::Part("goMidRight", &U::_midRightCom),
            Bind::Part("goBotLeft", &U::_botLeftCom),
            Bind::Part("goBotRight", &U::_botRightCom),
        };
    }();
    return table;
}

void UICampaign::RegisterClass() { DialogRegistry::RegisterBound<UICampaign, CGameUI>("", true, Bindings()); }

void UICampaign::Awake() {
    CGameUI::Awake();
    // InitCom copies the panel references as they stand, so the bindings must have set them by
    // now, including the map panel that UICampaign_CS binds again.
    InitCom();
}

// Gathers the seven panels under their common base so that the screen can drive them in one loop.
// The order here is the order in which they are enabled, drawn and disabled. Clearing first keeps
// a second call from listing a panel twice; a panel absent from the layout stays as a null entry,
// which the loops skip.
void UICampaign::InitCom() {
    _allCom.clear();
    _allCom.emplace_back(_topCom.get());
    _allCom.emplace_back(_topLeftCom.get());
    _allCom.emplace_back(_topRightCom.get());
    _allCom.emplace_back(_mapCom.get());
    _allCom.emplace_back(_midRightCom.get());
    _allCom.emplace_back(_botLeftCom.get());
    _allCom.emplace_back(_botRightCom.get());
}

UICampaignMap* UICampaign::MapContent() const { return _mapCom.get(); }

// Opens the screen in a fixed order: handlers, campaign data, panels, plot trigger, first drawing,
// then polling. Opened without a payload, it goes on with the campaign it already holds, and
// closes if there is none.
void UICampaign::OnUIEnable() {
    // Old handlers are dropped first, so enabling the screen again does not make each event redraw
    // it twice.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::CampaignUpdateStage>(
        [this](const EventSender&, const CEvent::CampaignUpdateStage&) { ShowContent(); });
    RegEventHandler<CEvent::CampaignUpdate>(
        [this](const EventSender&, const CEvent::CampaignUpdate&) { ShowContent(); });
    if (uicontext && uicontext->customContex.has_value()) {
        // The pointer form of any_cast gives null for a payload of another type instead of
        // throwing, so a wrong type and a malformed text end in the same error.
        const auto* text = std::any_cast<std::string>(&uicontext->customContex);
        int32_t id = 0;
        if (!text || !ParseId(*text, id)) {
            eng::Logger::Write(eng::LogType::Error, "campaign screen: the payload is not a decimal campaign id");
            Dispose();
            return;
        }
        _campaignID = id;
        _campaignData = CampaignMgr::Instance()->GetCampaignData(_campaignID);
    }
    if (!_campaignData) {
        Dispose();
        return;
    }
    for (const eng::Ref<UICampaignComBase>& com : _allCom) {
        if (UICampaignComBase* panel = com.get()) {
            // Each panel gets the data before its own OnUIEnable, which can then rely on it.
            panel->SetCampaignData(_campaignData);
            panel->OnUIEnable();
        }
    }
    CEvent::TriggerPlotEvent plot;
    plot.plotType = ETriggerPlotType::Campaign;
    // The trigger value is campaign id, current stage and stage process times 100: campaign 7 in
    // stage 2 with process 1 gives {7, 2, 100}.
    plot.triggerValue = std::make_shared<std::vector<int32_t>>(
        std::vector<int32_t>{_campaignID, _campaignData->CurStage(), _campaignData->StageProcess() * 100});
    CEventManager::FireEvent(EventSender(this), plot);
    ShowContent();
    // Cancelling first leaves a single timer running. The direct call is needed because the
    // repeating one waits kPollSeconds before its first run.
    CancelInvoke(&UICampaign::RefreshCampaignData);
    RefreshCampaignData();
    InvokeRepeating(&UICampaign::RefreshCampaignData, static_cast<float>(kPollSeconds),
                    static_cast<float>(kPollSeconds));
}

// Redraws all panels, on opening and on either campaign event, then opens the dialogs that are
// due. For an inactive campaign it returns at once, which also leaves a pending StageChange flag
// set for a later call.
void UICampaign::ShowContent() {
    if (!_campaignData || !_campaignData->IsActive()) {
        return;
    }
    for (const eng::Ref<UICampaignComBase>& com : _allCom) {
        if (UICampaignComBase* panel = com.get()) {
            panel->ShowContent();
        }
    }
    if (CampaignMgr::StageChange) {
        // The flag is static and is cleared before the dialog opens, so a redraw set off by the
        // opening does not open it again.
        CampaignMgr::StageChange = false;
        DialogContext context;
        context.customContex = _campaignID;
        DialogsPort::Current()->OpenUI("UICampaignStageChange", &context, false);
    }
    if (CampaignMgr::Instance()->CheckOpenToday()) {
        DialogsPort::Current()->OpenUI("UIWarOpening", nullptr, false);
    }
}

// Undoes OnUIEnable: without this, events and the poll timer would go on driving a hidden screen.
void UICampaign::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    for (const eng::Ref<UICampaignComBase>& com : _allCom) {
        if (UICampaignComBase* panel = com.get()) {
            panel->OnUIDisable();
        }
    }
    CancelInvoke(&UICampaign::RefreshCampaignData);
}

// Asks for fresh stage data and updates the gathering battle's red dot count. It does not draw:
// panels are redrawn through the event handlers set in OnUIEnable.
void UICampaign::RefreshCampaignData() {
    CampaignMgr::Instance()->ReqCampaignStageData();
    GatherBattleMgr::Instance()->UpdateRedDotCnt();
}

// The cross-server campaign binds its map panel again as the `UICampaignMapCS` it is (the base screen binds the rest,
// and its binding runs first); the campaign's other widgets stand in its layout hints as they do in the campaign's.
const BindTable<UICampaign_CS>& UICampaign_CS::Bindings() {
    static const BindTable<UICampaign_CS> table = [] {
        const std::string baseMap(eng::SimpleTypeName<UICampaignMap>());
        BindTable<UICampaign_CS> t;
        for (const eng::WidgetRow& row : WidgetRows(UICampaign::Bindings())) {
            // The map row is found by its widget type, not by its name, so renaming the widget in
            // the campaign's table carries over here.
            if (row.type == baseMap) {
                // The name is copied, and captured by value below, because the static table
                // outlives this loop and its rows.
                const std::string name = row.name;
                t.emplace_back(
                    eng::WidgetRow{name, row.kind, std::string(eng::SimpleTypeName<UICampaignMapCS>())},
                    [name](UICampaign_CS& screen, UILink& link) { screen._mapCom = link.Get<UICampaignMapCS>(name); });
            }
        }
        return t;
    }();
    return table;
}

const LayoutHintTable& UICampaign_CS::LayoutHints() {
    static const LayoutHintTable hints = [] {
        const std::string baseMap(eng::SimpleTypeName<UICampaignMap>());
        LayoutHintTable h;
        // The rows are taken over in the campaign's order, so goMap stays between goTopRight and
        // goMidRight. Its hint is made from the name alone, which leaves the panel type to the
        // binding above.
        for (const eng::WidgetRow& row : WidgetRows(UICampaign::Bindings())) {
            // The map's own place among them, so the widgets after it follow it as in the campaign's layout.
            h.push_back(row.type == baseMap ? HintFor(row.name) : row);
        }
        return h;
    }();
    return hints;
}

void UICampaign_CS::RegisterClass() {
    RegisterBoundWithHints<UICampaign_CS, UICampaign>("", true, Bindings(), LayoutHints());
}

}  // namespace wendle
