// EntityPerformerCtrl: building and taking down an entity's pictures from its config row, and placing them.
#include "legacy/EntityPerformerCtrl.h"

#include <memory>
#include <string>
#include <vector>

#include "config/legacy/Config.h"
#include "config/legacy/Item.gen.h"
#include "config/legacy/MainExtensionMethods.h"
#include "config/legacy/SpriteFrameCache.h"
#include "engine/app/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/gfx/SortingGroup.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/SpriteSheetAnimator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "legacy/EntityPerformer.h"
#include "legacy/GameStuff.h"
#include "ui/common/resources/GameObjectPoolMgr.h"
#include "ui/common/resources/ResObject.h"
#include "ui/common/resources/ResourceManager.h"

namespace wendle::legacy {
namespace {

constexpr std::string_view kModelKey = "unit/unit";  // the pool of model objects
constexpr std::string_view kTextureRoot = "AbRes";   // asset keys below it name the same assets as without it

// The texture at a config row's image path; null when it does not load, and (logged) when the
// path would leave the asset tree.
eng::TexturePtr LoadTexture(const std::string& path) {
    eng::Result<std::string> key = eng::Files::SafeJoin(kTextureRoot, path);
    if (!key) {
        eng::Logger::Write(eng::LogType::Warning, "EntityPerformerCtrl: image path refused: " + key.error());
        return nullptr;
    }
    const std::shared_ptr<Texture> texture = ResourceManager::Load<Texture>(key.value());
    // A loaded wrapper whose texture is no longer alive counts as a failed load, so callers need a
    // single null test.
    return texture && texture->IsAlive() ? texture->record() : nullptr;
}

// A picture of the texture rectangle (x, y, w, h) with its pivot at `pivot`.
eng::SpritePtr Cut(const eng::TexturePtr& texture, int32_t x, int32_t y, int32_t w, int32_t h, eng::Vector2 pivot) {
    return eng::Sprite::Create(
        texture->name, texture,
        eng::Rect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)}, pivot);
}

// Places a still picture's object: at the state's offsets, and when the state scales it up,
// scaled and moved back by half its size.
void PlaceStill(const STATE_DATA& state, eng::SceneObject& go) {
    // The two offset pairs have opposite vertical signs: `nOffsetY` is subtracted while `nOY` is
    // added. With nOffsetX 10, nOX 3, nOffsetY 20 and nOY 5 the picture goes to (13, -15).
    const bool hasOffset = state.nOX != 0 || state.nOY != 0;
    int32_t x = state.nOffsetX + (hasOffset ? state.nOX : 0);
    int32_t y = (hasOffset ? state.nOY : 0) - state.nOffsetY;
    const bool scaled = state.fScale > 1;
    if (scaled) {
        // Truncation towards zero happens twice, after scaling and after taking off half the size.
        // With fScale 1.5, x 13 and nWidth 40: 19.5 becomes 19, and 19 - 20 gives -1. Rounding
        // just once at the end would shift some pictures by a pixel.
        x = static_cast<int32_t>(static_cast<float>(static_cast<int32_t>(state.fScale * static_cast<float>(x))) -
                                 static_cast<float>(state.nWidth) * 0.5f);
        y = static_cast<int32_t>(static_cast<float>(static_cast<int32_t>(state.fScale * static_cast<float>(y))) -
                                 static_cast<float>(state.nHeight) * 0.5f);
    }
    MainExtensionMethods::SetPosition(&go, static_cast<float>(x), static_cast<float>(y));
    if (scaled) {
        go.transform().SetLocalScale({state.fScale, state.fScale, 1});
    }
}

// The anchor of a row's pictures: the top left unless the row has its own.
eng::Vector2 AnchorOf(const Item& itemConfig) {
    eng::Vector2 anchor{0, 1};
    Config::CheckAnchorPoint(itemConfig.m_data.nId, anchor);
    return anchor;
}

// Unit and hero rows, whose standing state loops on a centred pivot.
bool IsUnitOrHeroRow(int32_t id) { return (id >= 300 && id <= 500) || (id >= 6000 && id <= 6900); }

}  // namespace

// Without a land root the new object gets no parent. When no object can be made, `RootNode` stays
// unset, which is what `InitModel` tests before it goes on.
void EntityPerformerCtrl::InitRoot() {
    eng::Transform* land = GameStuff::LandRoot();
    eng::SceneObject* root = eng::SceneObject::Create("EntityRoot", land ? &land->GameObject() : nullptr);
    if (!root) {
        return;  // no engine: nothing to draw in
    }
    RootGO = root;
    sortingGroup = root->AddComponent<eng::SortingGroup>();
    RootNode = &root->transform();
    IsVisible = true;
}

void EntityPerformerCtrl::UninitRoot() {
    if (eng::SceneObject* root = RootGO.get()) {
        eng::DestroyImmediate(root);
    }
    sortingGroup = nullptr;
    RootGO = nullptr;
    RootNode = nullptr;
}

// Builds the root, takes a model object from the pool beneath it, then draws the row's state on
// the model and each child state on an object of its own. It runs once until `Uninit`: the flag is
// set before the arguments are checked, so a call with a null row or state still leaves an empty
// root, and later calls do nothing until that is taken down.
void EntityPerformerCtrl::InitModel(const Item* itemConfig, const STATE_DATA* state) {
    if (ModelInited) {
        return;
    }
    InitRoot();
    ModelInited = true;
    if (!state || !itemConfig || !RootNode) {
        return;
    }
    modelObj = GameObjectPoolMgr::Alloc(kModelKey, RootNode.get());
    eng::SceneObject* model = modelObj.get();
    if (!model) {
        return;
    }
    // Must be set before the first `CreateSpriteByState`, which reaches the model's renderer
    // through it. The texture load below is a test: when the main state's picture fails, the child
    // states are not built either.
    performerComponent = model->GetComponent<EntityPerformer>();
    if (!performerComponent || !LoadTexture(state->strImagePath)) {
        return;
    }
    CreateSpriteByState(*itemConfig, *state, *model);
    // Child states hang from the root, beside the model and not under it, so that `Uninit` can
    // destroy them while the model goes back to its pool.
    for (const std::shared_ptr<STATE_DATA>& child : state->childStateList) {
        if (!child) {
            continue;
        }
        eng::SceneObject* go = eng::SceneObject::Create(child->strName, RootGO.get());
        CreateSpriteByState(*itemConfig, *child, *go);
    }
}

// Takes one of two paths: a state without frames becomes a single cut of the texture, placed by
// moving `go`; a state with frames gets an animator on `go`, and its offsets go into each frame's
// position while `go` itself stays put.
void EntityPerformerCtrl::CreateSpriteByState(const Item& itemConfig, const STATE_DATA& state, eng::SceneObject& go) {
    const eng::TexturePtr texture = LoadTexture(state.strImagePath);
    if (!texture) {
        return;
    }
    const auto offX = static_cast<float>(state.nOffsetX);
    const auto offY = static_cast<float>(state.nOffsetY);
    const eng::Vector2 anchor = AnchorOf(itemConfig);

    if (state.frameList.empty()) {
        // A still picture shows through the model's renderer, for a child state too.
        if (EntityPerformer* performer = performerComponent.get()) {
            if (eng::SpriteRenderer* renderer = performer->Renderer.get()) {
                renderer->sprite = Cut(texture, state.nX, state.nY, state.nWidth, state.nHeight, anchor);
            }
        }
        PlaceStill(state, go);
        return;
    }

    auto* animator = go.AddComponent<eng::SpriteSheetAnimator>();
    animator->SetSortingOrder(MainOrder);
    auto set = std::make_shared<eng::SpriteSheetAnimationSet>();
    auto animation = std::make_shared<eng::SpriteSheetAnimation>();
    animation->name = state.strName;
    animation->framesPerSecond = static_cast<float>(itemConfig.m_data.nFps);
    const bool unitStanding = IsUnitOrHeroRow(itemConfig.id) && state.strName == "static";
    const bool centredAnchor = anchor == eng::Vector2{0.5f, 0.5f};
    if (unitStanding) {
        animation->loopType = eng::SpriteLoopType::Loop;
    }
    for (const FRAME_DATA& frame : state.frameList) {
        // Rows with a loop length of 16 or more use the second offset pair with y as it stands;
        // shorter ones use the first pair with y negated, so an nOY of 12 becomes -12.
        const eng::Vector2 offset = itemConfig.loopLength >= 16
                                        ? eng::Vector2{static_cast<float>(frame.nOFX), static_cast<float>(frame.nOFY)}
                                        : eng::Vector2{static_cast<float>(frame.nOX), -static_cast<float>(frame.nOY)};
        eng::Vector2 pivot = anchor;
        eng::Vector2 at;
        if (unitStanding) {
            pivot = {0.5f, 0.5f};
            // Ground units drop the frame's own vertical offset and are raised by a quarter of the
            // frame's height, 20 for a frame 80 high. Air units keep the offset.
            at = itemConfig.air >= 1 ? offset : eng::Vector2{offset.x, static_cast<float>(frame.nHeight) * 0.25f};
        } else if (itemConfig.id == 10) {
            // The pivot moves from the anchor to the centre here, so half the frame cell is added
            // to make up for it. With nFrameW 100, nFrameH 60, state offsets (-50, -30) and frame
            // offset (2, 3), the frame lands at (2, 3).
            pivot = {0.5f, 0.5f};
            at = {static_cast<float>(state.nFrameW) * 0.5f + offX + offset.x,
                  -offY - static_cast<float>(state.nFrameH) * 0.5f + offset.y};
        } else {
            // A centred anchor leaves the state's offsets out. For state offsets (10, 20) and
            // frame offset (3, -4) the result is (3, -4) when centred, otherwise (13, -24).
            at = centredAnchor ? offset : eng::Vector2{offX + offset.x, offset.y - offY};
        }
        // Frames and offsets are parallel lists: entry i of one belongs to entry i of the other,
        // so both must grow together.
        animation->frames.push_back(Cut(texture, frame.nX, frame.nY, frame.nWidth, frame.nHeight, pivot));
        animation->offsets.push_back(at);
    }
    set->Add(std::move(animation));
    animator->SetAnimationSet(std::move(set));
    if (!state.strInit.empty()) {
        animator->PlayDefault(0);
    }
}

// Undoes `InitModel`, and clearing the flag lets it build again. The order matters: the model must
// leave the root and return to its pool before `UninitRoot` destroys the root.
void EntityPerformerCtrl::Uninit() {
    if (!ModelInited) {
        return;
    }
    ModelInited = false;
    if (eng::SceneObject* model = modelObj.get()) {
        performerComponent = nullptr;
        if (eng::Transform* root = RootNode.get()) {
            // The model object loses its animations but not its life: it goes back to its pool,
            // which would otherwise hand out a destroyed object.
            std::vector<eng::SceneObject*> children;
            // The children are gathered first because unparenting and destroying them below
            // changes the root's child list. The animators of each child are gathered for the same
            // reason.
            for (size_t i = 0; i < root->ChildCount(); ++i) {
                children.push_back(&root->GetChild(i)->GameObject());
            }
            for (eng::SceneObject* child : children) {
                std::vector<eng::SpriteSheetAnimator*> animators;
                for (size_t i = 0; i < child->ComponentCount(); ++i) {
                    if (auto* a = dynamic_cast<eng::SpriteSheetAnimator*>(child->ComponentAt(i))) {
                        animators.push_back(a);
                    }
                }
                // `CreateSpriteByState` adds an animator at each build, so one left on the pooled
                // model would still be there, with the old row's frames, at its next use.
                for (eng::SpriteSheetAnimator* a : animators) {
                    eng::DestroyImmediate(a);
                }
                if (child == model) {
                    child->SetParent(nullptr);
                } else {
                    eng::DestroyImmediate(child);
                }
            }
        }
        GameObjectPoolMgr::Recycle(model);
        modelObj = nullptr;
    }
    UninitRoot();
}

// `InitRoot` does not read `Position`, so a root built later has to be placed by a new call.
void EntityPerformerCtrl::SetPosition(float x, float y) {
    MainExtensionMethods::SetPosition(RootGO.get(), x, y);
    Position = {x, y};
}

// The order is not kept when there is no group, so it has to be set after `InitModel`.
void EntityPerformerCtrl::SetSortingOrder(int nZOrder) {
    if (eng::SortingGroup* group = sortingGroup.get()) {
        group->sortingOrder = nZOrder;
    }
}

// Mirrors all that hangs from the root, the selection picture included. It writes the whole local
// scale, replacing any other scale set on the root.
void EntityPerformerCtrl::SetFlipX(bool bFlip) {
    if (eng::Transform* root = RootNode.get()) {
        root->SetLocalScale({bFlip ? -1.0f : 1.0f, 1, 1});
    }
}

// Steps the model's own animator; animators on child states are left alone, and a still picture
// has none to step.
void EntityPerformerCtrl::SetCurrentFrame(int index) {
    if (eng::SceneObject* model = modelObj.get()) {
        if (auto* animator = model->GetComponent<eng::SpriteSheetAnimator>()) {
            animator->SetFrame(index);
        }
    }
}

// Gives an empty rectangle when there is no model or its picture is still.
eng::Rect EntityPerformerCtrl::GetCurrentFrameRect() const {
    if (eng::SceneObject* model = modelObj.get()) {
        if (auto* animator = model->GetComponent<eng::SpriteSheetAnimator>()) {
            return animator->CurrentFrameRect();
        }
    }
    return {};
}

// While a selection object exists, further calls keep its first picture, even under another name.
void EntityPerformerCtrl::CreateSelectLayer(std::string_view selectSpName) {
    const std::shared_ptr<SpriteFrame> frame = SpriteFrameCache::GetSpriteFrame(selectSpName);
    if (!frame || SelectedGO) {
        return;
    }
    eng::SceneObject* selected = eng::SceneObject::Create("Selected", RootGO.get());
    if (!selected) {
        return;
    }
    SelectedGO = selected;
    auto* renderer = selected->AddComponent<eng::SpriteRenderer>();
    renderer->SetSortingOrder(SelectOrder);
    renderer->sprite = frame->Sprite;
    const eng::Vector2 off = frame->OffsetInPixels;
    if (off == eng::Vector2{}) {
        MainExtensionMethods::SetPosition(selected, 0, 0);
    } else {
        // Whole pixels, cut towards zero, with y turned over: an offset of (3.7, 5.9) places the
        // object at (3, -5).
        MainExtensionMethods::SetPosition(selected, static_cast<float>(static_cast<int32_t>(off.x)),
                                          static_cast<float>(static_cast<int32_t>(-off.y)));
    }
}

void EntityPerformerCtrl::SetSelectLayerVisible(bool bVisible) {
    if (eng::SceneObject* selected = SelectedGO.get()) {
        selected->SetActive(bVisible);
    }
}

// Each call adds another object, which `Uninit` removes with the root. The object is made before
// the state is looked up, so a row without a "static" state leaves an empty one.
void EntityPerformerCtrl::AddChildSprite(const Item& itemConfig) {
    eng::SceneObject* child = eng::SceneObject::Create("child", RootGO.get());
    if (!child) {
        return;
    }
    if (const std::shared_ptr<STATE_DATA> state = itemConfig.getState("static")) {
        CreateSubSpriteByState(itemConfig, *state, *child);
    }
}

// Unlike `CreateSpriteByState`, this gives the child its own renderer, leaving the model's picture
// as it is, and shows the state's still rectangle even when the state has frames.
void EntityPerformerCtrl::CreateSubSpriteByState(const Item& itemConfig, const STATE_DATA& state,
                                                 eng::SceneObject& child) {
    const eng::TexturePtr texture = LoadTexture(state.strImagePath);
    if (!texture) {
        return;
    }
    auto* renderer = child.AddComponent<eng::SpriteRenderer>();
    renderer->SetSortingOrder(SubOrder);
    renderer->sprite = Cut(texture, state.nX, state.nY, state.nWidth, state.nHeight, AnchorOf(itemConfig));
    PlaceStill(state, child);
}

}  // namespace wendle::legacy
