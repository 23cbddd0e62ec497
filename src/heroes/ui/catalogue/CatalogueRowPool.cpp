// The pooled row objects of a catalogue list.
#include "heroes/ui/catalogue/CatalogueRowPool.h"

#include <string>
#include <utility>

#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

// Supplies a recycling scroll list with row objects, keeping idle ones in a pool per kind. Bind
// stores the kind and template lookups and hands the list its callbacks; these capture this pool,
// so it must stay in place while the list can call them. Get reuses an idle object or copies the
// kind's template, and Recycle hides the object and returns it to the pool it came from.
void CatalogueRowPool::Bind(ScrollViewEx& view, KindAt kindAt, TemplateOf templateOf, FillRow fill) {
    view_ = &view;
    kindAt_ = std::move(kindAt);
    templateOf_ = std::move(templateOf);
    view.SetUpdateFunc(std::move(fill));
    // Sizes come from the template's rect, so a row needs no object of its own to be measured. An
    // unknown kind or missing template gives a zero size.
    view.SetItemSizeFunc([this](int32_t i) {
        const std::optional<int32_t> kind = kindAt_(i);
        eng::RectTransform* rt = kind ? widget_show::Rect(templateOf_(*kind)) : nullptr;
        return rt ? eng::Vector2{rt->rect().width, rt->rect().height} : eng::Vector2{};
    });
    view.SetItemGetAndRecycleFunc([this](int32_t i) { return Get(i); },
                                  [this](int32_t i, eng::RectTransform* item) { Recycle(i, item); });
}

size_t CatalogueRowPool::PoolSize(int32_t kind) const {
    const auto it = pools_.find(kind);
    return it == pools_.end() ? 0 : it->second.size();
}

eng::RectTransform* CatalogueRowPool::Get(int32_t index) {
    const std::optional<int32_t> kind = kindAt_(index);
    if (!kind) {
        return nullptr;
    }
    std::vector<eng::Ref<eng::RectTransform>>& pool = pools_[*kind];
    while (!pool.empty()) {
        eng::RectTransform* item = pool.back().get();
        pool.pop_back();
        if (item) {  // one destroyed elsewhere is skipped
            item->GameObject().SetActive(true);
            liveKinds_[item] = *kind;
            return item;
        }
    }
    eng::Component* tmpl = templateOf_(*kind);
    if (!tmpl || !view_ || !view_->content()) {
        return nullptr;
    }
    eng::SceneObject* copy = eng::Instantiate(tmpl->GameObject(), view_->content());
    if (!copy) {
        return nullptr;
    }
    // The counter runs across all kinds and never goes back, so the copies are "line0", "line1"
    // and so on without repeats.
    copy->SetName("line" + std::to_string(made_++));  // a name of its own, to be found by
    copy->SetActive(true);
    eng::RectTransform* rt = widget_show::Rect(copy);
    if (rt) {
        liveKinds_[rt] = *kind;
    }
    return rt;
}

void CatalogueRowPool::Recycle(int32_t index, eng::RectTransform* item) {
    if (!item) {
        return;
    }
    int32_t kind = 0;
    // The kind noted in Get wins over the row's present kind, since the rows may have been
    // rebuilt. If index 3 was a header and is now a hero row, its object still goes back to the
    // header pool. The index is asked only for an object not noted, and kind 0 serves when that
    // fails too.
    if (const auto live = liveKinds_.find(item); live != liveKinds_.end()) {
        kind = live->second;
        liveKinds_.erase(live);
    } else if (const std::optional<int32_t> now = kindAt_(index)) {
        kind = *now;
    }
    item->GameObject().SetActive(false);
    pools_[kind].emplace_back(item);
}

}  // namespace wendle
