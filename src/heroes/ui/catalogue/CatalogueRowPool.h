// The row objects of a catalogue list: one pool per row kind, and the four callbacks of its recycling scroll list.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Life.h"

namespace eng {
class Component;
class RectTransform;
}  // namespace eng

namespace wendle {

class ScrollViewEx;

/// Shared by the hero book and the pool information. A row kind is the row record's kind as a number; each kind
/// has its template, which an empty pool copies into the list's content.
class CatalogueRowPool {
public:
    /// The kind of row i; none past the rows.
    using KindAt = std::function<std::optional<int32_t>(int32_t index)>;
    /// The template of a kind (null: none).
    using TemplateOf = std::function<eng::Component*(int32_t kind)>;
    /// Fills the object given to row i.
    using FillRow = std::function<void(int32_t index, eng::RectTransform* item)>;

    /// Binds the size, get, recycle and fill callbacks of `view`.
    void Bind(ScrollViewEx& view, KindAt kindAt, TemplateOf templateOf, FillRow fill);
    /// The idle row objects pooled for `kind`.
    [[nodiscard]] size_t PoolSize(int32_t kind) const;
    /// The objects made so far, all kinds together.
    [[nodiscard]] int32_t Made() const { return made_; }

private:
    [[nodiscard]] eng::RectTransform* Get(int32_t index);
    void Recycle(int32_t index, eng::RectTransform* item);

    ScrollViewEx* view_ = nullptr;
    KindAt kindAt_;
    TemplateOf templateOf_;
    std::map<int32_t, std::vector<eng::Ref<eng::RectTransform>>> pools_;  ///< idle row objects per kind
    /// The kind of each object given out, so a recycle finds its pool whatever the rows are now.
    std::map<const eng::RectTransform*, int32_t> liveKinds_;
    int32_t made_ = 0;
};

}  // namespace wendle
