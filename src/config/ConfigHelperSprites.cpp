// The unit sprite caches: item property records converted once into natively stored sprite and
// shoot-point data, the facing tables, and the animation questions about an item.
#include <cmath>
#include <initializer_list>
#include <string>

#include "config/battle/UnitECSData.h"
#include "config/ConfigExtends.h"
#include "config/ConfigHelper.h"
#include "config/ConfigKeyNotFound.h"
#include "config/legacy/Config.h"
#include "config/legacy/Item.gen.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "util/game/StringMap.h"

namespace wendle {
namespace {

// The shared store behind the static ConfigHelper functions below. Unit records are keyed by item
// id, the two facing tables by the number of facings (16, 32 or 64).
struct SpritePools {
    SpritePools() {
        unitStatePool.reserve(512);
        towardsPool.reserve(3);
        angleOfPerTowardPool.reserve(3);
    }

    // Besides the parsed items this holds the extra record 350, which is made together with item
    // 10.
    std::unordered_map<int32_t, UnitECSData> unitStatePool;             // `UnitStatePool`
    std::unordered_map<int32_t, ConfigHelper::TowardList> towardsPool;  // `TowardsPool`
    std::unordered_map<int32_t, float> angleOfPerTowardPool;            // `AngleOfPerTowardPool`
    bool inited = false;                                                // `inited`
};

// Init's flag and the caches rely on getting the same instance at each call.
SpritePools& Pools() { return eng::Global<SpritePools>(); }

// Keeps the given order. The position in the list is the facing and the value its column, so the
// values must not be sorted.
ConfigHelper::TowardList Towards(std::initializer_list<int8_t> values) {
    ConfigHelper::TowardList list;
    for (int8_t v : values) {
        list.Add(v);
    }
    return list;
}

// The 64 facings: four runs of columns, mirrored ones negative, and 99 for column 0 mirrored.
ConfigHelper::TowardList Towards64() {
    ConfigHelper::TowardList list;
    // Facings 0 to 16, columns 25 down to 9. The runs have 17, 23, 1, 7, 9 and 7 entries, 64 in
    // all; changing the length of one moves each facing after it.
    for (int v = 25; v >= 9; --v) {
        list.Add(static_cast<int8_t>(v));
    }
    for (int v = -10; v >= -32; --v) {
        list.Add(static_cast<int8_t>(v));
    }
    // Facing 40. Column 0 cannot be marked as mirrored by a minus sign, since -0 is 0, so 99
    // stands for it.
    list.Add(99);
    for (int v = -1; v >= -7; --v) {
        list.Add(static_cast<int8_t>(v));
    }
    for (int v = 8; v >= 0; --v) {
        list.Add(static_cast<int8_t>(v));
    }
    // The last seven facings. With this run the unmirrored columns 0 to 32 have each appeared
    // once: 33 columns, which is 64 / 2 + 1.
    for (int v = 32; v >= 26; --v) {
        list.Add(static_cast<int8_t>(v));
    }
    return list;
}

// 360 / n rounded to one decimal, halves to the even digit (11.25 is 11.2), as a float.
float AnglePerToward(int32_t n) { return static_cast<float>(std::nearbyint(360.0 / n * 10.0) / 10.0); }

// Degrees to radians, in single precision.
constexpr float kDegToRad = 0.017453292f;

// Calls `point(cos, sin)` for n facings, the angle starting at -45 degrees and stepping by
// -360 / n on a running single-precision value. A loop length past the property file's cap
// gives none: a bad file must not make a ring of millions of points.
template <class F>
void Ring(int32_t n, F&& point) {
    // Only the upper end is checked here. Callers must pass at least 1, as both do, because n
    // divides the full circle below.
    const int32_t cap = Config::Settings().maxShootLoopLength;
    if (n > cap) {
        eng::Logger::Write(eng::LogType::Error, "shoot ring of " + std::to_string(n) + " facings, more than " +
                                                    std::to_string(cap) + ": no shoot points");
        return;
    }
    // With 16 facings the step is 22.5, so the angles run -45, -67.5, -90 and so on. The callers
    // cut the points to whole numbers, so computing the angle in another way could move a point by
    // one.
    const float step = 360.0f / static_cast<float>(n);
    float angle = -45.0f;
    for (int32_t i = 0; i < n; ++i) {
        const float rad = angle * kDegToRad;
        point(std::cos(rad), std::sin(rad));
        angle -= step;
    }
}

// A float truncated toward zero; a value that is no number becomes 0.
float Trunc(float v) { return std::isfinite(v) ? std::trunc(v) : 0.0f; }

// For callers that cannot go on without the record. TryParseUnitECSData uses GetItem instead and
// quietly skips an unknown id.
std::shared_ptr<Item> RequiredItem(int32_t itemId) {
    std::shared_ptr<Item> item = Config::GetItem(itemId);
    if (!item) {
        throw ConfigKeyNotFound("no item property record for id " + std::to_string(itemId));
    }
    return item;
}

// A state without frames is one still image and counts as 1, in line with the single clip
// ParseStateSpriteFrame stores for it.
int32_t FrameCount(const STATE_DATA& s) { return s.frameList.empty() ? 1 : static_cast<int32_t>(s.frameList.size()); }

}  // namespace

std::shared_ptr<Item> ConfigHelper::GetItem(int32_t itemId) { return Config::GetItem(itemId); }

// Later calls return at the flag, so Init may be called from several places without filling the
// tables again.
void ConfigHelper::Init() {
    SpritePools& p = Pools();
    if (p.inited) {
        return;
    }
    p.inited = true;
    // Nine unmirrored columns, 0 to 8, serve 16 facings; the negative entries and 99 reuse them
    // mirrored.
    p.towardsPool.try_emplace(16, Towards({7, 6, 5, 4, 3, -4, -5, -6, -7, -8, 99, -1, 2, 1, 0, 8}));
    p.towardsPool.try_emplace(32, Towards({13,  12,  11,  10,  9,  8,  7,  6,  5, -6, -7, -8, -9, -10, -11, -12,
                                           -13, -14, -15, -16, 99, -1, -2, -3, 4, 3,  2,  1,  0,  16,  15,  14}));
    p.towardsPool.try_emplace(64, Towards64());
    // Gives 22.5 for 16, 11.2 for 32 and 5.6 for 64. The rounding is part of the stored value: 64
    // steps of 5.6 make 358.4 degrees, not 360.
    for (int32_t n : {16, 32, 64}) {
        p.angleOfPerTowardPool.try_emplace(n, AnglePerToward(n));
    }
}

bool ConfigHelper::inited() { return Pools().inited; }
// This and the two below return the live tables, not copies. A reference to an entry in this one
// ends when RemoveUnitECSData erases it.
const std::unordered_map<int32_t, UnitECSData>& ConfigHelper::UnitStatePool() { return Pools().unitStatePool; }
const std::unordered_map<int32_t, ConfigHelper::TowardList>& ConfigHelper::TowardsPool() { return Pools().towardsPool; }
const std::unordered_map<int32_t, float>& ConfigHelper::AngleOfPerTowardPool() { return Pools().angleOfPerTowardPool; }

void ConfigHelper::TryParseUnitECSData(int32_t itemId) {
    const std::shared_ptr<Item> item = GetItem(itemId);
    SpritePools& p = Pools();
    // An item is converted once; a second call for the same id changes nothing until the record is
    // removed.
    if (!item || p.unitStatePool.count(item->id)) {
        return;
    }
    // A first pass over the item, because the record's constructor wants the counts before any
    // state is parsed.
    const auto [states, sprites, frames] = GetUnitCount(*item);
    UnitECSData record(states, sprites, frames);
    for (const auto& [name, state] : item->m_data.stateList) {
        // A state that is null is left out here, although GetUnitCount has counted it.
        if (state) {
            ParseStateSprite(record, *item, *state, GetStringMapKey(name));
        }
    }
    ParseShootPoints(record, *item);
    if (itemId == 10) {
        // The turret's second ring, for the unit mounted on it.
        UnitECSData second(1, 1, 1);
        // Radii 44 and 25 around the point (40, 11), with 32 facings. The numbers are fixed here
        // and not read from an item record.
        FillUnitShootPosition(second, IntVec2(44, 25), IntVec2(40, 11), 32);
        p.unitStatePool.try_emplace(350, std::move(second));
    }
    // Stored last, when it is complete: if parsing throws, the pool holds no half-filled record
    // for this item.
    p.unitStatePool.try_emplace(item->id, std::move(record));
}

// Erases this one entry. The record 350 that came with item 10 stays until it is removed under its
// own id.
void ConfigHelper::RemoveUnitECSData(int32_t itemId) { Pools().unitStatePool.erase(itemId); }

// The counts may exceed what is stored later: null states and the children of items other than
// buildings are counted too. One state of 8 frames with two children, one of 3 frames and one
// null, gives 1 state, 3 sprites and 12 frames.
std::tuple<int32_t, int32_t, int32_t> ConfigHelper::GetUnitCount(const Item& itemConfig) {
    int32_t states = 0, sprites = 0, frames = 0;
    for (const auto& [name, state] : itemConfig.m_data.stateList) {
        ++states;
        ++sprites;
        if (!state) {
            continue;
        }
        frames += FrameCount(*state);
        for (const auto& child : state->childStateList) {
            ++sprites;
            frames += child ? FrameCount(*child) : 1;
        }
    }
    return {states, sprites, frames};
}

void ConfigHelper::ParseStateSprite(UnitECSData& data, const Item& item, const STATE_DATA& state, int32_t stateKey) {
    const ItemType t = ConfigExtends::ToItemType(item.id);
    if (t != ItemType::Building) {
        data.stateSpriteCountMap.try_emplace(stateKey, 1);
        ParseStateSpriteFrame(data, item, state, stateKey, 0, t);  // child states are a building's layers only
        return;
    }
    const auto children = static_cast<int32_t>(state.childStateList.size());
    // Sprite 0 is the state itself and its children follow as 1 to n, so two children make three
    // sprites.
    data.stateSpriteCountMap.try_emplace(stateKey, children + 1);
    ParseStateSpriteFrame(data, item, state, stateKey, 0, ItemType::Building);
    for (int32_t i = 1; i <= children; ++i) {
        // A null child keeps its number, so the later layers do not shift. That index is in the
        // sprite count but has no clips, frame count or offset.
        if (const auto& child = state.childStateList[static_cast<size_t>(i - 1)]) {
            ParseStateSpriteFrame(data, item, *child, stateKey, i, ItemType::Building);
        }
    }
}

void ConfigHelper::ParseStateSpriteFrame(UnitECSData& data, const Item& item, const STATE_DATA& state, int32_t stateKey,
                                         int32_t spriteIndex, ItemType itemType) {
    const auto n = static_cast<int32_t>(state.frameList.size());
    const ItemSprite_DisplayType display = GetStateSpriteDisplayType(item, state);
    // The y offset changes sign, as the shoot points' y does further down. The branches for items
    // 24 and 10 below then clear one part of it.
    eng::Vector2 offset(static_cast<float>(state.nOffsetX), -static_cast<float>(state.nOffsetY));
    const auto absOffsetX = std::fabs(static_cast<float>(state.nOffsetX));
    const auto absOffsetY = std::fabs(static_cast<float>(state.nOffsetY));
    if (n > 0) {
        eng::Vector2 pivot(0.0f, 1.0f);
        // The two special items are tested before the type, so their own pivots win. Items that
        // match no branch keep the pivot (0, 1).
        if (item.id == 24) {
            pivot = {0.0f, 0.0f};
            offset.y = 0.0f;
        } else if (item.id == 10) {
            // The x pivot is the middle of the frame, so the x offset is dropped; y keeps both its
            // pivot share and its offset.
            pivot = {0.5f, absOffsetY / static_cast<float>(state.nFrameH)};
            offset.x = 0.0f;
        } else if (itemType == ItemType::Hero || itemType == ItemType::Army) {
            // The offset is expressed as a share of the frame. A 100 by 80 frame with offsets of
            // -50 and -60 gives the pivot (0.5, 0.25).
            pivot = {absOffsetX / static_cast<float>(state.nFrameW),
                     1.0f - absOffsetY / static_cast<float>(state.nFrameH)};
        }
        for (int32_t j = 0; j < n; ++j) {
            const FRAME_DATA& f = state.frameList[static_cast<size_t>(j)];
            SpriteBaseData clip;
            clip.spriteRect = eng::Rect(static_cast<float>(f.nX), static_cast<float>(f.nY),
                                        static_cast<float>(f.nWidth), static_cast<float>(f.nHeight));
            clip.size = {static_cast<float>(f.nWidth), static_cast<float>(f.nHeight)};
            clip.pivot = pivot;
            // Frames of an animation are stored unscaled; the state's fScale is used for still
            // images only.
            clip.scale = {1.0f, 1.0f};
            clip.srcSpriteRect = eng::Rect(static_cast<float>(f.nOX), static_cast<float>(f.nOY),
                                           static_cast<float>(f.nWidth), static_cast<float>(f.nHeight));
            clip.srcSize = {static_cast<float>(f.nOW), static_cast<float>(f.nOH)};
            // The key is state, sprite and frame. try_emplace keeps the first clip if the same key
            // comes again.
            data.stateSpriteFrameClipDataMap.try_emplace({stateKey, spriteIndex, j}, clip);
        }
    } else {
        // One still image, drawn from the state's own rectangle.
        SpriteBaseData clip;
        clip.spriteRect = eng::Rect(static_cast<float>(state.nX), static_cast<float>(state.nY),
                                    static_cast<float>(state.nWidth), static_cast<float>(state.nHeight));
        clip.size = {static_cast<float>(state.nWidth), static_cast<float>(state.nHeight)};
        // Still images have pivots of their own by item id, apart from the ones for frames above:
        // item 24 gets (0, 0.5) here but (0, 0) there.
        if (item.id == 46 || item.id == 47) {
            clip.pivot = {0.0f, 0.6f};
        } else if (item.id == 51 || item.id == 24) {
            clip.pivot = {0.0f, 0.5f};
        } else {
            clip.pivot = {0.0f, 1.0f};
        }
        // Enlarges but does not shrink: 1.5 is used as it is, while 0.5 or an unset 0 gives 1.
        const float m = state.fScale > 1.0f ? state.fScale : 1.0f;
        clip.scale = {m, m};
        clip.srcSpriteRect = eng::Rect(static_cast<float>(state.nOX), static_cast<float>(state.nOY),
                                       static_cast<float>(state.nWidth), static_cast<float>(state.nHeight));
        clip.srcSize = {static_cast<float>(state.nOW), static_cast<float>(state.nOH)};
        data.stateSpriteFrameClipDataMap.try_emplace({stateKey, spriteIndex, 0}, clip);
    }
    const StateAndSpriteIndexKey key(stateKey, spriteIndex);
    // A still image is recorded as one frame, so a reader looping over the count finds the clip
    // stored at index 0.
    data.stateSpriteFrameCountMap.try_emplace(key, n > 0 ? n : 1);
    data.stateSpriteDisplayMap.try_emplace(key, display);
    data.stateSpriteOffsetMap.try_emplace(key, offset);
}

ItemSprite_DisplayType ConfigHelper::GetStateSpriteDisplayType(const Item& item, const STATE_DATA& state) {
    const auto n = static_cast<int32_t>(state.frameList.size());
    // Item 3 is shown as a plain sprite however many frames it has, so it must be tested before
    // the frame counts.
    if (item.id == 3) {
        return ItemSprite_DisplayType::Sprite;
    }
    if (item.id == 10) {
        return n > 0 ? ItemSprite_DisplayType::SpriteToward : ItemSprite_DisplayType::Sprite;
    }
    int32_t l = item.loopLength;
    const ItemType t = ConfigExtends::ToItemType(item.id);
    if (t == ItemType::Hero || t == ItemType::Army) {
        // Heroes and army units have frames for half the circle plus one; the other facings are
        // mirrored. A loop length of 16 gives 9, the number of unmirrored columns in the facing
        // table.
        l = l / 2 + 1;
    }
    if (n == 0) {
        return ItemSprite_DisplayType::Sprite;
    }
    // Without at least two facings the frames can only be a plain animation. The test also keeps a
    // zero from reaching the remainder below.
    if (l < 2) {
        return ItemSprite_DisplayType::Movie;
    }
    if (n == l) {
        return ItemSprite_DisplayType::SpriteToward;
    }
    // Frames that divide evenly among the facings are an animation for each one: with 9 facings,
    // 72 frames are 8 apiece, while 70 do not divide and play as one animation.
    return n % l == 0 ? ItemSprite_DisplayType::MovieToward : ItemSprite_DisplayType::Movie;
}

void ConfigHelper::ParseShootPoints(UnitECSData& data, const Item& item) {
    // The muzzle offset is taken from the state named "static"; an item without that state gets no
    // shoot points.
    const std::shared_ptr<STATE_DATA> still = item.getState("static");
    if (!still || item.loopLength < 1) {
        return;
    }
    const auto ox = static_cast<float>(still->ShootOffsetX());
    const auto oy = static_cast<float>(still->ShootOffsetY());
    for (const eng::Vector2& p : GetUnitShootPosition(item.id)) {
        // The offset is added to the already truncated point, then the sum is scaled to hundredths
        // and y is flipped. The point (31, -12) with the offset (4, 2) gives (0.35, 0.1).
        data.shootOffsetMap.emplace_back((p.x + ox) * 0.01f, (p.y + oy) * -0.01f);
    }
}

std::vector<eng::Vector2> ConfigHelper::GetUnitShootPosition(int32_t itemId) {
    const std::shared_ptr<Item> item = RequiredItem(itemId);
    std::vector<eng::Vector2> points;
    const int32_t n = item->loopLength;
    const auto rx = static_cast<float>(item->radiusX), ry = static_cast<float>(item->radiusY);
    const auto sx = static_cast<float>(item->shootX), sy = static_cast<float>(item->shootY);
    // Both radii and the loop length must be at least 1. Otherwise the list comes back empty, and
    // Ring is not called with a length it cannot divide by.
    if (item->radiusY < 1 || n < 1 || item->radiusX < 1) {
        return points;
    }
    // Each point lies on an ellipse around (shootX, shootY) and is cut to whole numbers, still in
    // the item's own units. ParseShootPoints does the scaling.
    Ring(n, [&](float c, float s) { points.emplace_back(Trunc(c * rx + sx), Trunc(sy - s * ry)); });
    return points;
}

// The same ellipse as GetUnitShootPosition, but from given numbers, without a "static" offset, and
// written scaled straight into the record. Points are added after those already there.
void ConfigHelper::FillUnitShootPosition(UnitECSData& data, IntVec2 radius, IntVec2 shoot, int32_t towards) {
    if (radius.y < 1 || radius.x < 1 || towards < 1) {
        return;
    }
    const auto rx = static_cast<float>(radius.x), ry = static_cast<float>(radius.y);
    const auto sx = static_cast<float>(shoot.x), sy = static_cast<float>(shoot.y);
    Ring(towards, [&](float c, float s) {
        // Truncation has to come before the scaling, or most points would fall to 0. The turret's
        // first point, at -45 degrees, is (71.1, 28.7), cut to (71, 28) and stored as (0.71,
        // -0.28).
        data.shootOffsetMap.emplace_back(Trunc(c * rx + sx) * 0.01f, -Trunc(sy - s * ry) * 0.01f);
    });
}

AnimationArgs ConfigHelper::GetAnimationArgs(int32_t itemId) {
    const ITEM_DATA& d = RequiredItem(itemId)->m_data;
    AnimationArgs args;
    args.towardsCount = d.nLoopLength;
    args.row = d.nRow;
    // The columns drawn in the sheet are half the facings plus one, since the rest are mirrored:
    // 32 facings need 17. This is the same count GetStateSpriteDisplayType uses for heroes and
    // army units.
    args.column = d.nLoopLength / 2 + 1;
    args.idleRow = d.nIdleRows;
    args.moveRow = d.nMoveRows;
    args.fireRow = d.nFireRows;
    return args;
}

float ConfigHelper::GeItemFpsTime(int32_t itemId) {
    // Three frames a second for buildings and seven for everything else. The type follows from the
    // id alone, so this works without an item record.
    return ConfigExtends::ToItemType(itemId) == ItemType::Building ? 1.0f / 3.0f : 1.0f / 7.0f;
}

}  // namespace wendle
