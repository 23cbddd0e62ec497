// The sprite and shoot-point data of one item kind as the entity presentation systems read it,
// with the value keys of its maps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "config/battle/BattleArgs.gen.h"
#include "engine/math/Vector2.h"

namespace wendle {

/// A sprite of a state: the state's key and the sprite's index (0 the state, then its children).
struct StateAndSpriteIndexKey {
    int32_t unitState = 0;    ///< string-map key of the state's name
    int32_t spriteIndex = 0;  ///< 0 for the state itself, 1 to n for its child states

    StateAndSpriteIndexKey() = default;
    StateAndSpriteIndexKey(int32_t state, int32_t sprite) : unitState(state), spriteIndex(sprite) {}
    [[nodiscard]] bool operator==(const StateAndSpriteIndexKey&) const = default;

    /// unitState + spriteIndex x 1000, wrapping as 32-bit ints do.
    [[nodiscard]] int32_t GetHashCode() const {
        return static_cast<int32_t>(static_cast<uint32_t>(unitState) + static_cast<uint32_t>(spriteIndex) * 1000u);
    }
    /// The map hash: GetHashCode().
    struct Hash {
        size_t operator()(const StateAndSpriteIndexKey& k) const noexcept {
            return static_cast<size_t>(static_cast<uint32_t>(k.GetHashCode()));
        }
    };
};

/// One frame of a sprite of a state.
struct StateAndSpriteIndexAndFrameIndexKey {
    int32_t unitState = 0;    ///< string-map key of the state's name
    int32_t spriteIndex = 0;  ///< sprite within the state
    int32_t frameIndex = 0;   ///< frame within the sprite

    StateAndSpriteIndexAndFrameIndexKey() = default;
    StateAndSpriteIndexAndFrameIndexKey(int32_t state, int32_t sprite, int32_t frame)
        : unitState(state), spriteIndex(sprite), frameIndex(frame) {}
    [[nodiscard]] bool operator==(const StateAndSpriteIndexAndFrameIndexKey&) const = default;

    /// frameIndex x 10000 + spriteIndex x 1000 + unitState, wrapping as 32-bit ints do.
    [[nodiscard]] int32_t GetHashCode() const {
        return static_cast<int32_t>(static_cast<uint32_t>(frameIndex) * 10000u +
                                    static_cast<uint32_t>(spriteIndex) * 1000u + static_cast<uint32_t>(unitState));
    }
    /// The map hash: GetHashCode().
    struct Hash {
        size_t operator()(const StateAndSpriteIndexAndFrameIndexKey& k) const noexcept {
            return static_cast<size_t>(static_cast<uint32_t>(k.GetHashCode()));
        }
    };
};

/// The natively stored sprite data of one item kind. Written once when the item is parsed and
/// then only read; adding a key twice keeps the first value, as the native maps do.
struct UnitECSData {
    template <class K, class V, class H = std::hash<K>>
    using NativeMap = std::unordered_map<K, V, H>;

    /// Capacities as the parsed item needs them: its states, sprites and frames.
    UnitECSData(int32_t stateCount, int32_t spriteCount, int32_t frameCount) : stateCount(stateCount) {
        shootOffsetMap.reserve(32);
        stateSpriteCountMap.reserve(Capacity(stateCount));
        stateSpriteDisplayMap.reserve(Capacity(spriteCount));
        stateSpriteFrameCountMap.reserve(Capacity(spriteCount));
        stateSpriteOffsetMap.reserve(Capacity(spriteCount));
        stateSpriteFrameClipDataMap.reserve(Capacity(frameCount));
    }

    int32_t stateCount = 0;                           ///< states of the item
    std::vector<eng::Vector2> shootOffsetMap;         ///< shoot points in map units, in direction order
    NativeMap<int32_t, int32_t> stateSpriteCountMap;  ///< state key -> sprites of the state
    NativeMap<StateAndSpriteIndexKey, ItemSprite_DisplayType, StateAndSpriteIndexKey::Hash>
        stateSpriteDisplayMap;  ///< sprite -> how it is drawn
    NativeMap<StateAndSpriteIndexKey, int32_t, StateAndSpriteIndexKey::Hash>
        stateSpriteFrameCountMap;  ///< sprite -> frames (at least 1)
    NativeMap<StateAndSpriteIndexKey, eng::Vector2, StateAndSpriteIndexKey::Hash>
        stateSpriteOffsetMap;  ///< sprite -> offset
    NativeMap<StateAndSpriteIndexAndFrameIndexKey, SpriteBaseData, StateAndSpriteIndexAndFrameIndexKey::Hash>
        stateSpriteFrameClipDataMap;  ///< frame -> its clip

private:
    static size_t Capacity(int32_t n) { return n > 0 ? static_cast<size_t>(n) : 0; }
};

}  // namespace wendle
