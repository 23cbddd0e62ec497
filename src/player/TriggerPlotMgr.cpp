// The story dialogues of reported situations: loading, matching, the shown marks and the opening of the dialogue.
#include "player/TriggerPlotMgr.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "config/JCManager.h"
#include "engine/app/LocalSettings.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/design/TypeFactory.h"
#include "foundation/design/TypeRegisterAttribute.h"
#include "net/LoginFanOut.h"
#include "net/messages/LoginMessages.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIContex.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// The config row's type number completes the name, so type 2 looks up "TriggerPlotTypeData_2". A
// new matcher class must follow this pattern and be registered below.
constexpr const char* kMatcherPrefix = "TriggerPlotTypeData_";
constexpr const char* kPlotDialog = "UITriggerPlot";

// Files the matchers in the type registry, where a plot looks its own up by name.
void RegisterMatchers() {
    // The static initialiser runs the registration on the first call only, so every plot's
    // constructor may call this without registering the classes twice.
    static const bool once = [] {
        TypeFactory::Register<TriggerPlotTypeData>(
            {std::make_shared<TypeRegisterAttribute>(typeid(TriggerPlotTypeData), false)});
        TypeFactory::Register<TriggerPlotTypeData_2, TriggerPlotTypeData>();
        return true;
    }();
    (void)once;
}

// Yields 0 unless the whole text is a number in range. Both users here rely on that: an unset
// shown mark counts as not shown, and an unreadable next id as no number.
int64_t ParseLong(const std::string& text) {
    int64_t v = 0;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && p == text.data() + text.size() ? v : 0;
}

TriggerPlotMgr::Tables RegistryTables() {
    JCManager* manager = JCManager::Instance();
    if (!manager) {
        // Both tables stay null without a config manager, and LoadConfig then leaves its lists
        // empty.
        return {};
    }
    return {manager->GetConfig<JCTriggerPlot>(), manager->GetConfig<JCTriggerPlotGuide>()};
}

}  // namespace

// The default rule is full equality: same length, same values, same order. An empty report
// therefore matches a row with an empty value list.
bool TriggerPlotTypeData::IsTrigger(const std::vector<int32_t>& value) const { return value == triggerValue; }

bool TriggerPlotTypeData_2::IsTrigger(const std::vector<int32_t>& value) const {
    // Must come before the index is computed, because size() - 1 on an empty list would wrap round
    // to a huge number.
    if (value.size() != triggerValue.size() || triggerValue.empty()) {
        return false;
    }
    const size_t last = value.size() - 1;
    // All values but the last must be equal, and the last is a threshold. For a row with {3, 10},
    // a report of {3, 12} matches, while {3, 9} and {4, 12} do not.
    return std::equal(value.begin(), value.begin() + static_cast<std::ptrdiff_t>(last), triggerValue.begin()) &&
           value[last] >= triggerValue[last];
}

TriggerPlotData::TriggerPlotData(const JCTriggerPlotData& cfg) : _cfg(cfg) {
    RegisterMatchers();
    _triggerTypeData = TypeFactory::CreateInstance<TriggerPlotTypeData>(kMatcherPrefix + std::to_string(cfg.type));
    // Types without a matcher class of their own fall back to the exact comparison. This also
    // keeps the pointer set, which IsTrigger relies on when it calls through it unchecked.
    if (!_triggerTypeData) {
        _triggerTypeData = std::make_unique<TriggerPlotTypeData>();
    }
    _triggerTypeData->triggerValue = cfg.value;
}

bool TriggerPlotData::IsTrigger(const std::vector<int32_t>& value) const { return _triggerTypeData->IsTrigger(value); }

// Builds the key of the shown mark. For player 7, plot 12 gives "7_trigger_plot_12"; a campaign
// plot in activity 5 gives "7_trigger_plot_campaign_5_12", so it can be shown once more in each
// new activity. Changing either format would make existing marks unfindable.
std::string TriggerPlotData::_prefsKey() const {
    const std::string pid = std::to_string(TriggerPlotMgr::TriggerPlotPlayerID);
    if (_cfg.type == static_cast<int32_t>(ETriggerPlotType::Campaign)) {
        return pid + "_trigger_plot_campaign_" +
               std::to_string(CampaignMgrPort::Current()->GetCurCampaignActivityID()) + "_" + std::to_string(_cfg.id);
    }
    return pid + "_trigger_plot_" + std::to_string(_cfg.id);
}

bool TriggerPlotData::IsShowed() const { return ParseLong(eng::LocalSettings::Get().GetString(_prefsKey())) > 0; }

void TriggerPlotData::SetShowed() const {
    eng::LocalSettings::Get().SetString(_prefsKey(), "1");
    eng::LocalSettings::Get().Save();
}

// Returns 0 both for a row without extra data and for one whose next field is not a plain number,
// so callers can't tell the two apart.
int32_t TriggerPlotGuideData::nextGuideID() const {
    if (!_cfg.extraData) {
        return 0;
    }
    return static_cast<int32_t>(ParseLong(_cfg.extraData->next));
}

TriggerPlotMgr::TriggerPlotMgr() = default;
TriggerPlotMgr::~TriggerPlotMgr() = default;

// Loads the tables right away, so situations can be matched before a login message arrives. Logout
// empties both lists and InitByLogin fills them again.
void TriggerPlotMgr::Initialize() {
    LoadConfig();
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(this, [this](const EventSender&, const CEvent::LogoutEvent&) {
        _allPlotData.clear();
        _allGuideData.clear();
    });
    CEventManager::RegEventHandler<CEvent::TriggerPlotEvent>(
        this, [this](const EventSender&, const CEvent::TriggerPlotEvent& e) {
            // A report without values is passed on as an empty list, which only the exact matcher
            // can accept.
            OnTriggerPlot(e.plotType, e.triggerValue ? *e.triggerValue : std::vector<int32_t>{});
        });
}

void TriggerPlotMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

void TriggerPlotMgr::LoadConfig() {
    // Needed because loading runs at start and at each login; the plots are appended, so without
    // this they would pile up as duplicates.
    _allPlotData.clear();
    _allGuideData.clear();
    const Tables tables = source_ ? source_() : RegistryTables();
    if (tables.plots) {
        for (const auto& [id, row] : tables.plots->dialogue_trigger) {
            _allPlotData.push_back(std::make_shared<TriggerPlotData>(row));
        }
    }
    if (tables.guides) {
        for (const auto& [id, row] : tables.guides->dialogue) {
            // Keeps the first row if an id occurs twice.
            _allGuideData.try_emplace(row.id, row);
        }
    }
}

void TriggerPlotMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    if (!login || !login->data || !login->data->player) {
        return;
    }
    // The id comes from SelfPlayerInfo and not from the login message, so that object must already
    // hold the new player when this step runs. The shown marks' keys are built from it, and a
    // stale id would read another player's marks.
    TriggerPlotPlayerID = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId();
    LoadConfig();
}

// The pointer leads into the map and is null for an unknown id. LoadConfig and logout clear the
// map, so don't hold it across either.
const TriggerPlotGuideData* TriggerPlotMgr::GetGuideData(int32_t guideID) const {
    const auto it = _allGuideData.find(guideID);
    return it != _allGuideData.end() ? &it->second : nullptr;
}

// Opens at most one dialogue per report: it collects the matching plots, takes the one with the
// highest order and opens it unless it was shown before.
void TriggerPlotMgr::OnTriggerPlot(ETriggerPlotType plotType, const std::vector<int32_t>& triggerValue) {
    std::vector<std::shared_ptr<TriggerPlotData>> matches;
    for (const auto& plot : _allPlotData) {
        if (plot->triggerType() == static_cast<int32_t>(plotType) && plot->IsTrigger(triggerValue)) {
            matches.push_back(plot);
        }
    }
    if (matches.empty()) {
        return;
    }
    // Sorts by descending order, and the stable sort leaves plots of equal order in table order,
    // so the choice between them is repeatable.
    std::stable_sort(matches.begin(), matches.end(),
                     [](const auto& a, const auto& b) { return a->Order() > b->Order(); });
    const std::shared_ptr<TriggerPlotData> plot = matches.front();
    // Only the top match is tested. If it was shown already the report ends here, and plots with a
    // lower order are not tried.
    if (plot->IsShowed()) {
        return;
    }
    DebugLogger::Log("触发剧情：" + std::to_string(plot->ID()));
    // Marked and saved before opening, so the same situation reported again while the dialogue
    // opens finds the mark. The mark also stays if neither an opener nor a UI manager is there to
    // show anything.
    plot->SetShowed();
    // An installed opener replaces the UI manager and receives just the guide id.
    if (opener_) {
        opener_(plot->guideID());
    } else if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI(kPlotDialog, std::make_shared<UIContex>(plot->guideID()), false);
    }
}

// The caller must keep the returned handle, as the login step is tied to it. The manager is looked
// up when the login arrives, not when the step is plugged in.
eng::Subscription TriggerPlotMgr::PlugInto(LoginFanOut& steps) {
    return steps.Plug("TriggerPlotMgr.InitByLogin", [](const std::shared_ptr<MsgRspLogin>& login) {
        TriggerPlotMgr::Instance()->InitByLogin(login);
    });
}

}  // namespace wendle
