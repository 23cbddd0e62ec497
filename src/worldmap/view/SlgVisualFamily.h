// What the pooled map-visual managers share: the shown objects and head labels by key, their two
// inactive queues, the giving back, the clearing and the update road of a zone batch.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "worldmap/view/SlgHeadLabel.h"
#include "worldmap/view/SlgVisualQueue.h"

namespace wendle {

/// The world centre of a grid cell's tile; the origin while no tile map is bound.
[[nodiscard]] eng::Vector3 SlgCellCentre(eng::Vector2Int gridPos);

/// The shown keys a batch takes away, in the order they go: those outside the last zone's
/// rectangle (bounds included) followed by those the batch does not list, so a key may come twice;
/// with `oneTest` each key comes once, when it fails either test. With no zone known only the
/// batch decides.
[[nodiscard]] std::vector<eng::Vector2Int> SlgBatchRemovals(const std::vector<eng::Vector2Int>& shown,
                                                            const std::vector<eng::Vector2Int>& batch, bool oneTest);

/// Base of each pooled visual manager (`Derived`, by CRTP), keyed by `Key`. An object is shown
/// (in a table), waiting inactive in a queue, or destroyed. The member supplies
/// `UpdateCityVisual(key)` and may replace `ReturnToPool` and `ReturnToUIHeadPool`; the grid
/// members also give `kObjectOffset` and `kLabelOffset`.
template <class Derived, class Key, class Less = std::less<Key>>
class SlgVisualFamily {
public:
    using Table = std::map<Key, eng::Ref<eng::SceneObject>, Less>;
    static constexpr int32_t MAX_POOL_SIZE = SlgVisualQueue::MAX_POOL_SIZE;

    /// An inactive object from the queue, or a template copy when the queue is empty.
    [[nodiscard]] eng::SceneObject* GetFromPool() { return objectPool_.Take(); }
    /// The same for a head label.
    [[nodiscard]] eng::SceneObject* GetFromUIHeadPool() { return labelPool_.Take(); }
    /// Gives the key's object back; nothing when the key has none.
    void ReturnToPool(Key key) { GiveBack(instances_, objectPool_, key); }
    /// Gives the key's head label back; nothing when the key has none.
    void ReturnToUIHeadPool(Key key) { GiveBack(labels_, labelPool_, key); }
    /// Gives every object and then every label back and empties both tables.
    void ClearAll() {
        for (const Key key : KeysOf(instances_)) {
            self().ReturnToPool(key);
        }
        instances_.clear();
        for (const Key key : KeysOf(labels_)) {
            self().ReturnToUIHeadPool(key);
        }
        labels_.clear();
    }

    [[nodiscard]] eng::SceneObject* UISlgHeadTemplate() const { return labelPool_.Template(); }
    void SetUISlgHeadTemplate(eng::SceneObject* obj) { labelPool_.SetTemplate(obj); }
    /// The head label shown for each key.
    [[nodiscard]] const Table& UISlgHeadInstances() const { return labels_; }
    /// Inactive objects and labels waiting for reuse.
    [[nodiscard]] size_t PooledObjects() const { return objectPool_.size(); }
    [[nodiscard]] size_t PooledLabels() const { return labelPool_.size(); }

protected:
    SlgVisualFamily() = default;
    ~SlgVisualFamily() = default;

    [[nodiscard]] eng::SceneObject* Shown(Key key) const { return Find(instances_, key); }
    [[nodiscard]] eng::SceneObject* ShownLabel(Key key) const { return Find(labels_, key); }

    /// The zone batch of a grid member: the removals of `SlgBatchRemovals`, each giving back the
    /// key's object and label, then `UpdateCityVisual` for every listed cell in list order.
    void RunGridBatch(const std::vector<eng::Vector2Int>& batch, bool oneTest) {
        for (const eng::Vector2Int key : SlgBatchRemovals(KeysOf(instances_), batch, oneTest)) {
            if (instances_.contains(key)) {
                self().ReturnToPool(key);
            }
            if (labels_.contains(key)) {
                self().ReturnToUIHeadPool(key);
            }
        }
        for (const eng::Vector2Int cell : batch) {
            self().UpdateCityVisual(cell);
        }
    }

    /// Shows a grid member's object for a cell. A shown one keeps its place: it is activated again
    /// when `reactivate`, then `view` fills it. A new one comes from the queue, stands at the cell
    /// centre + `kObjectOffset`, is activated and filled, and gets a label at its position +
    /// `kLabelOffset`. Returns the object, or null when none could be had.
    template <class View>
    eng::SceneObject* ShowAt(eng::Vector2Int cell, bool reactivate, View&& view) {
        if (eng::SceneObject* obj = Shown(cell)) {
            if (reactivate) {
                obj->SetActive(true);
            }
            view(*obj);
            instances_[cell] = obj;
            return obj;
        }
        eng::SceneObject* obj = GetFromPool();
        if (!obj) {
            return nullptr;
        }
        obj->transform().SetPosition(SlgCellCentre(cell) + Derived::kObjectOffset);
        obj->SetActive(true);
        view(*obj);
        instances_[cell] = obj;
        if (eng::SceneObject* label = GetFromUIHeadPool()) {
            InitializeUISlgHead(cell, obj->transform(), *label);
        }
        return obj;
    }

    /// Fills the key's head label from `record` when the label takes records of that kind; nothing when the key has
    /// no label or its label takes no such record.
    template <class Record>
    void FillUISlgHead(Key key, const Record& record) {
        eng::SceneObject* label = ShownLabel(key);
        if (auto* head = label ? label->GetComponent<SlgHeadLabel<Record>>() : nullptr) {
            head->InitializeHead(record);
        }
    }

    /// Activates a new label, sets it at the anchor + `kLabelOffset` and registers it.
    void InitializeUISlgHead(Key key, const eng::Transform& anchor, eng::SceneObject& label) {
        label.SetActive(true);
        label.transform().SetPosition(anchor.position() + Derived::kLabelOffset);
        labels_[key] = &label;
    }

    void GiveBack(Table& table, SlgVisualQueue& queue, Key key) {
        const auto it = table.find(key);
        if (it == table.end()) {
            return;
        }
        queue.Recycle(it->second.get());
        table.erase(it);
    }

    [[nodiscard]] static std::vector<Key> KeysOf(const Table& table) {
        std::vector<Key> keys;
        keys.reserve(table.size());
        for (const auto& [key, obj] : table) {
            (void)obj;
            keys.push_back(key);
        }
        return keys;
    }

    Table instances_;  ///< the object shown for each key
    Table labels_;     ///< the head label shown for each key
    SlgVisualQueue objectPool_{SlgVisualQueue::Parent::MapRoot};
    SlgVisualQueue labelPool_{SlgVisualQueue::Parent::LabelRoot};

private:
    [[nodiscard]] static eng::SceneObject* Find(const Table& table, Key key) {
        const auto it = table.find(key);
        return it == table.end() ? nullptr : it->second.get();
    }
    Derived& self() { return static_cast<Derived&>(*this); }
};

}  // namespace wendle
