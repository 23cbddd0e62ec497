// The sea map's action bar: the buttons beside the selected island (home, intelligence, refresh, search, attack).
#include "battle/ui/seamap/SeaBtnGroupItem.h"

#include <string>

#include "activities/ActivityEventManager.h"
#include "activities/ActivityMgr.h"
#include "app/Global.h"
#include "app/ports/DialogsPort.h"
#include "base/dialogs/CheckProtection.h"
#include "battle/pve/BattlePlayerListMgr.h"
#include "battle/seamap/SeaDefine.h"
#include "battle/seamap/SeaMapMgr.h"
#include "battle/session/BattleMgr.h"
#include "battle/ui/seamap/SeaPlayerInfoItem.h"
#include "config/tables/NormalConfigMgr.h"
#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/records/PlayerRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using T = SeaBtnGroupItem;

/// The position of each button inside a variant's button holder (its second child).
enum ButtonSlot : size_t { kHome = 0, kAttack = 1, kVisit = 2, kRefresh = 3, kSearch = 4, kSlots = 5 };
constexpr size_t kButtonHolder = 1;

/// The tutorial's fight step that waits for the attack press.
constexpr int32_t kGuideAttackStep = 8;
// Values the selected marker's `_activityType` is compared with. `RefreshBtnGroup_` takes the two
// revenge types as the ends of a closed range, so 20007 between them is covered as well.
constexpr int32_t kOresWar = 20004;
constexpr int32_t kRevengeWarX = 20006;
constexpr int32_t kRevengeWarZ = 20008;

// The quoted names are the keys the layout's references are bound by, so a renamed member keeps
// its old string or its reference is no longer found.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("SeaBtnGroupItem",
                      {MemberObjectRef<&T::up>("up"), MemberObjectRef<&T::down>("down"),
                       MemberComponentRef<eng::Text, &T::searchCost_up>("searchCost_up", "Text"),
                       MemberComponentRef<eng::Text, &T::searchCost_Down>("searchCost_Down", "Text"),
                       MemberComponentRef<eng::RectTransform, &T::imgTrans_Up>("imgTrans_Up", "RectTransform"),
                       MemberComponentRef<eng::RectTransform, &T::imgTrans_Down>("imgTrans_Down", "RectTransform")});
}

// Initialised for its side effect: handing `RegisterType` over during static initialisation.
// Nothing reads the value.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

using widget_show::SetShown;
/// Shows or hides both buttons of a pair.
void SetShown(const std::array<eng::Ref<eng::Button>, 2>& pair, bool shown) {
    for (const auto& b : pair) {
        widget_show::SetShown(b, shown);
    }
}

/// A button's label: the text on its first child.
eng::Text* LabelOf(eng::Button* b) {
    eng::SceneObject* child = b ? b->GameObject().GetChild(0) : nullptr;
    return child ? child->GetComponent<eng::Text>() : nullptr;
}
// A variant whose button or label was not found is passed over, and the other one still gets its
// text.
void SetLabels(const std::array<eng::Ref<eng::Button>, 2>& pair, const std::string& text) {
    for (const auto& b : pair) {
        if (eng::Text* label = LabelOf(b.get())) {
            label->SetText(text);
        }
    }
}

}  // namespace

// Ties each child position to a button pair and a press handler. `ButtonSlot`, `pairs` and
// `handlers` have to keep the same order, or a button runs another one's action. For example slot
// 3 of `down` (v = 1) is stored in `_refresh_Btn[1]` and calls `OnRefreshClick`. Run it once per
// bar, because each run adds the listeners again.
void SeaBtnGroupItem::Init() {
    SetShown(up.get(), false);
    SetShown(down.get(), false);
    std::array<std::array<eng::Ref<eng::Button>, 2>*, kSlots> pairs{&_home_Btn, &_attack_Btn, &_visit_Btn,
                                                                    &_refresh_Btn, &_search_Btn};
    std::array<void (T::*)(), kSlots> handlers{&T::OnHomeClick, &T::OnAttackClick, &T::OnVisitClick, &T::OnRefreshClick,
                                               &T::OnSearchClick};
    const std::array<eng::SceneObject*, 2> variants{up.get(), down.get()};
    for (size_t v = 0; v < variants.size(); ++v) {
        eng::SceneObject* holder = variants[v] ? variants[v]->GetChild(kButtonHolder) : nullptr;
        for (size_t i = 0; i < kSlots; ++i) {
            eng::SceneObject* slot = holder ? holder->GetChild(i) : nullptr;
            eng::Button* b = slot ? slot->GetComponent<eng::Button>() : nullptr;
            // A missing button costs only its own slot: its reference stays empty and the loop
            // goes on with the next.
            if (!b) {
                eng::Logger::Write(eng::LogType::Error, "sea map bar: variant " + std::to_string(v) +
                                                            " has no button at slot " + std::to_string(i));
                continue;
            }
            (*pairs[i])[v] = b;
            b->onClick.AddListener(eng::Delegate<void()>(this, handlers[i]));
        }
    }
    const JCItemData* price = NormalConfigMgr::Instance()->GetFindEnemyPrice();
    // The price is copied, so the bar does not hold on to the table's row. An empty value later
    // makes `Search_` refuse the search.
    _findCost = price ? std::optional<JCItemData>(*price) : std::nullopt;
    const std::string cost = _findCost ? std::to_string(_findCost->number) : std::string("Error");
    for (eng::Text* label : {searchCost_up.get(), searchCost_Down.get()}) {
        if (label) {
            label->SetText(cost);
        }
    }
}

// `_selectItem` has to be set before `RefreshBtnGroup_`, which reads the activity type from it.
// The count starts again at 0 because only the own island raises it. The object is switched on
// here since `Hide_` may have switched it off after the last action.
void SeaBtnGroupItem::OnSelectEvent(const CEvent::SelsectLand& select) {
    _active = true;
    _btnCount = 0;
    _selectItem = select.selectItem;
    transform().SetPosition(select.position);
    GameObject().SetActive(true);
    const bool lower = select.selectType != 1;
    SetShown(up.get(), lower);
    SetShown(down.get(), !lower);
    RefreshBtnGroup_(select.define);
}

void SeaBtnGroupItem::RefreshBtnGroup_(PlayerInfoDefine kind) {
    // Put back on each selection, because an earlier ores war island may have left "enter" on the
    // attack buttons.
    SetLabels(_attack_Btn, Localization::GetText("map_attack_btn"));
    const auto show = [this](bool own, bool attack, bool search) {
        SetShown(_home_Btn, own);
        SetShown(_visit_Btn, own);
        SetShown(_refresh_Btn, own);
        SetShown(_attack_Btn, attack);
        SetShown(_search_Btn, search);
    };
    switch (kind) {
        case PlayerInfoDefine::My:
            show(true, false, false);
            // Home is the first button, intelligence and refresh are the two beyond it;
            // `SetWidth_` turns this count into the bar's width.
            _btnCount = 2;
            break;
        case PlayerInfoDefine::Search:
            show(false, false, true);
            break;
        case PlayerInfoDefine::PLayerList:
        case PlayerInfoDefine::AI:
            show(false, true, false);
            break;
        case PlayerInfoDefine::Activity: {
            const int32_t activity = _selectItem ? static_cast<int32_t>(_selectItem->data._activityType) : 0;
            if (activity == kOresWar) {
                show(false, true, false);
                SetLabels(_attack_Btn, Localization::GetText("enter"));
            } else if (activity >= kRevengeWarX && activity <= kRevengeWarZ) {
                show(false, true, false);
            }
            break;
        }
    }
    // Both backgrounds are sized, shown or not, and only now that the kind has settled
    // `_btnCount`.
    SetWidth_(imgTrans_Up.get());
    SetWidth_(imgTrans_Down.get());
    // The bar pops from its current scale to 0.012 and back to 0.01, a tenth of a second each way.
    // The second half starts from a callback, so it first tests that the component still exists.
    const eng::Ref<SeaBtnGroupItem> self(this);
    eng::DOScale(transform(), kPopScale, 0.1f).OnComplete([self] {
        if (self) {
            eng::DOScale(self->transform(), kScale, 0.1f);
        }
    });
}

void SeaBtnGroupItem::SetWidth_(eng::RectTransform* bg) const {
    if (bg) {
        // One button gives 125; the own island, with a count of 2, gives 125 plus twice
        // `btnAddWidth`. The height is kept.
        const float width = static_cast<float>(_btnCount * SeaDefine::btnAddWidth) + kBaseWidth;
        bg->SetSizeDelta({width, bg->sizeDelta().y});
    }
}

// Hides the two variants but leaves the object itself active, unlike `Hide_`, which switches off
// the whole object and leaves `_active` as it is.
void SeaBtnGroupItem::CloseShow_() {
    _active = false;
    _btnCount = 0;
    SetShown(up.get(), false);
    SetShown(down.get(), false);
}

void SeaBtnGroupItem::OnCameroMove() {
    if (_active) {
        CloseShow_();
    }
}

// At the tutorial's attack step the bar stays open when the island is unselected, because the
// player still has to press attack. `OnCameroMove` makes no such exception.
void SeaBtnGroupItem::OnUnSelectEvent_() {
    if (GuideMgr::Instance()->GuideFightIndex() != kGuideAttackStep) {
        CloseShow_();
    }
}

void SeaBtnGroupItem::Hide_() { GameObject().SetActive(false); }

void SeaBtnGroupItem::OnEnable() {
    CEventManager::RegEventHandler<CEvent::UnSelsecLand>(
        this, [this](const EventSender&, const CEvent::UnSelsecLand&) { OnUnSelectEvent_(); });
}

void SeaBtnGroupItem::OnDisable() {
    CEventManager::UnregEventHandler(this);
    // Zero never equals a current server time, so the first refresh press after the bar returns is
    // accepted even within the same second.
    _getPlayerTime = 0;
}

void SeaBtnGroupItem::GetPlayerList() { BattlePlayerListMgr::Instance()->RequseGetBattlePlayerList(1); }

void SeaBtnGroupItem::OnHomeClick() {
    CEventManager::FireEvent(EventSender(this), CEvent::BackHomeEvent{true});
    Hide_();
}

void SeaBtnGroupItem::OnVisitClick() { DialogsPort::Current()->OpenUI("UIHallMail", nullptr, false); }

void SeaBtnGroupItem::OnRefreshClick() {
    const int64_t now = Utility::GetServerTime();
    // One refresh per server second: two presses at second 100 count once, a press at 101 counts
    // again.
    if (_getPlayerTime == now) {
        return;
    }
    _getPlayerTime = now;
    SeaMapMgr::Instance()->ShakeIsland();
    // The islands shake first and the list is requested 0.3 seconds later. `SeaMapView` places the
    // new players when the list's event arrives.
    Invoke(&T::GetPlayerList, kListDelay);
}

// The search goes on in a callback, which may find the bar gone, hence the test of the reference.
void SeaBtnGroupItem::OnSearchClick() {
    const eng::Ref<SeaBtnGroupItem> self(this);
    CheckProtection([self] {
        if (self) {
            self->Search_();
        }
    });
}

void SeaBtnGroupItem::Search_() {
    if (!_findCost) {
        // Without a configured price there is nothing to check the player's resources against: the search is
        // refused with the shortage tip rather than asked for free.
        UIPopupTips::Show(Localization::GetText("not_enough_resource_tip"));
        return;
    }
    // Despite its name, a true result here is what lets the request go out. The search asks for a
    // battle with player id 0.
    if (Global::ShowNotEnoughResource(_findCost->number, 0, 0, 0)) {
        BattleMgr::Instance()->ReqEnterBattle(0, EBattleGroupType::BattleGroupHonor, false, "", 0, 0);
    }
}

void SeaBtnGroupItem::OnAttackClick() {
    SeaPlayerInfoItem* item = _selectItem.get();
    if (!item) {
        eng::Logger::Write(eng::LogType::Warning, "sea map bar: attack pressed without a selected island");
        return;
    }
    const std::shared_ptr<CJsonPlayerBattle> record = item->data.JsonData;
    const EBattleGroupType group = item->battleGroupType;
    // The request takes the island as it was pressed: a later selection does not change a confirmed attack.
    const eng::Ref<SeaBtnGroupItem> self(this);
    // Holds the record by shared pointer, so it stays alive even if the marker is recycled or
    // filled with another player before the check calls back.
    const auto request = [self, record, group] {
        if (!record) {
            eng::Logger::Write(eng::LogType::Error, "sea map bar: the selected island has no record, no battle asked");
            return;
        }
        BattleMgr::Instance()->ReqEnterBattle(record->playerId, group, false, "", 0, 0);
        if (self) {
            self->Hide_();
        }
    };
    switch (item->data._infoType) {
        case PlayerInfoDefine::PLayerList:
            // The request hides the bar as well; hiding it twice changes nothing further.
            if (CheckProtection(request)) {
                Hide_();
            }
            break;
        case PlayerInfoDefine::AI:
            // Only an opponent of level 1 moves the tutorial on, and the event is fired before the
            // battle is requested.
            if (record && record->lev == 1 && GuideMgr::Instance()->GuideFightIndex() == kGuideAttackStep) {
                CEventManager::FireEvent(EventSender(this), CEvent::GuideTriggerNext{""});
            }
            // Set before the request goes out. An AI island is attacked without the protection
            // check.
            SeaMapMgr::Instance()->selectAIUnitName = item->selectAIName;
            request();
            break;
        case PlayerInfoDefine::Activity: {
            // No battle is requested here: the press is passed on by activity type, and the bar
            // closes even when the type has no config.
            SeaMapMgr::Instance()->selectAIUnitName = item->selectAIName;
            const auto type = static_cast<int32_t>(item->data._activityType);
            // The config found for a type carries that type as its activity id.
            if (ActivityMgr::Instance()->GetConfigFromType(type)) {
                ActivityEventManager::Instance()->Dispatch(type);
            }
            Hide_();
            break;
        }
        default:
            request();
            break;
    }
}

}  // namespace wendle
