// The target checkers of the spatial searches and the common priority: small value types passed
// by reference, so a search allocates nothing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "battle/EntityBuffer.gen.h"
#include "battle/spatial/IChecker.h"
#include "battle/spatial/KDTree.h"
#include "config/battle/BattleInfluence.gen.h"

namespace wendle {

namespace kd_detail {

[[nodiscard]] inline bool LandAirMatches(const kd::Node& node, int toLandAir) {
    return (static_cast<int>(node.landAir) & toLandAir) != 0;
}
[[nodiscard]] inline bool IsWall(const kd::Node& node) { return node.special == ItemSpecial::Wall; }
/// The arena lane rule: a unit of no lane always counts; one of the searcher's lane (or a flying
/// unit that picks its own) counts when its land/air kind matches; any other never.
[[nodiscard]] inline bool ArenaAccepts(const kd::Node& node, int pathNum, int toLandAir) {
    if (node.pathNum == -1) {
        return true;
    }
    if (node.pathNum == pathNum || node.special == ItemSpecial::AirForceAuto) {
        return LandAirMatches(node, toLandAir);
    }
    return false;
}
[[nodiscard]] inline bool Contains(std::span<const eng::ecs::Entity> list, eng::ecs::Entity e) {
    return std::find(list.begin(), list.end(), e) != list.end();
}

}  // namespace kd_detail

/// Accepts every unit.
struct KDFilter_Empty final : IChecker {
    [[nodiscard]] bool Check(const kd::Node& node) const override {
        (void)node;
        return true;
    }
};

/// Units of a matching land/air kind; walls left out when asked, only aggressive ones when asked.
struct KDFilter_Common final : IChecker {
    bool mustBeAggressive = false;
    bool ignoreWall = false;
    int toLandAir = 0;

    KDFilter_Common() = default;
    KDFilter_Common(bool aggressiveOnly, bool noWall, int landAirMask)
        : mustBeAggressive(aggressiveOnly), ignoreWall(noWall), toLandAir(landAirMask) {}
    [[nodiscard]] bool Check(const kd::Node& node) const override {
        return !(ignoreWall && kd_detail::IsWall(node)) && !(mustBeAggressive && !node.aggressive) &&
               kd_detail::LandAirMatches(node, toLandAir);
    }
};

/// What `KDFilter_Common` reads of a unit, as a tree point's tag: its land/air kind in the low
/// byte, a wall bit and a not-aggressive bit above it.
[[nodiscard]] inline uint32_t CommonTag(const kd::Node& node) {
    return static_cast<uint32_t>(node.landAir) | (kd_detail::IsWall(node) ? 1u << 8 : 0u) |
           (node.aggressive ? 0u : 1u << 9);
}

/// The test on `CommonTag` tags that passes exactly the units `checker` accepts (a kind is one
/// byte, so only the mask's low byte can meet it).
[[nodiscard]] inline KDTagTest CommonTagTest(const KDFilter_Common& checker) {
    return {(checker.ignoreWall ? 1u << 8 : 0u) | (checker.mustBeAggressive ? 1u << 9 : 0u),
            static_cast<uint32_t>(checker.toLandAir) & 0xFFu};
}

/// As `KDFilter_Common` without the aggressive test, and never the one excluded entity.
struct KDFilter_Exclude final : IChecker {
    int toLandAir = 0;
    eng::ecs::Entity exclude;
    bool ignoreWall = false;
    [[nodiscard]] bool Check(const kd::Node& node) const override {
        return !(ignoreWall && kd_detail::IsWall(node)) && node.entity != exclude &&
               kd_detail::LandAirMatches(node, toLandAir);
    }
};

/// As `KDFilter_Exclude`, with the exclusion list an entity's `EntityBuffer` records.
struct KDFilter_ExcludeBuffer final : IChecker {
    int toLandAir = 0;
    std::span<const EntityBuffer> excludes;
    bool ignoreWall = false;
    [[nodiscard]] bool Check(const kd::Node& node) const override {
        if ((ignoreWall && kd_detail::IsWall(node)) || !kd_detail::LandAirMatches(node, toLandAir)) {
            return false;
        }
        return std::none_of(excludes.begin(), excludes.end(),
                            [&](const EntityBuffer& b) { return b.entity == node.entity; });
    }
};

/// As `KDFilter_Exclude`, with a list of excluded entities.
struct KDFilter_Excludes final : IChecker {
    int toLandAir = 0;
    bool ignoreWall = false;
    std::span<const eng::ecs::Entity> excludes;
    [[nodiscard]] bool Check(const kd::Node& node) const override {
        return !(ignoreWall && kd_detail::IsWall(node)) && !kd_detail::Contains(excludes, node.entity) &&
               kd_detail::LandAirMatches(node, toLandAir);
    }
};

/// Every unit but those of one item type.
struct KDFilter_ExcludeItemType final : IChecker {
    ItemType excldue = ItemType::None;  ///< (sic) the type left out
    /// Accepts any other type; reads `excldue` (sic).
    [[nodiscard]] bool Check(const kd::Node& node) const override { return node.type != excldue; }
};

/// Ground units of one item type: the flying kinds are left out.
struct KDFilter_OnlyItemType final : IChecker {
    ItemType only = ItemType::None;
    [[nodiscard]] bool Check(const kd::Node& node) const override {
        return node.type == only && node.special != ItemSpecial::AirForce && node.special != ItemSpecial::AirForceAuto;
    }
};

/// Injured units of up to three groups (a group below 1 stands for none), never the doctor itself.
struct KDFilter_Doctor final : IChecker {
    Int3 target;
    eng::ecs::Entity self;
    [[nodiscard]] bool Check(const kd::Node& node) const override {
        if (node.entity == self || !node.injured) {
            return false;
        }
        const int g = static_cast<int>(node.group);
        return (target.x >= 1 && g == target.x) || (target.y >= 1 && g == target.y) || (target.z >= 1 && g == target.z);
    }
};

/// The arena lane rule (see `kd_detail::ArenaAccepts`).
struct KDFilter_Arena final : IChecker {
    int pathNum = 0;
    int toLandAir = 0;
    [[nodiscard]] bool Check(const kd::Node& node) const override {
        return kd_detail::ArenaAccepts(node, pathNum, toLandAir);
    }
};

/// The arena lane rule, never the one excluded entity.
struct KDFilter_ArenaExclude final : IChecker {
    int toLandAir = 0;
    int pathNum = 0;
    eng::ecs::Entity exclude;
    [[nodiscard]] bool Check(const kd::Node& node) const override {
        return node.entity != exclude && kd_detail::ArenaAccepts(node, pathNum, toLandAir);
    }
};

/// The arena lane rule, never an entity of the list.
struct KDFilter_ArenaExcludes final : IChecker {
    int toLandAir = 0;
    int pathNum = 0;
    std::span<const eng::ecs::Entity> excludes;
    [[nodiscard]] bool Check(const kd::Node& node) const override {
        return !kd_detail::Contains(excludes, node.entity) && kd_detail::ArenaAccepts(node, pathNum, toLandAir);
    }
};

/// Units of a matching land/air kind; with `group` above 0, only of one of the up to four group
/// values packed in it, lowest byte first.
struct KDFilter_SuperWeapon final : IChecker {
    int toLandAir = 0;
    int group = 0;
    [[nodiscard]] bool Check(const kd::Node& node) const override {
        if (group > 0) {
            const auto packed = static_cast<uint32_t>(group);
            const auto g = static_cast<uint32_t>(node.group);
            bool any = false;
            for (int shift = 0; shift < 32; shift += 8) {
                any = any || ((packed >> shift) & 0xFFu) == g;
            }
            if (!any) {
                return false;
            }
        }
        return kd_detail::LandAirMatches(node, toLandAir);
    }
};

/// Heroes 0, armies 1, everything else 2: with the priority search heroes form the high class.
struct KDPriority_Common final : IPriority {
    [[nodiscard]] int Weight(const kd::Node& node) const override {
        return node.type == ItemType::Hero ? 0 : (node.type == ItemType::Army ? 1 : 2);
    }
};

}  // namespace wendle
