// The first-in first-out queue of inactive scene objects behind each pooled map visual, with the
// template it copies when it runs dry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "engine/core/Life.h"

namespace eng {
class SceneObject;
class Transform;
}  // namespace eng

namespace wendle {

/// Inactive objects of one kind, oldest first. A copy of the template is made only when the queue
/// holds nothing alive; an object given back to a full queue is destroyed.
class SlgVisualQueue {
public:
    /// The most objects one queue keeps.
    static constexpr int32_t MAX_POOL_SIZE = 50;

    /// Where copies of the template are made: the map's object root or the map's label root.
    enum class Parent : uint8_t {
        MapRoot,    ///< "mapRoot" of the map loader
        LabelRoot,  ///< `slgUI` of the bound tile-selection controller
    };

    explicit SlgVisualQueue(Parent parent) : parent_(parent) {}

    /// The oldest inactive object (still inactive), else a copy of the template under its parent;
    /// null (logged) when the queue is empty and no template is set.
    [[nodiscard]] eng::SceneObject* Take();
    /// Deactivates the object, then keeps it when the queue has room, else destroys it.
    void Recycle(eng::SceneObject* obj);

    [[nodiscard]] eng::SceneObject* Template() const { return template_.get(); }
    void SetTemplate(eng::SceneObject* obj) { template_ = obj; }
    /// Objects waiting in the queue (destroyed ones included until they are skipped).
    [[nodiscard]] size_t size() const { return queue_.size(); }

private:
    /// The parent copies go under; null (the scene root) while it does not exist.
    [[nodiscard]] eng::Transform* ParentTransform() const;

    Parent parent_;
    eng::Ref<eng::SceneObject> template_;
    std::deque<eng::Ref<eng::SceneObject>> queue_;
};

}  // namespace wendle
