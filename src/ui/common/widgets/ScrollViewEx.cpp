// The recycling scroll view: lazy item rectangles, the visibility passes and view reuse.
#include "ui/common/widgets/ScrollViewEx.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiSystem.h"
#include "foundation/design/SimpleObjPool.h"

namespace wendle {
namespace {

using eng::Rect;
using eng::RectTransform;
using eng::Vector2;

constexpr Vector2 kTopLeft{0, 1};
constexpr Vector2 kBottomLeft{0, 0};

void Warn(const std::string& what) { eng::Logger::Write(eng::LogType::Warning, "ScrollViewEx: " + what); }

// The rectangle with top-left corner `p` and size `s` (y grows upwards, items lie below p).
Rect ItemRect(Vector2 p, Vector2 s) { return {p.x, p.y - s.y, s.x, s.y}; }

// Whether the object or one of its parents is being destroyed: it goes with that tree.
bool Dying(const eng::SceneObject& o) {
    for (const eng::SceneObject* p = &o; p; p = p->parent()) {
        if (!p->IsAlive()) {
            return true;
        }
    }
    return false;
}

// Sets a flag for a scope and puts back what it was (passes may nest through a dialog's function).
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = was_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
    bool was_;
};

bool IsLayoutValue(int v) { return v == 1 || v == 2 || v == 4 || v == 5; }

// The layout's value, by name or number; only the four layouts are taken.
eng::UiField LayoutTypeField() {
    static const std::vector<std::string> kNames{
        "", "Vertical", "Horizontal", "", "VerticalThenHorizontal", "HorizontalThenVertical"};
    eng::UiField f;
    f.name = "layoutType";
    f.kind = eng::UiFieldKind::Enum;
    f.enumNames = kNames;
    f.set = [](eng::Component& c, const eng::LayoutValue& v, const std::vector<eng::UiRef>&) {
        auto* s = dynamic_cast<ScrollViewEx*>(&c);
        if (!s) {
            return false;
        }
        if (v.IsNumber() && v.number == std::floor(v.number) && IsLayoutValue(static_cast<int>(v.number))) {
            s->layoutType = static_cast<ItemLayoutType>(static_cast<int>(v.number));
            return true;
        }
        for (size_t i = 0; v.IsString() && i < kNames.size(); ++i) {
            if (!kNames[i].empty() && kNames[i] == v.text) {
                s->layoutType = static_cast<ItemLayoutType>(i);
                return true;
            }
        }
        return false;
    };
    f.get = [](const eng::Component& c) {
        auto* s = dynamic_cast<const ScrollViewEx*>(&c);
        const int v = s ? static_cast<int>(s->layoutType) : 0;
        return IsLayoutValue(v) ? eng::LayoutValue::String(kNames[static_cast<size_t>(v)]) : eng::LayoutValue{};
    };
    f.copy = [](const eng::Component& from, eng::Component& to, const eng::CloneMap&) {
        auto* a = dynamic_cast<const ScrollViewEx*>(&from);
        auto* b = dynamic_cast<ScrollViewEx*>(&to);
        if (a && b) {
            b->layoutType = a->layoutType;
        }
    };
    return f;
}

// The layout fields; the scroll view's own (content, viewport, axes, movement) come with the base.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using S = ScrollViewEx;
    eng::UiField pool = ObjectRef<S>(
        "poolNode", [](const S& s) { return s.poolNode.get(); }, [](S& s, eng::SceneObject* o) { s.poolNode = o; });
    pool.optional = true;  // made on the first initialisation when the layout leaves it out
    table
        .Register<S>("ScrollViewEx",
                     {Vector<S, 2>(
                          "defaultItemSize",
                          [](const S& s) {
                              return std::array<float, 2>{s.defaultItemSize.x, s.defaultItemSize.y};
                          },
                          [](S& s, const std::array<float, 2>& a) {
                              s.defaultItemSize = {a[0], a[1]};
                          }),
                      ComponentRef<S, RectTransform>(
                          "itemTemplate", "RectTransform", [](const S& s) { return s.itemTemplate.get(); },
                          [](S& s, RectTransform* r) { s.itemTemplate = r; }),
                      std::move(pool), LayoutTypeField(),
                      Number<S>(
                          "poolSize", [](const S& s) { return s.poolSize; },
                          [](S& s, double v) { s.poolSize = static_cast<int32_t>(std::clamp(v, 0.0, 1.0e6)); })})
        .bases = {"ScrollRect"};
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

ScrollViewEx::ScrollViewEx() = default;

ScrollViewEx::~ScrollViewEx() = default;

// ---- functions of the dialog ----

void ScrollViewEx::SetUpdateFunc(UpdateFunc func) { updateFunc_ = std::move(func); }

void ScrollViewEx::SetItemSizeFunc(ItemSizeFunc func) { itemSizeFunc_ = std::move(func); }

void ScrollViewEx::UseItemTemplate(const eng::Ref<eng::RectTransform>& temp) {
    itemTemplate = temp;
    itemSizeFunc_ = [temp](int32_t) {
        const eng::RectTransform* rt = temp.get();
        return rt ? eng::Vector2{rt->rect().width, rt->rect().height} : eng::Vector2{};
    };
}

void ScrollViewEx::SetItemCountFunc(ItemCountFunc func) { itemCountFunc_ = std::move(func); }

void ScrollViewEx::SetItemGetAndRecycleFunc(ItemGetFunc get, ItemRecycleFunc recycle) {
    if (get && recycle) {
        itemGetFunc_ = std::move(get);
        itemRecycleFunc_ = std::move(recycle);
    } else {
        itemGetFunc_ = nullptr;
        itemRecycleFunc_ = nullptr;
    }
}

void ScrollViewEx::ResetAllDelegates() {
    updateFunc_ = nullptr;
    itemSizeFunc_ = nullptr;
    itemCountFunc_ = nullptr;
    itemGetFunc_ = nullptr;
    itemRecycleFunc_ = nullptr;
}

// ---- updates ----

void ScrollViewEx::UpdateData(int32_t count, bool immediately) {
    newDataCount_ = count;
    Request(kUpdatePending | kRectsDirty, immediately);
}

void ScrollViewEx::UpdateDataIncrementally(bool immediately) { Request(kUpdatePending, immediately); }

void ScrollViewEx::Request(int32_t flags, bool immediately) {
    if (immediately && busy_) {
        // Asked for by a dialog's function in the middle of a pass: the lists must not change
        // under it, so the update waits for the end of the frame.
        Warn("update of '" + GameObject().name() + "' asked for during a pass; run at the end of the frame");
        immediately = false;
    }
    if (immediately) {
        willUpdateData_ |= flags;
        RunUpdate();
        return;
    }
    if (inUpdate_) {
        requestedWhileUpdating_ |= flags;  // the running update clears the flags when it ends
        return;
    }
    if ((willUpdateData_ & kUpdatePending) == 0 && IsActiveAndEnabled()) {
        StartDelayedUpdate();
    }
    willUpdateData_ |= flags;
}

void ScrollViewEx::StartDelayedUpdate() { StartRoutine(DelayedUpdate()); }

eng::Routine ScrollViewEx::DelayedUpdate() {
    co_await eng::EndOfFrame{};
    // Nothing is left to do when an immediate update ran since the request.
    if ((willUpdateData_ & kUpdatePending) != 0) {
        RunUpdate();
    }
}

void ScrollViewEx::RunUpdate() {
    if (!IsActiveAndEnabled()) {
        // Runs once the widget is enabled again; whatever was asked, the rectangles are redone.
        willUpdateData_ |= kUpdatePending | kRectsDirty;
        return;
    }
    if (content() == nullptr) {
        eng::Logger::Write(eng::LogType::Error, "ScrollViewEx: '" + GameObject().name() + "' has no content to fill");
        willUpdateData_ = 0;
        return;
    }
    // The list places and sizes its item views itself: a layout group on the content would move them back.
    eng::ReleaseFromLayout(content()->GameObject());
    {
        const FlagScope busy(busy_);
        const FlagScope updating(inUpdate_);
        requestedWhileUpdating_ = 0;
        if (!initialized_) {
            Initialize();
        }
        CheckDataCountChange();
        ResetCriticalItems();
    }
    // Requests the dialog's functions made meanwhile run at the end of the frame.
    willUpdateData_ = requestedWhileUpdating_;
    requestedWhileUpdating_ = 0;
    if ((willUpdateData_ & kUpdatePending) != 0) {
        StartDelayedUpdate();
    }
}

void ScrollViewEx::Initialize() {
    initialized_ = true;
    vertical = ScrollsVertically();
    horizontal = !vertical;

    // Every first update after the widget was enabled again starts at the beginning of the list.
    RectTransform* c = content();
    c->SetPivot(kTopLeft);
    c->SetAnchorMin(kTopLeft);
    c->SetAnchorMax(kTopLeft);
    c->SetAnchoredPosition({0, 0});

    (void)PoolParent();  // the layout's pool node, or "POOL" made now
    if (!itemPool_) {
        // Also for a pool node the layout gave: the views it hands out come from this pool.
        MakePool();
    }

    if (eng::UiSystem* ui = eng::UiSystem::Current(); ui && !ui->RebuildingLayout()) {
        ui->Update();  // the viewport's rect as it will be drawn
    }
    refRect_ = {};
    if (const RectTransform* vp = Viewport()) {
        const auto corners = vp->GetWorldCorners();
        const eng::Vector3 bl = c->InverseTransformPoint(corners[0]);
        const eng::Vector3 tr = c->InverseTransformPoint(corners[2]);
        const Vector2 at = c->AnchoredPosition();
        refRect_ = {bl.x - at.x, bl.y - at.y, tr.x - bl.x, tr.y - bl.y};
    }
}

eng::Transform* ScrollViewEx::PoolParent() {
    if (!poolNode) {
        eng::SceneObject* node = eng::SceneObject::Create("POOL", &GameObject());
        node->SetActive(false);
        poolNode = node;
    }
    return &poolNode->transform();
}

void ScrollViewEx::MakePool() {
    auto onRecycle = [this](eng::Ref<RectTransform>& view) {
        if (RectTransform* v = view.get()) {
            v->SetParent(PoolParent(), false);
        }
    };
    auto create = [this]() -> eng::Ref<RectTransform> {
        const RectTransform* tmpl = itemTemplate.get();
        RectTransform* copy = tmpl ? eng::Instantiate(*tmpl, PoolParent()) : nullptr;
        if (!copy) {
            return {};
        }
        copy->SetAnchorMin(kTopLeft);
        copy->SetAnchorMax(kTopLeft);
        copy->SetPivot(kBottomLeft);
        copy->GameObject().SetActive(true);
        return copy;
    };
    auto dtor = [this](eng::Ref<RectTransform>& view) {
        RectTransform* v = view.get();
        if (applicationIsQuitting_ || !v || Dying(v->GameObject())) {
            return;  // goes with the application, or with the tree it is in
        }
        // Out of the pool node now, and not woken at the root on its way out.
        v->GameObject().SetActive(false);
        v->SetParent(nullptr, false);
        eng::Destroy(&v->GameObject());
    };
    itemPool_ = std::make_unique<ItemPool>(poolSize, std::move(onRecycle), std::move(create), std::move(dtor));
}

void ScrollViewEx::OnEnable() {
    eng::ScrollRect::OnEnable();
    if ((willUpdateData_ & kUpdatePending) != 0) {
        StartDelayedUpdate();
    }
}

void ScrollViewEx::OnDisable() {
    initialized_ = false;
    eng::ScrollRect::OnDisable();
}

void ScrollViewEx::OnDestroy() {
    if (itemPool_) {
        itemPool_->Purge();
    }
}

void ScrollViewEx::OnApplicationQuit() { applicationIsQuitting_ = true; }

void ScrollViewEx::CheckDataCountChange() {
    int32_t count = newDataCount_;
    if (itemCountFunc_) {
        count = itemCountFunc_();
        newDataCount_ = count;
    }
    if (count < 0) {
        Warn("'" + GameObject().name() + "' was given " + std::to_string(count) + " items; shows none");
        count = newDataCount_ = 0;
    }
    const int32_t n = static_cast<int32_t>(managedItems_.size());
    const bool full = (willUpdateData_ & kRectsDirty) != 0;
    if (count > n) {
        if (full) {
            for (ScrollItemWithRect& e : managedItems_) {
                e.rectDirty = true;
            }
        }
        managedItems_.resize(static_cast<size_t>(newDataCount_));  // new entries are dirty
    } else if (count < n) {
        for (int32_t i = 0; i < n; ++i) {
            ScrollItemWithRect& e = managedItems_[static_cast<size_t>(i)];
            if (i < count) {
                // The new last item fixes the content's size again.
                e.rectDirty = e.rectDirty || full || i == count - 1;
                continue;
            }
            e.rectDirty = true;
            RectTransform* v = e.item.get();
            e.item = nullptr;
            if (v) {
                RecycleView(i, v);  // the dialog's recycler may run: `e` is not used after
            }
        }
    } else if (full) {
        for (ScrollItemWithRect& e : managedItems_) {
            e.rectDirty = true;
        }
    }
    dataCount_ = newDataCount_;
}

// ---- rectangles ----

Vector2 ScrollViewEx::GetItemSize(int32_t index) const {
    // Only indices of the data: one past the end is no item of the dialog's.
    if (itemSizeFunc_ && index >= 0 && index < dataCount_) {
        return itemSizeFunc_(index);
    }
    return defaultItemSize;
}

Vector2 ScrollViewEx::Advance(Vector2 p, Vector2 s) const {
    // The wrap tests look one item of the same size ahead; equality still fits.
    switch (layoutType) {
        case ItemLayoutType::Vertical:
            p.y -= s.y;
            break;
        case ItemLayoutType::Horizontal:
            p.x += s.x;
            break;
        case ItemLayoutType::VerticalThenHorizontal:
            p.y -= s.y;
            if (p.y - s.y < -refRect_.height) {
                p.y = 0;
                p.x += s.x;
            }
            break;
        case ItemLayoutType::HorizontalThenVertical:
            p.x += s.x;
            if (p.x + s.x > refRect_.width) {
                p.x = 0;
                p.y -= s.y;
            }
            break;
    }
    return p;
}

void ScrollViewEx::EnsureItemRect(int32_t index) {
    if (index < 0 || index >= dataCount_ || index >= static_cast<int32_t>(managedItems_.size()) ||
        !managedItems_[static_cast<size_t>(index)].rectDirty) {
        return;
    }
    if (managedItems_[0].rectDirty) {
        const Vector2 s = GetItemSize(0);
        managedItems_[0].rect = ItemRect({0, 0}, s);
        managedItems_[0].rectDirty = false;
    }
    int32_t at = index;
    while (managedItems_[static_cast<size_t>(at)].rectDirty) {
        --at;  // entry 0 is clean now
    }
    const Rect& start = managedItems_[static_cast<size_t>(at)].rect;
    Vector2 p{start.xMin(), start.yMax()};
    Vector2 s = start.size();
    for (;;) {
        p = Advance(p, s);
        if (++at > index) {
            break;
        }
        s = GetItemSize(at);
        ScrollItemWithRect& e = managedItems_[static_cast<size_t>(at)];
        e.rect = ItemRect(p, s);
        e.rectDirty = false;
    }
    Vector2 size;
    switch (layoutType) {
        case ItemLayoutType::Vertical:
            size = {refRect_.width, std::fabs(p.y)};
            break;
        case ItemLayoutType::Horizontal:
            size = {std::fabs(p.x), refRect_.height};
            break;
        case ItemLayoutType::VerticalThenHorizontal:
            size = {s.x + std::fabs(p.x), refRect_.height};
            break;
        case ItemLayoutType::HorizontalThenVertical:
            size = {refRect_.width, p.x != 0 ? std::fabs(p.y) + s.y : std::fabs(p.y)};
            break;
    }
    SetContentSize(size);
}

void ScrollViewEx::SetContentSize(Vector2 size) {
    if (passDepth_ > 0) {
        // A pass computes rectangle after rectangle: the content takes the last size once, not
        // one per item (each resize tells every object below it).
        pendingContentSize_ = size;
        contentSizePending_ = true;
        return;
    }
    if (RectTransform* c = content()) {
        c->SetSizeDelta(size);
    }
}

Rect ScrollViewEx::GetItemLocalRect(int32_t index) {
    if (index < 0 || index >= dataCount_) {
        return {};
    }
    EnsureItemRect(index);
    return managedItems_[static_cast<size_t>(index)].rect;
}

// ---- visibility ----

Rect ScrollViewEx::VisibleRect() const {
    const RectTransform* c = content();
    const Vector2 at = c ? c->AnchoredPosition() : Vector2{};
    return {refRect_.x - at.x, refRect_.y - at.y, refRect_.width, refRect_.height};
}

bool ScrollViewEx::ShouldItemSeenAtIndex(int32_t index) {
    if (index < 0 || index >= dataCount_) {
        return false;
    }
    EnsureItemRect(index);
    return VisibleRect().Overlaps(managedItems_[static_cast<size_t>(index)].rect);
}

bool ScrollViewEx::ShouldItemFullySeenAtIndex(int32_t index) {
    if (index < 0 || index >= dataCount_) {
        return false;
    }
    EnsureItemRect(index);
    const bool v = ScrollsVertically();
    return IsRectContains(VisibleRect(), managedItems_[static_cast<size_t>(index)].rect, !v, v);
}

bool ScrollViewEx::IsRectContains(const Rect& outer, const Rect& inner, bool checkX, bool checkY) {
    const bool x = !checkX || (outer.xMin() <= inner.xMin() && outer.xMax() >= inner.xMax());
    const bool y = !checkY || (outer.yMax() >= inner.yMax() && outer.yMin() <= inner.yMin());
    return x && y;
}

RectTransform* ScrollViewEx::ViewAt(int32_t index) const {
    if (index < 0 || index >= dataCount_ || index >= static_cast<int32_t>(managedItems_.size())) {
        return nullptr;
    }
    return managedItems_[static_cast<size_t>(index)].item.get();
}

RectTransform* ScrollViewEx::GetItem(int32_t index) const { return ViewAt(index); }

RectTransform* ScrollViewEx::GetCriticalItem(int32_t type) const {
    if (type < 0 || type >= static_cast<int32_t>(criticalItemIndex_.size())) {
        return nullptr;
    }
    return ViewAt(criticalItemIndex_[static_cast<size_t>(type)]);
}

int32_t ScrollViewEx::ClampIndex(int32_t v) const {
    // Below 0 gives 0, otherwise past the last index gives the last (-1 for an empty list).
    const int32_t hi = dataCount_ - 1;
    return v < 0 ? 0 : (v > hi ? hi : v);
}

// ---- views ----

RectTransform* ScrollViewEx::NewView(int32_t index) {
    if (itemGetFunc_) {
        RectTransform* v = itemGetFunc_(index);
        if (!v || !v->IsAlive()) {
            return nullptr;
        }
        v->SetParent(PoolParent(), false);
        v->SetAnchorMin(kTopLeft);
        v->SetAnchorMax(kTopLeft);
        v->SetPivot(kBottomLeft);
        v->GameObject().SetActive(true);
        return v;
    }
    if (!itemPool_) {
        return nullptr;  // not set up yet
    }
    if (itemPool_->IdleCount() == 0 && !itemTemplate) {
        if (!warnedTemplate_) {
            warnedTemplate_ = true;
            eng::Logger::Write(eng::LogType::Error,
                               "ScrollViewEx: '" + GameObject().name() + "' has no item template; items stay empty");
        }
        return nullptr;
    }
    // A pooled view destroyed elsewhere is passed over; the pool makes a new one when it has none.
    for (;;) {
        const bool fresh = itemPool_->IdleCount() == 0;
        eng::Ref<RectTransform> v = itemPool_->Get();
        if (RectTransform* view = v.get()) {
            return view;
        }
        if (fresh) {
            return nullptr;  // nothing to copy
        }
    }
}

bool ScrollViewEx::FillView(int32_t index, RectTransform* view) {
    eng::Ref<RectTransform> held(view);
    if (updateFunc_) {
        updateFunc_(index, view);
        if (!held) {
            return false;  // the dialog's fill destroyed it
        }
    }
    EnsureItemRect(index);
    const Rect& r = managedItems_[static_cast<size_t>(index)].rect;
    // Anchored at the content's top-left, which is also the content's pivot: the anchored
    // position is the local one, and it stays when the view moves under the content.
    view->SetAnchoredPosition(r.min());
    view->SetSizeDelta(r.size());
    if (const eng::Vector3 local = view->LocalPosition(); local.z != 0) {
        view->SetLocalPosition({local.x, local.y, 0});
    }
    return true;
}

bool ScrollViewEx::ShowNew(int32_t index) {
    RectTransform* view = NewView(index);
    if (!view || !FillView(index, view)) {
        return false;
    }
    if (RectTransform* c = content()) {
        view->SetParent(c, false);
    }
    managedItems_[static_cast<size_t>(index)].item = view;
    return true;
}

void ScrollViewEx::RecycleView(int32_t index, RectTransform* view) {
    if (!view || !view->IsAlive()) {
        return;
    }
    if (itemRecycleFunc_) {
        view->GameObject().SetActive(false);
        view->SetParent(PoolParent(), false);
        itemRecycleFunc_(index, view);
    } else if (itemPool_) {
        itemPool_->Recycle(eng::Ref<RectTransform>(view));
    }
}

void ScrollViewEx::ResetScorll() {
    const int32_t n = std::min(dataCount_, static_cast<int32_t>(managedItems_.size()));
    for (int32_t i = 0; i < n; ++i) {
        ScrollItemWithRect& e = managedItems_[static_cast<size_t>(i)];
        RectTransform* v = e.item.get();
        e.item = nullptr;
        if (v) {
            RecycleView(i, v);
        }
    }
}

// ---- the passes ----

void ScrollViewEx::ResetCriticalItems() {
    const FlagScope busy(busy_);
    struct Pass {
        ScrollViewEx& list;
        explicit Pass(ScrollViewEx& l) : list(l) { ++list.passDepth_; }
        ~Pass() {  // also when a dialog's function throws
            if (--list.passDepth_ == 0 && list.contentSizePending_) {
                list.contentSizePending_ = false;
                list.SetContentSize(list.pendingContentSize_);
            }
        }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
    } pass(*this);
    const int32_t count = std::min(dataCount_, static_cast<int32_t>(managedItems_.size()));
    int32_t first = -1, last = -1;
    for (int32_t i = 0; i < count; ++i) {
        // Entries are looked up again after every call out: a dialog's function runs in between.
        const bool seen = ShouldItemSeenAtIndex(i);  // may call the size function
        RectTransform* view = managedItems_[static_cast<size_t>(i)].item.get();
        if (view && seen) {
            if (!FillView(i, view)) {
                managedItems_[static_cast<size_t>(i)].item = nullptr;
            }
        } else if (view) {
            managedItems_[static_cast<size_t>(i)].item = nullptr;
            RecycleView(i, view);
        } else if (seen) {
            managedItems_[static_cast<size_t>(i)].item = nullptr;  // a view destroyed elsewhere is forgotten
            ShowNew(i);
        }
        if (seen) {
            if (first < 0) {
                first = i;
            }
            last = i;
        }
    }
    criticalItemIndex_[CriticalItemType::UpToHide] = first;
    criticalItemIndex_[CriticalItemType::DownToHide] = last;
    criticalItemIndex_[CriticalItemType::UpToShow] = std::max(first - 1, 0);
    criticalItemIndex_[CriticalItemType::DownToShow] = std::min(last + 1, dataCount_ - 1);
}

bool ScrollViewEx::CheckHide(int32_t type) {
    const int32_t i = criticalItemIndex_[static_cast<size_t>(type)];
    if (i < 0 || i >= dataCount_ || ShouldItemSeenAtIndex(i)) {
        return false;
    }
    // The edge item is out of view. Its view goes back; an edge without one (destroyed
    // elsewhere, or none could be had) moves on all the same, or it would hold the edge there.
    if (RectTransform* view = ViewAt(i)) {  // looked up after the size function ran
        managedItems_[static_cast<size_t>(i)].item = nullptr;
        RecycleView(i, view);
    }
    auto& crit = criticalItemIndex_;
    int32_t up = crit[CriticalItemType::UpToHide], down = crit[CriticalItemType::DownToHide];
    if (type == CriticalItemType::UpToHide) {
        crit[CriticalItemType::UpToShow] = std::max(crit[CriticalItemType::UpToShow], i);
        up = i + 1;
        crit[CriticalItemType::UpToHide] = ClampIndex(up);
    } else {
        crit[CriticalItemType::DownToShow] = std::min(crit[CriticalItemType::DownToShow], i);
        down = i - 1;
        crit[CriticalItemType::DownToHide] = ClampIndex(down);
    }
    // Compared before the clamp: hiding the last item from the top (or the first from the
    // bottom) leaves nothing in view, which the clamped indices would hide.
    if (down >= up) {
        return true;
    }
    ResetCriticalItems();
    return false;
}

bool ScrollViewEx::CheckShow(int32_t type) {
    const int32_t i = criticalItemIndex_[static_cast<size_t>(type)];
    if (i < 0 || i >= dataCount_ || ViewAt(i) || !ShouldItemSeenAtIndex(i)) {
        return false;
    }
    if (!ShowNew(i)) {
        return false;  // no view to be had: stop rather than ask again
    }
    auto& crit = criticalItemIndex_;
    if (type == CriticalItemType::UpToShow) {
        crit[CriticalItemType::UpToHide] = std::min(i, crit[CriticalItemType::UpToHide]);
        crit[CriticalItemType::UpToShow] = ClampIndex(i - 1);
    } else {
        crit[CriticalItemType::DownToHide] = std::max(crit[CriticalItemType::DownToHide], i);
        crit[CriticalItemType::DownToShow] = ClampIndex(i + 1);
    }
    if (crit[CriticalItemType::UpToShow] < crit[CriticalItemType::DownToShow]) {
        return true;
    }
    ResetCriticalItems();
    return false;
}

void ScrollViewEx::UpdateCriticalItems() {
    const FlagScope busy(busy_);
    if (dataCount_ > 0 && !ViewAt(criticalItemIndex_[CriticalItemType::UpToHide])) {
        // Nothing is shown (the content was moved wholly out of view, or views could not be
        // had): the edges no longer say where the items are, so every item is tested.
        ResetCriticalItems();
        return;
    }
    // Every change recycles a view or assigns one, so the sweeps end; the bound only guards
    // against a dialog's function that moves the content while it is being filled.
    const int64_t limit = 2 * static_cast<int64_t>(dataCount_) + 8;
    bool changed = true;
    for (int64_t sweep = 0; changed; ++sweep) {
        if (sweep == limit) {
            ResetCriticalItems();
            return;
        }
        changed = CheckHide(CriticalItemType::UpToHide) || CheckHide(CriticalItemType::DownToHide) ||
                  CheckShow(CriticalItemType::UpToShow) || CheckShow(CriticalItemType::DownToShow);
    }
}

void ScrollViewEx::SetContentAnchoredPosition(Vector2 position) {
    eng::ScrollRect::SetContentAnchoredPosition(position);
    if ((willUpdateData_ & kUpdatePending) == 0) {
        UpdateCriticalItems();
    }
}

void ScrollViewEx::SetNormalizedPosition(float value, int axis) {
    eng::ScrollRect::SetNormalizedPosition(value, axis);
    if ((willUpdateData_ & kUpdatePending) == 0) {
        ResetCriticalItems();
    }
}

// ---- jumps ----

void ScrollViewEx::ScrollTo(int32_t index) {
    if (dataCount_ <= 0) {
        return;
    }
    InternalScrollTo(index);
}

void ScrollViewEx::InternalScrollTo(int32_t index) {
    if (dataCount_ <= 0) {
        return;
    }
    index = std::clamp(index, 0, dataCount_ - 1);
    EnsureItemRect(index);
    const Rect r = managedItems_[static_cast<size_t>(index)].rect;
    const RectTransform* c = content();
    if (!c) {
        return;
    }
    const Rect contentRect = c->rect();
    float value = 0;
    int axis = 0;
    if (ScrollsVertically()) {
        axis = 1;
        const float hidden = contentRect.height - refRect_.height;
        value = hidden > 0 ? r.yMax() / hidden + 1 : 0;  // content within the viewport: the start
    } else {
        const float hidden = contentRect.width - refRect_.width;
        value = hidden > 0 ? r.xMin() / hidden : 0;
    }
    value = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    SetNormalizedPosition(value, axis);
}

}  // namespace wendle
