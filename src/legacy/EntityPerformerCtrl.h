// EntityPerformerCtrl: what draws one legacy entity: its root object, pooled model, animations, child pictures and
// selection marker.
#pragma once

#include <string_view>

#include "engine/core/Life.h"
#include "engine/gfx/fwd.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/fwd.h"
#include "legacy/IPresentationUpdater.h"

namespace wendle {
struct Item;
struct STATE_DATA;
}  // namespace wendle

namespace wendle::legacy {

class Entity;
class EntityPerformer;

/// One per entity. A root object under the battle land, with a sorting group, holds the pooled
/// model object ("unit/unit") that shows the entity's picture or sprite-sheet animation from its
/// config row, child pictures and a selection marker. Positions are screen pixels (100 to a scene
/// unit). A missing pool object, performer, texture or state ends a build quietly where it is.
class EntityPerformerCtrl final : public IPresentationUpdater {
public:
    static constexpr int MainOrder = 5;    ///< sorting order of the animated pictures
    static constexpr int SubOrder = 4;     ///< sorting order of the child pictures
    static constexpr int SelectOrder = 3;  ///< sorting order of the selection marker

    [[nodiscard]] IPresentationUpdater* Prev() const override { return prev_; }
    void SetPrev(IPresentationUpdater* prev) override { prev_ = prev; }
    [[nodiscard]] IPresentationUpdater* Next() const override { return next_; }
    void SetNext(IPresentationUpdater* next) override { next_ = next; }
    /// Nothing.
    void UpdatePresentation() override {}

    /// A new root object with a sorting group under `GameStuff::LandRoot`; visible from then on.
    void InitRoot();
    /// Destroys the root object and forgets it.
    void UninitRoot();
    /// The first call makes the root and, with a row and a state, the model: the pooled object,
    /// the state's picture or animation, and one object per child state. Later calls do nothing
    /// until `Uninit`.
    void InitModel(const Item* itemConfig, const STATE_DATA* state);
    /// Takes down what `InitModel` made: the animations and child objects go, the model object
    /// goes back to its pool, then the root. Nothing before `InitModel`.
    void Uninit();

    /// Places the root at the screen point (`x`, `y`), pixels, and keeps it in `Position`.
    void SetPosition(float x, float y);
    void SetPosition(eng::Vector2 pt) { SetPosition(pt.x, pt.y); }
    /// The sorting group's order (the entity's depth order).
    void SetSortingOrder(int nZOrder);
    /// Mirrors the root horizontally, or not.
    void SetFlipX(bool bFlip);
    /// Shows frame `index` of the model's animation, when it has one.
    void SetCurrentFrame(int index);
    /// The rectangle of the model animation's current frame, (0, 0, 0, 0) without an animation.
    [[nodiscard]] eng::Rect GetCurrentFrameRect() const;
    /// Makes the selection marker once, from the cached sprite frame `selectSpName`.
    void CreateSelectLayer(std::string_view selectSpName);
    /// Shows or hides the selection marker when there is one.
    void SetSelectLayerVisible(bool bVisible);
    /// Adds a still child picture from the row's "static" state.
    void AddChildSprite(const Item& itemConfig);

    bool ModelInited = false;                              ///< the model has been built
    legacy::Entity* Entity = nullptr;                      ///< the entity drawn
    bool IsActive = false;                                 ///< false at construction
    bool IsVisible = false;                                ///< true once the root exists
    eng::Ref<eng::Transform> RootNode;                     ///< transform of the root object
    eng::Ref<eng::SceneObject> RootGO;                     ///< the root object
    eng::Vector2 Position;                                 ///< last screen position set, pixels
    eng::Ref<eng::SceneObject> SelectedGO;                 ///< the selection marker, when made
    eng::Ref<eng::SceneObject> modelObj;                   ///< the pooled model object
    eng::Ref<legacy::EntityPerformer> performerComponent;  ///< the model object's performer
    eng::Ref<eng::SortingGroup> sortingGroup;              ///< the root's sorting group

private:
    /// The picture or animation of `state` on `go`.
    void CreateSpriteByState(const Item& itemConfig, const STATE_DATA& state, eng::SceneObject& go);
    /// The still child picture of `state` on `child`.
    void CreateSubSpriteByState(const Item& itemConfig, const STATE_DATA& state, eng::SceneObject& child);

    IPresentationUpdater* prev_ = nullptr;  ///< `Prev`
    IPresentationUpdater* next_ = nullptr;  ///< `Next`
};

}  // namespace wendle::legacy
