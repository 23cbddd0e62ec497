// The activity banner carousel: its layout fields, layout, placement check, dots, drags, glide and automatic move.
#include "activities/ui/list/DragMoveItemComponent.h"

#include <algorithm>
#include <cmath>

#include "activities/ActivityMgr.h"
#include "activities/ui/list/ActivityScrollItem.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"
#include "ui/common/GameObjectPool.h"
#include "ui/common/widgets/GrayGraphics.h"

namespace wendle {
namespace {

// Runs a looping row of pooled banners, moved by drag events or by an idle timer. Init filters the
// ids and lays the banners out one slot apart; after that, each step shifts every banner and
// passes it through CheckPos, which wraps, scales and hides it, while DrawOrder picks the top
// banner. Both kinds of movement end in GlideToSlots, which brings the banners back onto whole
// slots. The selected index and the wrap bounds live in CarouselShared, so the bounds must be
// widened before a move and shifted along with the banners.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = DragMoveItemComponent;
    table.Register<T>("DragMoveItemComponent",
                      {MemberObjectRef<&T::di>("di"), MemberObjectRef<&T::activeImgPre>("activeImgPre"),
                       MemberComponentRef<eng::Transform, &T::diGroup>("diGroup", "Transform"),
                       MemberComponentRef<eng::Transform, &T::itemPoolTrans>("itemPoolTrans", "Transform")});
}

// Initialising this constant is what hands RegisterType to the type table; the value itself is not
// used.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

/// Nearest integer, ties to even.
float RoundEven(float v) { return std::nearbyint(v); }

// Scale falls linearly from 1 at the centre to 0 at kVisible on either side, and is 0.5 halfway.
// The min keeps it from going negative further out.
float SizeAt(float x) { return 1 - std::min(std::fabs(x) / DragMoveItemComponent::kVisible, 1.0f); }

void SetX(eng::Transform& t, float x) {
    const eng::Vector3 p = t.LocalPosition();
    t.SetLocalPosition({x, p.y, 0});
}

}  // namespace

DragMoveItemComponent::DragMoveItemComponent() = default;
DragMoveItemComponent::~DragMoveItemComponent() = default;

// Takes the reference resolution from the nearest ancestor with a CanvasScaler; Layout hands it to
// the banners for their pointer conversion. The pools are made here too, and without them Layout
// creates no banners.
void DragMoveItemComponent::Awake() {
    for (eng::Transform* p = GameObject().transform().parent(); p; p = p->parent()) {
        if (const eng::CanvasScaler* scaler = p->GameObject().GetComponent<eng::CanvasScaler>()) {
            screenScale_ = scaler->referenceResolution;
            break;
        }
    }
    _pool = std::make_unique<GameObjectPool>(activeImgPre.get());
    _pool->UnActiveTransParent = itemPoolTrans;
    _pool_Di = std::make_unique<GameObjectPool>(di.get());
    _pool_Di->UnActiveTransParent = itemPoolTrans;
}

// Subscriptions and the automatic move last only while the component is enabled; OnDisable ends
// both. The callbacks capture this, so they must not outlive it.
void DragMoveItemComponent::OnEnable() {
    CEventManager::RegEventHandler<CEvent::DragItem>(
        this, [this](const EventSender&, const CEvent::DragItem& e) { OnDragStep(e.dragMovX, e.right); });
    CEventManager::RegEventHandler<CEvent::DragItemEnd>(
        this, [this](const EventSender&, const CEvent::DragItemEnd&) { OnDragEnd(); });
    CEventManager::RegEventHandler<CEvent::DragItemBegin>(
        this, [this](const EventSender&, const CEvent::DragItemBegin&) { OnDragBegin(); });
    Scheduler::Instance()->StartCoroutine(AutoMove(), autoMove_);
}

void DragMoveItemComponent::OnDisable() {
    if (Scheduler* scheduler = Scheduler::Instance()) {
        scheduler->StopCoroutine(autoMove_);
    }
    CEventManager::UnregEventHandler(this);
}

void DragMoveItemComponent::OnDestroy() {
    // The glide's update callback holds this and a raw transform pointer, so the tweens are killed
    // before the pools are disposed.
    for (const auto& item : _dragItems) {
        if (item) {
            eng::DOKill(&item->GameObject().transform());
        }
    }
    if (_pool) {
        _pool->DisposePool();
    }
    if (_pool_Di) {
        _pool_Di->DisposePool();
    }
}

// Counts banners and dots together, both in use and waiting in the pools. A pool not yet made adds
// 0.
size_t DragMoveItemComponent::Made() const {
    size_t n = 0;
    for (const GameObjectPool* p : {_pool.get(), _pool_Di.get()}) {
        n += p ? p->_ActivePoolObject.size() + p->_UnActivePoolObject.size() : 0;
    }
    return n;
}

// Rebuilds the row from the ids that have a config row and whose activity id is in kImgList; the
// others are skipped. An empty result leaves no banners.
void DragMoveItemComponent::Init(const std::vector<int64_t>& showList) {
    for (const auto& item : _dragItems) {
        if (item) {
            // A glide still running would go on moving a banner after it returned to the pool.
            eng::DOKill(&item->GameObject().transform());
        }
    }
    if (_pool) {
        _pool->RCycleAll();
    }
    if (_pool_Di) {
        _pool_Di->RCycleAll();
    }
    _datas.clear();
    _dragItems.clear();
    topItem = nullptr;
    for (const int64_t id : showList) {
        const JCActivityData* config = ActivityMgr::Instance()->GetConfigFromId(id);
        if (!config) {
            continue;
        }
        const int32_t type = JCActivityData(*config).ActivityID();
        if (std::find(kImgList.begin(), kImgList.end(), type) != kImgList.end()) {
            _datas.push_back(id);
        }
    }
    CarouselShared& shared = ActivityScrollItem::Shared();
    // A different number of banners starts the selection afresh; with the same number, the offset
    // and the selection carry over into Layout.
    if (static_cast<int32_t>(_datas.size()) != cout) {
        cout = static_cast<int32_t>(_datas.size());
        _subValue = 0;
        shared.selectDiIndex = 0;
    }
    Layout();
    // Layout only places the banners. This pass gives them their scale, visibility and order, and
    // sets topItem, which ShowTopInfo needs below.
    for (const auto& item : _dragItems) {
        if (item) {
            CheckPos(item->GameObject().transform(), true);
        }
    }
    if (_subValue == 0 && shared.selectDiIndex != 0) {
        _subValue = shared.selectDiIndex;
    }
    ShowTopInfo(true);
}

void DragMoveItemComponent::Layout() {
    // Five banners give 2 on the left and slots -2 to 2; four also give 2, with slots -2 to 1. The
    // leave limits lie half a slot beyond sideLeft slots, so a fresh layout wraps nothing.
    sideLeft = cout % 2 == 1 ? (cout - 1) / 2 : cout / 2;
    CarouselShared& shared = ActivityScrollItem::Shared();
    shared.MinPos_move = -(kSlot * static_cast<float>(sideLeft) + kSlot / 2);
    shared.MaxPos_move = kSlot * static_cast<float>(sideLeft) + kSlot / 2;
    for (int32_t i = 0; i < cout; ++i) {
        eng::SceneObject* banner = _pool ? _pool->Peek(&GameObject().transform()) : nullptr;
        ActivityScrollItem* item = banner ? banner->GetComponent<ActivityScrollItem>() : nullptr;
        // Stops at the first banner that can't be had, so _dragItems may be shorter than cout.
        if (!item) {
            break;
        }
        banner->transform().SetLocalScale({1, 1, 1});
        // The second modulo keeps the index in 0 to cout - 1 even for a negative sum: with 5
        // banners, 7 gives 2 and -1 gives 4. The loop doesn't run for cout 0, so there is no
        // division by zero.
        const int32_t d = ((_subValue + shared.selectDiIndex + i) % cout + cout) % cout;
        item->InitView(_datas[static_cast<size_t>(d)], screenScale_, d);
        banner->transform().SetLocalPosition({static_cast<float>(i - sideLeft) * kSlot, 0, 0});
        _dragItems.emplace_back(item);
        if (eng::SceneObject* dot = _pool_Di && diGroup ? _pool_Di->Peek(diGroup.get()) : nullptr) {
            dot->transform().SetLocalScale({1, 1, 1});
        }
    }
    RefreshDots();
}

// Orders siblings by distance from the centre in whole slots, and makes the banner at distance 0
// the top and selected one. Ties round to even, so exactly half a slot still counts as the centre.
// topItem keeps its old value until another banner gets that near.
void DragMoveItemComponent::DrawOrder(eng::Transform& t) {
    const float n = RoundEven(std::fabs(t.LocalPosition().x) / kSlot);
    const int32_t count = static_cast<int32_t>(_dragItems.size());
    const int32_t at = static_cast<int32_t>(t.GetSiblingIndex());
    if (n == 0) {
        if (at != static_cast<int32_t>(t.parent() ? t.parent()->ChildCount() : 1) - 1) {
            t.SetAsLastSibling();
        }
        topItem = t.GameObject().GetComponent<ActivityScrollItem>();
        if (topItem) {
            ActivityScrollItem::Shared().selectDiIndex = topItem->Index();
        }
    } else if (n == 1) {
        // Moves the banner only when it lies too far back, which avoids reordering on every step.
        // The test also keeps the new index from going negative: with 7 banners, one at index 2
        // passes 2 < 4 and goes to 5.
        if (at < count - 3) {
            t.SetSiblingIndex(static_cast<size_t>(count - 2));
        }
    } else if (n == 2) {
        if (at < count - 5) {
            t.SetSiblingIndex(static_cast<size_t>(count - 4));
        }
    } else if (at < count - 6) {
        t.SetSiblingIndex(static_cast<size_t>(count - 6));
    }
    RefreshDots();
}

// Only a banner leaving in the direction of travel wraps; left is true for leftward movement.
// Scale and visibility are worked out after the wrap, from the new position.
void DragMoveItemComponent::CheckPos(eng::Transform& t, bool left) {
    DrawOrder(t);
    CarouselShared& shared = ActivityScrollItem::Shared();
    const float x = t.LocalPosition().x;
    if (left && x < shared.MinPos_move) {
        // The banner re-enters one slot past the far end, and both bounds then move on by a slot
        // for the next one. With five banners moved left by 0.6 slots, MaxPos is 2.4: the one at
        // -2.6 goes there, next to its neighbour at 1.4, and MaxPos becomes 3.4.
        SetX(t, shared.MaxPos);
        shared.MinPos += kSlot;
        shared.MaxPos += kSlot;
    } else if (!left && x > shared.MaxPos_move) {
        SetX(t, shared.MinPos);
        shared.MinPos -= kSlot;
        shared.MaxPos -= kSlot;
    } else {
        SetX(t, x);
    }
    const float now = t.LocalPosition().x;
    if (now > -kVisible && now < kVisible) {
        if (!t.GameObject().ActiveSelf()) {
            t.GameObject().SetActive(true);
        }
        const float s = SizeAt(now);
        t.SetLocalScale({s, s, 1});
    } else {
        t.GameObject().SetActive(false);
    }
}

void DragMoveItemComponent::RefreshDots() {
    eng::Transform* group = diGroup.get();
    if (!group) {
        return;
    }
    const int32_t selected = ActivityScrollItem::Shared().selectDiIndex;
    // Every child of diGroup is treated as a dot, and its child position is compared with the data
    // index. GrayGraphics is added the first time a dot lacks it.
    for (size_t j = 0; j < group->ChildCount(); ++j) {
        eng::SceneObject& dot = group->GetChild(j)->GameObject();
        GrayGraphics* grey = dot.GetComponent<GrayGraphics>();
        if (!grey) {
            grey = dot.AddComponent<GrayGraphics>();
        }
        grey->SetGray(static_cast<int32_t>(j) != selected);
    }
}

// Pushes the re-entry points at least one slot beyond the outermost banners. It only ever widens,
// so older, wider bounds survive unless the caller resets them first.
void DragMoveItemComponent::WidenBounds() {
    CarouselShared& shared = ActivityScrollItem::Shared();
    for (const auto& item : _dragItems) {
        if (item) {
            const float x = item->GameObject().transform().LocalPosition().x;
            shared.MinPos = std::min(shared.MinPos, x - kSlot);
            shared.MaxPos = std::max(shared.MaxPos, x + kSlot);
        }
    }
}

void DragMoveItemComponent::ShowTopInfo(bool on) {
    if (ActivityScrollItem* top = topItem.get()) {
        if (eng::SceneObject* group = top->info.get()) {
            group->SetActive(on);
        }
    }
}

void DragMoveItemComponent::OnDragBegin() {
    _isDrag = true;
    CarouselShared& shared = ActivityScrollItem::Shared();
    // Cleared so that WidenBounds starts from the present positions rather than from what earlier
    // moves left.
    shared.MinPos = 0;
    shared.MaxPos = 0;
    for (const auto& item : _dragItems) {
        if (item) {
            // Otherwise a running glide and the drag would both set the banner's x.
            eng::DOKill(&item->GameObject().transform());
            if (eng::SceneObject* group = item->info.get()) {
                group->SetActive(false);
            }
        }
    }
    WidenBounds();
}

void DragMoveItemComponent::OnDragStep(float movX, bool right) {
    _isDrag = true;
    CarouselShared& shared = ActivityScrollItem::Shared();
    // The bounds travel with the banners, and must do so before CheckPos uses them, to stay one
    // slot from the row's ends.
    shared.MinPos += movX;
    shared.MaxPos += movX;
    // A lone banner has nothing to wrap around to, so a step that would take it to or past a leave
    // limit is dropped.
    if (_dragItems.size() == 1) {
        if (ActivityScrollItem* only = _dragItems.front().get()) {
            eng::Transform& t = only->GameObject().transform();
            const float x = t.LocalPosition().x + movX;
            if (x > shared.MinPos_move && x < shared.MaxPos_move) {
                SetX(t, x);
                CheckPos(t, right);
            }
        }
        return;
    }
    for (const auto& item : _dragItems) {
        if (item) {
            eng::Transform& t = item->GameObject().transform();
            SetX(t, t.LocalPosition().x + movX);
            // The event's flag is true for a leftward drag, which is what CheckPos expects as
            // left.
            CheckPos(t, right);
        }
    }
}

void DragMoveItemComponent::GlideToSlots() {
    const bool single = _dragItems.size() == 1;
    for (const auto& item : _dragItems) {
        if (!item) {
            continue;
        }
        eng::Transform* t = &item->GameObject().transform();
        // Rounds as DrawOrder does, so the banner already on top is the one that glides to the
        // centre. A banner at -1.6 slots goes to -2, one at 0.4 to 0.
        const float target = single ? 0 : kSlot * RoundEven(t->LocalPosition().x / kSlot);
        eng::DOLocalMoveX(*t, target, kGlide).OnUpdate([this, t] {
            DrawOrder(*t);
            const float s = SizeAt(t->LocalPosition().x);
            t->SetLocalScale({s, s, 1});
        });
    }
}

void DragMoveItemComponent::OnDragEnd() {
    _isDrag = false;
    // Restarts the idle count, so the automatic move waits its full time again after a drag.
    _autoDelayTime = 0;
    GlideToSlots();
    ShowTopInfo(true);
}

// Loops until OnDisable stops it. Idle ticks add up until they exceed kIdleLimit, and then the row
// moves left by one slot. No wait falls inside a pass over _dragItems, so the list can't be
// rebuilt halfway through one.
eng::Routine DragMoveItemComponent::AutoMove() {
    for (;;) {
        co_await eng::WaitSeconds{kIdleTick};
        if (_isDrag) {
            continue;
        }
        if (_autoDelayTime <= kIdleLimit) {
            _autoDelayTime += kIdleTick;
            continue;
        }
        _moveDelay = 0;
        WidenBounds();
        // Hidden before moving, because DrawOrder changes topItem on the way and the old banner
        // would keep its text showing.
        ShowTopInfo(false);
        for (;;) {
            co_await eng::WaitForFixedUpdate{};
            const float t = static_cast<float>(eng::Time::FixedDeltaTime());
            // Stops before the sum reaches 1, so the steps cover less than a slot and the glide
            // does the rest. With steps of 0.25, three are taken, and the banner that began at
            // slot 1 glides from 0.25 to 0.
            if (!(_moveDelay + t < 1)) {
                break;
            }
            _moveDelay += t;
            _autoDelayTime = 0;
            CarouselShared& shared = ActivityScrollItem::Shared();
            shared.MinPos -= kSlot * t;
            shared.MaxPos -= kSlot * t;
            for (const auto& item : _dragItems) {
                if (item) {
                    eng::Transform& tr = item->GameObject().transform();
                    SetX(tr, tr.LocalPosition().x - kSlot * t);
                    CheckPos(tr, true);
                }
            }
        }
        GlideToSlots();
        // If a drag has begun meanwhile, the text stays hidden until OnDragEnd shows it.
        if (!_isDrag) {
            ShowTopInfo(true);
        }
        co_await eng::WaitSeconds{kIdleTick};
    }
}

}  // namespace wendle
