// The year-beast shooting game: its widgets, its states, the charge gauge, the shots and the round's result.
#include "activities/ui/events/nian/UINianShootDiglog.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "activities/NianMgr.h"
#include "activities/ui/events/common/EventTimer.h"
#include "activities/ui/events/nian/NianBullectCell.h"
#include "activities/ui/events/nian/NianStageTaskCell.h"
#include "activities/ui/events/nian/NumberAnimator.h"
#include "app/ports/AudioPort.h"
#include "config/Extends.h"
#include "engine/app/LocalSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/PlayerDataEvents.gen.h"
#include "events/CEventManager.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

constexpr int kStageCells = 5;  // stage cells of the built-in layout

// Bits of `logged_`: each kind of bad event data is logged once per dialog.
constexpr uint32_t kLogRate = 1u << 0;
constexpr uint32_t kLogMultiples = 1u << 1;
constexpr uint32_t kLogShot = 1u << 2;
constexpr uint32_t kLogStages = 1u << 3;

void SetLabel(const eng::Ref<eng::Text>& t, const std::string& text) {
    if (eng::Text* p = t.get()) {
        p->SetText(text);
    }
}
void SetLabel(eng::Text* t, const std::string& text) {
    if (t) {
        t->SetText(text);
    }
}

using widget_show::SetShown;

/// The text at `path` under `o`; null when either is missing.
eng::Text* TextUnder(const eng::Ref<eng::SceneObject>& o, const char* path) {
    eng::SceneObject* p = o.get();
    eng::Transform* child = p ? p->transform().Find(path) : nullptr;
    return child ? child->GameObject().GetComponent<eng::Text>() : nullptr;
}
eng::SceneObject* ObjectUnder(const eng::Ref<eng::SceneObject>& o, const char* path) {
    eng::SceneObject* p = o.get();
    eng::Transform* child = p ? p->transform().Find(path) : nullptr;
    return child ? &child->GameObject() : nullptr;
}
template <class C>
eng::Ref<eng::SceneObject> ObjectOf(C* c) {
    return eng::Ref<eng::SceneObject>(c ? &c->GameObject() : nullptr);
}

std::string ScoreKey(size_t i) { return std::string(UINianShootDiglog::kKeyPrefix) + "Score" + std::to_string(i); }
std::string BeiKey() { return std::string(UINianShootDiglog::kKeyPrefix) + "bei"; }

}  // namespace

std::vector<eng::WidgetRow> UINianShootDiglog::Widgets() {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> w = {
        {"txtTitle", K::Txt, {}},
        {"txtCount", K::Txt, {}},
        {"txtOwn", K::Txt, {}},
        {"txtOrderDes", K::Txt, {}},
        {"txtShowLiDes", K::Txt, {}},
        {"txtBeiDes", K::Txt, {}},
        {"txtBeiCount", K::Txt, {}, {"GrayGraphics"}},
        {"txtFireDes", K::Txt, {}},
        {"txtFireName", K::Txt, {}},
        {"txtRest", K::Txt, {}},
        {"txtAllScoreDes", K::Txt, {}},
        {"txtAllScore", K::Txt, {}},
        {"txtdes", K::Txt, {}},
        {"btnClose", K::Btn, {}},
        {"btnChoseBei", K::Btn, {}, {"GrayGraphics"}},
        {"btnFire", K::Btn, {}, {"GrayGraphics"}},
        {"btnRest", K::Btn, {}, {"GrayGraphics"}},
        {"imgTargeting", K::Img, {}},
        {"imgTargeting/goTargetingCell", K::Img, {}, {}, 0, {}, true},
        {"imgIcon", K::Img, {}},
        {"imgShowLi", K::Img, {}},
        {"imgIcon1", K::Img, {}},
        {"imgIcon1/txtName", K::Txt, {}},
        {"imgIcon1/txtDes", K::Txt, {}},
        {"imgIcon2", K::Img, {}},
        {"imgIcon2/txtName", K::Txt, {}},
        {"imgIcon2/txtDes", K::Txt, {}},
        {"goSlider", K::Slider, {}},
        {"effectFire", K::Effect, {}, {"ParticleSystem"}},
        {"goGrid", K::Go, {}},
    };
    for (int i = 0; i < kBullets; ++i) {
        const std::string cell = "goGrid/Bullect" + std::to_string(i);
        w.push_back(UILink::NestedRow(cell, {"goShootDown", "imgWen", "txtOrder", "txtWen", "txtScore"},
                                      {"NianBullectCell"}, false));
        w.push_back({cell + "/goShootDown", K::Go, {}});
        w.push_back({cell + "/imgWen", K::Img, {}});
        w.push_back({cell + "/txtOrder", K::Txt, {}});
        w.push_back({cell + "/txtWen", K::Txt, {}});
        w.push_back({cell + "/txtScore", K::Txt, {}});
    }
    const std::vector<eng::WidgetRow> rest = {
        {"goStateNode1", K::Go, {}},
        {"goStateNode1/goTexiao1", K::Go, {}},
        {"goStateNode1/goXuanZhuan", K::Go, {}},
        {"goStateNode1/imgGun1", K::Img, {}},
        {"goStateNode1/imgGunTween", K::Img, {}},
        {"goStateNode2", K::Go, {}},
        {"goStateNode2/imgGun", K::Img, {}},
        {"goStateNode2/imgGunFire", K::Img, {}},
        {"goStateNode3", K::Go, {}},
        {"goStateNode3/goStateScore1", K::Go, {}},
        {"goStateNode3/goStateScore1/txtScoreDes", K::Txt, {}},
        {"goStateNode3/goStateScore1/txtScore", K::Txt, {}, {"NumberAnimator"}},
        {"goStateNode3/goStateScore1/txtBeiCount", K::Txt, {}, {"NumberAnimator"}},
        {"goStateNode3/goStateScore2", K::Go, {}},
        {"goStateNode3/goStateScore2/txtScoreDes", K::Txt, {}},
        {"goStateNode3/goStateScore2/txtScore", K::Txt, {}},
        {"goTopScoreNode", K::Go, {}},
    };
    w.insert(w.end(), rest.begin(), rest.end());
    for (int i = 0; i < kStageCells; ++i) {
        const std::string cell = "goTopScoreNode/Stage" + std::to_string(i);
        w.push_back({cell, K::Registered, "NianStageTaskCell"});
        w.push_back({cell + "/txtDes", K::Txt, {}});
        w.push_back({cell + "/txtScore", K::Txt, {}});
        w.push_back({cell + "/btnGetAward", K::Btn, {}});
        w.push_back({cell + "/btnGetAward/txtGetAward", K::Txt, {}});
    }
    const std::vector<eng::WidgetRow> tip = {
        {"goUptip", K::Go, {}},
        {"goUptip/imgMask", K::Img, {}},
        {"goUptip/txtTitleUpTip", K::Txt, {}},
    };
    w.insert(w.end(), tip.begin(), tip.end());
    return w;
}

void UINianShootDiglog::RegisterClass() {
    DialogRegistry::Register<UINianShootDiglog, CGameUI>(kResKey, true, Widgets());
}

void UINianShootDiglog::Awake() {
    CGameUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    const auto text = [link](const char* name) { return eng::Ref<eng::Text>(link->Get<eng::Text>(name)); };
    const auto image = [link](const char* name) { return eng::Ref<eng::Image>(link->Get<eng::Image>(name)); };
    const auto object = [link](const char* name) { return eng::Ref<eng::SceneObject>(link->Get(name)); };
    txtTitle_ = text("txtTitle");
    txtCount_ = text("txtCount");
    txtOwn_ = text("txtOwn");
    txtOrderDes_ = text("txtOrderDes");
    txtShowLiDes_ = text("txtShowLiDes");
    txtBeiDes_ = text("txtBeiDes");
    txtBeiCount_ = text("txtBeiCount");
    txtFireDes_ = text("txtFireDes");
    txtFireName_ = text("txtFireName");
    txtRest_ = text("txtRest");
    txtAllScoreDes_ = text("txtAllScoreDes");
    txtAllScore_ = text("txtAllScore");
    txtdes_ = text("txtdes");
    btnChoseBei_ = object("btnChoseBei");
    btnFire_ = object("btnFire");
    btnRest_ = object("btnRest");
    imgTargeting_ = image("imgTargeting");
    imgIcon_ = image("imgIcon");
    imgShowLi_ = image("imgShowLi");
    imgIcon1_ = image("imgIcon1");
    imgIcon2_ = image("imgIcon2");
    goSlider_ = link->Get<eng::Slider>("goSlider");
    effectFire_ = object("effectFire");
    goGrid_ = object("goGrid");
    goStateNode1_ = object("goStateNode1");
    goTexiao1_ = object("goTexiao1");
    goXuanZhuan_ = object("goXuanZhuan");
    imgGun1_ = object("imgGun1");
    imgGunTween_ = object("imgGunTween");
    goStateNode2_ = object("goStateNode2");
    goTargetingCell_ = object("goTargetingCell");
    goStateNode3_ = object("goStateNode3");
    goTopScoreNode_ = object("goTopScoreNode");
    goStateScore1_ = object("goStateScore1");
    goStateScore2_ = object("goStateScore2");
    goUptip_ = object("goUptip");
    if (eng::SceneObject* grid = goGrid_.get()) {
        for (size_t i = 0; i < grid->transform().ChildCount(); ++i) {
            if (auto* cell = grid->transform().GetChild(i)->GameObject().GetComponent<NianBullectCell>()) {
                _nianBullectCells.emplace_back(cell);
            }
        }
    }
    if (eng::SceneObject* top = goTopScoreNode_.get()) {
        for (size_t i = 0; i < top->transform().ChildCount(); ++i) {
            if (auto* cell = top->transform().GetChild(i)->GameObject().GetComponent<NianStageTaskCell>()) {
                _taskScoreCells.emplace_back(cell);
            }
        }
    }
    link->AddClickEvent("btnClose", UILink::ClickHandler(this, &UINianShootDiglog::OnClickClose));
    link->AddClickEvent("btnChoseBei", [this] { OnClickChoseBei(false); });
    link->AddClickEvent("btnFire", UILink::ClickHandler(this, &UINianShootDiglog::OnClickFire));
    link->AddClickEvent("btnRest", UILink::ClickHandler(this, &UINianShootDiglog::OnClickRest));
    link->AddClickEvent("imgMask", UILink::ClickHandler(this, &UINianShootDiglog::OnClickCloseUpTip));
}

void UINianShootDiglog::OnUIEnable() {
    CEventManager::RegEventHandler<CEvent::YearBeastRandomOpenFireSeqEvent>(
        this, [this](const EventSender&, const CEvent::YearBeastRandomOpenFireSeqEvent&) {
            OnYearBeastRandomOpenFireSeqEvent();
        });
    CEventManager::RegEventHandler<CEvent::YearBeastOpenFireEvent>(
        this, [this](const EventSender&, const CEvent::YearBeastOpenFireEvent& e) {
            OnYearBeastOpenFireEvent(e.numberOfRings);
        });
    CEventManager::RegEventHandler<CEvent::PropsUpdate>(
        this, [this](const EventSender&, const CEvent::PropsUpdate&) { OnPropsUpdate(); });
    Intialize();
}

void UINianShootDiglog::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UINianShootDiglog::Dispose(bool disposing) {
    CancelInvoke();
    CGameUI::Dispose(disposing);
}

void UINianShootDiglog::Intialize() {
    _shootType = EShootType::ShootType1;
    SetLabel(txtTitle_, Localization::GetText("nian_beast_07"));
    SetLabel(txtOwn_, Localization::GetText("nationalday_act_text_30"));
    SetLabel(txtOrderDes_, Localization::GetText("nian_beast_08"));
    SetLabel(txtShowLiDes_, Localization::GetText("nian_beast_09"));
    SetLabel(txtBeiDes_, Localization::GetText("nian_beast_10"));
    SetLabel(txtFireName_, Localization::GetText("nian_beast_11"));
    SetLabel(txtRest_, Localization::GetText("nian_beast_12"));
    SetLabel(txtAllScoreDes_, Localization::GetText("nian_beast_13"));
    SetLabel(txtdes_, Localization::GetText("gacha_text_10"));
    SetBaseInfo();
}

void UINianShootDiglog::LogOnce(uint32_t bit, const std::string& what) {
    if ((logged_ & bit) == 0) {
        logged_ |= bit;
        eng::Logger::Write(eng::LogType::Error, "UINianShootDiglog: " + what);
    }
}

int32_t UINianShootDiglog::Ammo() const { return PropMgr::Instance()->GetPropsCountById(ITEMID); }

int32_t UINianShootDiglog::Rate() {
    const JCNianBeastLevelupData* cfg = _nianBeastInfo ? _nianBeastInfo->_config.get() : nullptr;
    if (!cfg || cfg->rate.empty()) {
        LogOnce(kLogRate, "the event has no rates; firing is off");
        return 1;
    }
    if (indexBei < 0 || static_cast<size_t>(indexBei) >= cfg->rate.size()) {
        LogOnce(kLogRate, "rate position " + std::to_string(indexBei) + " is not among the rates; the first is used");
        indexBei = 0;
    }
    return cfg->rate[static_cast<size_t>(indexBei)];
}

std::string UINianShootDiglog::OwnerId() const {
    return std::to_string(SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId());
}

bool UINianShootDiglog::StoredIsOwn() const { return eng::LocalSettings::Get().GetString(kOwnerKey) == OwnerId(); }

bool UINianShootDiglog::IsGray(const eng::Ref<eng::SceneObject>& o) {
    const eng::SceneObject* p = o.get();
    const GrayGraphics* gray = p ? p->GetComponent<GrayGraphics>() : nullptr;
    return gray && gray->IsGray();
}

void UINianShootDiglog::SetGray(const eng::Ref<eng::SceneObject>& o, bool gray) {
    eng::SceneObject* p = o.get();
    if (GrayGraphics* g = p ? p->GetComponent<GrayGraphics>() : nullptr) {
        g->SetGray(gray);
    }
}

float UINianShootDiglog::ChargeFill() const { return imgShowLi_ ? imgShowLi_->fillAmount() : 0.0f; }

void UINianShootDiglog::SetBaseInfo() {
    for (const eng::Ref<eng::SceneObject>& marker : _goTargetingCells) {
        if (eng::SceneObject* m = marker.get()) {
            eng::Destroy(m);
        }
    }
    _goTargetingCells.clear();
    NianMgr* mgr = NianMgr::Instance();
    _nianBeastInfo = mgr->NianBeastLevelupDataInfo();
    if (_nianBeastInfo && _nianBeastInfo->ownBullet > 0) {
        _shootType = EShootType::ShootType2;
    }
    const int32_t score = _nianBeastInfo ? _nianBeastInfo->nianScore : 0;
    mgr->SetWeapn(score, imgIcon_.get());
    SetLabel(txtCount_, std::to_string(Ammo()));
    const std::vector<TaskItemPtr>& stages = mgr->taskGroupDatasScore();
    if (taskItemDataList.empty()) {
        for (const TaskItemPtr& task : stages) {
            taskItemDataList.push_back(task ? task->CurState() : 0);
        }
    }
    if (stages.size() > _taskScoreCells.size()) {
        LogOnce(kLogStages, std::to_string(stages.size()) + " score tasks but " +
                                std::to_string(_taskScoreCells.size()) + " stage cells; the rest are not shown");
    }
    for (size_t i = 0; i < stages.size(); ++i) {
        const TaskItemPtr& task = stages[i];
        if (i < _taskScoreCells.size()) {
            if (NianStageTaskCell* cell = _taskScoreCells[i].get()) {
                cell->SetBaseInfo(task);
            }
        }
        const int32_t state = task ? task->CurState() : 0;
        if (i >= taskItemDataList.size()) {
            taskItemDataList.push_back(state);
        } else if (taskItemDataList[i] != state) {
            isChangeState = true;
            changeStateIndex = static_cast<int32_t>(i);
            taskItemDataList[i] = state;
        }
    }
    if (eng::Slider* slider = goSlider_.get()) {
        slider->SetInteractable(false);
        // No score stages means no scale to measure the score on.
        const int32_t max = mgr->MaxTaskScore();
        slider->SetValue(max > 0 ? static_cast<float>(score) / static_cast<float>(max) : 0.0f);
    }
    HideAllNode();
    switch (_shootType) {
        case EShootType::ShootType3:
            SetShootTypeInfo3();
            break;
        case EShootType::ShootType2:
            SetShootTypeInfo2();
            break;
        case EShootType::ShootType1:
            SetShootTypeInfo1();
            break;
    }
}

void UINianShootDiglog::HideAllNode() {
    SetShown(goStateNode1_, false);
    SetShown(goStateNode2_, false);
    SetShown(goStateNode3_, false);
    SetShown(goUptip_, false);
}

void UINianShootDiglog::SetShootTypeInfo1() {
    SetShown(goStateNode1_, true);
    const JCNianBeastLevelupData* cfg = _nianBeastInfo ? _nianBeastInfo->_config.get() : nullptr;
    const std::vector<int32_t> none;
    const std::vector<int32_t>& multiples = cfg ? cfg->bulletMultiple : none;
    if (multiples.size() < _nianBullectCells.size()) {
        LogOnce(kLogMultiples,
                "the event has " + std::to_string(multiples.size()) + " bullet multiples; cells without one are left");
    }
    for (size_t i = 0; i < _nianBullectCells.size() && i < multiples.size(); ++i) {
        if (NianBullectCell* cell = _nianBullectCells[i].get()) {
            cell->SetBaseInfo(0, multiples[i], 0, false);
        }
    }
    StartGaugeLook(false);
}

void UINianShootDiglog::StartGaugeLook(bool charging) {
    SetShown(goTexiao1_, charging);
    SetShown(goXuanZhuan_, charging);
    SetShown(imgGun1_, !charging);
    SetShown(imgGunTween_, charging);
}

void UINianShootDiglog::OnPointerDown(eng::PointerEventData& e) {
    (void)e;
    if (_shootType != EShootType::ShootType1 || Ammo() < kBullets) {
        return;
    }
    isCharging = true;
    isFang = false;
    currentCharge = 0;
    if (eng::Image* gauge = imgShowLi_.get()) {
        gauge->SetFillAmount(0);
    }
    StartGaugeLook(true);
    const JCNianBeastLevelupData* cfg = _nianBeastInfo ? _nianBeastInfo->_config.get() : nullptr;
    for (size_t i = 0; cfg && i < _nianBullectCells.size() && i < cfg->bulletMultiple.size(); ++i) {
        if (NianBullectCell* cell = _nianBullectCells[i].get()) {
            cell->SetBaseInfo(0, cfg->bulletMultiple[i], 0, true);
        }
    }
}

void UINianShootDiglog::OnPointerUp(eng::PointerEventData& e) {
    (void)e;
    if (_shootType != EShootType::ShootType1 || Ammo() <= kBullets - 1) {
        return;
    }
    isCharging = false;
    isFang = false;
    if (eng::Image* gauge = imgShowLi_.get()) {
        gauge->SetFillAmount(0);
    }
    StartGaugeLook(false);
    NianMgr::Instance()->MsgReqYearBeastRandomOpenFireSeq();
}

void UINianShootDiglog::ChargeComplete() {
    if (eng::Image* gauge = imgShowLi_.get()) {
        gauge->SetFillAmount(1);
    }
    isCharging = false;
    isFang = true;
}

void UINianShootDiglog::Update() {
    const auto dt = static_cast<float>(eng::Time::deltaTime());
    eng::Image* gauge = imgShowLi_.get();
    if (isCharging) {
        currentCharge += dt;
        const float fill = currentCharge / chargeTime;
        if (gauge) {
            gauge->SetFillAmount(std::min(fill, 1.0f));
        }
        if (fill >= 1) {
            ChargeComplete();
        }
    } else if (isFang) {
        currentCharge -= dt;
        if (currentCharge <= 0) {
            currentCharge = 0;
            isFang = false;
            isCharging = true;
        }
        if (gauge) {
            gauge->SetFillAmount(currentCharge / chargeTime);
        }
    }
    curJianGeTime += dt;
}

void UINianShootDiglog::OnYearBeastRandomOpenFireSeqEvent() {
    _nianBeastInfo = NianMgr::Instance()->NianBeastLevelupDataInfo();
    _shootType = EShootType::ShootType2;
    SetBaseInfo();
}

void UINianShootDiglog::SetBtnChoseBeiGray(bool state) {
    SetGray(btnChoseBei_, state);
    SetGray(ObjectOf(txtBeiCount_.get()), state);
}

void UINianShootDiglog::SetShootTypeInfo2() {
    SetBtnChoseBeiGray(false);
    SetShown(goStateNode2_, true);
    indexBei = StoredIsOwn() ? eng::LocalSettings::Get().GetInt(BeiKey(), 0) : 0;
    SetLabel(txtBeiCount_, "x" + std::to_string(Rate()));
    SetBeiCount();
    const std::vector<int32_t> none;
    const std::vector<int32_t>& order = _nianBeastInfo ? _nianBeastInfo->indexBulletList : none;
    if (order.size() < _nianBullectCells.size()) {
        LogOnce(kLogMultiples,
                "the round has " + std::to_string(order.size()) + " bullets; cells without one are left");
    }
    for (size_t i = 0; i < _nianBullectCells.size() && i < order.size(); ++i) {
        if (NianBullectCell* cell = _nianBullectCells[i].get()) {
            cell->SetBaseInfo(0, order[i], 0, false);
        }
    }
    const std::array<int32_t, kBullets> stored = LoadScores();
    huanList.assign(stored.begin(), stored.end());
    const int32_t rate = Rate();
    for (size_t i = 0; i < huanList.size() && i < order.size(); ++i) {
        const int32_t w = huanList[i];
        const int32_t m = order[i];
        if (w > 0) {
            SetBtnChoseBeiGray(true);
        }
        _allHuanNum += w * m * rate;
        if (i < _nianBullectCells.size()) {
            if (NianBullectCell* cell = _nianBullectCells[i].get()) {
                cell->SetBaseInfo(w, m, w * m, false);
            }
        }
    }
    OnClickChoseBei(true);
}

void UINianShootDiglog::SetBeiCount() {
    const int32_t r = Rate();
    SetLabel(txtBeiCount_, "x" + std::to_string(r));
    SetLabel(txtFireDes_, Localization::GetText("nian_beast_14", r * kBullets));
    const JCNianBeastLevelupData* cfg = _nianBeastInfo ? _nianBeastInfo->_config.get() : nullptr;
    const bool noRates = !cfg || cfg->rate.empty();
    SetGray(btnFire_, noRates || Ammo() < r * kBullets);
}

std::array<int32_t, UINianShootDiglog::kBullets> UINianShootDiglog::LoadScores() const {
    std::array<int32_t, kBullets> out{};
    if (!StoredIsOwn()) {
        return out;
    }
    const eng::LocalSettings& settings = eng::LocalSettings::Get();
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = settings.GetInt(ScoreKey(i), 0);
    }
    return out;
}

void UINianShootDiglog::SaveScores(const std::vector<int32_t>& scores) const {
    eng::LocalSettings& settings = eng::LocalSettings::Get();
    settings.SetString(kOwnerKey, OwnerId());
    for (size_t i = 0; i < scores.size(); ++i) {
        settings.SetInt(ScoreKey(i), scores[i]);
    }
    settings.Save();
}

void UINianShootDiglog::ClearScores() const {
    eng::LocalSettings& settings = eng::LocalSettings::Get();
    for (size_t i = 0; i < kBullets; ++i) {
        settings.DeleteKey(ScoreKey(i));
    }
    settings.DeleteKey(BeiKey());
}

void UINianShootDiglog::OnClickChoseBei(bool isInti) {
    if (isInti) {
        if (!IsGray(btnChoseBei_)) {
            indexBei = 0;
            SetBeiCount();
        }
        return;
    }
    if (IsGray(btnChoseBei_)) {
        return;
    }
    const JCNianBeastLevelupData* cfg = _nianBeastInfo ? _nianBeastInfo->_config.get() : nullptr;
    const auto count = static_cast<int32_t>(cfg ? cfg->rate.size() : 0);
    indexBei = indexBei + 1 >= count ? 0 : indexBei + 1;
    SetBeiCount();
}

void UINianShootDiglog::OnClickFire() {
    if (IsGray(btnFire_) || curJianGeTime < jianGeTimeFire) {
        return;
    }
    if (eng::SceneObject* effect = effectFire_.get()) {
        effect->SetActive(true);
        if (auto* particles = effect->GetComponent<eng::ParticleSystem>()) {
            particles->Play();
        }
    }
    PlayFireTween();
    EventTimer::After(*this, &UINianShootDiglog::HideEffectFire, 0.5f);
    EventTimer::After(*this, &UINianShootDiglog::HideFireTween, 0.2f);
    NianMgr::Instance()->MsgReqYearBeastOpenFire(Rate());
    curJianGeTime = 0;
    AudioPort::Current()->PlaySound("shootGun", Extends::ToGroup(EVoiceType::UnitOrder), nullptr, 0.5f);
}

void UINianShootDiglog::PlayFireTween() {
    if (eng::SceneObject* gun = ObjectUnder(goStateNode2_, "imgGun")) {
        gun->SetActive(false);
    }
    if (eng::SceneObject* fire = ObjectUnder(goStateNode2_, "imgGunFire")) {
        fire->SetActive(true);
    }
}

void UINianShootDiglog::HideFireTween() {
    if (eng::SceneObject* gun = ObjectUnder(goStateNode2_, "imgGun")) {
        gun->SetActive(true);
    }
    if (eng::SceneObject* fire = ObjectUnder(goStateNode2_, "imgGunFire")) {
        fire->SetActive(false);
    }
}

void UINianShootDiglog::HideEffectFire() { SetShown(effectFire_, false); }

void UINianShootDiglog::OnYearBeastOpenFireEvent(int32_t numberOfRings) {
    SetBtnChoseBeiGray(true);
    eng::LocalSettings& settings = eng::LocalSettings::Get();
    settings.SetString(kOwnerKey, OwnerId());
    settings.SetInt(BeiKey(), indexBei);
    _nianBeastInfo = NianMgr::Instance()->NianBeastLevelupDataInfo();
    const int32_t k = _nianBeastInfo ? _nianBeastInfo->curIndexBullet - 1 : -1;
    const std::vector<int32_t> none;
    const std::vector<int32_t>& order = _nianBeastInfo ? _nianBeastInfo->indexBulletList : none;
    if (k >= 0 && static_cast<size_t>(k) < huanList.size() && static_cast<size_t>(k) < order.size()) {
        const auto at = static_cast<size_t>(k);
        huanList[at] = numberOfRings;
        const int32_t m = order[at];
        _allHuanNum += numberOfRings * m * Rate();
        if (at < _nianBullectCells.size()) {
            if (NianBullectCell* cell = _nianBullectCells[at].get()) {
                cell->SetBaseInfo(numberOfRings, m, numberOfRings * m, false);
            }
        }
    } else {
        LogOnce(kLogShot, "shot position " + std::to_string(k) + " is outside the round; the shot is not recorded");
    }
    HitTarget(numberOfRings);
    if (!_nianBeastInfo || _nianBeastInfo->ownBullet < 1) {
        ClearScores();
        huanList.assign(kBullets, 0);
        _shootType = EShootType::ShootType3;
        SetGray(btnFire_, true);
        EventTimer::After(*this, &UINianShootDiglog::SetBaseInfo, 2.0f);
    }
    SaveScores(huanList);
}

void UINianShootDiglog::HitTarget(int32_t ringNumber) {
    if (ringNumber < 1 || ringNumber > 10) {
        DebugLogger::LogError("Invalid ring number: " + std::to_string(ringNumber));
        return;
    }
    eng::SceneObject* tmpl = goTargetingCell_.get();
    eng::Image* target = imgTargeting_.get();
    if (!tmpl || !target) {
        return;
    }
    const float outer = static_cast<float>(220 - 20 * ringNumber);
    eng::RandomSource& random = eng::RandomSource::Current();
    const float radius = random.Range(outer - 20.0f, outer);
    const float angle = random.Range(0.0f, 360.0f) * std::numbers::pi_v<float> / 180.0f;
    eng::SceneObject* marker = eng::Instantiate(*tmpl, &target->transform());
    if (!marker) {
        return;
    }
    marker->SetActive(true);
    _goTargetingCells.emplace_back(marker);
    if (auto* rect = marker->GetComponent<eng::RectTransform>()) {
        rect->SetAnchoredPosition({radius * std::cos(angle), radius * std::sin(angle)});
    }
}

void UINianShootDiglog::SetShootTypeInfo3() {
    SetShown(goStateNode3_, true);
    SetShown(goStateScore1_, true);
    SetShown(goStateScore2_, false);
    SetLabel(TextUnder(goStateScore1_, "txtScoreDes"), Localization::GetText("nian_beast_15"));
    eng::Text* score = TextUnder(goStateScore1_, "txtScore");
    eng::Text* bei = TextUnder(goStateScore1_, "txtBeiCount");
    for (eng::Text* t : {score, bei}) {
        if (t) {
            t->transform().SetLocalScale({1, 1, 1});
        }
    }
    SetLabel(score, std::to_string(_allHuanNum));
    const int32_t rate = Rate();
    if (rate == 1) {
        SetStateScore2();
        return;
    }
    if (auto* counter = score ? score->GameObject().GetComponent<NumberAnimator>() : nullptr) {
        counter->StartAnimation(0, _allHuanNum, "");
    }
    if (auto* counter = bei ? bei->GameObject().GetComponent<NumberAnimator>() : nullptr) {
        counter->StartAnimation(1, rate, "X");
    }
    EventTimer::After(*this, &UINianShootDiglog::SetStateScore2, 2.0f);
    SetLabel(txtAllScore_, std::to_string(_allHuanNum));
}

void UINianShootDiglog::SetStateScore2() {
    SetShown(goStateScore1_, false);
    SetShown(goStateScore2_, true);
    SetGray(btnRest_, Ammo() < kBullets);
    SetLabel(TextUnder(goStateScore2_, "txtScoreDes"), Localization::GetText("nian_beast_16"));
    SetLabel(TextUnder(goStateScore2_, "txtScore"), std::to_string(_allHuanNum));
    SetLabel(txtAllScore_, std::to_string(_allHuanNum));
    EventTimer::After(*this, &UINianShootDiglog::SetUptip, 1.0f);
}

void UINianShootDiglog::SetUptip() {
    if (!isChangeState) {
        return;
    }
    SetShown(goUptip_, true);
    changeStateIndex += 2;
    const int32_t c = changeStateIndex;
    NianMgr* mgr = NianMgr::Instance();
    mgr->SetWeapnByIndex(c, imgIcon2_.get());
    mgr->SetWeapnByIndex(c - 1, imgIcon1_.get());
    const eng::Ref<eng::SceneObject> icon1 = ObjectOf(imgIcon1_.get());
    const eng::Ref<eng::SceneObject> icon2 = ObjectOf(imgIcon2_.get());
    SetLabel(TextUnder(icon1, "txtName"), Localization::GetText("nian_weapon_" + std::to_string(c - 1)));
    SetLabel(TextUnder(icon1, "txtDes"), Localization::GetText("nian_weaponAttack_" + std::to_string(c - 1)));
    SetLabel(TextUnder(icon2, "txtName"), Localization::GetText("nian_weapon_" + std::to_string(c)));
    SetLabel(TextUnder(icon2, "txtDes"), Localization::GetText("nian_weaponAttack_" + std::to_string(c)));
    SetLabel(TextUnder(goUptip_, "txtTitleUpTip"), Localization::GetText("nian_beast_37"));
}

void UINianShootDiglog::OnClickCloseUpTip() {
    SetShown(goUptip_, false);
    isChangeState = false;
    changeStateIndex = 1;
}

void UINianShootDiglog::OnClickRest() {
    if (IsGray(btnRest_)) {
        return;
    }
    _allHuanNum = 0;
    _shootType = EShootType::ShootType1;
    SetBaseInfo();
}

void UINianShootDiglog::OnPropsUpdate() { SetLabel(txtCount_, std::to_string(Ammo())); }

}  // namespace wendle
