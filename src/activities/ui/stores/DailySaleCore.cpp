// What the daily sale dialog and page share: the pack's buy button, the purchase counter's marks and its claim.
#include "activities/ui/stores/DailySaleCore.h"

#include <charconv>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "activities/DailySaleMgr.h"
#include "app/Global.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/CEventManager.h"
#include "events/EventSender.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPropItem.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

/// Every object of the tree under `root`, itself first, inactive ones included.
void Walk(eng::SceneObject& root, std::vector<eng::SceneObject*>& out) {
    // Adds the object before its children, depth first. Inactive objects have to be in the list
    // because marks hidden by one refresh must be found again when the progress grows.
    out.push_back(&root);
    eng::Transform& t = root.transform();
    for (size_t i = 0; i < t.ChildCount(); ++i) {
        Walk(t.GetChild(i)->GameObject(), out);
    }
}

/// A text the core only sets up when it binds: `setUp` gets it.
BoundWidget<DailySaleCore> TextSetUp(std::string path, std::function<void(eng::Text&)> setUp) {
    // The row keeps the full path, while the lookup through the link uses the name LastName takes
    // from it. The name and `setUp` are captured by value, since the table outlives this call. A
    // text the link does not have is skipped.
    return {eng::WidgetRow{path, eng::WidgetKind::Txt, {}},
            [name = bind_detail::LastName(path), setUp = std::move(setUp)](DailySaleCore&, UILink& link) {
                if (eng::Text* text = link.Get<eng::Text>(name)) {
                    setUp(*text);
                }
            }};
}

}  // namespace

// The event handlers capture `this` and are registered under `owner_`, so the owner must stay
// valid until OnHide has removed them, and OnHide must come before destruction.
DailySaleCore::DailySaleCore(CEventOwner* owner, DailySaleForm form) : owner_(owner), form_(form) {}

DailySaleCore::~DailySaleCore() = default;

// The widgets of both forms, each named once: the title, the chat bubble, the counter with its marks, the daily
// count it hides, the buy, claim and reward buttons; the page adds the reward cell template and its parent, the
// dialog the buy caption.
const BindTable<DailySaleCore>& DailySaleCore::Bindings(bool page) {
    const auto make = [](bool pageForm) {
        using C = DailySaleCore;
        using K = eng::WidgetKind;
        const std::string progress = "goProgress";
        BindTable<C> table = {
            TextSetUp("txtTitle",
                      [](eng::Text& title) {
                          title.SetText(Localization::GetText("act_title4"));
                          title.GameObject().SetActive(true);
                      }),
            Bind::Image("imgChat", &C::_imgChat),
            Bind::Object(progress, &C::_goProgress),
            Bind::Text("txtSaleCount", &C::_txtSaleCount),
            TextSetUp("txtSaleDailyCount", [](eng::Text& daily) { daily.GameObject().SetActive(false); }),
            Bind::Button("btnBuy", &C::_btnBuy, &C::OnBuy),
            Bind::Button("btnClaim", &C::_btnClaim, &C::OnClaim),
            Bind::OnClick("btnProp", &C::OnProp),
        };
        // The marks get rows but no members: OnProgressUI finds them by name under the progress
        // object, so prefix and number must stay in the form BlockNumber reads.
        for (int i = 1; i <= 9; ++i) {
            table.emplace_back(eng::WidgetRow{progress + "/" + kBlockPrefix + std::to_string(i), K::Img, {}});
        }
        table.emplace_back(eng::WidgetRow{progress + "/goLast/" + kBlockPrefix + "10", K::Img, {}});
        if (pageForm) {
            BoundWidget<C> cell = Bind::Part("UIPropItem", &C::_propTemplate);
            cell.inactive = true;
            table.push_back(std::move(cell));
            table.push_back(Bind::Object("goIcons", &C::_goIcons));
        } else {
            table.push_back(Bind::Text("txtBuy", &C::_txtBuy));
        }
        return table;
    };
    // Both tables are made on the first call and kept, so callers can hold the reference.
    static const BindTable<DailySaleCore> dialogTable = make(false);
    static const BindTable<DailySaleCore> pageTable = make(true);
    return page ? pageTable : dialogTable;
}

std::vector<eng::WidgetRow> DailySaleCore::Widgets(bool page) { return WidgetRows(Bindings(page)); }

void DailySaleCore::Bind(UILink* link) {
    // Without a link the references stay empty; the refresh steps test each one before use and
    // then draw nothing.
    if (link) {
        BindWidgets(Bindings(form_.page), *this, *link);
    }
}

// These two events drive later refreshes: OnBuy and OnClaim send requests and do not touch the
// widgets themselves.
void DailySaleCore::OnShow() {
    CEventManager::RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        owner_, [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) {
            if (!form_.page) {
                DebugLogger::Log("OnShopPurchaseSuccess.");
            }
            UIPopupTips::ShowLocalized("continue_purchase_buy_success");
            Refresh();
        });
    CEventManager::RegEventHandler<CEvent::TaskUpdate>(
        owner_, [this](const EventSender&, const CEvent::TaskUpdate&) { Refresh(); });
    Refresh();
}

// Drops the handlers by owner. The reward cells stay in `_listProp` until the next UpdateReward
// replaces them.
void DailySaleCore::OnHide() { CEventManager::UnregEventHandler(owner_); }

void DailySaleCore::Refresh() {
    // Has to come first: OnCheckUI reads the `_serverCfg` and OnProgressUI the `_taskData` that it
    // fetches.
    InitUI();
    OnCheckUI();
    OnProgressUI();
    if (form_.page) {
        UpdateReward();
    }
}

void DailySaleCore::InitUI() {
    if (!form_.page) {
        DebugLogger::Log("UIDailySaleDialog InitUI.");
    }
    _taskData = TaskMgr::Instance()->GetSelfDailySaleTask();
    _serverCfg = DailySaleMgr::Instance()->GetDailySaleConfig();
}

void DailySaleCore::OnCheckUI() {
    // A missing record counts as not bought, so the button stays enabled; a value of 1 or more
    // disables it.
    const bool bought = _serverCfg && _serverCfg->value >= 1;
    if (eng::Button* buy = _btnBuy.get()) {
        buy->SetInteractable(!bought);
    }
    if (eng::Text* caption = _txtBuy.get()) {
        caption->SetText(Localization::GetText(bought ? "continue_purchase_already_buy" : "continue_purchase_buy"));
    }
}

std::optional<int32_t> DailySaleCore::BlockNumber(std::string_view name) {
    const std::string_view prefix = kBlockPrefix;
    // A name as long as the prefix or shorter has no digits to read, so the bare prefix is
    // rejected here too.
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) {
        return std::nullopt;
    }
    const std::string_view digits = name.substr(prefix.size());
    int32_t n = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The parse must succeed and use up the whole rest of the name. "imgBlock_10" gives 10;
    // "imgBlock_3a" stops at the letter and gives none, as does a number too large for int32_t.
    if (ec != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return n;
}

void DailySaleCore::OnProgressUI() {
    const TaskItemPtr step = _taskData ? _taskData->CurShowTask() : nullptr;
    // With no task to show the progress is 0: every mark numbered 1 to 10 is hidden, the claim
    // button is disabled and the count ends in "0/10".
    const int32_t progress = step ? step->progress : 0;
    if (eng::SceneObject* root = _goProgress.get()) {
        std::vector<eng::SceneObject*> all;
        Walk(*root, all);
        for (eng::SceneObject* o : all) {
            // Objects without a mark name, such as the progress root and the group around the
            // tenth mark, give no number and keep their state.
            if (const std::optional<int32_t> n = BlockNumber(o->name())) {
                // Marks fill up cumulatively: a progress of 3 shows 1, 2 and 3 and hides 4 to 10.
                o->SetActive(*n <= progress);
            }
        }
    }
    if (eng::Button* claim = _btnClaim.get()) {
        // Just the completed state enables the claim, so the button is disabled both while the
        // task runs and after its reward is taken.
        claim->SetInteractable(step && step->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED));
    }
    if (eng::Text* count = _txtSaleCount.get()) {
        count->SetText(Localization::GetText("continue_purchase_times") + ":" + std::to_string(progress) + "/10");
    }
}

void DailySaleCore::UpdateReward() {
    // The old cells go before the checks below, so a pack that is no longer there leaves no cells
    // from the previous refresh.
    for (const auto& cell : _listProp) {
        if (UIPropItem* prop = cell.get()) {
            eng::Destroy(&prop->GameObject());
        }
    }
    _listProp.clear();
    const std::shared_ptr<JCShopData>& pack = DailySaleMgr::Instance()->GetShopConfig();
    UIPropItem* tmpl = _propTemplate.get();
    eng::SceneObject* parent = _goIcons.get();
    if (!pack || !tmpl || !parent) {
        return;
    }
    // Refers to the pack's own reward entries, not to copies, so a change made through `reward`
    // would reach the shared pack.
    for (JCItemData& reward : pack->rewards) {
        eng::SceneObject* copy = eng::Instantiate(tmpl->GameObject(), &parent->transform());
        UIPropItem* cell = copy ? copy->GetComponent<UIPropItem>() : nullptr;
        if (!cell) {
            continue;
        }
        // The template is declared inactive in the page's table, so a copy has to be switched on.
        copy->SetActive(true);
        cell->Show(reward);
        cell->SetDescEnable(true);
        _listProp.emplace_back(cell);
    }
}

void DailySaleCore::OnClaim() {
    if (!form_.page) {
        DebugLogger::Log("OnClaim.");
    }
    // Uses the group fetched by the last InitUI, but asks it for its current task at the click.
    const TaskItemPtr step = _taskData ? _taskData->CurShowTask() : nullptr;
    if (step) {
        TaskMgr::Instance()->ReqReceiveQuestReward(step->id, nullptr, false);
    }
}

void DailySaleCore::OnBuy() {
    if (!form_.page) {
        DebugLogger::Log("OnBuy.");
    }
    const std::shared_ptr<JCShopData>& pack = DailySaleMgr::Instance()->GetShopConfig();
    // The request goes out only if the pack is known and the credit check passes. The button is
    // not changed here; that follows from the refresh after the purchase event.
    if (pack && Global::EnoughCredit(*pack)) {
        DailySaleMgr::Instance()->ReqDailySale();
    }
}

void DailySaleCore::OnProp() {
    DebugLogger::Log("OnProp.");
    if (eng::Image* chat = _imgChat.get()) {
        // Flips the bubble by its own active flag, so a second click undoes the first.
        chat->GameObject().SetActive(!chat->GameObject().ActiveSelf());
    }
}

}  // namespace wendle
