// The instanced sprite renderer: render entities grouped by material, one instanced draw per
// material and block, the per-instance arrays uploaded through a shared scratch, and the frame's
// draws gathered into a draw list that tests and snapshots read as values.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/ecs/ComponentType.h"
#include "engine/ecs/System.h"
#include "engine/math/Vector4.h"
#include "engine/ui/Material.h"

namespace eng::ecs {
class Query;
class BlockView;
class EntityManager;
struct Block;
}  // namespace eng::ecs

namespace wendle {

/// Raised when the renderer cannot start (two bindings of one shader array).
class SpriteRenderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How a component is uploaded.
enum class MaterialPropertyFormat : int32_t {
    Float = 0,     ///< one float per instance
    Float4 = 1,    ///< four floats per instance
    Float4x4 = 2,  ///< a 4x4 matrix per instance
};

/// One binding of a render component to a shader array.
struct MaterialPropertyAttribute {
    eng::ecs::TypeId Type = 0;                                       ///< the component
    std::string_view Name;                                           ///< the shader array property
    MaterialPropertyFormat Format = MaterialPropertyFormat::Float4;  ///< upload form
    int16_t OverrideSizeGPU = -1;                                    ///< carried, unused

    /// The nine bindings of the render components.
    [[nodiscard]] static std::vector<MaterialPropertyAttribute> GetProperties();
};

/// A gathered binding.
struct PropertyData {
    int32_t id = 0;                                                  ///< shader property id of the array name
    eng::ecs::TypeId type = 0;                                       ///< the component
    MaterialPropertyFormat format = MaterialPropertyFormat::Float4;  ///< upload form
    int32_t sizeofCPU = 0;                                           ///< bytes of the component
    std::string_view name;                                           ///< the array name
};

/// One instanced draw as data.
struct DrawCall {
    /// One uploaded array: its first `count` instances, `width` floats each.
    struct Array {
        std::string_view name;  ///< shader array property
        int32_t width = 4;      ///< floats per instance (1, 4 or 16)
        /// count × width floats: the front of the material copy's array, valid until the next frame.
        std::span<const float> values;
    };
    int32_t renderId = 0;       ///< the archetype's render id
    int32_t queue = 0;          ///< its render queue
    eng::MaterialPtr material;  ///< the block's material copy
    int32_t count = 0;          ///< instances
    int32_t layer = 0;          ///< render layer
    std::vector<Array> arrays;  ///< in binding order
};

/// The draws of one frame, in drawing order. Its storage is reused frame after frame.
class DrawList {
public:
    /// Starts a frame: no draws.
    void Begin() { used_ = 0; }
    /// A new draw at the end, reusing the storage of an earlier frame's.
    DrawCall& Add();
    [[nodiscard]] std::span<const DrawCall> Draws() const { return {calls_.data(), used_}; }
    /// The draws as JSON (render id, queue, material name, count, layer, arrays).
    [[nodiscard]] std::string ToJson() const;
    /// The global vector the shader orders layers with.
    eng::Vector4 sortingGlobalData;

private:
    std::vector<DrawCall> calls_;
    size_t used_ = 0;
};

/// One registered material: its copies, one per block, and its draw.
class RenderArchetype {
public:
    RenderArchetype(int32_t id, eng::MaterialPtr material, const std::vector<PropertyData>* propertyMap);
    int32_t RenderQueue = 0;  ///< the material's render queue
    int32_t ID = 0;           ///< render id

    /// Draws every block of `query` (a query of `entities` holding the render entities) filed
    /// under this id.
    void Draw(eng::ecs::EntityManager& entities, eng::ecs::Query& query, DrawList& out);
    /// Draws `blocks`, the blocks of this id in pass order: block i with material copy i.
    void DrawBlocks(std::span<eng::ecs::Block* const> blocks, eng::ecs::EntityManager& entities, DrawList& out);
    /// Uploads the arrays of block `chunkIndex` into material copy `chunkIndex` (sic).
    void UpdateMaterailProperty(eng::ecs::Query& query, int32_t chunkIndex);
    /// Grows the copies to `count`; never shrinks.
    void ResizeMaterials(size_t count);
    /// Destroys every material, the registered one included.
    void Dispose();
    [[nodiscard]] size_t MaterialCount() const { return _materials.size(); }

private:
    /// Allocates on a cache line, as the blocks' columns start on one: a copy between two
    /// buffers aligned alike moves whole lines, where a copy into a plain heap array, 16 bytes
    /// off, split every wide load of the column across two lines.
    template <class T>
    struct LineAllocator {
        using value_type = T;
        static constexpr std::align_val_t kAlign{64};
        LineAllocator() = default;
        template <class U>
        explicit LineAllocator(const LineAllocator<U>&) {}
        T* allocate(size_t n) { return static_cast<T*>(::operator new(n * sizeof(T), kAlign)); }
        void deallocate(T* p, size_t) { ::operator delete(p, kAlign); }
        friend bool operator==(const LineAllocator&, const LineAllocator&) { return true; }
    };
    struct Slot {
        eng::MaterialPtr material;
        // per binding: 256 × width floats, the copy's array
        std::vector<std::vector<float, LineAllocator<float>>> arrays;
    };
    void Upload(Slot& slot, eng::ecs::BlockView& block);
    void Emit(const Slot& slot, DrawList& out) const;
    const std::vector<PropertyData>* _propertyMap;
    std::vector<Slot> _materials;
    int32_t _entityCount = 0;
};

/// The registered materials, sorted by render queue, and the gathered bindings.
class RenderArchetypeStorage {
public:
    /// Gathers `bindings`; SpriteRenderError "component bind property duplication！！！" when two
    /// name one shader array.
    void Initialize(const std::vector<MaterialPropertyAttribute>& bindings);
    /// Registers `material` under `id`; an id registered already is logged and kept.
    void RegisterRender(int32_t id, eng::MaterialPtr material);
    [[nodiscard]] bool ContainsRender(int32_t id) const { return _registeredIds.count(id) != 0; }
    /// Disposes every archetype; the bindings stay.
    void Clear();
    [[nodiscard]] std::vector<std::unique_ptr<RenderArchetype>>& RenderArchetypes() { return archetypes_; }
    [[nodiscard]] const std::vector<PropertyData>& PropertyMap() const { return _propertyMap; }
    /// The last frame's draws.
    [[nodiscard]] DrawList& Draws() { return draws_; }
    /// Position of archetype `id` in RenderArchetypes(); -1 for an id not registered.
    [[nodiscard]] int32_t IndexOf(int32_t id) const;

private:
    std::vector<std::unique_ptr<RenderArchetype>> archetypes_;
    std::vector<PropertyData> _propertyMap;
    std::unordered_set<int32_t> _registeredIds;
    DrawList draws_;
};

/// Holds the process's storage, made and initialised on first use.
class SpriteFactory {
public:
    [[nodiscard]] static wendle::RenderArchetypeStorage& RenderArchetypeStorage();
};

/// Registers materials and files new render entities under their material.
class SpriteRegisterSystem final : public eng::ecs::SystemBase {
public:
    /// The render id of `material`, registering it when it is new. Ids are handed out by a
    /// counter: one material keeps one id for the process.
    static int32_t RegisterSpriteMaterial(const eng::MaterialPtr& material);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* pending_ = nullptr;
};

/// Draws every registered material's render entities into the storage's draw list.
class SpriteRenderingSystem final : public eng::ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* query_ = nullptr;
    std::vector<std::vector<eng::ecs::Block*>> blocks_;  // per archetype; kept from frame to frame
};

/// Sets the layer-ordering vector when it starts running (sic).
class SpriteSortingSytem final : public eng::ecs::SystemBase {
public:
    static constexpr int32_t LayerCount = 5;               ///< sorting layers
    static constexpr int32_t SortingIndexCount = 10;       ///< sorting indexes
    static constexpr float PerLayerOffset = 0.2f;          ///< depth per layer
    static constexpr float PerSortingIndexOffset = 0.02f;  ///< depth per sorting index

protected:
    void OnStartRunning() override;
};

/// Mesh and number helpers of the renderer.
struct SpriteRenderUtils {
    /// The shared unit quad.
    struct Quad {
        std::array<eng::Vector4, 4> vertices;  ///< (x, y, z, 0)
        std::array<int32_t, 6> triangles;      ///< two triangles
        std::array<eng::Vector4, 4> uv;        ///< (u, v, 0, 0)
        eng::Vector4 normal;                   ///< all vertices
    };
    [[nodiscard]] static Quad ConstructQuad();
    /// (x − t1) × (s2 − s1) / (t2 − t1) + s1.
    [[nodiscard]] static float Remap(float x, float t1, float t2, float s1, float s2) {
        return (x - t1) * (s2 - s1) / (t2 - t1) + s1;
    }
};

}  // namespace wendle
