// PrefabLink: named references from an object template to objects inside it, so code finds
// them by name instead of searching the object tree.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace wendle {

/// A component listing named references to objects of its template. Up to 10 links a look-up
/// walks the list (the first entry of a name wins); above 10 it uses a name index built once
/// from the live targets (the last live entry of a name wins).
class PrefabLink : public eng::Component {
public:
    /// One named reference.
    struct Link {
        std::string name;                   ///< the name code looks up
        eng::Ref<eng::SceneObject> target;  ///< the referenced object; tests absent once destroyed
    };

    /// Links are indexed only when there are more than this many.
    static constexpr size_t kIndexAbove = 10;

    PrefabLink() = default;
    /// A component whose links are set before its creation step, as a template's are.
    explicit PrefabLink(std::vector<Link> linkList) : links(std::move(linkList)) {}

    std::vector<Link> links;  ///< the named references, in template order

    /// Decides once whether the links are indexed (later calls return at once); run on creation.
    void TryInit();
    /// The object linked under `name` (ordinal comparison), or null.
    [[nodiscard]] eng::SceneObject* Get(std::string_view name);
    /// The live component of the class the type registry names `component` (a registered
    /// class, or one registered as deriving from it) on `Get(name)`'s object, or null.
    [[nodiscard]] eng::Component* Get(std::string_view name, std::string_view component);
    /// The live component of type T on `Get(name)`'s object, or null.
    template <class T>
    [[nodiscard]] T* Get(std::string_view name) {
        eng::SceneObject* object = Get(name);
        return object ? object->GetComponent<T>() : nullptr;
    }

    /// Whether the index decision has been made.
    [[nodiscard]] bool IsInited() const { return inited; }
    /// Whether look-ups use the name index.
    [[nodiscard]] bool HasNameIndex() const { return name2go.has_value(); }

protected:
    void Awake() override { TryInit(); }

private:
    // Finds names given as views without making a text of them.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    using NameIndex = std::unordered_map<std::string, eng::Ref<eng::SceneObject>, NameHash, std::equal_to<>>;

    std::optional<NameIndex> name2go;  ///< the name index, built only above kIndexAbove links
    bool inited = false;               ///< the index decision has been made
};

}  // namespace wendle
