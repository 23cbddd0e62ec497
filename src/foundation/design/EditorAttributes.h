// Markers that only the content-editing tools read; the client attaches them to nothing, but
// they exist with their fields so that shared data classes can carry them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/design/AttributeExt.h"
#include "foundation/design/ResourceConfigAttribute.h"
#include "foundation/design/TypeRegisterAttribute.h"

namespace wendle {

/// Edit an integer as that many bit flags.
struct BitFlagPropertyAttribute : eng::ClassMarker {
    explicit BitFlagPropertyAttribute(int32_t bitCount) : BitCount(bitCount) {}
    int32_t BitCount;  ///< number of flags shown
};

/// Edit a value as flags of an enumeration.
struct EnumFlagAttribute : eng::ClassMarker {
    EnumFlagAttribute() = default;
    explicit EnumFlagAttribute(std::type_index enumType, bool isMask = true) : EnumType(enumType), IsMask(isMask) {}
    std::optional<std::type_index> EnumType;  ///< the enumeration, none for the field's own type
    bool IsMask = true;                       ///< several flags may be set at once
};

/// Choose one of the classes filed under a registry key.
struct TypeSelectorAttribute : eng::ClassMarker {
    explicit TypeSelectorAttribute(std::type_index key) : TypeKey(key) {}
    std::type_index TypeKey;  ///< the registry key
};

/// Choose an asset path.
struct AssetPathAttribute : eng::ClassMarker {
    AssetPathAttribute(std::string dir, std::string ext) : RootDir(std::move(dir)), Extension(std::move(ext)) {}
    std::string RootDir;    ///< folder the choice starts in
    std::string Extension;  ///< file extension offered
};

/// Choose a resource of a class (none: a scene object).
struct ResourcePathAttribute : eng::ClassMarker {
    ResourcePathAttribute() = default;
    explicit ResourcePathAttribute(std::type_index t) : Type(t) {}
    std::optional<std::type_index> Type;  ///< the resource class
};

/// Choose a text key.
struct TextKeyAttribute : eng::ClassMarker {
    TextKeyAttribute() = default;
    explicit TextKeyAttribute(std::string prefix) : Prefix(std::move(prefix)) {}
    std::optional<std::string> Prefix;  ///< keys offered start with this
};

/// Choose the id of a resource of class `t`.
struct ResIdAttribute : eng::ClassMarker {
    explicit ResIdAttribute(std::type_index t, bool canSelect = true);
    std::type_index ResType;                     ///< the resource class
    const ResourceAttribute* ResAttr = nullptr;  ///< the first ResourceAttribute on it, if any
    bool CanSelect = true;                       ///< the id may be picked from a list
};

/// Registration marker of editor classes (key: this marker); `ResType` is the resource class
/// an editor class edits.
struct ResEditorAttribute : TypeRegisterAttribute {
    explicit ResEditorAttribute(std::type_index t) : ResType(t) {}
    std::type_index ResType;  ///< the edited resource class
};

/// How a member is drawn.
struct MemberDrawerAttribute : eng::ClassMarker {
    explicit MemberDrawerAttribute(std::string member, int32_t showType = 0, std::string displayName = {},
                                   std::string tooltips = {})
        : MemberName(std::move(member)),
          ShowType(showType),
          DisplayName(std::move(displayName)),
          Tooltips(std::move(tooltips)) {}
    std::string MemberName;   ///< the member (for an enumeration value, the value's name)
    int32_t ShowType;         ///< drawing style
    std::string DisplayName;  ///< label
    std::string Tooltips;     ///< hover text
};

/// Choose a drawing layer.
struct SortingLayerAttribute : eng::ClassMarker {};

/// The name shown for a member, optionally a text key.
struct ShowNameAttribute : eng::ClassMarker {
    explicit ShowNameAttribute(std::string name, bool localized = false)
        : Name(std::move(name)), Localized(localized) {}
    std::string Name;        ///< shown name, or text key when localized
    bool Localized = false;  ///< Name is a text key
    /// The localised text of Name when localized and not empty, otherwise Name.
    [[nodiscard]] std::string GetName() const;
};

/// The name shown for the elements of a list member.
struct ElementShowNameAttribute : eng::ClassMarker {
    explicit ElementShowNameAttribute(std::string name, int32_t showOffset = 0)
        : Name(std::move(name)), ShowOffset(showOffset) {}
    std::string Name;        ///< a format with one placeholder {0}
    int32_t ShowOffset = 0;  ///< added to the element index
    /// Name with {0} replaced by idx + ShowOffset.
    [[nodiscard]] std::string GetShowName(int32_t idx) const;
};

/// Lay the members out in a row.
struct HorizontalMemberLayoutAttribute : eng::ClassMarker {};

/// A value a marker compares with (the values that editor conditions name).
using MarkerValue = std::variant<std::monostate, bool, int64_t, double, std::string>;

/// Show a member only while another member has (or, with a leading "!", has not) one of the
/// given values.
struct DependonMemeberAttribute : eng::ClassMarker {
    DependonMemeberAttribute(std::string memberName, std::vector<MarkerValue> validValues);
    std::string MemberName;           ///< the member the condition reads
    std::vector<MarkerValue> Values;  ///< values compared with
    bool Valid = true;                ///< false when the name began with "!"
    /// True when `val` equals one of Values and Valid, or none of them and not Valid.
    [[nodiscard]] bool Check(const MarkerValue& val) const;
    /// A list value counts by its number of elements.
    template <class T>
    [[nodiscard]] bool Check(const std::vector<T>& list) const {
        return Check(MarkerValue(static_cast<int64_t>(list.size())));
    }
};

/// Show the member without a fold-out.
struct NoFoldoutAttribute : eng::ClassMarker {};

/// Extension helpers. A namespace rather than a class, so the layers above add helpers of the
/// same family (the render helpers in ui/common) under the same name.
namespace Extension {
/// The GetName of the member's ShowNameAttribute, or the member's own name without one.
[[nodiscard]] std::string GetShowName(const MemberMarkers& member);
}  // namespace Extension

}  // namespace wendle
