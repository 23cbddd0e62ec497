// The resources built into the application: objects made by path, without the asset packages.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ui/common/resources/ResObject.h"

namespace wendle {

/// The application's built-in resources, by path (such as "Common/Localization"). A path
/// names a maker that builds the object with its stored field values; each load makes the
/// object anew. Classes that ship a built-in resource declare it once, at start of the process,
/// with `Ship`: that is program metadata. The table of makers is global state seeded from the
/// shipped ones, so entries registered, replaced or removed later (by tests) last until the
/// global state is reset, which brings back exactly the shipped set.
class BuiltinResources {
public:
    using Maker = std::function<std::shared_ptr<ResObject>()>;

    BuiltinResources() = delete;

    /// Declares a resource the application ships: entered now and again whenever the table is
    /// made anew (after a reset). An empty maker is ignored.
    static void Ship(std::string path, Maker maker);
    /// Registers (or replaces) the maker of `path` until the next reset; an empty maker removes the entry.
    static void Register(std::string path, Maker maker);
    /// Registers bytes at `path`: loaded as a texture when they are a picture, else as text.
    static void RegisterBytes(std::string path, std::string bytes);
    static void Unregister(std::string_view path);
    /// The maker of `path`, or an empty one.
    [[nodiscard]] static Maker Find(std::string_view path);

    /// A new object of the resource at `path`, or null when there is none.
    [[nodiscard]] static std::shared_ptr<ResObject> Load(std::string_view path);
    /// The same as T; null when there is none or it is no T.
    template <class T>
    [[nodiscard]] static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(Load(path));
    }
};

}  // namespace wendle
