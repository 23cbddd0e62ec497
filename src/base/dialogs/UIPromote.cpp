// The promotion dialog of world-map soldiers.
#include "base/dialogs/UIPromote.h"

#include <algorithm>
#include <any>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/Global.h"
#include "base/BagMgr.h"
#include "base/dialogs/CountStepper.h"
#include "base/dialogs/UISlgUnitItem.h"
#include "base/soldiers/SlgUnitData.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/JCManager.h"
#include "config/legacy/Data.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "net/records/BaseRecords.gen.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPopupBuyResource.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityCountdown.h"
#include "worldmap/buffs/SlgBuffMgr.h"

namespace wendle {
namespace {

// Turns a chosen number of owned soldiers into a priced promotion request. InitConfig takes
// source, target and building from the opening arguments and sets the largest number; the buttons
// and the slider then change the number through count_stepper, with UpdateSlider and UpdateNumber
// as its callbacks. UpdateNumber leads to UpdateCostInfo, which rebuilds the resource cost, the
// time and the credit price. Both promote buttons work from these stored results, so a change of
// the number has to pass through UpdateNumber first. Sending either request closes the dialog.
constexpr const char* kCurItem = "goCurItem";  ///< the unit now and at the most
constexpr const char* kMaxItem = "goMaxItem";

// Registers the dialog at static initialisation; the bool only gives the call a place to run.
[[maybe_unused]] const bool kRegistered = [] {
    UIPromote::RegisterClass();
    return true;
}();

// Gives the fallback when the index is past the end or the stored type differs. The match is
// exact: an int32_t in the list asked for as int64_t yields the fallback. The pointer form of
// any_cast returns null here instead of throwing.
template <class T>
T ArgOr(const std::vector<std::any>& args, size_t i, T fallback) {
    if (i < args.size()) {
        if (const T* v = std::any_cast<T>(&args[i])) {
            return *v;
        }
    }
    return fallback;
}

/// The cost index of an item's kind among r1, r2, r5, r6; -1 for another kind.
int CostIndex(int32_t type) {
    switch (static_cast<EType>(type)) {
        case EType::TYPE_R1:
            return 0;
        case EType::TYPE_R2:
            return 1;
        case EType::TYPE_R5:
            return 2;
        case EType::TYPE_R6:
            return 3;
        default:
            return -1;
    }
}

}  // namespace

// The dialog's widgets, each named once: the number, time, the two names and the credit price, the promote, promote
// now, minus, plus and close buttons, the four cost texts (each inside the row it shows or hides), the slider and
// the two soldier cells.
const BindTable<UIPromote>& UIPromote::Bindings() {
    static const BindTable<UIPromote> table = [] {
        using U = UIPromote;
        using K = eng::WidgetKind;
        BindTable<U> t{
            Bind::Text("txtNumber", &U::txtNumber),
            Bind::Text("txtNeedTime", &U::txtNeedTime),
            Bind::Text("txtName1", &U::txtName1),
            Bind::Text("txtName2", &U::txtName2),
            Bind::Text("txtMoneyCnt", &U::txtMoneyCnt),
            Bind::Object("btnPromote", &U::btnPromote, &U::OnPromoteClick),
            Bind::Object("btnQuickPromote", &U::btnQuickPromote, &U::OnQuickPromoteClick),
            Bind::OnClick("btnSub", &U::OnClickSub),
            Bind::OnClick("btnAdd", &U::OnClickAdd),
            Bind::OnClick("btnClose", &U::Back),
        };
        const std::pair<const char*, const char*> costs[] = {
            {"goR1", "txtR1Cnt"}, {"goR2", "txtR2Cnt"}, {"goR5", "txtR5Cnt"}, {"goR6", "txtR6Cnt"}};
        // The index ties each text to its amount, so this order must stay that of CostIndex: r1,
        // r2, r5, r6. The row path puts the text inside its parent, as in "goR1/txtR1Cnt", while
        // the lookup uses the bare name. The lambda copies `i` and `name` because it runs after
        // the loop has ended.
        for (size_t i = 0; i < std::size(costs); ++i) {
            const std::string name = costs[i].second;
            t.emplace_back(eng::WidgetRow{std::string(costs[i].first) + "/" + name, K::Txt, {}},
                           [i, name](U& u, UILink& link) { u.costRows.texts[i] = link.Get<eng::Text>(name); });
        }
        t.push_back(Bind::Widget(eng::WidgetRow{"sliderCount", K::Slider, {}}, &U::sliderCount));
        t.push_back(Bind::Part(kCurItem, &U::goCurItem));
        t.push_back(Bind::Part(kMaxItem, &U::goMaxItem));
        return t;
    }();
    return table;
}

// How the widgets are laid out: the two unit cells drawn as pictures.
const LayoutHintTable& UIPromote::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable t;
        for (const char* name : {kCurItem, kMaxItem}) {
            eng::WidgetRow row = HintWithParts(name, {"Image"});
            t.push_back(std::move(row));
        }
        return t;
    }();
    return hints;
}

void UIPromote::RegisterClass() {
    RegisterBoundWithHints<UIPromote, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIPromote::Awake() {
    CGameUI::Awake();
    if (sliderCount) {
        // Attached here and not in InitConfig, which runs at every enable and would add the
        // listener again each time.
        sliderCount->onValueChanged.AddListener(eng::Delegate<void(float)>(this, &UIPromote::OnSliderChanged_));
    }
}

void UIPromote::OnUIEnable() { InitConfig(); }

void UIPromote::InitConfig() {
    const std::vector<std::any> none;
    // Without a context the empty list makes all three arguments fall back, and the null check
    // below then closes the dialog.
    const std::vector<std::any>& args = uicontext ? uicontext->args : none;
    _sourceCfg = ArgOr<std::shared_ptr<SlgUnitData>>(args, 0, nullptr);
    _promoteCfg = ArgOr<std::shared_ptr<SlgUnitData>>(args, 1, nullptr);
    _buildingId = ArgOr<int64_t>(args, 2, 0);
    if (!_sourceCfg || !_promoteCfg) {
        DebugLogger::LogError("_config is null!!!");
        Close();
        return;
    }
    // Starts at the most that can be promoted: the smaller of the stock and the building's
    // training limit, never below zero. A stock of 120 with a limit of 100 gives 100. At 0 the
    // dialog still opens, but Ready() turns both promote buttons away.
    _ctnLimit = _cntSelect =
        std::max(0, std::min(_sourceCfg->Number(), SlgBuffMgr::Instance()->ActualSlgTrainLimit(_buildingId)));
    InitUI();
}

void UIPromote::InitUI() {
    // Fills one side, the source or the target. The cell's own name is hidden because the separate
    // name text carries it; a soldier without a config row gets an empty name. `unit` must not be
    // null, which InitConfig has checked.
    const auto show = [](UISlgUnitItem* cell, eng::Text* name, const std::shared_ptr<SlgUnitData>& unit) {
        if (cell) {
            cell->SetShowData(unit, false, nullptr);
            cell->SetPromoteBtnVisible(false);
            cell->SetNameVisible(false);
        }
        // Localized once: the row's name is already the player's text, not a key.
        widget_show::SetText(name, unit->LocalConfig() ? unit->LocalConfig()->Name() : std::string());
    };
    show(goCurItem, txtName1, _sourceCfg);
    show(goMaxItem, txtName2, _promoteCfg);
    UpdateNumber();
    UpdateSlider();
}

void UIPromote::UpdateNumber() {
    widget_show::SetText(txtNumber, std::to_string(_cntSelect));
    // The cost hangs on the number, so each redraw of the number also recalculates the price that
    // the promote buttons use.
    UpdateCostInfo();
}

void UIPromote::UpdateSlider() { count_stepper::Place(sliderCount, _cntSelect, _ctnLimit); }

// Minus and plus differ only in the step of -1 or 1; both hand over the same number, limit and
// redraw callbacks.
void UIPromote::OnClickSub() {
    count_stepper::Press(
        _cntSelect, _ctnLimit, -1, [this] { UpdateSlider(); }, [this] { UpdateNumber(); });
}

void UIPromote::OnClickAdd() {
    count_stepper::Press(
        _cntSelect, _ctnLimit, 1, [this] { UpdateSlider(); }, [this] { UpdateNumber(); });
}

void UIPromote::OnSliderChanged_(float value) {
    count_stepper::Slide(
        value, _cntSelect, _ctnLimit, [this] { UpdateSlider(); }, [this] { UpdateNumber(); });
}

void UIPromote::UpdateCostInfo() {
    // Cleared before the checks, so an early return leaves zeros and not the amounts of an earlier
    // calculation.
    _cost = {};
    _costTime = 0;
    _pNeedCredits = 0;
    if (!_sourceCfg || !_promoteCfg || !_sourceCfg->LocalConfig()) {
        return;
    }
    const int32_t n = _cntSelect;
    int64_t step[4] = {0, 0, 0, 0};
    int64_t time = 0;
    // The rows of the source's own troop class, looked up for the soldier shown now.
    if (auto table = JCManager::Instance()->GetConfig<JCSlgSoldier>()) {
        const int32_t from = _sourceCfg->Level(), to = _promoteCfg->Level();
        for (const JCSlgSoldierData* row : table->GetTypeConfigs(_sourceCfg->LocalConfig()->type)) {
            // A row holds the price of leaving its level, so the range includes the source level
            // and excludes the target: from level 2 to 5 the rows 2, 3 and 4 are summed. A row
            // without a cost is skipped together with its time.
            if (row->level < from || row->level >= to || row->next_lev_cost.empty()) {
                continue;
            }
            for (const JCItemData& item : row->next_lev_cost) {
                // Items of a kind outside the four cost texts are left out of the sums.
                if (const int i = CostIndex(item.type); i >= 0) {
                    step[i] += item.number;
                }
            }
            time += row->next_lev_time;
        }
    }
    SlgBuffMgr& buffs = *SlgBuffMgr::Instance();
    // `time` and `step` are sums for a single soldier. They are scaled by the number first and the
    // buff is applied to the total: 30 per soldier for 10 soldiers enters the buff as 300.
    _costTime = buffs.SLDR_REMAKE(SlgCostRows::Times(time, n));
    widget_show::SetText(txtNeedTime, Utility::ToSampleHMS(_costTime));
    for (size_t i = 0; i < _cost.size(); ++i) {
        _cost[i] = buffs.SLDR_REMAKE_COST_PCT(SlgCostRows::Times(step[i], n));
    }
    costRows.Show(_cost);
    // The credit price covers both the resources and the time, each after its buff. The first term
    // is widened so that the addition is done in 64 bits.
    const int64_t credits =
        int64_t{Global::R1R2R5ToCredits(_cost[0], _cost[1], _cost[2], _cost[3])} + Global::SlgTime2Credits(_costTime);
    _pNeedCredits = SlgCostRows::Times(credits, 1);
    Global::SetTextContent(txtMoneyCnt, EType::TYPE_CREDIT, _pNeedCredits, false, "N0");
}

void UIPromote::OnPromoteClick() {
    if (!Ready()) {
        return;
    }
    if (SlgCostRows::NoneMissing(_cost)) {
        DoReqProduce_();
        return;
    }
    // Something is missing, so the popup offers just the shortfall, and the promotion is sent only
    // when it reports success.
    UIPopupBuyResource::Show(
        SlgCostRows::Missing(_cost),
        [this](bool ok) {
            if (ok) {
                DoReqProduce_();
            }
        },
        false);
}

void UIPromote::DoReqProduce_() {
    if (!_sourceCfg || !_promoteCfg) {
        return;
    }
    // Reads the number when it runs, so after the popup it sends the number selected by then. The
    // entry's order is target type, number, source type.
    SlgUnitMgr::Instance()->ReqSoldierAddQueue(_buildingId,
                                               {{_promoteCfg->TypeId(), _cntSelect, _sourceCfg->TypeId()}});
    Close();
}

void UIPromote::OnQuickPromoteClick() {
    if (!Ready()) {
        return;
    }
    // Only credits are checked: the price already stands for the resources in `_cost` and the
    // time, so a shortage of resources doesn't block this path.
    if (BagMgr::Instance()->CheckResEnough(EType::TYPE_CREDIT, _pNeedCredits, 0)) {
        SlgUnitMgr::Instance()->ReqSoldierPromote(_buildingId,
                                                  {{_promoteCfg->TypeId(), _cntSelect, _sourceCfg->TypeId()}});
        Close();
        return;
    }
    JCItemData need;
    need.type = static_cast<int32_t>(EType::TYPE_CREDIT);
    need.number = _pNeedCredits;
    // Too few credits: the dialog stays open, nothing is sent, and the callback works the price
    // out again.
    Global::ShowPayRec(&need, false, [this] { UpdateCostInfo(); });
}

}  // namespace wendle
