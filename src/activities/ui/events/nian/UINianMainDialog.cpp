// The year-beast main dialog: its widgets, its drawing, its countdown, the final attack and the award box.
#include "activities/ui/events/nian/UINianMainDialog.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "activities/ActivityMgr.h"
#include "activities/NianMgr.h"
#include "activities/ui/events/common/EventTimer.h"
#include "activities/ui/events/nian/NianPlayerInfoCell.h"
#include "activities/ui/events/nian/NianPlayerInfoNode.h"
#include "activities/ui/events/nian/NianStageTaskCell.h"
#include "activities/ui/events/nian/UINianInvitationDiglog.h"
#include "activities/ui/events/nian/UINianShootDiglog.h"
#include "activities/ui/events/nian/UINianTaskDiglog.h"
#include "alliance/AllianceMgr.h"
#include "app/ports/AudioPort.h"
#include "config/Extends.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UINoticeTopDialog.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using widget_show::SetShown;

// Draws the year-beast event from one record, _nbeastLevelupData, and runs the final attack up to
// the award. OnUIEnable fetches the record, registers the events and starts the countdown;
// UpdateUI then derives which stage, box and buttons show, and later events or the end of the
// countdown call it again. The attack is a chain: OnAttackNian sets isFire and waits, PlayEffect
// sets off the firecrackers, FadeOut removes the beast and brings up the award box. A click on
// that box only sends the settlement request; the opening is drawn when its event arrives.
void SetLabel(const eng::Ref<eng::Text>& t, const std::string& text) {
    if (eng::Text* p = t.get()) {
        p->SetText(text);
    }
}

// Gives null both when the object is gone and when the path finds nothing, so a caller needs only
// one check.
eng::SceneObject* ChildOf(const eng::Ref<eng::SceneObject>& o, std::string_view path) {
    eng::SceneObject* p = o.get();
    eng::Transform* t = p ? p->transform().Find(path) : nullptr;
    return t ? &t->GameObject() : nullptr;
}

// A missing object, child or text component leaves the call without effect, which lets the drawing
// code run on a partial layout.
void ChildLabel(const eng::Ref<eng::SceneObject>& o, std::string_view path, const std::string& text) {
    eng::SceneObject* child = ChildOf(o, path);
    if (auto* t = child ? child->GetComponent<eng::Text>() : nullptr) {
        t->SetText(text);
    }
}

// Names the dialog looks up under a widget as well as naming them in its table.
constexpr const char* kDes = "txtDes";                               ///< a label under a button or a stage
constexpr const char* kName = "txtName";                             ///< a player's name
constexpr const char* kLv = "txtLv";                                 ///< a player's level
constexpr const char* kBullet = "txtBullect";                        ///< (sic) the ammunition line
constexpr const char* kIcon = "imgIcon";                             ///< the weapon icon
constexpr const char* kNian = "imgNian";                             ///< the beast
constexpr const char* kOpenEffect = "ui_fx_ImgAwardBox02_kaixiang";  ///< the box's opening
constexpr const char* kBaoZhu = "goBaoZhu";                          ///< the firecrackers
constexpr const char* kEf1 = "ef1";                                  ///< the firecrackers lit
constexpr const char* kEf2 = "ef2";                                  ///< the firecrackers gone off

constexpr const char* kTask = "btnTask";                 ///< the task button, with its label
constexpr const char* kGetAward = "btnGetAward";         ///< the attack button, greyed as a whole
constexpr const char* kStateNode = "goStateNode";        ///< the stage cells
constexpr const char* kStage2 = "goStage2";              ///< the second stage: the beast and the box's opening
constexpr const char* kMine = "goMyPlayerInfoCell";      ///< the player's own line
constexpr const char* kPlayerNode = "goplayerInfoNode";  ///< the team's member cells

/// The ammunition count: a text of that name under the line of that name.
std::string BulletCount() { return std::string(kBullet) + "/" + kBullet; }

/// Seconds from now to `when`, kept inside 32 bits so a far or long-past time cannot wrap.
int32_t SecondsUntil(int64_t when) {
    // The difference is taken in 64 bits and only then narrowed. With 3,000,000,000 seconds left
    // the result is 2,147,483,647 and not a negative number, which OnTimer would read as the
    // settlement having begun.
    const int64_t left = when - Utility::GetServerTime();
    return static_cast<int32_t>(
        std::clamp<int64_t>(left, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

// The dialog's widgets, each named once: the buttons, the texts (the fixed ones with their keys), the score bar, the
// stage cells' row, the two stages and the box's opening, the player's own line, the firecrackers and the team's node.
const BindTable<UINianMainDialog>& UINianMainDialog::Bindings() {
    // Built on the first call and shared by all instances, so the rows hold member pointers and
    // take the dialog as an argument.
    static const BindTable<UINianMainDialog> table = [] {
        using U = UINianMainDialog;
        using K = eng::WidgetKind;
        // A fixed label: its text is kept with its key, which each showing sets.
        const auto Label = [](const std::string& path, const char* key) {
            // The path and the key are captured by value, because the row's function runs long
            // after Label has returned. Each binding adds one text and key pair to labels_, which
            // InitializeText walks.
            return BoundWidget<U>(eng::WidgetRow{path, K::Txt, {}}, [path, key](U& u, UILink& link) {
                u.labels_.emplace_back(link.Get<eng::Text>(path), key);
            });
        };
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::OnClick("btnDes", &U::OnClickDes),
            Bind::Button(kTask, &U::btnTask_, &U::OnClickTask),
            Bind::Button("btnInvitation", &U::btnInvitation_, &U::OnClickInvitation),
            Bind::Button(kGetAward, &U::btnGetAward_, &U::OnAttackNian),
            Bind::Widget(eng::WidgetRow{"imgAwardBox", K::Btn, {}}, &U::imgAwardBox_, &U::OnClickGetAward),
            Bind::Button("btnUp", &U::btnUp_, &U::OnclickUp),
            Bind::Text("txtTime", &U::txtTime_),
            Label("txtTipDes", "nian_beast_01"),
            Label("txtDownDes", "nian_beast_02"),
            Label("txtDownDes1", "nian_beast_03"),
            Label("txtUp", "nian_beast_05"),
            Bind::Text("txtAllScore", &U::txtAllScore_),
            Label("txtGetAward", "nian_beast_02"),
            Bind::Image(kIcon, &U::imgIcon_),
            Bind::Widget(eng::WidgetRow{"goSlider", K::Slider, {}}, &U::goSlider_),
            Bind::Object(kStateNode, &U::goStateNode_),
            Bind::Object("goStage1", &U::goStage1_),
            Bind::Object(kStage2, &U::goStage2_),
            Bind::Object("imgAwardBoxOpen", &U::imgAwardBoxOpen_),
            Bind::Object(kMine, &U::goMyPlayerInfoCell_),
            Bind::Object(kBaoZhu, &U::goBaoZhu_),
            Bind::Part(kPlayerNode, &U::goplayerInfoNode_),
        };
    }();
    return table;
}

// How the widgets are laid out: the task button's label, the attack button greyed as a whole, the stage cells, the
// second stage's beast and its box's opening effect, the player's own line, the firecrackers' effects and the team's
// member cells, which bring their own rows.
const LayoutHintTable& UINianMainDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        const std::string stage2 = kStage2;
        const std::string mine = kMine;
        LayoutHintTable t{
            HintFor(kTask),
            eng::WidgetRow{std::string(kTask) + "/" + kDes, K::Txt, {}},
            GreyHint(kGetAward),
            HintFor(kStateNode),
        };
        // Each stage cell gets three rows: for i = 0 they are "goStateNode/Stage0" and, beneath
        // it, its "txtDes" and "txtScore". The cells are added in stage order, the order in which
        // Awake collects them and SetStateNodeInfo pairs them with the tasks.
        for (int i = 0; i < kStageCells; ++i) {
            const std::string cell = std::string(kStateNode) + "/Stage" + std::to_string(i);
            Append(t, {
                          eng::WidgetRow{cell, K::Registered, "NianStageTaskCell"},
                          eng::WidgetRow{cell + "/" + kDes, K::Txt, {}},
                          eng::WidgetRow{cell + "/txtScore", K::Txt, {}},
                      });
        }
        Append(t, {
                      HintFor(stage2),
                      eng::WidgetRow{stage2 + "/" + kNian, K::Img, {}},
                      eng::WidgetRow{stage2 + "/" + kOpenEffect, K::Effect, {}},
                      eng::WidgetRow{kNian, K::Go, {}},
                      HintFor(mine),
                      eng::WidgetRow{mine + "/" + kName, K::Txt, {}},
                      eng::WidgetRow{mine + "/" + kLv, K::Txt, {}},
                      eng::WidgetRow{mine + "/" + kBullet, K::Txt, {}},
                      eng::WidgetRow{mine + "/" + BulletCount(), K::Txt, {}},
                      HintFor(kBaoZhu),
                      eng::WidgetRow{std::string(kBaoZhu) + "/" + kEf1, K::Effect, {}},
                      eng::WidgetRow{std::string(kBaoZhu) + "/" + kEf2, K::Effect, {}},
                  });
        const std::string node = kPlayerNode;
        std::vector<std::string> cells;
        for (int i = 0; i < kMemberCells; ++i) {
            cells.push_back(node + "/Member" + std::to_string(i));
        }
        eng::WidgetRow nodeRow = HintFor(node);
        // The node's "cells" list is given as paths, "goplayerInfoNode/Member0" and onward; the
        // loop below adds the rows of the widgets at those same paths, so both must come from one
        // list.
        nodeRow.refLists = {{"cells", cells}};
        t.push_back(std::move(nodeRow));
        for (const std::string& cell : cells) {
            Append(t, NianPlayerInfoCell::Widgets(cell));
        }
        return t;
    }();
    return hints;
}

// NianPlayerInfoNode::Shipped() is called before the dialog is registered, as the binding table
// has a part of that type.
void UINianMainDialog::RegisterClass() {
    (void)NianPlayerInfoNode::Shipped();
    RegisterBoundWithHints<UINianMainDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UINianMainDialog::Awake() {
    CGameUI::Awake();
    // Without a UILink the beast, the opening effect and the stage cells stay unset; the drawing
    // code checks each of them before use.
    if (!GameObject().GetComponent<UILink>()) {
        return;
    }
    // The beast is looked up below the second stage, so it can be seen only while that stage is
    // shown, whatever its own active flag says.
    if (eng::SceneObject* beast = ChildOf(goStage2_, kNian)) {
        _imgAttackNian = beast->GetComponent<eng::Image>();
    }
    openEffect_ = ChildOf(goStage2_, kOpenEffect);
    if (eng::SceneObject* stages = goStateNode_.get()) {
        for (size_t i = 0; i < stages->transform().ChildCount(); ++i) {
            // Children without the cell component are skipped, so an index in _taskScoreCells
            // counts score cells and not children of the node.
            if (auto* cell = stages->transform().GetChild(i)->GameObject().GetComponent<NianStageTaskCell>()) {
                _taskScoreCells.emplace_back(cell);
            }
        }
    }
}

void UINianMainDialog::OnUIEnable() {
    NianMgr* mgr = NianMgr::Instance();
    // Checked before any handler is registered: without the event's time data the dialog closes at
    // once.
    if (!mgr->m_timeVar()) {
        Dispose();
        return;
    }
    CEventManager::RegEventHandler<CEvent::YearBeastTeamDataListEvent>(
        this, [this](const EventSender&, const CEvent::YearBeastTeamDataListEvent&) { UpdatePlayerInfoNode(); });
    CEventManager::RegEventHandler<CEvent::YearBeastUpdateDataEvent>(
        this, [this](const EventSender&, const CEvent::YearBeastUpdateDataEvent&) { UpdateYearBeastUpdateData(); });
    CEventManager::RegEventHandler<CEvent::TaskUpdate>(
        this, [this](const EventSender&, const CEvent::TaskUpdate&) { OnTaskUpdate(); });
    CEventManager::RegEventHandler<CEvent::YearBeastRandomOpenFireSeqEvent>(
        this, [this](const EventSender&, const CEvent::YearBeastRandomOpenFireSeqEvent&) {
            OnYearBeastRandomOpenFireSeqEvent();
        });
    if (!ActivityMgr::Instance()->GetConfigFromId(NianMgr::kActivityId)) {
        Dispose();
        return;
    }
    AllianceMgr::Instance()->UpdateAllianceData();
    mgr->UpdateNianBeastLevelupDataInfo();
    // This is the record the manager holds right after the update call; a later
    // YearBeastUpdateDataEvent makes the dialog fetch it again.
    _nbeastLevelupData = mgr->NianBeastLevelupDataInfo();
    // The team list is requested only while the award is unclaimed, and not at all without a
    // record. Its answer arrives as YearBeastTeamDataListEvent.
    if (_nbeastLevelupData && !_nbeastLevelupData->isGetAwarded) {
        mgr->MsgReqGetYearBeastTeamList();
    }
    InitializeText();
    EventTimer::Start(*this, &UINianMainDialog::OnTimer);
    if (remainTime < 0) {
        // The first run found the settlement begun and stopped the countdown before it was scheduled.
        EventTimer::Stop(*this, &UINianMainDialog::OnTimer);
    }
    if (NianPlayerInfoNode* node = goplayerInfoNode_.get()) {
        node->SetInfo();
    }
    UpdateUI();
}

// Undoes what OnUIEnable set up: the handlers, which capture this, and the repeating countdown.
void UINianMainDialog::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    EventTimer::Stop(*this, &UINianMainDialog::OnTimer);
}

// Pending calls and the running fade are ended before the base class disposes, since both work on
// this dialog's widgets.
void UINianMainDialog::Dispose(bool disposing) {
    CancelInvoke();
    if (eng::Tween* fade = fade_.get()) {
        fade->Kill();
    }
    fade_ = nullptr;
    CGameUI::Dispose(disposing);
}

void UINianMainDialog::InitializeText() {
    // Done on every showing and not once at binding, so the fixed labels follow the localization
    // in force at that time.
    for (const auto& [text, key] : labels_) {
        SetLabel(text, Localization::GetText(key));
    }
    if (eng::SceneObject* task = btnTask_.get()) {
        eng::Transform* des = task->transform().Find(kDes);
        if (auto* t = des ? des->GameObject().GetComponent<eng::Text>() : nullptr) {
            t->SetText(Localization::GetText("nian_beast_04"));
        }
    }
    PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    ChildLabel(goMyPlayerInfoCell_, kName, player.UserName());
    ChildLabel(goMyPlayerInfoCell_, kLv, std::to_string(player.UserLv()));
}

// True from the second js_time is reached: with js_time 1000 it is false at 999 and true at 1000.
// Without a record it is false, which keeps the first stage.
bool UINianMainDialog::isGetAllAward() const {
    return _nbeastLevelupData && _nbeastLevelupData->js_time - Utility::GetServerTime() < 1;
}

void UINianMainDialog::UpdateUI() {
    // The player's own line is drawn before the record is checked, so the ammunition shows even
    // when there is no record. The count is a child of the line and has the same name, hence the
    // doubled path.
    ChildLabel(goMyPlayerInfoCell_, BulletCount(), std::to_string(PropMgr::Instance()->GetPropsCountById(ITEMID)));
    ChildLabel(goMyPlayerInfoCell_, kBullet, Localization::GetText("nationalday_act_text_30"));
    if (!_nbeastLevelupData) {
        return;
    }
    NianMgr::Instance()->SetWeapn(_nbeastLevelupData->nianScore, imgIcon_.get());
    const bool claimed = _nbeastLevelupData->isGetAwarded;
    eng::SceneObject* beast = _imgAttackNian ? &_imgAttackNian->GameObject() : nullptr;
    // isFire decides between beast and award box. Before the attack an unclaimed award shows the
    // beast and hides the box; after it the beast stays hidden and the box shows until the award
    // is claimed.
    if (isFire) {
        SetShown(imgAwardBox_, !claimed);
        if (beast) {
            beast->SetActive(false);
        }
    } else {
        if (beast) {
            beast->SetActive(!claimed);
        }
        SetShown(imgAwardBox_, false);
    }
    // The opened box depends on the claim alone, so a player who comes back after claiming sees it
    // without having attacked. The closed box needs an unclaimed award, so one redraw never shows
    // both.
    SetShown(imgAwardBoxOpen_, claimed);
    SetShown(btnGetAward_, !claimed);
    const bool settling = isGetAllAward();
    // The two stages exclude each other: the first covers the time up to js_time, the second the
    // attack and the award.
    SetShown(goStage1_, !settling);
    SetShown(goStage2_, settling);
    SetShown(btnInvitation_, _nbeastLevelupData->IsShowInvitedAllianceView());
    SetStateNodeInfo();
}

void UINianMainDialog::SetStateNodeInfo() {
    NianMgr* mgr = NianMgr::Instance();
    const std::vector<TaskItemPtr>& tasks = mgr->taskGroupDatasScore();
    // UpdateUI gets here on every redraw, so loggedCells_ limits the message to one per dialog.
    if (tasks.size() > _taskScoreCells.size() && !loggedCells_) {
        loggedCells_ = true;
        eng::Logger::Write(eng::LogType::Error, "UINianMainDialog: " + std::to_string(tasks.size()) +
                                                    " score tasks but " + std::to_string(_taskScoreCells.size()) +
                                                    " stage cells; the rest are not shown");
    }
    // Task and cell are paired by index, and the shorter of the two lists ends the loop.
    for (size_t i = 0; i < tasks.size() && i < _taskScoreCells.size(); ++i) {
        if (NianStageTaskCell* cell = _taskScoreCells[i].get()) {
            cell->SetBaseInfo(tasks[i]);
        }
    }
    SetLabel(txtAllScore_, "");
    // Without a record the score counts as 0, so the bar and the button below still get defined
    // values.
    const int32_t score = _nbeastLevelupData ? _nbeastLevelupData->nianScore : 0;
    const int32_t top = mgr->MaxTaskScore();
    // The bar only displays, so dragging is turned off. A score of 300 with a top of 1200 sets it
    // to 0.25; both numbers are cast first, as whole-number division would give 0.
    if (eng::Slider* slider = goSlider_.get()) {
        slider->SetInteractable(false);
        // Without score tasks there is no top score to divide by: the bar stays empty.
        slider->SetValue(top > 0 ? static_cast<float>(score) / static_cast<float>(top) : 0.0f);
    }
    // Nothing is left to gain at the top score. With no score tasks, where the top is 0, a score
    // of 0 also lands here and hides the button.
    if (score >= top) {
        SetShown(btnUp_, false);
    } else {
        // Below the top score the button stays until js_time has passed, and it needs a record to
        // show at all.
        SetShown(btnUp_, _nbeastLevelupData && _nbeastLevelupData->js_time >= Utility::GetServerTime());
    }
}

void UINianMainDialog::OnTimer() {
    // A missing record counts as time 0, long past, so the countdown ends on its first run.
    const int64_t when = _nbeastLevelupData ? _nbeastLevelupData->js_time : 0;
    remainTime = SecondsUntil(when);
    SetLabel(txtTime_, Localization::GetText("cd_time") + ": " + Utility::ToDHM(remainTime));
    // At exactly 0 the countdown still shows zero time; the next run after that ends it.
    if (remainTime < 0) {
        SetLabel(txtTime_, Localization::GetText("nian_beast_34"));
        // The redraw is needed because nothing else switches the stages when time simply runs out.
        // By now isGetAllAward is true, so UpdateUI shows the second stage.
        UpdateUI();
        EventTimer::Stop(*this, &UINianMainDialog::OnTimer);
    }
}

void UINianMainDialog::OnClickDes() {
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI<UINoticeTopDialog>(std::make_shared<UIContex>(std::any(
            NoticeDialogTopData(Localization::GetText("nian_beast_30"), Localization::GetText("nian_beast_31")))));
    }
}

void UINianMainDialog::OnClickTask() {
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI<UINianTaskDiglog>();
    }
}

void UINianMainDialog::OnClickInvitation() {
    if (CUIManager* ui = CUIManager::Current()) {
        // The 1 becomes the context's tab index, which the invitation dialog takes as its mode:
        // the invitations waiting for an answer.
        ui->OpenUI<UINianInvitationDiglog>(std::make_shared<UIContex>(1, std::any{}));
    }
}

void UINianMainDialog::OnclickUp() {
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI<UINianShootDiglog>();
    }
}

void UINianMainDialog::OnAttackNian() {
    // Set before any effect starts, so a redraw from now on follows the branch of UpdateUI for a
    // finished attack.
    isFire = true;
    if (NianPlayerInfoNode* node = goplayerInfoNode_.get()) {
        node->PlayEffect();
    }
    SetShown(goBaoZhu_, true);
    // The rest of the attack waits kAttackDelay, which leaves the lit firecrackers and the team's
    // effects time to be seen.
    EventTimer::After(*this, &UINianMainDialog::PlayEffect, kAttackDelay);
}

// Swaps the lit firecrackers for the ones gone off, then lets the beast fade.
void UINianMainDialog::PlayEffect() {
    if (eng::SceneObject* ef1 = ChildOf(goBaoZhu_, kEf1)) {
        ef1->SetActive(false);
    }
    if (eng::SceneObject* ef2 = ChildOf(goBaoZhu_, kEf2)) {
        ef2->SetActive(true);
    }
    FadeOut(_imgAttackNian.get());
}

void UINianMainDialog::FadeOut(eng::Image* image) {
    if (!image) {
        return;
    }
    eng::Color c = image->color();
    // Full opacity is restored first, because an earlier fade leaves the image at alpha 0 and a
    // new one would have nothing to show.
    c.a = 1;
    image->SetColor(c);
    // The callback holds a reference it can test instead of a bare this, as the dialog may be gone
    // when the fade completes. The beast is fetched again there for the same reason.
    eng::Ref<UINianMainDialog> self(this);
    auto& fade = eng::DOFade(*image, 0.0f, kFadeSeconds);
    fade.SetTarget(this, Life());
    fade.OnComplete([self] {
        UINianMainDialog* d = self.get();
        if (!d) {
            return;
        }
        if (eng::Image* beast = d->_imgAttackNian.get()) {
            beast->GameObject().SetActive(false);
        }
        // The box replaces the attack button only now, so the award cannot be clicked before the
        // beast has vanished.
        SetShown(d->imgAwardBox_, true);
        SetShown(d->btnGetAward_, false);
    });
    // Kept so that Dispose can kill a fade that is still running.
    fade_ = &fade;
}

void UINianMainDialog::OnClickGetAward() {
    eng::SceneObject* attack = btnGetAward_.get();
    // The claim follows the state of the attack button: while that button is greyed, a click on
    // the box does nothing and gives no message.
    if (const auto* gray = attack ? attack->GetComponent<GrayGraphics>() : nullptr; gray && gray->IsGray()) {
        return;
    }
    // An award already claimed gets a tip and sends no second request.
    if (_nbeastLevelupData && _nbeastLevelupData->isGetAwarded) {
        UIPopupMessage::Show(Localization::GetText("nian_beast_06"), EMessageTipsStyle::IDLE);
        return;
    }
    AudioPort::Current()->PlaySound("shootPao", Extends::ToGroup(EVoiceType::UnitOrder), nullptr, 0.5f);
    // Nothing is redrawn here; the box and the buttons change when the events reach the dialog.
    NianMgr::Instance()->MsgReqYearBeastSettlement();
}

// The team's cells are refilled before the redraw, which does not touch them itself.
void UINianMainDialog::UpdatePlayerInfoNode() {
    if (NianPlayerInfoNode* node = goplayerInfoNode_.get()) {
        node->SetInfo();
    }
    UpdateUI();
}

void UINianMainDialog::UpdateYearBeastUpdateData() {
    // The record is fetched again and not assumed to be the same object, so the redraw works on
    // what the manager holds now.
    _nbeastLevelupData = NianMgr::Instance()->NianBeastLevelupDataInfo();
    UpdateUI();
}

// Swaps the closed box for the opened one straight away, without waiting for isGetAwarded to
// change in the record, and plays the opening effect for kOpenEffectSeconds.
void UINianMainDialog::OnYearBeastRandomOpenFireSeqEvent() {
    SetShown(imgAwardBox_, false);
    SetShown(imgAwardBoxOpen_, true);
    SetShown(openEffect_, true);
    EventTimer::After(*this, &UINianMainDialog::HideOpenEX, kOpenEffectSeconds);
}

// Hides the effect alone; the opened box stays.
void UINianMainDialog::HideOpenEX() { SetShown(openEffect_, false); }

}  // namespace wendle
