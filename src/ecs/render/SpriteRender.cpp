// The instanced sprite renderer: bindings, archetypes per material, the block uploads through
// the shared scratch and the frame's draw list.
#include "ecs/render/SpriteRender.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <unordered_map>

#include "ecs/presentation/SpriteRenderSetting.h"
#include "ecs/render/ChunkMainThreadRunner.h"
#include "ecs/render/SpriteComponents.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/WorldSettings.h"
#include "util/game/StringMap.h"

namespace wendle {
namespace {

// Every per-instance array is allocated at this length times its width and every block's count is
// capped to it, so a block's copy can't run past the end of its array.
constexpr size_t kScratch = eng::ecs::kMaxBlockCapacity;  // instances one draw carries

// Floats per instance for a format. Allocation, the size check in Initialize and the span lengths
// in Emit all use this one number, so a new format needs its case here first.
int32_t WidthOf(MaterialPropertyFormat format) {
    switch (format) {
        case MaterialPropertyFormat::Float:
            return 1;
        case MaterialPropertyFormat::Float4:
            return 4;
        case MaterialPropertyFormat::Float4x4:
            return 16;
    }
    return 4;
}

// The renderer's process state.
struct RenderState {
    std::unique_ptr<RenderArchetypeStorage> storage;
    // The keys are bare addresses. They stay unique because the archetype made for each material
    // holds on to it until Clear.
    std::unordered_map<const eng::Material*, int32_t> ids;  // registered materials by identity
    int32_t nextId = 0;
};

RenderState& State() { return eng::Global<RenderState>(); }

// Copies one bound component of a block straight into the front of a material copy's array
// (the array set on that copy); entries past the block's count keep what was there before.
struct SetPropertyRunner {
    const PropertyData& property;
    float* target;
    int32_t uploaded = 0;

    void OnRun(eng::ecs::BlockView& chunk, int32_t) {
        const eng::ecs::Block& block = chunk.GetBlock();
        const int column = block.layout->ColumnOf(property.type);
        if (column < 0) {
            return;  // a block without the component keeps the copy's array as it was
        }
        // With count 10, a Float4 component copies 10 × 16 = 160 bytes. Initialize has checked
        // that sizeofCPU equals width × 4, which keeps the copy inside the target array.
        const size_t count = std::min<size_t>(chunk.Count(), kScratch);
        std::memcpy(target, block.ColumnData(static_cast<size_t>(column)),
                    count * static_cast<size_t>(property.sizeofCPU));
    }
};

}  // namespace

// The order of this list becomes the order of the property map, and so of each slot's arrays and
// of each draw's arrays, which are matched by index alone.
std::vector<MaterialPropertyAttribute> MaterialPropertyAttribute::GetProperties() {
    using eng::ecs::TypeOf;
    using F = MaterialPropertyFormat;
    return {
        {TypeOf<SpriteRotateZ>(), "angleBuffer", F::Float}, {TypeOf<SpritePosition>(), "positionBuffer", F::Float4},
        {TypeOf<SpriteColor>(), "colorBuffer", F::Float4},  {TypeOf<SpriteSize>(), "sizeBuffer", F::Float4},
        {TypeOf<SpritePivot>(), "pivotBuffer", F::Float4},  {TypeOf<SpriteAtlasRect>(), "atlasRectBuffer", F::Float4},
        {TypeOf<SpriteFlip>(), "flipBuffer", F::Float4},    {TypeOf<SpriteSortingLayer>(), "layerBuffer", F::Float4},
        {TypeOf<SpriteScale>(), "scaleBuffer", F::Float4},
    };
}

// A reused entry still holds an earlier frame's values, so the caller must overwrite every field,
// as Emit does. The reference lasts only until the next Add, which may move the entries.
DrawCall& DrawList::Add() {
    if (used_ == calls_.size()) {
        calls_.emplace_back();
    }
    return calls_[used_++];
}

std::string DrawList::ToJson() const {
    std::ostringstream out;
    out << "{\"sortingGlobalData\":[" << sortingGlobalData.x << "," << sortingGlobalData.y << "," << sortingGlobalData.z
        << "," << sortingGlobalData.w << "],\"draws\":[";
    bool firstDraw = true;
    for (const DrawCall& call : Draws()) {
        out << (firstDraw ? "" : ",") << "\n{\"renderId\":" << call.renderId << ",\"queue\":" << call.queue
            << ",\"material\":\"" << (call.material ? call.material->name : std::string())
            << "\",\"count\":" << call.count << ",\"layer\":" << call.layer;
        // The keys above come first in the object, so each array can write its leading comma
        // unconditionally.
        for (const DrawCall::Array& array : call.arrays) {
            out << ",\"" << array.name << "\":[";
            for (size_t i = 0; i < array.values.size(); ++i) {
                out << (i ? "," : "") << array.values[i];
            }
            out << "]";
        }
        out << "}";
        firstDraw = false;
    }
    out << "]}";
    return out.str();
}

// The queue is read once, before the body moves `material` away; a null material gets queue 0.
// `propertyMap` is kept as a pointer and must outlive the archetype.
RenderArchetype::RenderArchetype(int32_t id, eng::MaterialPtr material, const std::vector<PropertyData>* propertyMap)
    : RenderQueue(material ? material->EffectiveRenderQueue() : 0), ID(id), _propertyMap(propertyMap) {
    // Slot 0 holds the registered material itself, not a copy. It draws the first block and is the
    // template for later copies.
    Slot first;
    first.material = std::move(material);
    _materials.push_back(std::move(first));
}

// With one slot and a count of 3, two copies of slot 0's material are added; a null material gives
// null slots. Slot 0 must exist, so this can't be called after Dispose.
void RenderArchetype::ResizeMaterials(size_t count) {
    while (_materials.size() < count) {
        Slot slot;
        slot.material = _materials[0].material ? eng::Material::Copy(*_materials[0].material) : nullptr;
        _materials.push_back(std::move(slot));
    }
}

void RenderArchetype::Upload(Slot& slot, eng::ecs::BlockView& block) {
    // The arrays are allocated on a slot's first upload and then keep their size. The spans in the
    // draw list point into them, so they must not be reallocated while a frame's draws are in use.
    if (slot.arrays.size() != _propertyMap->size()) {
        slot.arrays.resize(_propertyMap->size());
        for (size_t b = 0; b < _propertyMap->size(); ++b) {
            slot.arrays[b].assign(kScratch * static_cast<size_t>(WidthOf((*_propertyMap)[b].format)), 0.0f);
        }
    }
    for (size_t b = 0; b < _propertyMap->size(); ++b) {
        SetPropertyRunner runner{(*_propertyMap)[b], slot.arrays[b].data()};
        runner.OnRun(block, 0);
    }
    // The count belongs to the archetype, not to the slot, and the next Upload replaces it. Emit
    // therefore has to run before another block is uploaded.
    _entityCount = static_cast<int32_t>(std::min<size_t>(block.Count(), kScratch));
}

// Only views of the slot's arrays are stored, no floats are copied: 10 instances of a Float4
// binding give a span of 40 floats. Uploading into the same slot again changes what this draw
// shows.
void RenderArchetype::Emit(const Slot& slot, DrawList& out) const {
    DrawCall& call = out.Add();
    call.renderId = ID;
    call.queue = RenderQueue;
    call.material = slot.material;
    call.count = _entityCount;
    call.layer = SpriteRenderSetting::SpriteRenderLayer();
    call.arrays.resize(_propertyMap->size());
    for (size_t b = 0; b < _propertyMap->size(); ++b) {
        const PropertyData& property = (*_propertyMap)[b];
        DrawCall::Array& array = call.arrays[b];
        array.name = property.name;
        array.width = WidthOf(property.format);
        array.values = {slot.arrays[b].data(), static_cast<size_t>(_entityCount) * static_cast<size_t>(array.width)};
    }
}

void RenderArchetype::UpdateMaterailProperty(eng::ecs::Query& query, int32_t chunkIndex) {
    // Zeroed first so that an index out of range doesn't leave the previous block's count behind.
    // Copies aren't grown here, so `chunkIndex` must be below MaterialCount().
    _entityCount = 0;
    if (chunkIndex < 0 || static_cast<size_t>(chunkIndex) >= _materials.size()) {
        return;
    }
    Slot& slot = _materials[static_cast<size_t>(chunkIndex)];
    struct Runner {
        RenderArchetype& self;
        Slot& slot;
        void OnRun(eng::ecs::BlockView& chunk, int32_t) { self.Upload(slot, chunk); }
    } runner{*this, slot};
    if (ChunkMainThreadRunner::RunIndexChunk(runner, query, chunkIndex) == 0) {
        _entityCount = 0;
    }
}

void RenderArchetype::Draw(eng::ecs::EntityManager& entities, eng::ecs::Query& query, DrawList& out) {
    // The filter is set on the caller's query, so it is reset before drawing; otherwise the next
    // user of the query would see only this material's blocks.
    query.SetGroupFilter(SpriteRenderID{ID});
    std::vector<eng::ecs::Block*> blocks;
    query.ForEachBlock(
        [&](eng::ecs::BlockView& view) { blocks.push_back(const_cast<eng::ecs::Block*>(&view.GetBlock())); });
    query.ResetFilter();
    DrawBlocks(blocks, entities, out);
}

void RenderArchetype::DrawBlocks(std::span<eng::ecs::Block* const> blocks, eng::ecs::EntityManager& entities,
                                 DrawList& out) {
    // All growth happens before the loop, because adding a slot may move the others and leave the
    // `slot` reference below dangling.
    ResizeMaterials(blocks.size());
    for (size_t i = 0; i < blocks.size(); ++i) {
        eng::ecs::BlockView view(entities, *blocks[i], 0);
        Slot& slot = _materials[i];
        Upload(slot, view);
        // An empty block gives no draw but still uses up its index: blocks of 5, 0 and 3 entities
        // give two draws, with copies 0 and 2.
        if (_entityCount == 0) {
            continue;
        }
        Emit(slot, out);
    }
}

void RenderArchetype::Dispose() {
    for (Slot& slot : _materials) {
        if (slot.material) {
            eng::DestroyImmediate(slot.material.get());
        }
    }
    _materials.clear();
}

void RenderArchetypeStorage::Initialize(const std::vector<MaterialPropertyAttribute>& bindings) {
    // Built aside and moved in at the end, so a throw leaves the bindings gathered earlier
    // unchanged.
    std::vector<PropertyData> map;
    for (const MaterialPropertyAttribute& binding : bindings) {
        const int32_t id = GetStringMapKey(binding.Name);
        for (const PropertyData& existing : map) {
            if (existing.id == id) {
                throw SpriteRenderError("component bind property duplication！！！");
            }
        }
        // The name is stored as a view, so its text must outlive the storage; the literals in
        // GetProperties do.
        map.push_back({id, binding.Type, binding.Format, static_cast<int32_t>(eng::ecs::InfoOf(binding.Type).size),
                       binding.Name});
        // Upload copies raw bytes, so the component must be exactly as large as its array element:
        // 4 bytes for Float, 16 for Float4, 64 for Float4x4.
        if (map.back().sizeofCPU != WidthOf(binding.Format) * static_cast<int32_t>(sizeof(float))) {
            throw SpriteRenderError("component " + eng::ecs::InfoOf(binding.Type).name + " does not fit " +
                                    std::string(binding.Name));
        }
    }
    _propertyMap = std::move(map);
}

void RenderArchetypeStorage::RegisterRender(int32_t id, eng::MaterialPtr material) {
    if (ContainsRender(id)) {
        eng::Logger::Write(eng::LogType::Error, "There is already registered archetype with id " + std::to_string(id));
        return;
    }
    // The archetype keeps the address of `_propertyMap`, so the storage must not be moved or
    // copied from while it has archetypes. The sort below moves only the owning pointers; the
    // archetypes stay where they are.
    archetypes_.push_back(std::make_unique<RenderArchetype>(id, std::move(material), &_propertyMap));
    // Equal queues keep their registration order, so a frame's draw order is the same every run.
    std::stable_sort(archetypes_.begin(), archetypes_.end(),
                     [](const auto& a, const auto& b) { return a->RenderQueue < b->RenderQueue; });
    _registeredIds.insert(id);
}

void RenderArchetypeStorage::Clear() {
    draws_.Begin();  // its arrays point into the copies about to go
    for (auto& archetype : archetypes_) {
        archetype->Dispose();
    }
    archetypes_.clear();
    _registeredIds.clear();
    if (this == State().storage.get()) {
        State().ids.clear();  // a freed material's address may come back as another material
    }
}

wendle::RenderArchetypeStorage& SpriteFactory::RenderArchetypeStorage() {
    RenderState& state = State();
    if (!state.storage) {
        // Stored in the state only after Initialize succeeds, so if it throws, the next call
        // starts again instead of finding a storage without bindings.
        auto storage = std::make_unique<wendle::RenderArchetypeStorage>();
        storage->Initialize(MaterialPropertyAttribute::GetProperties());
        state.storage = std::move(storage);
    }
    return *state.storage;
}

int32_t SpriteRegisterSystem::RegisterSpriteMaterial(const eng::MaterialPtr& material) {
    RenderState& state = State();
    auto it = state.ids.find(material.get());
    if (it != state.ids.end()) {
        return it->second;
    }
    // The first id is 1, so a SpriteRenderRegister left at its default 0 matches no material
    // registered here. Clear doesn't reset the counter, so entities still filed under an old id
    // can't pick up a newer material.
    const int32_t id = ++state.nextId;
    state.ids.emplace(material.get(), id);
    SpriteFactory::RenderArchetypeStorage().RegisterRender(id, material);
    return id;
}

void SpriteRegisterSystem::OnCreate() {
    // Filing an entity adds SpriteRenderID, which takes it out of this query. A later change to
    // its materialId therefore has no effect here.
    pending_ = &GetQuery(eng::ecs::QueryDesc{}.With<SpriteRenderRegister>().Without<SpriteRenderID>());
}

void SpriteRegisterSystem::OnUpdate() {
    // The entities are copied out first because adding a component changes which entities the
    // query matches.
    const std::vector<eng::ecs::Entity> entities = pending_->ToEntityArray();
    eng::ecs::EntityManager& em = Entities();
    for (eng::ecs::Entity e : entities) {
        em.AddComponent(e, SpriteRenderID{em.GetComponent<SpriteRenderRegister>(e).materialId});
    }
}

void SpriteRenderingSystem::OnCreate() { query_ = &GetQuery(eng::ecs::QueryDesc{}.With<SpriteRenderID>()); }

void SpriteRenderingSystem::OnUpdate() {
    wendle::RenderArchetypeStorage& storage = SpriteFactory::RenderArchetypeStorage();
    storage.Draws().Begin();
    auto& archetypes = storage.RenderArchetypes();
    // The lists only grow. After a Clear there may be more lists than archetypes; the surplus is
    // emptied below and not drawn.
    if (blocks_.size() < archetypes.size()) {
        blocks_.resize(archetypes.size());
    }
    for (auto& list : blocks_) {
        list.clear();
    }
    // One pass sorts the blocks by material: a pass per material would filter by group, and a
    // filtered pass allocates its filter state every time.
    query_->ForEachBlock([&](eng::ecs::BlockView& view) {
        // Blocks whose id isn't registered, such as those left after a Clear, are skipped and not
        // drawn.
        const int32_t index = storage.IndexOf(view.GroupValue<SpriteRenderID>().id);
        if (index >= 0) {
            blocks_[static_cast<size_t>(index)].push_back(const_cast<eng::ecs::Block*>(&view.GetBlock()));
        }
    });
    // The archetypes are sorted by render queue, so going through them in order gives the draw
    // list its order: queue 2000 comes before queue 3000.
    for (size_t i = 0; i < archetypes.size(); ++i) {
        archetypes[i]->DrawBlocks(blocks_[i], Entities(), storage.Draws());
    }
}

// A linear search. The position holds only until the next registration, which may sort another
// archetype in front.
int32_t RenderArchetypeStorage::IndexOf(int32_t id) const {
    for (size_t i = 0; i < archetypes_.size(); ++i) {
        if (archetypes_[i]->ID == id) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

void SpriteSortingSytem::OnStartRunning() {
    // Set once is enough, as Begin resets only the draw count. Ten sorting indexes of 0.02 span
    // 0.2, exactly one layer's offset, and five layers span 1.
    SpriteFactory::RenderArchetypeStorage().Draws().sortingGlobalData = {PerLayerOffset, PerSortingIndexOffset, 0, 0};
}

SpriteRenderUtils::Quad SpriteRenderUtils::ConstructQuad() {
    Quad q;
    q.vertices = {eng::Vector4{0, 1, 0, 0}, eng::Vector4{1, 1, 0, 0}, eng::Vector4{0, 0, 0, 0},
                  eng::Vector4{1, 0, 0, 0}};
    // The corners run top left, top right, bottom left, bottom right. Both triangles share the
    // edge between 1 and 2 and wind clockwise with y up, so they face the same way, along the
    // normal's -z.
    q.triangles = {0, 1, 2, 3, 2, 1};
    q.uv = {eng::Vector4{0, 1, 0, 0}, eng::Vector4{1, 1, 0, 0}, eng::Vector4{0, 0, 0, 0}, eng::Vector4{1, 0, 0, 0}};
    q.normal = {0, 0, -1, 0};
    return q;
}

}  // namespace wendle
