// The time-speed card pop-up: its view, the buff state line and the use.
#include "base/dialogs/backpack/UIUseSpeedCard.h"

#include <any>
#include <array>
#include <string>

#include "base/buildings/BuildingData.h"
#include "base/MapBuffData.h"
#include "base/MapBuffMgr.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UIUtils.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/ItemIcon.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

// Shows a time-speed card with the state of the buff it grants, and sends the request to use it.
// `OnUIEnable` registers for prop and buff events, takes the card from the context and calls
// `ShowView`, which resolves the owned stack into `_propData`. `ShowBuffState` then looks up the
// card's buff and either starts `StateTick`, which rewrites the remaining time every second, or
// shows the idle text. Later buff events of the same type run `ShowBuffState` again, so the view
// follows the buff without being reopened.
[[maybe_unused]] const bool kRegistered = [] {
    UIUseSpeedCard::RegisterClass();
    return true;
}();

using widget_show::SetText;

// May be null. `BuffRow` tests for that and returns no row, which is why code holding a row calls
// `Buffs()` without a test of its own.
MapBuffMgr* Buffs() { return MapBuffMgr::Instance(); }

}  // namespace

// The pop-up's widgets, each named once: the mask (first: it lies under every other widget), the card's picture and
// its background, the name, count, description and the speed-up state, and the use and close buttons.
const BindTable<UIUseSpeedCard>& UIUseSpeedCard::Bindings() {
    // Built on first use, because `kRegistered` already needs the table during static
    // initialisation.
    static const BindTable<UIUseSpeedCard> table = [] {
        using U = UIUseSpeedCard;
        return BindTable<U>{
            Bind::OnClick("imgMask", &U::Dispose),
            Bind::Image("imgIcon", &U::imgIcon),
            Bind::Image("imgIconBg", &U::imgIconBg),
            Bind::Text("txtName", &U::txtName),
            Bind::Text("txtNumber", &U::txtNumber),
            Bind::Text("txtDescribe", &U::txtDescribe),
            Bind::Text("txtCurStateTip", &U::txtCurStateTip),
            Bind::Button("btnUse", &U::btnUse, &U::OnClickUse),
            Bind::OnClick("btnClose", &U::Dispose),
        };
    }();
    return table;
}

void UIUseSpeedCard::RegisterClass() {
    DialogRegistry::RegisterBound<UIUseSpeedCard, CGameUI>(kResKey, true, Bindings());
}

void UIUseSpeedCard::OnUIEnable() {
    // Drops handlers left from an earlier enable, so that none of those below runs twice per
    // event.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::PropDataChange>([this](const EventSender&, const CEvent::PropDataChange& e) {
        // Compares stack ids, not item ids, so a change to another stack of the same item is
        // ignored.
        if (_propData && e.data && e.data->ID() == _propData->ID()) {
            SetText(txtNumber, Localization::GetText("sp_item_text_1", static_cast<int64_t>(_propData->Count())));
        }
    });
    RegEventHandler<CEvent::PropDataRemove>([this](const EventSender&, const CEvent::PropDataRemove& e) {
        if (_propData && e.data && e.data->ID() == _propData->ID()) {
            // Writes a plain 0, since the held `_propData` may still carry its last count after
            // the removal.
            SetText(txtNumber, Localization::GetText("sp_item_text_1", static_cast<int64_t>(0)));
        }
    });
    // Shared by the add, change and delete events, each holding its own copy because this local
    // ends with the method. The filter relies on `_curBuffType`, which `ShowBuffState` sets.
    auto onBuff = [this](const std::shared_ptr<MapBuffData>& buff) {
        if (buff && buff->BuffType() == _curBuffType) {
            ShowBuffState();
        }
    };
    RegEventHandler<CEvent::MapBuffAdd>([onBuff](const EventSender&, const CEvent::MapBuffAdd& e) { onBuff(e.data); });
    RegEventHandler<CEvent::MapBuffChange>(
        [onBuff](const EventSender&, const CEvent::MapBuffChange& e) { onBuff(e.data); });
    RegEventHandler<CEvent::MapBuffDelete>(
        [onBuff](const EventSender&, const CEvent::MapBuffDelete& e) { onBuff(e.data); });
    // Reset first, so a missing or differently typed payload does not leave the previous card in
    // place.
    _data = nullptr;
    if (uicontext) {
        if (const auto* p = std::any_cast<std::shared_ptr<ItemIconData>>(&uicontext->customContex)) {
            _data = *p;
        }
    }
    ShowView();
}

// `StateTick` loops for as long as the buff lasts, so it has to be stopped here together with the
// event handlers.
void UIUseSpeedCard::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    StopAllRoutines();
}

void UIUseSpeedCard::ShowView() {
    PropMgr* mgr = PropMgr::Instance();
    // The condition groups as `(_data && mgr)`: without a card or a manager there is no stack, and
    // the widgets are left as they are.
    _propData = _data && mgr ? mgr->GetPropDataWithDefault(_data->propID) : nullptr;
    if (!_propData) {
        return;
    }
    const PropData& p = *_propData;
    SetText(txtName, p.Name());
    ImageRefHelperExt::SetSpriteDynamic(imgIcon, p.Icon(), p.IconRoot());
    ImageRefHelperExt::SetSpriteDynamic(imgIconBg, p.QualityIcon(), p.QualityRoot);
    SetText(txtNumber, Localization::GetText("sp_item_text_1", static_cast<int64_t>(p.Count())));
    SetText(txtDescribe, p.Des());
    ShowBuffState();
}

// Gives null when there is no card, when the card's buff id is 0 or when there is no buff manager;
// callers have to test the result.
std::shared_ptr<const JCNonCombatBuffData> UIUseSpeedCard::BuffRow() const {
    const int64_t buffId = _propData ? _propData->GetBuffId() : 0;
    return buffId != 0 && Buffs() ? Buffs()->GetNonCombatBuffConfig(static_cast<int32_t>(buffId)) : nullptr;
}

// Kept apart from the formatted text: callers put it in front after formatting, so braces in the
// label are not read as placeholders.
std::string UIUseSpeedCard::Prefix() const {
    return "<color=#F6BF5E>" + Localization::GetText("sp_item_text_8") + "</color> ";
}

// Sets the look and the flag only. `OnClickUse` does not consult `_grey` but checks the count and
// the buff itself.
void UIUseSpeedCard::SetGrey(bool grey) {
    _grey = grey;
    if (btnUse) {
        UIUtils::SetUIGray(&btnUse->GameObject(), grey);
    }
}

void UIUseSpeedCard::ShowBuffState() {
    const auto row = BuffRow();
    if (!row) {
        DebugLogger::LogError(text::Format("通过道具信息获取buffId失败,道具ID：{0},{1}",
                                           _propData ? _propData->PropID() : 0, _propData ? _propData->ID() : 0));
        return;
    }
    // Stored before the branches, because both the event filter and `StateTick` go by this type.
    _curBuffType = row->buff_type;
    // A row without arguments counts as argument 0; `StateTick` and `OnClickUse` use the same
    // rule, so all three ask about the same buff.
    const int32_t args0 = row->buff_args.empty() ? 0 : row->buff_args.front();
    if (Buffs()->GetValidBuff1(static_cast<MapBuffType>(row->buff_type), static_cast<MapBuffArgsType>(args0))) {
        // Stopping first leaves a single ticking routine however many buff events arrive;
        // otherwise several would write the same text.
        StopAllRoutines();
        StartRoutine(StateTick());
        SetGrey(true);
        return;
    }
    // A `StateTick` still running is not stopped here: on its next pass it finds no buff, writes
    // this same text and ends.
    SetText(txtCurStateTip, Prefix() + Localization::GetText("sp_item_text_9"));
    // Without a running buff the count decides: 0 cards is grey, 1 or more is not.
    SetGrey(_propData->Count() < 1);
}

eng::Routine UIUseSpeedCard::StateTick() {
    while (true) {
        // The row and the buff are fetched anew on each pass, so a buff that ends or is extended
        // shows up within about a second.
        const auto row = BuffRow();
        if (!row) {
            DebugLogger::LogError(text::Format("通过道具信息获取buffId失败,道具ID：{0},{1}",
                                               _propData ? _propData->PropID() : 0, _propData ? _propData->ID() : 0));
        } else {
            const int32_t args0 = row->buff_args.empty() ? 0 : row->buff_args.front();
            const auto buff =
                Buffs()->GetValidBuff1(static_cast<MapBuffType>(_curBuffType), static_cast<MapBuffArgsType>(args0));
            if (!buff) {
                SetText(txtCurStateTip, Prefix() + Localization::GetText("sp_item_text_9"));
                co_return;
            }
            int32_t multiple = 1;
            const std::string desc =
                BuildingData::MultipleBuffDescByType(static_cast<MapBuffType>(_curBuffType), multiple);
            std::string line;
            const std::string left = Utility::ToDHM(buff->RemainTime());  // held: an argument only views its text
            // The description takes the multiple at {0} and the remaining time at {1}, so "{0}x
            // for {1}" with 2 and "3h" reads "2x for 3h".
            if (!text::TryFormat(desc, std::array<text::FormatArg, 2>{text::FormatArg(multiple), text::FormatArg(left)},
                                 line)
                     .ok()) {
                line = desc;  // a text that is no format is shown as it is
            }
            SetText(txtCurStateTip, Prefix() + line);
        }
        // Placed after both branches, so a missing row also waits a second before the next try
        // instead of looping without pause.
        co_await eng::WaitSeconds{1};
    }
}

void UIUseSpeedCard::OnClickUse() {
    if (!_propData || _propData->Count() <= 0) {
        return;
    }
    const auto row = BuffRow();
    if (!row) {
        DebugLogger::LogError("获取道具的buffId失败");
        return;
    }
    const int32_t args0 = row->buff_args.empty() ? 0 : row->buff_args.front();
    // Keeps a card from being spent while the same buff is already running, even if the button can
    // still be clicked.
    if (Buffs()->IsBuffWorking(static_cast<MapBuffType>(row->buff_type), static_cast<MapBuffArgsType>(args0))) {
        return;
    }
    // Sends the stack's id. The view is not changed here; the prop and buff events bring the new
    // count and state.
    Buffs()->ReqCostBuffCard(_propData->ID());
}

}  // namespace wendle
