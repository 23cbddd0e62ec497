// The treasure-hunt main dialog: its widgets, the board, the depth and wish, the counter and the countdown.
#include "activities/ui/events/treasure_hunt/UIShovelDialog.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>

#include "activities/ActivityMgr.h"
#include "activities/ui/events/treasure_hunt/UIShovelChoiceDialog.h"
#include "activities/ui/events/treasure_hunt/UIShovelInfoDialog.h"
#include "activities/ui/events/treasure_hunt/UIShovelQuestDialog.h"
#include "activities/ui/events/treasure_hunt/UIShovelSoilItem.h"
#include "activities/ui/events/treasure_hunt/UIShovelStoreDialog.h"
#include "engine/math/Color.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "foundation/design/Action.h"
#include "foundation/design/LocalizationBridge.h"
#include "foundation/schedule/Scheduler.h"
#include "player/items/PropMgr.h"
#include "player/ShovelMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EButtonType.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/UIResItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Draws the treasure-hunt board with its depth, wish, shovel counter and time left, and leads to
// the side dialogs. Showing it registers the event handlers, copies the activity row, does a full
// refresh and starts a repeating countdown. A finished dig or a saved wish triggers the full
// refresh again, while a resource change redraws just the parts that depend on owned items or
// quests. State comes from ShovelMgr at each redraw; what the dialog keeps itself is the pool of
// cell copies, the activity row and the flags that hold back repeated logs. Hiding undoes the
// handlers and the countdown.
constexpr const char* kSoil = "UIShovelSoilItem";  ///< the soil cell template

// Scales 0 to 255 channels to 0 to 1 with full opacity: 255, 232, 80 becomes about 1.0, 0.91,
// 0.31. Dividing by a float keeps the fraction that integer division would drop.
constexpr eng::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
constexpr eng::Color kNormalDepth = Rgb(243, 255, 254);
constexpr eng::Color kRichDepth = Rgb(255, 232, 80);

using widget_show::SetShown;

int64_t OwnedOf(int32_t id) { return PropMgr::Instance()->GetPropsCountById(id); }

}  // namespace

// The close, help, wish, auto-dig and quest buttons, the countdown, the depth and the next depth, the wish reward,
// the plus, change and quest-dot images, the shovel count, the board (its cells in rows, so each can be pressed) and
// the cell template.
const BindTable<UIShovelDialog>& UIShovelDialog::Bindings() {
    static const BindTable<UIShovelDialog> table = [] {
        using K = eng::WidgetKind;
        using U = UIShovelDialog;
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::OnClick("btnInfo", &U::OnClickInfo),
            Bind::OnClick("btnWish", &U::OnClickWish),
            Bind::Button("btnAuto", &U::_btnAuto, &U::OnClickAuto),
            Bind::OnClick("btnQuest", &U::OnClickQuest),
            Bind::Text("txtTimer", &U::_txtTimer),
            Bind::Text("txtDeep", &U::_txtDeep),
            Bind::Text("txtNextDeep", &U::_txtNextDeep),
            Bind::Part("goWishItem", &U::_goWishItem),
            Bind::Image("imgPlus", &U::_imgPlus),
            Bind::Image("imgChange", &U::_imgChange),
            Bind::Image("imgQuestDot", &U::_imgQuestDot),
            Bind::Part("UIResItem", &U::_goResItem),
            Bind::Widget(eng::WidgetRow{"goBoardLayout", K::Registered, "GridLayoutGroup"}, &U::_goBoardLayout),
            Bind::Part(kSoil, &U::_soilItem),
        };
    }();
    return table;
}

// How the widgets are laid out: the soil cell template saved hidden.
const LayoutHintTable& UIShovelDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow soil = HiddenHint(kSoil);
        return LayoutHintTable{std::move(soil)};
    }();
    return hints;
}

void UIShovelDialog::RegisterClass() {
    RegisterBoundWithHints<UIShovelDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIShovelDialog::Awake() {
    CGameUI::Awake();
    // Without a UILink component the set-up ends here: the template is not hidden and the wish
    // icon gets no click handler.
    if (!GameObject().GetComponent<UILink>()) {
        return;
    }
    if (UIShovelSoilItem* tmpl = _soilItem.get()) {
        // The template is only copied: shown, it would stand as a stray cell.
        tmpl->GameObject().SetActive(false);
    }
    if (UIPropItem* wish = _goWishItem.get()) {
        // The wish icon gets the same action as the wish button, so a press on either opens the
        // choice.
        wish->SetCallback([this](const std::shared_ptr<ItemIconData>&) { OnClickWish(); });
    }
}

void UIShovelDialog::OnUIEnable() {
    RegEventHandler<CEvent::HuntTreasureSuccess>([this](const EventSender&, const CEvent::HuntTreasureSuccess&) {
        // The board is redrawn from the variable as it is now; the reply's list was shown by the manager.
        InitUI();
    });
    RegEventHandler<CEvent::SaveWishTreasureSuccess>(
        [this](const EventSender&, const CEvent::SaveWishTreasureSuccess&) { InitUI(); });
    // A resource change leaves the board, wish and depth alone, so the light refresh is enough.
    RegEventHandler<CEvent::ShovelUpdateRes>(
        [this](const EventSender&, const CEvent::ShovelUpdateRes&) { UpdateResource(); });
    InitConfig();
    InitUI();
    // Clears a countdown that may still be scheduled, so two of them do not tick side by side.
    StopCountdown();
    // No first delay: the first tick comes at the scheduler's next update.
    Scheduler::Instance()->AddLoopTask(Action(this, &UIShovelDialog::OnTimer), -1, 1, 0);
    counting_ = true;
}

void UIShovelDialog::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    // Fired after this dialog's own handlers are gone, so it reaches other listeners alone.
    FireEvent(CEvent::RefershShovelIcon());
    StopCountdown();
}

void UIShovelDialog::StopCountdown() {
    // The flag makes repeated calls harmless, as when OnTimer stops the countdown and OnUIDisable
    // follows. HasInstance avoids asking for a scheduler that does not exist. The task is found by
    // an Action built from the same object and method as the one added.
    if (counting_ && Scheduler::HasInstance()) {
        Scheduler::Instance()->RemoveTask(Action(this, &UIShovelDialog::OnTimer));
    }
    counting_ = false;
}

void UIShovelDialog::InitConfig() {
    const JCActivityData* row = ActivityMgr::Instance()->GetConfigFromType(kActivityType);
    if (row) {
        actConfig_ = *row;
    } else {
        // Drops a row kept from an earlier showing. OnTimer takes the empty value as its sign to
        // close.
        actConfig_.reset();
        DebugLogger::LogError("UIShovelDialog: no activity of type " + std::to_string(kActivityType) + ".");
    }
}

void UIShovelDialog::InitUI() {
    DrawBoard();
    ShovelMgr* shovels = ShovelMgr::Instance();
    // The local keeps the row alive while the raw pointer and references taken from it are in use
    // below.
    const auto row = shovels->GetConfig();
    // DrawWish accepts a null row, so the plus and change images are right even without a layer.
    // The depth and the automatic-dig picture need the row and keep their last look without it.
    DrawWish(row.get(), shovels->GetWishID());
    DrawCounter();
    if (row) {
        DrawDepth(*row);
        DrawAutoPicture(*row);
    }
    DrawQuestDot();
}

void UIShovelDialog::UpdateResource() {
    if (_goResItem) {
        DrawCounter();
    }
    DrawQuestDot();
    if (const auto row = ShovelMgr::Instance()->GetConfig()) {
        DrawAutoPicture(*row);
    }
}

void UIShovelDialog::DrawBoard() {
    // This is a local vector, so the cut below does not shorten the manager's list.
    std::vector<ShovelSoilData> cells = ShovelMgr::Instance()->GetSoilList();
    if (cells.size() > maxCells_) {
        DebugLogger::LogError("UIShovelDialog: a board of " + std::to_string(cells.size()) + " cells is cut to " +
                              std::to_string(maxCells_) + ".");
        // The cells beyond the limit are dropped from the end: with the default limit of 200, a
        // list of 230 keeps its first 200.
        cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(maxCells_), cells.end());
    }
    const size_t n = cells.size();
    // Taken once, before the loop adds copies, so it marks where reuse ends and creation begins.
    const size_t m = _soilList.size();
    bool beyondPool = false;
    // Runs over the longer of the two so one pass both draws and hides. With 20 cells and 25
    // copies, indexes 0 to 19 are redrawn and 20 to 24 hidden; with 25 cells and 20 copies, 20 to
    // 24 are newly made.
    for (size_t i = 0; i < std::max(n, m); ++i) {
        if (i >= n) {
            SetShown(_soilList[i], false);
            continue;
        }
        UIShovelSoilItem* cell = i < m ? _soilList[i].get() : nullptr;
        if (i >= m) {
            UIShovelSoilItem* tmpl = _soilItem.get();
            eng::SceneObject* board = _goBoardLayout.get();
            eng::SceneObject* copy =
                tmpl && board ? eng::Instantiate(tmpl->GameObject(), &board->transform()) : nullptr;
            cell = copy ? copy->GetComponent<UIShovelSoilItem>() : nullptr;
            if (!cell) {
                // The later cells would need the same template and board. Stopping skips no hiding
                // either, because a copy is made only when there are more cells than copies.
                break;
            }
            // Named by place, so a press can name the cell it means.
            copy->SetName("Soil" + std::to_string(i + 1));
            _soilList.emplace_back(cell);
        }
        if (!cell) {
            // A pooled copy that is gone leaves its place empty; its slot stays in the list, so
            // later cells keep their positions.
            continue;
        }
        cell->GameObject().SetActive(true);
        cell->SetConfig(cells[i]);
        // An opened cell whose reward has type 0 is taken as one the reward pool did not cover.
        // One such cell marks the whole board.
        beyondPool = beyondPool || (cells[i].Open() && cells[i].Reward().type == 0);
    }
    // Numbers the whole pool from 1, hidden copies included, so a cell's number is its list
    // position plus one.
    for (size_t i = 0; i < _soilList.size(); ++i) {
        if (UIShovelSoilItem* cell = _soilList[i].get()) {
            cell->SetIndex(static_cast<int32_t>(i + 1));
        }
    }
    if (beyondPool && !loggedPool_) {
        DebugLogger::LogError("UIShovelDialog: a dug cell lies beyond the layer's reward pool.");
    }
    // Remembers this redraw's result, so the message appears when the condition begins, not on
    // each refresh. A board without such a cell clears the flag, and a later case is logged again.
    loggedPool_ = beyondPool;
}

void UIShovelDialog::DrawWish(const JCTreasureHuntData* row, int64_t wish) {
    // Zero means no wish is saved: the plus image stands in place of the treasure and the change
    // image.
    if (wish == 0) {
        SetShown(_imgPlus, true);
        SetShown(_goWishItem, false);
        SetShown(_imgChange, false);
        return;
    }
    SetShown(_imgPlus, false);
    SetShown(_imgChange, true);
    // Without a row the wish number cannot be turned into a treasure, so the icon is left as it
    // was.
    if (!row) {
        return;
    }
    UIPropItem* icon = _goWishItem.get();
    // Wishes count from 1. With three treasures, 1 to 3 are accepted and 4 is refused; wish 3 then
    // reads index 2. The check has to precede the subtraction and lookup below.
    if (wish < 1 || wish > static_cast<int64_t>(row->wishTreasure.size())) {
        // A wish the layer does not list shows no treasure rather than another one.
        SetShown(_goWishItem, false);
        if (loggedWish_ != wish) {
            DebugLogger::LogError("UIShovelDialog: wish " + std::to_string(wish) + " lies outside the layer's " +
                                  std::to_string(row->wishTreasure.size()) + " treasures.");
        }
        loggedWish_ = wish;
        return;
    }
    // A valid wish forgets the last bad one, so if that number comes back it is logged once more.
    loggedWish_ = 0;
    if (icon) {
        icon->GameObject().SetActive(true);
        JCItemData treasure = row->wishTreasure[static_cast<size_t>(wish - 1)];
        icon->Show(treasure);
    }
}

void UIShovelDialog::DrawCounter() {
    if (UIResItem* counter = _goResItem.get()) {
        counter->SetConfig(static_cast<int32_t>(EType::TYPE_ITEM), kShovelItem, false);
        counter->SetCallback([this] { OnClickStore(); });
    }
}

void UIShovelDialog::DrawDepth(const JCTreasureHuntData& row) {
    const bool rich = row.rich == 1;
    if (eng::Text* t = _txtDeep.get()) {
        t->SetText(Localization::GetText(rich ? "treasure_hunt_03" : "treasure_hunt_02", row.deep));
        t->SetColor(rich ? kRichDepth : kNormalDepth);
    }
    // Looks from the current row's id for a following row with rich equal to 1. A null result
    // hides the label, as there is no distance to show.
    const auto next = ShovelMgr::Instance()->GetNextConfigFromRich(row.id, 1);
    SetShown(_txtNextDeep, next != nullptr);
    if (eng::Text* t = _txtNextDeep.get(); t && next) {
        // Shows the distance, not the target: at depth 12 with the next rich depth at 15, the text
        // receives 3.
        t->SetText(Localization::GetText("treasure_hunt_04", next->deep - row.deep));
    }
}

void UIShovelDialog::DrawQuestDot() { SetShown(_imgQuestDot, ShovelMgr::Instance()->CheckTaskDot()); }

void UIShovelDialog::DrawAutoPicture(const JCTreasureHuntData& row) {
    eng::Button* button = _btnAuto.get();
    if (!button) {
        return;
    }
    // The emptiness test must come first because front() on an empty vector is undefined. A row
    // without a cost counts as not owned, and just the first cost entry is looked at.
    const bool owned = !row.cost.empty() && OwnedOf(row.cost.front().id) >= 1;
    const bool chinese = LocalizationBridge::CurrentLanguage() == "Chinese";
    // Two yes-or-no answers pick one of four pictures: whether the cost item is owned, then
    // whether the language is Chinese. UpdateResource calls this too, so the picture changes as
    // soon as the first item arrives or the last is spent.
    const char* picture =
        owned ? (chinese ? "ui_kd_bt_zdwk_zw" : "ui_kd_bt_zdwk_s") : (chinese ? "ui_kd_bt_zdwk" : "ui_kd_bt_zdwk_s0");
    ImageRefHelperExt::SetSpriteDynamic(button->GameObject().GetComponent<eng::Image>(), picture, kArtRoot, true);
}

void UIShovelDialog::OnTimer() {
    if (!actConfig_) {
        // Without the event's row there is no time to count: the dialog closes on its first tick.
        StopCountdown();
        CloseAbsolute();
        return;
    }
    // The duration is in minutes and the rest in seconds. A start of 1000, a duration of 2 and a
    // server time of 1090 leave 1000 + 120 - 1090 = 30 seconds. Widening before the multiplication
    // keeps a long duration from overflowing 32 bits.
    const int64_t remaining =
        actConfig_->startTime + static_cast<int64_t>(actConfig_->durationTime) * 60 - Utility::GetServerTime();
    if (remaining <= 0) {
        // The task is removed before closing, so no further tick arrives for a dialog on its way
        // out.
        StopCountdown();
        CloseAbsolute();
        return;
    }
    if (eng::Text* t = _txtTimer.get()) {
        // Capped before the narrowing cast: 3,000,000,000 seconds becomes 2,147,483,647 instead of
        // a wrapped value.
        t->SetText(
            Utility::ToDHM(static_cast<int32_t>(std::min<int64_t>(remaining, std::numeric_limits<int32_t>::max()))));
    }
}

void UIShovelDialog::OnClickInfo() { OpenSide<UIShovelInfoDialog>(); }
void UIShovelDialog::OnClickWish() { OpenSide<UIShovelChoiceDialog>(); }
void UIShovelDialog::OnClickQuest() { OpenSide<UIShovelQuestDialog>(); }
void UIShovelDialog::OnClickStore() { OpenSide<UIShovelStoreDialog>(); }

void UIShovelDialog::OnClickAuto() {
    ShovelMgr* shovels = ShovelMgr::Instance();
    const auto row = shovels->GetConfig();
    if (!row) {
        UIPopupTips::ShowLocalized("treasure_hunt_28");
        return;
    }
    // A dig needs a saved wish. The choice opens instead and nothing is sent, so the player
    // presses again after choosing.
    if (shovels->GetWishID() == 0) {
        OpenSide<UIShovelChoiceDialog>();
        return;
    }
    // One shovel is enough to ask: the server digs what the player can pay.
    if (!row->cost.empty() && OwnedOf(row->cost.front().id) > 0) {
        shovels->ReqHuntTreasure(0);
        return;
    }
    // Reached when the first cost item is not owned, and also when the row lists no cost.
    OfferStore();
}

void UIShovelDialog::OfferStore() {
    UIPopupDialog::Open1(Localization::GetText("tip"), Localization::GetText("treasure_hunt_25"),
                         Localization::GetText("btn_open"), [](EButtonType button) {
                             // Other answers do nothing. The lambda captures nothing and OpenSide
                             // is static, so the answer still works if this dialog has closed
                             // meanwhile.
                             if (button == EButtonType::Button1) {
                                 OpenSide<UIShovelStoreDialog>();
                             }
                         });
}

}  // namespace wendle
