// The year-beast main dialog: its widgets, its drawing, its countdown, the final attack and the award box.
#include "activities/ui/events/nian/UINianMainDialog.h"

#include <algorithm>
#include <limits>
#include <string>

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
#include "ui/framework/UIContex.h"
#include "ui/framework/UINoticeTopDialog.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using widget_show::SetShown;

void SetLabel(const eng::Ref<eng::Text>& t, const std::string& text) {
    if (eng::Text* p = t.get()) {
        p->SetText(text);
    }
}

eng::SceneObject* ChildOf(const eng::Ref<eng::SceneObject>& o, const char* path) {
    eng::SceneObject* p = o.get();
    eng::Transform* t = p ? p->transform().Find(path) : nullptr;
    return t ? &t->GameObject() : nullptr;
}

void ChildLabel(const eng::Ref<eng::SceneObject>& o, const char* path, const std::string& text) {
    eng::SceneObject* child = ChildOf(o, path);
    if (auto* t = child ? child->GetComponent<eng::Text>() : nullptr) {
        t->SetText(text);
    }
}

/// Seconds from now to `when`, kept inside 32 bits so a far or long-past time cannot wrap.
int32_t SecondsUntil(int64_t when) {
    const int64_t left = when - Utility::GetServerTime();
    return static_cast<int32_t>(
        std::clamp<int64_t>(left, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

std::vector<eng::WidgetRow> UINianMainDialog::Widgets() {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> w = {
        {"btnClose", K::Btn, {}},       {"btnDes", K::Btn, {}},        {"btnTask", K::Btn, {}},
        {"btnTask/txtDes", K::Txt, {}}, {"btnInvitation", K::Btn, {}}, {"btnGetAward", K::Btn, {}, {"GrayGraphics"}},
        {"imgAwardBox", K::Btn, {}},    {"btnUp", K::Btn, {}},         {"txtTime", K::Txt, {}},
        {"txtTipDes", K::Txt, {}},      {"txtDownDes", K::Txt, {}},    {"txtDownDes1", K::Txt, {}},
        {"txtUp", K::Txt, {}},          {"txtAllScore", K::Txt, {}},   {"txtGetAward", K::Txt, {}},
        {"imgIcon", K::Img, {}},        {"goSlider", K::Slider, {}},   {"goStateNode", K::Go, {}},
    };
    for (int i = 0; i < kStageCells; ++i) {
        const std::string cell = "goStateNode/Stage" + std::to_string(i);
        w.push_back({cell, K::Registered, "NianStageTaskCell"});
        w.push_back({cell + "/txtDes", K::Txt, {}});
        w.push_back({cell + "/txtScore", K::Txt, {}});
    }
    const std::vector<eng::WidgetRow> rest = {
        {"goStage1", K::Go, {}},
        {"goStage2", K::Go, {}},
        {"goStage2/imgNian", K::Img, {}},
        {"goStage2/ui_fx_ImgAwardBox02_kaixiang", K::Effect, {}},
        {"imgNian", K::Go, {}},
        {"imgAwardBoxOpen", K::Go, {}},
        {"goMyPlayerInfoCell", K::Go, {}},
        {"goMyPlayerInfoCell/txtName", K::Txt, {}},
        {"goMyPlayerInfoCell/txtLv", K::Txt, {}},
        {"goMyPlayerInfoCell/txtBullect", K::Txt, {}},
        {"goMyPlayerInfoCell/txtBullect/txtBullect", K::Txt, {}},
        {"goBaoZhu", K::Go, {}},
        {"goBaoZhu/ef1", K::Effect, {}},
        {"goBaoZhu/ef2", K::Effect, {}},
    };
    w.insert(w.end(), rest.begin(), rest.end());
    std::vector<std::string> cells;
    for (int i = 0; i < kMemberCells; ++i) {
        cells.push_back("goplayerInfoNode/Member" + std::to_string(i));
    }
    eng::WidgetRow node{"goplayerInfoNode", K::Registered, "NianPlayerInfoNode"};
    node.refLists = {{"cells", cells}};
    w.push_back(node);
    for (const std::string& cell : cells) {
        w.push_back(
            UILink::NestedRow(cell,
                              {"goPlayerInfo", "goPlayerInfoNull", "goPlayerInfo/txtLv", "goPlayerInfo/txtName",
                               "goPlayerInfo/txtJinDu", "goPlayerInfoNull/txtDes", "goPlayerInfoNull/btnTeamUp"},
                              {"NianPlayerInfoCell"}, false));
        for (const eng::WidgetRow& part : std::vector<eng::WidgetRow>{
                 {cell + "/goPlayerInfo", K::Go, {}},
                 {cell + "/goPlayerInfo/txtLv", K::Txt, {}},
                 {cell + "/goPlayerInfo/txtName", K::Txt, {}},
                 {cell + "/goPlayerInfo/txtJinDu", K::Txt, {}},
                 {cell + "/goPlayerInfo/imgIcon", K::Img, {}},
                 {cell + "/goPlayerInfo/goBaoZhu", K::Go, {}},
                 {cell + "/goPlayerInfo/goBaoZhu/ef1", K::Effect, {}},
                 {cell + "/goPlayerInfo/goBaoZhu/ef2", K::Effect, {}},
                 {cell + "/goPlayerInfoNull", K::Go, {}},
                 {cell + "/goPlayerInfoNull/txtDes", K::Txt, {}},
                 {cell + "/goPlayerInfoNull/btnTeamUp", K::Btn, {}},
             }) {
            w.push_back(part);
        }
    }
    return w;
}

void UINianMainDialog::RegisterClass() {
    (void)NianPlayerInfoNode::Shipped();
    DialogRegistry::Register<UINianMainDialog, CGameUI>(kResKey, true, Widgets());
}

void UINianMainDialog::Awake() {
    CGameUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    txtTime_ = link->Get<eng::Text>("txtTime");
    txtAllScore_ = link->Get<eng::Text>("txtAllScore");
    imgIcon_ = link->Get<eng::Image>("imgIcon");
    goSlider_ = link->Get<eng::Slider>("goSlider");
    btnGetAward_ = link->Get("btnGetAward");
    imgAwardBox_ = link->Get("imgAwardBox");
    btnUp_ = link->Get("btnUp");
    btnInvitation_ = link->Get("btnInvitation");
    goStage1_ = link->Get("goStage1");
    goStage2_ = link->Get("goStage2");
    imgAwardBoxOpen_ = link->Get("imgAwardBoxOpen");
    goMyPlayerInfoCell_ = link->Get("goMyPlayerInfoCell");
    goBaoZhu_ = link->Get("goBaoZhu");
    goplayerInfoNode_ = link->Get<NianPlayerInfoNode>("goplayerInfoNode");
    if (eng::SceneObject* beast = ChildOf(goStage2_, "imgNian")) {
        _imgAttackNian = beast->GetComponent<eng::Image>();
    }
    openEffect_ = ChildOf(goStage2_, "ui_fx_ImgAwardBox02_kaixiang");
    if (eng::SceneObject* stages = link->Get("goStateNode")) {
        for (size_t i = 0; i < stages->transform().ChildCount(); ++i) {
            if (auto* cell = stages->transform().GetChild(i)->GameObject().GetComponent<NianStageTaskCell>()) {
                _taskScoreCells.emplace_back(cell);
            }
        }
    }
    link->AddClickEvent("btnClose", UILink::ClickHandler(this, &UINianMainDialog::OnClickClose));
    link->AddClickEvent("btnDes", UILink::ClickHandler(this, &UINianMainDialog::OnClickDes));
    link->AddClickEvent("btnTask", UILink::ClickHandler(this, &UINianMainDialog::OnClickTask));
    link->AddClickEvent("btnInvitation", UILink::ClickHandler(this, &UINianMainDialog::OnClickInvitation));
    link->AddClickEvent("btnUp", UILink::ClickHandler(this, &UINianMainDialog::OnclickUp));
    link->AddClickEvent("btnGetAward", UILink::ClickHandler(this, &UINianMainDialog::OnAttackNian));
    link->AddClickEvent("imgAwardBox", UILink::ClickHandler(this, &UINianMainDialog::OnClickGetAward));
}

void UINianMainDialog::OnUIEnable() {
    NianMgr* mgr = NianMgr::Instance();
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
    _nbeastLevelupData = mgr->NianBeastLevelupDataInfo();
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

void UINianMainDialog::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    EventTimer::Stop(*this, &UINianMainDialog::OnTimer);
}

void UINianMainDialog::Dispose(bool disposing) {
    CancelInvoke();
    if (eng::Tween* fade = fade_.get()) {
        fade->Kill();
    }
    fade_ = nullptr;
    CGameUI::Dispose(disposing);
}

void UINianMainDialog::InitializeText() {
    UILink* link = GameObject().GetComponent<UILink>();
    const auto label = [link](const char* name, const char* key) {
        if (eng::Text* t = link ? link->Get<eng::Text>(name) : nullptr) {
            t->SetText(Localization::GetText(key));
        }
    };
    label("txtTipDes", "nian_beast_01");
    label("txtDownDes", "nian_beast_02");
    label("txtDownDes1", "nian_beast_03");
    label("txtUp", "nian_beast_05");
    label("txtGetAward", "nian_beast_02");
    if (eng::SceneObject* task = link ? link->Get("btnTask") : nullptr) {
        eng::Transform* des = task->transform().Find("txtDes");
        if (auto* t = des ? des->GameObject().GetComponent<eng::Text>() : nullptr) {
            t->SetText(Localization::GetText("nian_beast_04"));
        }
    }
    PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    ChildLabel(goMyPlayerInfoCell_, "txtName", player.UserName());
    ChildLabel(goMyPlayerInfoCell_, "txtLv", std::to_string(player.UserLv()));
}

bool UINianMainDialog::isGetAllAward() const {
    return _nbeastLevelupData && _nbeastLevelupData->js_time - Utility::GetServerTime() < 1;
}

void UINianMainDialog::UpdateUI() {
    ChildLabel(goMyPlayerInfoCell_, "txtBullect/txtBullect",
               std::to_string(PropMgr::Instance()->GetPropsCountById(ITEMID)));
    ChildLabel(goMyPlayerInfoCell_, "txtBullect", Localization::GetText("nationalday_act_text_30"));
    if (!_nbeastLevelupData) {
        return;
    }
    NianMgr::Instance()->SetWeapn(_nbeastLevelupData->nianScore, imgIcon_.get());
    const bool claimed = _nbeastLevelupData->isGetAwarded;
    eng::SceneObject* beast = _imgAttackNian ? &_imgAttackNian->GameObject() : nullptr;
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
    SetShown(imgAwardBoxOpen_, claimed);
    SetShown(btnGetAward_, !claimed);
    const bool settling = isGetAllAward();
    SetShown(goStage1_, !settling);
    SetShown(goStage2_, settling);
    SetShown(btnInvitation_, _nbeastLevelupData->IsShowInvitedAllianceView());
    SetStateNodeInfo();
}

void UINianMainDialog::SetStateNodeInfo() {
    NianMgr* mgr = NianMgr::Instance();
    const std::vector<TaskItemPtr>& tasks = mgr->taskGroupDatasScore();
    if (tasks.size() > _taskScoreCells.size() && !loggedCells_) {
        loggedCells_ = true;
        eng::Logger::Write(eng::LogType::Error, "UINianMainDialog: " + std::to_string(tasks.size()) +
                                                    " score tasks but " + std::to_string(_taskScoreCells.size()) +
                                                    " stage cells; the rest are not shown");
    }
    for (size_t i = 0; i < tasks.size() && i < _taskScoreCells.size(); ++i) {
        if (NianStageTaskCell* cell = _taskScoreCells[i].get()) {
            cell->SetBaseInfo(tasks[i]);
        }
    }
    SetLabel(txtAllScore_, "");
    const int32_t score = _nbeastLevelupData ? _nbeastLevelupData->nianScore : 0;
    const int32_t top = mgr->MaxTaskScore();
    if (eng::Slider* slider = goSlider_.get()) {
        slider->SetInteractable(false);
        // Without score tasks there is no top score to divide by: the bar stays empty.
        slider->SetValue(top > 0 ? static_cast<float>(score) / static_cast<float>(top) : 0.0f);
    }
    if (score >= top) {
        SetShown(btnUp_, false);
    } else {
        SetShown(btnUp_, _nbeastLevelupData && _nbeastLevelupData->js_time >= Utility::GetServerTime());
    }
}

void UINianMainDialog::OnTimer() {
    const int64_t when = _nbeastLevelupData ? _nbeastLevelupData->js_time : 0;
    remainTime = SecondsUntil(when);
    SetLabel(txtTime_, Localization::GetText("cd_time") + ": " + Utility::ToDHM(remainTime));
    if (remainTime < 0) {
        SetLabel(txtTime_, Localization::GetText("nian_beast_34"));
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
        ui->OpenUI<UINianInvitationDiglog>(std::make_shared<UIContex>(1, std::any{}));
    }
}

void UINianMainDialog::OnclickUp() {
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI<UINianShootDiglog>();
    }
}

void UINianMainDialog::OnAttackNian() {
    isFire = true;
    if (NianPlayerInfoNode* node = goplayerInfoNode_.get()) {
        node->PlayEffect();
    }
    SetShown(goBaoZhu_, true);
    EventTimer::After(*this, &UINianMainDialog::PlayEffect, kAttackDelay);
}

void UINianMainDialog::PlayEffect() {
    if (eng::SceneObject* ef1 = ChildOf(goBaoZhu_, "ef1")) {
        ef1->SetActive(false);
    }
    if (eng::SceneObject* ef2 = ChildOf(goBaoZhu_, "ef2")) {
        ef2->SetActive(true);
    }
    FadeOut(_imgAttackNian.get());
}

void UINianMainDialog::FadeOut(eng::Image* image) {
    if (!image) {
        return;
    }
    eng::Color c = image->color();
    c.a = 1;
    image->SetColor(c);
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
        SetShown(d->imgAwardBox_, true);
        SetShown(d->btnGetAward_, false);
    });
    fade_ = &fade;
}

void UINianMainDialog::OnClickGetAward() {
    eng::SceneObject* attack = btnGetAward_.get();
    if (const auto* gray = attack ? attack->GetComponent<GrayGraphics>() : nullptr; gray && gray->IsGray()) {
        return;
    }
    if (_nbeastLevelupData && _nbeastLevelupData->isGetAwarded) {
        UIPopupMessage::Show(Localization::GetText("nian_beast_06"), EMessageTipsStyle::IDLE);
        return;
    }
    AudioPort::Current()->PlaySound("shootPao", Extends::ToGroup(EVoiceType::UnitOrder), nullptr, 0.5f);
    NianMgr::Instance()->MsgReqYearBeastSettlement();
}

void UINianMainDialog::UpdatePlayerInfoNode() {
    if (NianPlayerInfoNode* node = goplayerInfoNode_.get()) {
        node->SetInfo();
    }
    UpdateUI();
}

void UINianMainDialog::UpdateYearBeastUpdateData() {
    _nbeastLevelupData = NianMgr::Instance()->NianBeastLevelupDataInfo();
    UpdateUI();
}

void UINianMainDialog::OnYearBeastRandomOpenFireSeqEvent() {
    SetShown(imgAwardBox_, false);
    SetShown(imgAwardBoxOpen_, true);
    SetShown(openEffect_, true);
    EventTimer::After(*this, &UINianMainDialog::HideOpenEX, kOpenEffectSeconds);
}

void UINianMainDialog::HideOpenEX() { SetShown(openEffect_, false); }

}  // namespace wendle
