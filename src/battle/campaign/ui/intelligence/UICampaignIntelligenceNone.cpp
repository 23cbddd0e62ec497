// The dialogs of one intelligence event and its result.
#include "battle/campaign/ui/intelligence/UICampaignIntelligenceNone.h"

#include <any>
#include <string>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignIntelligenceData.h"
#include "battle/campaign/CampaignIntelligenceEventData.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/energy/UICampaignBtnFightByEnergy.h"
#include "battle/session/BattleMgr.h"
#include "config/tables/CampaignTables.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Shows one intelligence event, starts it on a click and then shows its result. An enabled dialog
// of the family subscribes to the start reply, reads event and campaign from its context, then
// runs InitBaseInfo and ShowContent, which the kinds override. The start button calls the kind's
// OnClickStart, which sends the start request, opens the unit choice or enters a battle. The
// StartIntelligence reply makes OnIntelligenceBack open the result with the same event and
// campaign; the battle kind ignores it. The binding tables tie layout names to fields and go to
// the registry through RegisterClass.
void ShowMessage(const char* key, EMessageTipsStyle style) {
    DialogsPort::Current()->ShowMessage(Localization::GetText(key), static_cast<int32_t>(style));
}

/// The event and campaign of an event dialog's context; false (logged) when the event is missing.
bool ReadContext(const CGameUI& ui, std::shared_ptr<CampaignIntelligenceEventData>& event,
                 std::shared_ptr<CampaignData>& campaign) {
    // A missing payload and a payload holding a null pointer are refused alike, so callers may use
    // the event without a check after true. On false both outputs keep their old values.
    const auto* found = ui.Payload<std::shared_ptr<CampaignIntelligenceEventData>>();
    if (!found || !*found) {
        eng::Logger::Write(eng::LogType::Error, "intelligence dialog: opened without its event");
        return false;
    }
    event = *found;
    // Cleared first, so that a dialog enabled again without a campaign does not keep the one from
    // before.
    campaign = nullptr;
    if (ui.uicontext && !ui.uicontext->args.empty()) {
        // The pointer form of any_cast gives null for another type instead of throwing. The stored
        // type must be exactly shared_ptr<CampaignData>; anything else leaves the campaign null,
        // which still counts as success and is caught later by EnoughEnergy.
        if (const auto* data = std::any_cast<std::shared_ptr<CampaignData>>(&ui.uicontext->args.front())) {
            campaign = *data;
        }
    }
    return true;
}

/// Shows `rewards` as items made from `temp` under `content`, reusing those made before; hides the rest.
void FillItems(std::vector<eng::Ref<UIPropItem>>& items, std::vector<JCItemData>& rewards, eng::SceneObject* title,
               eng::SceneObject* temp, eng::SceneObject* content) {
    // Everything is hidden before the fill, so cells left over from a longer list stay hidden:
    // with 3 cells and 1 reward, cells 1 and 2 are not shown again.
    for (const eng::Ref<UIPropItem>& item : items) {
        widget_show::SetShown(item.get(), false);
    }
    widget_show::SetShown(title, !rewards.empty());
    for (size_t i = 0; i < rewards.size(); ++i) {
        // A cell is reused by its index; a null here means that the list is too short or that the
        // entry holds no object any more.
        UIPropItem* item = i < items.size() ? items[i].get() : nullptr;
        if (!item && temp && content) {
            eng::SceneObject* made = eng::Instantiate(*temp, &content->transform());
            item = made ? made->GetComponent<UIPropItem>() : nullptr;
            if (!item) {
                return;
            }
            // Cuts the list to i entries so that the new cell lands at index i. With 2 cells and 3
            // rewards, i is 2 and nothing is cut; with an empty entry at 0, the list is emptied
            // first and later cells are made anew.
            items.resize(i);
            items.emplace_back(item);
        }
        // Reached without a cell when the template or the content is not bound; the remaining
        // rewards are then left out.
        if (!item) {
            return;
        }
        widget_show::SetShown(item, true);
        item->Show(rewards[i]);
        item->SetCount(rewards[i].number);
        item->SetDescEnable(true);
    }
}

/// The dialog of `T` with the family's widgets, under `resKey`: the family's table binds them.
template <class T>
void RegisterKind(const char* resKey, std::vector<eng::WidgetRow> rows) {
    DialogRegistry::Register<T, UICampaignIntelligenceNone>(resKey, true, std::move(rows));
}

}  // namespace

namespace {

/// The event's description, which the family and its result show alike.
template <class U>
BoundWidget<U> DescRow() {
    return Bind::Text("txtDesc", &U::_txtDesc);
}

constexpr const char* kRewardCell = "goPropItem";  ///< the reward cell template

/// The rewards' title, the reward cell template and the cells' content, of the family and its result alike.
template <class U>
std::vector<BoundWidget<U>> RewardRows() {
    using K = eng::WidgetKind;
    // The title is a text in the layout but is bound as a scene object, since the code does no
    // more than show or hide it.
    return {Bind::Widget(eng::WidgetRow{"txtRewardTitle", K::Txt, {}}, &U::_goRewardTitle),
            Bind::Widget(eng::WidgetRow{kRewardCell, K::Registered, "UIPropItem"}, &U::_goItemTemp),
            Bind::Object("goContent", &U::_transContent)};
}

/// How the rewards' rows are laid out: the cell template is saved hidden.
LayoutHintTable RewardHints() { return LayoutHintTable{HiddenHint(kRewardCell)}; }

/// The close button and the mask, which both close the dialog.
template <class U>
std::vector<BoundWidget<U>> CloseRows() {
    return {Bind::OnClick<CGameUI>("btnClose", &CGameUI::Dispose),
            Bind::OnClick<CGameUI>(eng::WidgetRow{"imgMask", eng::WidgetKind::Btn, {}}, &CGameUI::Dispose)};
}

}  // namespace

// The family's widgets: the title, description, icon, the rewards' rows, the start button and the close rows.
const BindTable<UICampaignIntelligenceNone>& UICampaignIntelligenceNone::Bindings() {
    // Built on the first call and kept for the program's life, so the reference handed out stays
    // valid.
    static const BindTable<UICampaignIntelligenceNone> table = [] {
        using U = UICampaignIntelligenceNone;
        BindTable<U> t{Bind::Text("txtTitle", &U::_txtTitle), DescRow<U>(), Bind::Image("imgIcon", &U::_imgIcon)};
        Append(t, RewardRows<U>());
        t.push_back(Bind::Widget(eng::WidgetRow{"btnStart", eng::WidgetKind::Registered, "UICampaignBtnFightByEnergy"},
                                 &U::_btnStart));
        Append(t, CloseRows<U>());
        return t;
    }();
    return table;
}

// How the family's widgets are laid out: the rewards' hints.
const LayoutHintTable& UICampaignIntelligenceNone::LayoutHints() {
    static const LayoutHintTable hints = RewardHints();
    return hints;
}

std::vector<eng::WidgetRow> UICampaignIntelligenceNone::LaidOutRows() {
    // Both calls name this class's own static functions, even when a derived kind calls
    // LaidOutRows, so the result is the family's rows and never the kind's.
    return WithLayoutHints(Bindings(), LayoutHints());
}

void UICampaignIntelligenceNone::RegisterClass() {
    RegisterBoundWithHints<UICampaignIntelligenceNone, CGameUI>(kResKey, true, Bindings(), LayoutHints());
    // The kinds without widgets of their own share the family's rows under their own layout keys.
    // The unit kind registers itself because it adds a text to them.
    RegisterKind<UICampaignIntelligenceNormal>(UICampaignIntelligenceNormal::kResKey, LaidOutRows());
    RegisterKind<UICampaignIntelligenceRes>(UICampaignIntelligenceRes::kResKey, LaidOutRows());
    UICampaignIntelligenceUnit::RegisterClass();
    RegisterKind<UICampaignIntelligenceBattle>(UICampaignIntelligenceBattle::kResKey, LaidOutRows());
}

void UICampaignIntelligenceNone::OnUIEnable() {
    // Drops handlers left from an earlier enable, so that one reply does not run
    // OnIntelligenceBack twice.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::CampaignUpdate>([](const EventSender&, const CEvent::CampaignUpdate&) {});
    RegEventHandler<CEvent::StartIntelligence>(
        [this](const EventSender&, const CEvent::StartIntelligence&) { OnIntelligenceBack(); });
    // Has to succeed before the two calls below, which use the event without a null check. A
    // missing campaign does not stop the dialog from showing.
    if (!ReadContext(*this, _intelligenceData, _campaignData)) {
        Dispose();
        return;
    }
    InitBaseInfo();
    ShowContent();
}

void UICampaignIntelligenceNone::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UICampaignIntelligenceNone::InitBaseInfo() {
    widget_show::SetText(_txtTitle.get(), _intelligenceData->Name());
    widget_show::SetText(_txtDesc.get(), _intelligenceData->Des1());
    ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), _intelligenceData->Banner(), _intelligenceData->IconRoot, true);
    if (UICampaignBtnFightByEnergy* start = _btnStart.get()) {
        // StartText and OnClickStart are virtual, so the one button gets the text and the action
        // of the actual kind.
        start->SetInfo(
            _intelligenceData->CostStrength(), [this] { OnClickStart(); }, Localization::GetText(StartText()));
    }
}

void UICampaignIntelligenceNone::ShowContent() {
    // The rewards are kept in a member because FillItems takes a list it may change; the resource
    // kind puts its cost there instead.
    _previewReward = _intelligenceData->Reward();
    InitRewardView();
}

void UICampaignIntelligenceNone::InitRewardView() {
    FillItems(_listItem, _previewReward, _goRewardTitle.get(), _goItemTemp.get(), _transContent.get());
}

bool UICampaignIntelligenceNone::EnoughEnergy() const {
    // The exact amount is enough: a cost of 10 passes with 10 energy and is refused with 9. A
    // missing campaign gets the same message, so true also promises a non-null campaign, on which
    // SendStart and the battle kind rely.
    if (!_campaignData || _campaignData->Energy() < _intelligenceData->CostStrength()) {
        ShowMessage("campaign_text_183", EMessageTipsStyle::NORMAL);
        return false;
    }
    return true;
}

void UICampaignIntelligenceNone::SendStart() const {
    // Call after EnoughEnergy has returned true, since the campaign is used without a check here.
    // The null stands for no units; the unit choice passes its list in that place.
    CampaignMgr::Instance()->ReqStartIntelligence(_campaignData->intelligenceData().ID(), _intelligenceData->ID(),
                                                  nullptr);
}

void UICampaignIntelligenceNone::OnClickStart() {
    if (EnoughEnergy()) {
        SendStart();
    }
}

void UICampaignIntelligenceNone::OnIntelligenceBack() {
    // Local copies hold the event and the campaign across Dispose, because the result is opened
    // from them afterwards.
    const std::shared_ptr<CampaignIntelligenceEventData> event = _intelligenceData;
    const std::shared_ptr<CampaignData> campaign = _campaignData;
    // An event that can still run leaves its dialog open, and the result opens over it.
    if (!event->IsRun()) {
        Dispose();
    }
    DialogContext context;
    context.customContex = event;
    // The campaign is wrapped as the same shared_ptr type that ReadContext casts to; with another
    // type the result would see no campaign.
    context.args = {std::any(campaign)};
    DialogsPort::Current()->OpenUI("UICampaignIntelligenceEnd", &context, false);
}

void UICampaignIntelligenceRes::InitBaseInfo() { UICampaignIntelligenceNone::InitBaseInfo(); }

void UICampaignIntelligenceRes::ShowContent() {
    // The cells list what the event takes, not what it gives; the rewards appear in the result.
    _previewReward = _intelligenceData->Cost();
    InitRewardView();
}

void UICampaignIntelligenceRes::OnClickStart() {
    // Energy is checked before resources, so a player short of both sees one message, the one
    // about energy.
    if (!EnoughEnergy()) {
        return;
    }
    const std::vector<JCItemData> cost = _intelligenceData->Cost();
    if (!BagMgr::Instance()->CheckResEnough(&cost, nullptr)) {
        ShowMessage("not_enough_resource_tip", EMessageTipsStyle::ERROR);
        return;
    }
    SendStart();
}

// The units needed, which only this kind shows (the family's table binds the rest).
const BindTable<UICampaignIntelligenceUnit>& UICampaignIntelligenceUnit::Bindings() {
    static const BindTable<UICampaignIntelligenceUnit> table{
        Bind::Text("txtUnitNeedInfo", &UICampaignIntelligenceUnit::_txtNeedInfo)};
    return table;
}

// How the kind's widgets are laid out: the family's widgets first, then the kind's own.
const LayoutHintTable& UICampaignIntelligenceUnit::LayoutHints() {
    // The family's complete rows serve as the hints here, so the registration receives them along
    // with the kind's single bound text.
    static const LayoutHintTable hints = LaidOutRows();
    return hints;
}

void UICampaignIntelligenceUnit::RegisterClass() {
    RegisterBoundWithHints<UICampaignIntelligenceUnit, UICampaignIntelligenceNone>(kResKey, true, Bindings(),
                                                                                   LayoutHints());
}

void UICampaignIntelligenceUnit::InitBaseInfo() {
    // The family's part fills title, description, icon and start button; the override adds the
    // needed capacity.
    UICampaignIntelligenceNone::InitBaseInfo();
    widget_show::SetText(_txtNeedInfo.get(),
                         Localization::GetText("campaign_text_353", _intelligenceData->NeedDispatch()));
}

// Deliberately empty: no reward cells are made for this kind, and the list of items stays empty.
void UICampaignIntelligenceUnit::ShowContent() {}

void UICampaignIntelligenceUnit::OnClickStart() {
    // No energy check and no request here: the unit choice does both. This dialog stays open
    // beneath it and, still subscribed to the start reply, opens the result.
    DialogContext context;
    context.customContex = _intelligenceData;
    context.args = {std::any(_campaignData)};
    DialogsPort::Current()->OpenUI("UICampaignIntelligenceUnitChoice", &context, false);
}

void UICampaignIntelligenceBattle::InitBaseInfo() { UICampaignIntelligenceNone::InitBaseInfo(); }

void UICampaignIntelligenceBattle::OnClickStart() {
    if (!EnoughEnergy()) {
        return;
    }
    // The campaign's id is read before Dispose, and so is the battle config, since the request
    // below needs both after the dialog has closed.
    const int32_t mission = _campaignData->intelligenceData().ID();
    const JCCampaignBattleData* battle =
        CampaignMgr::Instance()->GetCampaignBattleConfigById(_intelligenceData->Stage());
    Dispose();
    // Without a config the dialog is already closed, and the failure shows up in the log alone; no
    // battle is requested.
    if (!battle) {
        eng::Logger::Write(eng::LogType::Error,
                           "intelligence battle: no battle config " + std::to_string(_intelligenceData->Stage()));
        return;
    }
    BattleMgr::Instance()->ReqEnterBattle(battle->id, static_cast<EBattleGroupType>(battle->mode), false, std::string(),
                                          0, mission);
}

// The result's widgets: the description, the rewards' rows, the close rows and the confirm button, which closes it
// too.
const BindTable<UICampaignIntelligenceEnd>& UICampaignIntelligenceEnd::Bindings() {
    static const BindTable<UICampaignIntelligenceEnd> table = [] {
        using U = UICampaignIntelligenceEnd;
        BindTable<U> t{DescRow<U>()};
        Append(t, RewardRows<U>());
        Append(t, CloseRows<U>());
        t.push_back(Bind::OnClick<CGameUI>("btnConfirm", &CGameUI::Dispose));
        return t;
    }();
    return table;
}

void UICampaignIntelligenceEnd::RegisterClass() {
    static const LayoutHintTable hints = RewardHints();
    RegisterBoundWithHints<UICampaignIntelligenceEnd, CGameUI>(kResKey, true, Bindings(), hints);
}

void UICampaignIntelligenceEnd::OnUIEnable() {
    // The result subscribes to no events: it is filled once from its context, and its buttons do
    // nothing but close it.
    if (!ReadContext(*this, _intelligenceData, _campaignData)) {
        Dispose();
        return;
    }
    ShowContent();
}

void UICampaignIntelligenceEnd::ShowContent() {
    // The second description tells the outcome, where the event's dialog shows the first one.
    widget_show::SetText(_txtDesc.get(), _intelligenceData->Des2());
    _previewReward = _intelligenceData->Reward();
    FillItems(_listItem, _previewReward, _goRewardTitle.get(), _goItemTemp.get(), _transContent.get());
}

}  // namespace wendle
