// The year-beast shooting game: its widgets, its states, the charge gauge, the shots and the round's result.
#include "activities/ui/events/nian/UINianShootDiglog.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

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
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Runs the shooting game as three states held in _shootType: charging the gauge, firing the round
// and showing the result. SetBaseInfo is the hub: it rereads the event data, refreshes the stage
// cells and the score bar, then shows the node of the current state. Releasing the gauge and
// pressing fire only send requests; the round and its score move on when the matching events
// arrive. Ring counts and the chosen rate go to local settings under the player's id, so an
// interrupted round can be resumed. Delayed steps lead from the last shot to the result and on to
// the upgrade tip.
constexpr int kStageCells = 5;  // stage cells of the built-in layout

// Names the dialog looks up under a widget as well as naming them in its table.
constexpr const char* kScoreDes = "txtScoreDes";           ///< a score state's label
constexpr const char* kScore = "txtScore";                 ///< a score, of a state or a stage
// Names two different texts: the dialog's own rate text, and the one under goStateScore1 that
// counts up in the result.
constexpr const char* kBeiCount = "txtBeiCount";           ///< the rate, chosen and counted up
constexpr const char* kName = "txtName";                   ///< a weapon's name in the upgrade tip
constexpr const char* kDes = "txtDes";                     ///< a weapon's attack in the upgrade tip, a stage's label
constexpr const char* kTitleUpTip = "txtTitleUpTip";       ///< the upgrade tip's title
constexpr const char* kGun = "imgGun";                     ///< the gun at rest
constexpr const char* kGunFire = "imgGunFire";             ///< the gun firing
constexpr const char* kTargeting = "imgTargeting";         ///< the aim
constexpr const char* kTargetingCell = "goTargetingCell";  ///< the aim's hidden cell, under it
constexpr const char* kIcon1 = "imgIcon1";                 ///< the upgrade tip's first weapon
constexpr const char* kIcon2 = "imgIcon2";                 ///< its second weapon
constexpr const char* kEffectFire = "effectFire";          ///< the fire effect
constexpr const char* kGrid = "goGrid";                    ///< the bullet cells
constexpr const char* kState1 = "goStateNode1";            ///< the gun's states and the score
constexpr const char* kState2 = "goStateNode2";
constexpr const char* kState3 = "goStateNode3";
constexpr const char* kScore1 = "goStateScore1";  ///< under the third state
constexpr const char* kScore2 = "goStateScore2";
constexpr const char* kTop = "goTopScoreNode";    ///< the stage cells
constexpr const char* kTip = "goUptip";           ///< the upgrade tip
constexpr const char* kTipMask = "imgMask";       ///< its mask, closing it
constexpr const char* kChoseBei = "btnChoseBei";  ///< the gun's buttons, greyed as a whole
constexpr const char* kFire = "btnFire";
constexpr const char* kRest = "btnRest";

/// The path of `name` under `parent`.
std::string Under(const char* parent, const char* name) { return std::string(parent) + "/" + name; }

// Bits of `logged_`: each kind of bad event data is logged once per dialog.
constexpr uint32_t kLogRate = 1u << 0;
// Shared by the check on the bullet multiples and the check on the round's bullet order, so once
// one of them has been logged the other stays silent.
constexpr uint32_t kLogMultiples = 1u << 1;
constexpr uint32_t kLogShot = 1u << 2;
constexpr uint32_t kLogStages = 1u << 3;

// A missing widget is skipped, so a layout without some label still runs the rest of the dialog.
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
// Finds a child that has no field of its own, such as the two gun images; null when the parent or
// the child is missing, so callers test the result.
eng::SceneObject* ObjectUnder(const eng::Ref<eng::SceneObject>& o, const char* path) {
    eng::SceneObject* p = o.get();
    eng::Transform* child = p ? p->transform().Find(path) : nullptr;
    return child ? &child->GameObject() : nullptr;
}
// Gives the object that carries component `c`, so that a bound text or image can go to helpers
// that take objects; a null component gives an empty reference.
template <class C>
eng::Ref<eng::SceneObject> ObjectOf(C* c) {
    return eng::Ref<eng::SceneObject>(c ? &c->GameObject() : nullptr);
}

// One settings key per shot, numbered from 0: the first shot is stored under the prefix followed
// by "Score0".
std::string ScoreKey(size_t i) { return std::string(UINianShootDiglog::kKeyPrefix) + "Score" + std::to_string(i); }
std::string BeiKey() { return std::string(UINianShootDiglog::kKeyPrefix) + "bei"; }

}  // namespace

// The dialog's widgets, each named once: the texts, the buttons, the aim with its cell, the icons and the two weapons
// of the upgrade tip, the gauge, the fire effect, the bullet cells' grid, the three states of the gun and the score,
// the stage cells' row and the upgrade tip.
const BindTable<UINianShootDiglog>& UINianShootDiglog::Bindings() {
    using U = UINianShootDiglog;
    using K = eng::WidgetKind;
    // Built on the first call and kept for the rest of the run. Button rows also fill a field
    // because the code greys those buttons later, while OnClick rows need just the handler.
    // Widgets that sit under another one are named by their path from that parent.
    static const BindTable<U> table{
        Bind::Text("txtTitle", &U::txtTitle_),
        Bind::Text("txtCount", &U::txtCount_),
        Bind::Text("txtOwn", &U::txtOwn_),
        Bind::Text("txtOrderDes", &U::txtOrderDes_),
        Bind::Text("txtShowLiDes", &U::txtShowLiDes_),
        Bind::Text("txtBeiDes", &U::txtBeiDes_),
        Bind::Text(kBeiCount, &U::txtBeiCount_),
        Bind::Text("txtFireDes", &U::txtFireDes_),
        Bind::Text("txtFireName", &U::txtFireName_),
        Bind::Text("txtRest", &U::txtRest_),
        Bind::Text("txtAllScoreDes", &U::txtAllScoreDes_),
        Bind::Text("txtAllScore", &U::txtAllScore_),
        Bind::Text("txtdes", &U::txtdes_),
        Bind::OnClick("btnClose", &U::OnClickClose),
        Bind::Button(kChoseBei, &U::btnChoseBei_, &U::OnClickChoseBeiButton),
        Bind::Button(kFire, &U::btnFire_, &U::OnClickFire),
        Bind::Button(kRest, &U::btnRest_, &U::OnClickRest),
        Bind::Image(kTargeting, &U::imgTargeting_),
        Bind::Image(Under(kTargeting, kTargetingCell), &U::goTargetingCell_),
        Bind::Image("imgIcon", &U::imgIcon_),
        Bind::Image("imgShowLi", &U::imgShowLi_),
        Bind::Image(kIcon1, &U::imgIcon1_),
        Bind::Image(kIcon2, &U::imgIcon2_),
        Bind::Widget(eng::WidgetRow{"goSlider", K::Slider, {}}, &U::goSlider_),
        Bind::Widget(eng::WidgetRow{kEffectFire, K::Effect, {}}, &U::effectFire_),
        Bind::Object(kGrid, &U::goGrid_),
        Bind::Object(kState1, &U::goStateNode1_),
        Bind::Object(std::string(kState1) + "/goTexiao1", &U::goTexiao1_),
        Bind::Object(std::string(kState1) + "/goXuanZhuan", &U::goXuanZhuan_),
        Bind::Image(std::string(kState1) + "/imgGun1", &U::imgGun1_),
        Bind::Image(std::string(kState1) + "/imgGunTween", &U::imgGunTween_),
        Bind::Object(kState2, &U::goStateNode2_),
        Bind::Object(kState3, &U::goStateNode3_),
        Bind::Object(Under(kState3, kScore1), &U::goStateScore1_),
        Bind::Object(Under(kState3, kScore2), &U::goStateScore2_),
        Bind::Object(kTop, &U::goTopScoreNode_),
        Bind::Object(kTip, &U::goUptip_),
        Bind::OnClick(eng::WidgetRow{Under(kTip, kTipMask), K::Img, {}}, &U::OnClickCloseUpTip),
    };
    return table;
}

// How the widgets are laid out: the gun's buttons and multiplier greyed together, the targeting cell hidden, the fire
// effect's particles, the names and descriptions of the upgrade tip's weapons, the bullet cells (bringing their own
// rows), the gun's and the score's states and the stage cells.
const LayoutHintTable& UINianShootDiglog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        // SetGray and IsGray work through the GrayGraphics component, and the grey state is what
        // blocks clicks on these buttons. Without this part SetGray would do nothing and IsGray
        // would report false.
        const auto grey = [](const std::string& name) {
            eng::WidgetRow row = HintFor(name);
            row.parts = {"GrayGraphics"};
            return row;
        };
        eng::WidgetRow targetingCell = HintFor(Under(kTargeting, kTargetingCell));
        // The cell is a template that HitTarget clones for each mark, so it must not be visible
        // itself.
        targetingCell.inactive = true;
        eng::WidgetRow effect = HintFor(kEffectFire);
        effect.parts = {"ParticleSystem"};
        const std::string icon1 = kIcon1;
        const std::string icon2 = kIcon2;
        const std::string state2 = kState2;
        const std::string score1 = Under(kState3, kScore1);
        const std::string score2 = Under(kState3, kScore2);
        LayoutHintTable t{
            grey(kBeiCount),
            grey(kChoseBei),
            grey(kFire),
            grey(kRest),
            std::move(targetingCell),
            HintFor(icon1),
            eng::WidgetRow{icon1 + "/" + kName, K::Txt, {}},
            eng::WidgetRow{icon1 + "/" + kDes, K::Txt, {}},
            HintFor(icon2),
            eng::WidgetRow{icon2 + "/" + kName, K::Txt, {}},
            eng::WidgetRow{icon2 + "/" + kDes, K::Txt, {}},
            std::move(effect),
            HintFor(kGrid),
        };
        // One cell per shot of a round. Awake collects the cells in child order and not by these
        // names, so the order of the rows decides which cell belongs to which shot.
        for (int i = 0; i < kBullets; ++i) {
            Append(t, NianBullectCell::Widgets(std::string(kGrid) + "/Bullect" + std::to_string(i)));
        }
        Append(t, {
                      HintFor(state2),
                      eng::WidgetRow{state2 + "/" + kGun, K::Img, {}},
                      eng::WidgetRow{state2 + "/" + kGunFire, K::Img, {}},
                      HintFor(score1),
                      eng::WidgetRow{score1 + "/" + kScoreDes, K::Txt, {}},
                      eng::WidgetRow{score1 + "/" + kScore, K::Txt, {}, {"NumberAnimator"}},
                      eng::WidgetRow{score1 + "/" + kBeiCount, K::Txt, {}, {"NumberAnimator"}},
                      HintFor(score2),
                      eng::WidgetRow{score2 + "/" + kScoreDes, K::Txt, {}},
                      eng::WidgetRow{score2 + "/" + kScore, K::Txt, {}},
                      HintFor(kTop),
                  });
        // Each cell brings the texts and the claim button found under it. Stages beyond these
        // cells are logged by SetBaseInfo and not shown.
        for (int i = 0; i < kStageCells; ++i) {
            const std::string cell = std::string(kTop) + "/Stage" + std::to_string(i);
            const std::string claim = cell + "/btnGetAward";
            Append(t, {
                          eng::WidgetRow{cell, K::Registered, "NianStageTaskCell"},
                          eng::WidgetRow{cell + "/" + kDes, K::Txt, {}},
                          eng::WidgetRow{cell + "/" + kScore, K::Txt, {}},
                          eng::WidgetRow{claim, K::Btn, {}},
                          eng::WidgetRow{claim + "/txtGetAward", K::Txt, {}},
                      });
        }
        Append(t, {HintFor(Under(kTip, kTipMask)), eng::WidgetRow{std::string(kTip) + "/" + kTitleUpTip, K::Txt, {}}});
        return t;
    }();
    return hints;
}

void UINianShootDiglog::RegisterClass() {
    RegisterBoundWithHints<UINianShootDiglog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// Collects the bullet and stage cells from the children of their parents. Their position in the
// lists is the index used later for shots and score tasks, so the sibling order in the layout
// matters.
void UINianShootDiglog::Awake() {
    CGameUI::Awake();
    // Without a UILink the cell lists stay empty. The loops over them are bounded by their size,
    // so the later steps then simply have no cells to fill.
    if (!GameObject().GetComponent<UILink>()) {
        return;
    }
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
}

// The handlers are registered with this dialog as their key, which lets OnUIDisable drop all of
// them in one call. Events that arrive while the dialog is hidden are therefore not handled;
// Intialize rereads the state on the next showing.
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

// Pending invokes are cancelled before the base class tears the dialog down, as the delayed steps
// work on its widgets.
void UINianShootDiglog::Dispose(bool disposing) {
    CancelInvoke();
    CGameUI::Dispose(disposing);
}

// Starts from the charging state at each showing; SetBaseInfo then moves on to the firing state
// when the player still has bullets from an unfinished round.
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

// `bit` is one of the kLog flags. The bit is set before writing, so SetBaseInfo and Rate can run
// again and again without filling the log.
void UINianShootDiglog::LogOnce(uint32_t bit, const std::string& what) {
    if ((logged_ & bit) == 0) {
        logged_ |= bit;
        eng::Logger::Write(eng::LogType::Error, "UINianShootDiglog: " + what);
    }
}

int32_t UINianShootDiglog::Ammo() const { return PropMgr::Instance()->GetPropsCountById(ITEMID); }

// Gives the multiplier at indexBei and may change indexBei: a position outside the list goes back
// to 0. With three rates, position 3 is logged and the first rate is returned. With no rates the
// result is 1, which keeps the score sums usable while SetBeiCount greys the fire button.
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

// Local settings belong to the device and not to an account, so the stored round counts only when
// the id saved with it is the current player's.
bool UINianShootDiglog::StoredIsOwn() const { return eng::LocalSettings::Get().GetString(kOwnerKey) == OwnerId(); }

// A missing object or a missing GrayGraphics counts as not grey, which leaves the button usable.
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

// Rebuilds the dialog from the manager's data. Called on showing, when a round is opened, after
// the last shot and on a restart, so everything here must bear being repeated.
void UINianShootDiglog::SetBaseInfo() {
    // Removes the marks HitTarget left on the aim, so a new state starts with an empty target. The
    // list holds references that may already be empty, hence the test.
    for (const eng::Ref<eng::SceneObject>& marker : _goTargetingCells) {
        if (eng::SceneObject* m = marker.get()) {
            eng::Destroy(m);
        }
    }
    _goTargetingCells.clear();
    NianMgr* mgr = NianMgr::Instance();
    _nianBeastInfo = mgr->NianBeastLevelupDataInfo();
    // Bullets left mean a round is under way, and this overrides the state the caller set. After
    // the last shot ownBullet is below 1, so the result state survives.
    if (_nianBeastInfo && _nianBeastInfo->ownBullet > 0) {
        _shootType = EShootType::ShootType2;
    }
    const int32_t score = _nianBeastInfo ? _nianBeastInfo->nianScore : 0;
    mgr->SetWeapn(score, imgIcon_.get());
    SetLabel(txtCount_, std::to_string(Ammo()));
    const std::vector<TaskItemPtr>& stages = mgr->taskGroupDatasScore();
    // The first call only takes a snapshot of the task states, so stages reached earlier do not
    // count as a change. Later calls compare against it.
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
        // A null task counts as state 0, the same as in the snapshot above, so it does not look
        // like a change.
        const int32_t state = task ? task->CurState() : 0;
        // A stage that was added since the snapshot is recorded without being reported as changed.
        if (i >= taskItemDataList.size()) {
            taskItemDataList.push_back(state);
        } else if (taskItemDataList[i] != state) {
            isChangeState = true;
            // Remembered for SetUptip, which turns the stage index into weapon numbers. When
            // several stages change in one pass, the last one wins.
            changeStateIndex = static_cast<int32_t>(i);
            taskItemDataList[i] = state;
        }
    }
    if (eng::Slider* slider = goSlider_.get()) {
        // The slider only displays the score; the player must not be able to drag it.
        slider->SetInteractable(false);
        // No score stages means no scale to measure the score on.
        const int32_t max = mgr->MaxTaskScore();
        // The bar shows the share of the highest stage: a score of 300 with a maximum of 1200
        // gives 0.25.
        slider->SetValue(max > 0 ? static_cast<float>(score) / static_cast<float>(max) : 0.0f);
    }
    // All nodes are hidden first, so each state's method only has to show its own. This also
    // closes an upgrade tip that is still open.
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

// The charging state: each bullet cell shows its multiple from the event's configuration with no
// rings and no score yet. Cells beyond the configured multiples keep what they showed before.
void UINianShootDiglog::SetShootTypeInfo1() {
    SetShown(goStateNode1_, true);
    const JCNianBeastLevelupData* cfg = _nianBeastInfo ? _nianBeastInfo->_config.get() : nullptr;
    // Stands in when there is no configuration, which makes the loop below run zero times.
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

// Swaps the resting gun for the animated one and its two effects, or back. Charging and resting
// are exact opposites here, so one flag drives all four objects.
void UINianShootDiglog::StartGaugeLook(bool charging) {
    SetShown(goTexiao1_, charging);
    SetShown(goXuanZhuan_, charging);
    SetShown(imgGun1_, !charging);
    SetShown(imgGunTween_, charging);
}

// Starts the gauge. It works only in the charging state and with ammunition for a whole round at
// the lowest multiplier, kBullets pieces.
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
    // The configuration is tested in the loop condition, so without one no cell is touched. The
    // last argument is true only here, while the gauge is running; the release leads to cells set
    // with false.
    for (size_t i = 0; cfg && i < _nianBullectCells.size() && i < cfg->bulletMultiple.size(); ++i) {
        if (NianBullectCell* cell = _nianBullectCells[i].get()) {
            cell->SetBaseInfo(0, cfg->bulletMultiple[i], 0, true);
        }
    }
}

// Ends the charging and asks for the round. The level of the gauge is not sent with the request,
// so it has no influence on what is asked for.
void UINianShootDiglog::OnPointerUp(eng::PointerEventData& e) {
    (void)e;
    // The same limit as in OnPointerDown, written differently: at most kBullets - 1 means fewer
    // than kBullets.
    if (_shootType != EShootType::ShootType1 || Ammo() <= kBullets - 1) {
        return;
    }
    // Both flags must be cleared, otherwise Update would go on moving the gauge after the release.
    isCharging = false;
    isFang = false;
    if (eng::Image* gauge = imgShowLi_.get()) {
        gauge->SetFillAmount(0);
    }
    StartGaugeLook(false);
    NianMgr::Instance()->MsgReqYearBeastRandomOpenFireSeq();
}

// Turns the gauge round at the top: isCharging and isFang are never both set, and with isFang set
// Update lets the level fall.
void UINianShootDiglog::ChargeComplete() {
    if (eng::Image* gauge = imgShowLi_.get()) {
        gauge->SetFillAmount(1);
    }
    isCharging = false;
    isFang = true;
}

// Moves the gauge up and down for as long as the button is held, and counts the time since the
// last shot. With a chargeTime of 2 seconds, the fill is 0.5 after one second, 1 after two, and
// back near 0 after four.
void UINianShootDiglog::Update() {
    const auto dt = static_cast<float>(eng::Time::deltaTime());
    eng::Image* gauge = imgShowLi_.get();
    if (isCharging) {
        currentCharge += dt;
        const float fill = currentCharge / chargeTime;
        if (gauge) {
            // The sum can pass chargeTime by part of a frame, so the fill is capped at 1.
            gauge->SetFillAmount(std::min(fill, 1.0f));
        }
        if (fill >= 1) {
            ChargeComplete();
        }
    } else if (isFang) {
        currentCharge -= dt;
        if (currentCharge <= 0) {
            // At the bottom the level restarts from exactly 0 and rises again, so the swing
            // repeats until OnPointerUp clears the flags.
            currentCharge = 0;
            isFang = false;
            isCharging = true;
        }
        if (gauge) {
            gauge->SetFillAmount(currentCharge / chargeTime);
        }
    }
    // Runs in every state; OnClickFire compares it with jianGeTimeFire and sets it back to 0.
    curJianGeTime += dt;
}

// The state is set before SetBaseInfo runs, so the dialog goes to firing even if ownBullet reads 0
// at this moment.
void UINianShootDiglog::OnYearBeastRandomOpenFireSeqEvent() {
    _nianBeastInfo = NianMgr::Instance()->NianBeastLevelupDataInfo();
    _shootType = EShootType::ShootType2;
    SetBaseInfo();
}

// The grey of the rate button doubles as the lock on the rate: OnClickChoseBei does nothing while
// it is set. The rate text follows for looks only.
void UINianShootDiglog::SetBtnChoseBeiGray(bool state) {
    SetGray(btnChoseBei_, state);
    SetGray(ObjectOf(txtBeiCount_.get()), state);
}

// The firing state, for a new round as well as a resumed one. The order counts: unlock the rate,
// restore the stored one, fill the cells with the round's multiples, then replay the stored shots,
// which may lock the rate again.
void UINianShootDiglog::SetShootTypeInfo2() {
    SetBtnChoseBeiGray(false);
    SetShown(goStateNode2_, true);
    // Must come before the first call of Rate, which reads indexBei and corrects it if the stored
    // position no longer fits the event's rates.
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
    // Gives zeros when nothing is stored for this player, so huanList has one entry per shot from
    // here on. The shot event writes into it by index and relies on that size.
    const std::array<int32_t, kBullets> stored = LoadScores();
    huanList.assign(stored.begin(), stored.end());
    const int32_t rate = Rate();
    for (size_t i = 0; i < huanList.size() && i < order.size(); ++i) {
        const int32_t w = huanList[i];
        const int32_t m = order[i];
        // A stored shot with rings shows that firing has begun, so the rate may no longer change.
        if (w > 0) {
            SetBtnChoseBeiGray(true);
        }
        // The total includes the rate, the cell does not: 8 rings on a multiple of 2 at rate 3
        // show 16 in the cell and add 48 to the total. The sum is added to the current value,
        // which is why OnClickRest clears it first.
        _allHuanNum += w * m * rate;
        if (i < _nianBullectCells.size()) {
            if (NianBullectCell* cell = _nianBullectCells[i].get()) {
                cell->SetBaseInfo(w, m, w * m, false);
            }
        }
    }
    // Goes back to the first rate unless the loop above locked the rate button, so the restored
    // rate is kept only alongside a stored shot with rings.
    OnClickChoseBei(true);
}

// Shows the rate and works out whether a round can be paid for: at rate 3 the cost is 3 times
// kBullets pieces. The grey set here is what OnClickFire tests, so it has to run again after each
// change of the rate.
void UINianShootDiglog::SetBeiCount() {
    const int32_t r = Rate();
    SetLabel(txtBeiCount_, "x" + std::to_string(r));
    SetLabel(txtFireDes_, Localization::GetText("nian_beast_14", r * kBullets));
    const JCNianBeastLevelupData* cfg = _nianBeastInfo ? _nianBeastInfo->_config.get() : nullptr;
    const bool noRates = !cfg || cfg->rate.empty();
    SetGray(btnFire_, noRates || Ammo() < r * kBullets);
}

// The array starts filled with zeros, so another player's data and shots not yet stored both read
// as 0 rings.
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

// Writes the owner together with the scores, since LoadScores ignores scores whose owner does not
// match. The final Save also covers settings changed just before by the caller, such as the rate
// and deleted keys.
void UINianShootDiglog::SaveScores(const std::vector<int32_t>& scores) const {
    eng::LocalSettings& settings = eng::LocalSettings::Get();
    settings.SetString(kOwnerKey, OwnerId());
    for (size_t i = 0; i < scores.size(); ++i) {
        settings.SetInt(ScoreKey(i), scores[i]);
    }
    settings.Save();
}

// Does not save by itself; the shot event calls SaveScores afterwards. The owner's key is left in
// place.
void UINianShootDiglog::ClearScores() const {
    eng::LocalSettings& settings = eng::LocalSettings::Get();
    for (size_t i = 0; i < kBullets; ++i) {
        settings.DeleteKey(ScoreKey(i));
    }
    settings.DeleteKey(BeiKey());
}

// With `isInti` it resets to the first rate unless the rate is locked; otherwise it steps to the
// next one.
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
    // Wraps at the end: with three rates the position goes 0, 1, 2 and back to 0. Without rates it
    // stays at 0.
    indexBei = indexBei + 1 >= count ? 0 : indexBei + 1;
    SetBeiCount();
}

// Plays the effects at once and sends the request; the score waits for YearBeastOpenFireEvent.
// Clicks are dropped while the button is grey or until jianGeTimeFire has passed since the last
// shot.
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
    // The firing gun goes back to rest after 0.2 seconds, while the particle effect stays on for
    // 0.5.
    EventTimer::After(*this, &UINianShootDiglog::HideEffectFire, 0.5f);
    EventTimer::After(*this, &UINianShootDiglog::HideFireTween, 0.2f);
    NianMgr::Instance()->MsgReqYearBeastOpenFire(Rate());
    curJianGeTime = 0;
    AudioPort::Current()->PlaySound("shootGun", Extends::ToGroup(EVoiceType::UnitOrder), nullptr, 0.5f);
}

void UINianShootDiglog::PlayFireTween() {
    if (eng::SceneObject* gun = ObjectUnder(goStateNode2_, kGun)) {
        gun->SetActive(false);
    }
    if (eng::SceneObject* fire = ObjectUnder(goStateNode2_, kGunFire)) {
        fire->SetActive(true);
    }
}

void UINianShootDiglog::HideFireTween() {
    if (eng::SceneObject* gun = ObjectUnder(goStateNode2_, kGun)) {
        gun->SetActive(true);
    }
    if (eng::SceneObject* fire = ObjectUnder(goStateNode2_, kGunFire)) {
        fire->SetActive(false);
    }
}

void UINianShootDiglog::HideEffectFire() { SetShown(effectFire_, false); }

// Books one shot: locks the rate, stores the rings, updates the cell and the total, marks the
// target and, after the last bullet, leads over to the result.
void UINianShootDiglog::OnYearBeastOpenFireEvent(int32_t numberOfRings) {
    SetBtnChoseBeiGray(true);
    eng::LocalSettings& settings = eng::LocalSettings::Get();
    settings.SetString(kOwnerKey, OwnerId());
    // Stored with the shot so that a resumed round is counted at the rate it was fired with;
    // SaveScores below makes it permanent.
    settings.SetInt(BeiKey(), indexBei);
    _nianBeastInfo = NianMgr::Instance()->NianBeastLevelupDataInfo();
    // curIndexBullet counts from 1 and the lists from 0: a value of 1 is the first shot, at index
    // 0. A missing record gives -1, which the range check below rejects.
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
        // The zeros are written back by SaveScores below, so the finished round cannot be replayed
        // into the next one. The total in _allHuanNum stays, as the result still needs it.
        huanList.assign(kBullets, 0);
        _shootType = EShootType::ShootType3;
        SetGray(btnFire_, true);
        // The state is already ShootType3, so this call opens the result. Until then the last mark
        // stays on the target, and the greyed button stops further shots.
        EventTimer::After(*this, &UINianShootDiglog::SetBaseInfo, 2.0f);
    }
    SaveScores(huanList);
}

// Places a mark at a random point within the ring that was hit. It affects the picture only; the
// caller has already counted the rings.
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
    // Rings are 20 units wide and ring 10 is the centre: 10 gives an outer edge of 20 and a radius
    // from 0 to 20, while 1 gives 200 and a radius from 180 to 200.
    const float outer = static_cast<float>(220 - 20 * ringNumber);
    eng::RandomSource& random = eng::RandomSource::Current();
    const float radius = random.Range(outer - 20.0f, outer);
    const float angle = random.Range(0.0f, 360.0f) * std::numbers::pi_v<float> / 180.0f;
    // The clone becomes a child of the target, so the position set below is relative to it.
    eng::SceneObject* marker = eng::Instantiate(*tmpl, &target->transform());
    if (!marker) {
        return;
    }
    // The template is inactive, so its copy has to be switched on.
    marker->SetActive(true);
    _goTargetingCells.emplace_back(marker);
    if (auto* rect = marker->GetComponent<eng::RectTransform>()) {
        rect->SetAnchoredPosition({radius * std::cos(angle), radius * std::sin(angle)});
    }
}

// The first half of the result: the total and the rate count up for two seconds before
// SetStateScore2 takes over. At rate 1 there is no multiplier to show, and the second half follows
// at once.
void UINianShootDiglog::SetShootTypeInfo3() {
    SetShown(goStateNode3_, true);
    SetShown(goStateScore1_, true);
    SetShown(goStateScore2_, false);
    SetLabel(TextUnder(goStateScore1_, kScoreDes), Localization::GetText("nian_beast_15"));
    eng::Text* score = TextUnder(goStateScore1_, kScore);
    eng::Text* bei = TextUnder(goStateScore1_, kBeiCount);
    for (eng::Text* t : {score, bei}) {
        if (t) {
            // Both texts are reused by each round, so a scale left from an earlier one must not
            // carry over.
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

// The second half of the result, with the final total. The restart button is usable only with
// ammunition for a round at the lowest multiplier.
void UINianShootDiglog::SetStateScore2() {
    SetShown(goStateScore1_, false);
    SetShown(goStateScore2_, true);
    SetGray(btnRest_, Ammo() < kBullets);
    SetLabel(TextUnder(goStateScore2_, kScoreDes), Localization::GetText("nian_beast_16"));
    SetLabel(TextUnder(goStateScore2_, kScore), std::to_string(_allHuanNum));
    // Needed here too, because SetShootTypeInfo3 returns before setting this text when the rate is
    // 1.
    SetLabel(txtAllScore_, std::to_string(_allHuanNum));
    EventTimer::After(*this, &UINianShootDiglog::SetUptip, 1.0f);
}

// Opens the upgrade tip only if SetBaseInfo saw a stage change its state.
void UINianShootDiglog::SetUptip() {
    if (!isChangeState) {
        return;
    }
    SetShown(goUptip_, true);
    // Turns the stage index into the number of the new weapon: stage 0 gives 2, so the tip shows
    // weapon 1 as the old one and weapon 2 as the new one.
    changeStateIndex += 2;
    const int32_t c = changeStateIndex;
    NianMgr* mgr = NianMgr::Instance();
    mgr->SetWeapnByIndex(c, imgIcon2_.get());
    mgr->SetWeapnByIndex(c - 1, imgIcon1_.get());
    const eng::Ref<eng::SceneObject> icon1 = ObjectOf(imgIcon1_.get());
    const eng::Ref<eng::SceneObject> icon2 = ObjectOf(imgIcon2_.get());
    SetLabel(TextUnder(icon1, kName), Localization::GetText("nian_weapon_" + std::to_string(c - 1)));
    SetLabel(TextUnder(icon1, kDes), Localization::GetText("nian_weaponAttack_" + std::to_string(c - 1)));
    SetLabel(TextUnder(icon2, kName), Localization::GetText("nian_weapon_" + std::to_string(c)));
    SetLabel(TextUnder(icon2, kDes), Localization::GetText("nian_weaponAttack_" + std::to_string(c)));
    SetLabel(TextUnder(goUptip_, kTitleUpTip), Localization::GetText("nian_beast_37"));
}

// Clearing isChangeState keeps the tip from opening again after the next round unless another
// stage changes.
void UINianShootDiglog::OnClickCloseUpTip() {
    SetShown(goUptip_, false);
    isChangeState = false;
    changeStateIndex = 1;
}

// Starts over with a new round. The total is cleared before SetBaseInfo, because a round that is
// still open would be added on top of it.
void UINianShootDiglog::OnClickRest() {
    if (IsGray(btnRest_)) {
        return;
    }
    _allHuanNum = 0;
    _shootType = EShootType::ShootType1;
    SetBaseInfo();
}

// Only the shown count follows the event. The grey of the fire and restart buttons is worked out
// elsewhere, when their state is entered, the rate is changed or the round ends.
void UINianShootDiglog::OnPropsUpdate() { SetLabel(txtCount_, std::to_string(Ammo())); }

}  // namespace wendle
