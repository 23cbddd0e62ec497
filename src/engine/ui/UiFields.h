// Makers of layout field declarations, so each type states a field in one line.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/Life.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/UiEvent.h"
#include "engine/math/Color.h"
#include "engine/math/FloatMath.h"
#include "engine/math/Vector2.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/UiTypeTable.h"

namespace eng {

/// Layout listeners: each binding keeps its target by handle, so a listener whose target is
/// gone does nothing; bindings of destroyed event owners are freed a frame later.
class UiBindings final : public Service {
public:
    struct Binding {
        Ref<Component> owner;    ///< the component whose event calls it
        Ref<Component> target;   ///< the component it calls
        UiMethod method;         ///< what it calls (a copy: the table may grow)
        std::string event;       ///< the owner's event field it listens to
        int64_t deadSince = -1;  ///< frame the owner was first seen gone
    };
    explicit UiBindings(Engine& engine) : engine_(engine) {}
    [[nodiscard]] static UiBindings& Get();
    /// A binding with a stable address (events keep a pointer to it).
    Binding* Make(Component& owner, Component& target, const UiMethod& m, std::string event = {});
    /// Copies of the bindings of `owner`'s event `event` whose targets still live, in the order made.
    [[nodiscard]] std::vector<Binding> BindingsOf(const Component& owner, std::string_view event) const;
    [[nodiscard]] size_t Count() const { return list_.size(); }

private:
    Engine& engine_;
    std::vector<std::unique_ptr<Binding>> list_;
};

/// Layout values of event arguments.
inline LayoutValue ToLayoutValue(bool v) { return LayoutValue::Bool(v); }
inline LayoutValue ToLayoutValue(float v) { return LayoutValue::Number(v); }
inline LayoutValue ToLayoutValue(int v) { return LayoutValue::Number(v); }
inline LayoutValue ToLayoutValue(const std::string& v) { return LayoutValue::String(v); }
inline LayoutValue ToLayoutValue(Vector2 v) {
    return LayoutValue::List({LayoutValue::Number(v.x), LayoutValue::Number(v.y)});
}

namespace fields {

template <class T, class Get, class Set>
UiField Number(std::string name, Get get, Set set) {
    UiField f;
    f.name = std::move(name);
    f.kind = UiFieldKind::Scalar;
    f.set = [set](Component& c, const LayoutValue& v, const std::vector<UiRef>&) {
        auto* t = dynamic_cast<T*>(&c);
        if (!t || !(v.IsNumber() || v.type == LayoutValue::Type::Bool)) {
            return false;
        }
        set(*t, v.IsNumber() ? v.number : (v.flag ? 1.0 : 0.0));
        return true;
    };
    f.get = [get](const Component& c) {
        auto* t = dynamic_cast<const T*>(&c);
        return t ? LayoutValue::Number(static_cast<double>(get(*t))) : LayoutValue{};
    };
    f.copy = [get, set](const Component& from, Component& to, const CloneMap&) {
        auto* a = dynamic_cast<const T*>(&from);
        auto* b = dynamic_cast<T*>(&to);
        if (a && b) {
            set(*b, static_cast<double>(get(*a)));
        }
    };
    return f;
}

/// A 32-bit integer field: a layout number is cut toward zero and held to the 32-bit range (a
/// value that is not finite is refused), so no layout can make the conversion overflow.
template <class T, class Get, class Set>
UiField Int32(std::string name, Get get, Set set) {
    UiField f = Number<T>(
        std::move(name), [get](const T& t) { return static_cast<double>(get(t)); },
        [set](T& t, double v) { set(t, TruncToInt(v)); });
    auto numberSet = f.set;
    f.set = [numberSet](Component& c, const LayoutValue& v, const std::vector<UiRef>& refs) {
        if (v.IsNumber() && !std::isfinite(v.number)) {
            return false;
        }
        return numberSet(c, v, refs);
    };
    return f;
}

template <class T, class Get, class Set>
UiField Flag(std::string name, Get get, Set set) {
    UiField f = Number<T>(
        std::move(name), [get](const T& t) { return get(t) ? 1.0 : 0.0; }, [set](T& t, double v) { set(t, v != 0); });
    f.get = [get](const Component& c) {
        auto* t = dynamic_cast<const T*>(&c);
        return t ? LayoutValue::Bool(get(*t)) : LayoutValue{};
    };
    return f;
}

template <class T, class Get, class Set>
UiField String(std::string name, Get get, Set set) {
    UiField f;
    f.name = std::move(name);
    f.kind = UiFieldKind::Text;
    f.set = [set](Component& c, const LayoutValue& v, const std::vector<UiRef>&) {
        auto* t = dynamic_cast<T*>(&c);
        if (!t || !v.IsString()) {
            return false;
        }
        set(*t, v.text);
        return true;
    };
    f.get = [get](const Component& c) {
        auto* t = dynamic_cast<const T*>(&c);
        return t ? LayoutValue::String(get(*t)) : LayoutValue{};
    };
    f.copy = [get, set](const Component& from, Component& to, const CloneMap&) {
        auto* a = dynamic_cast<const T*>(&from);
        auto* b = dynamic_cast<T*>(&to);
        if (a && b) {
            set(*b, get(*a));
        }
    };
    return f;
}

template <class T, size_t N, class Get, class Set>
UiField Vector(std::string name, Get get, Set set) {
    UiField f;
    f.name = std::move(name);
    f.kind = UiFieldKind::Vector;
    f.set = [set](Component& c, const LayoutValue& v, const std::vector<UiRef>&) {
        auto* t = dynamic_cast<T*>(&c);
        std::array<float, N> a{};
        if (!t || !v.Floats(a.data(), N)) {
            return false;
        }
        set(*t, a);
        return true;
    };
    f.get = [get](const Component& c) {
        auto* t = dynamic_cast<const T*>(&c);
        if (!t) {
            return LayoutValue{};
        }
        const std::array<float, N> a = get(*t);
        std::vector<LayoutValue> items;
        for (float x : a) {
            items.push_back(LayoutValue::Number(x));
        }
        return LayoutValue::List(std::move(items));
    };
    f.copy = [get, set](const Component& from, Component& to, const CloneMap&) {
        auto* a = dynamic_cast<const T*>(&from);
        auto* b = dynamic_cast<T*>(&to);
        if (a && b) {
            set(*b, get(*a));
        }
    };
    return f;
}

template <class T, class Get, class Set>
UiField Colour(std::string name, Get get, Set set) {
    UiField f = Vector<T, 4>(
        std::move(name),
        [get](const T& t) {
            const Color c = get(t);
            return std::array<float, 4>{c.r, c.g, c.b, c.a};
        },
        [set](T& t, const std::array<float, 4>& a) {
            set(t, Color{a[0], a[1], a[2], a[3]});
        });
    f.kind = UiFieldKind::Colour;
    return f;
}

template <class T, class Get, class Set>
UiField Enum(std::string name, std::vector<std::string> names, Get get, Set set) {
    UiField f;
    f.name = std::move(name);
    f.kind = UiFieldKind::Enum;
    f.enumNames = names;
    f.set = [set, names](Component& c, const LayoutValue& v, const std::vector<UiRef>&) {
        auto* t = dynamic_cast<T*>(&c);
        if (!t) {
            return false;
        }
        if (v.IsNumber() && v.number >= 0 && v.number < static_cast<double>(names.size()) &&
            v.number == static_cast<double>(static_cast<int>(v.number))) {
            set(*t, static_cast<int>(v.number));
            return true;
        }
        for (size_t i = 0; v.IsString() && i < names.size(); ++i) {
            if (names[i] == v.text) {
                set(*t, static_cast<int>(i));
                return true;
            }
        }
        return false;  // not one of the values
    };
    f.get = [get, names](const Component& c) {
        auto* t = dynamic_cast<const T*>(&c);
        if (!t) {
            return LayoutValue{};
        }
        const int i = get(*t);
        return i >= 0 && i < static_cast<int>(names.size()) ? LayoutValue::String(names[static_cast<size_t>(i)])
                                                            : LayoutValue::Number(i);
    };
    f.copy = [get, set](const Component& from, Component& to, const CloneMap&) {
        auto* a = dynamic_cast<const T*>(&from);
        auto* b = dynamic_cast<T*>(&to);
        if (a && b) {
            set(*b, get(*a));
        }
    };
    return f;
}

template <class T, class Get, class Set>
UiField SpriteName(std::string name, Get get, Set set) {
    UiField f;
    f.name = std::move(name);
    f.kind = UiFieldKind::SpriteName;
    f.set = [set, n = f.name](Component& c, const LayoutValue& v, const std::vector<UiRef>&) {
        auto* t = dynamic_cast<T*>(&c);
        if (!t || !(v.IsString() || v.IsNull())) {
            return false;
        }
        SpritePtr s;
        if (v.IsString() && !v.text.empty()) {
            const UiAssets* a = UiAssets::Current();
            s = a ? a->FindSprite(v.text) : nullptr;
            if (!s) {
                Logger::Write(LogType::Warning,
                              "layout: sprite '" + v.text + "' of field " + n + " not found; left empty");
            }
        }
        set(*t, std::move(s));
        return true;
    };
    f.get = [get](const Component& c) {
        auto* t = dynamic_cast<const T*>(&c);
        const SpritePtr s = t ? get(*t) : nullptr;
        return s ? LayoutValue::String(s->name) : LayoutValue{};
    };
    // The sprite itself, not its name: a sprite made by code has no name the resolver knows.
    f.copy = [get, set](const Component& from, Component& to, const CloneMap&) {
        auto* a = dynamic_cast<const T*>(&from);
        auto* b = dynamic_cast<T*>(&to);
        if (a && b) {
            set(*b, get(*a));
        }
    };
    return f;
}

/// A reference to a component of type `R` (registered as `refType`) at a layout path.
template <class T, class R, class Get, class Set>
UiField ComponentRef(std::string name, std::string refType, Get get, Set set) {
    UiField f;
    f.name = std::move(name);
    f.kind = UiFieldKind::ComponentRef;
    f.refType = std::move(refType);
    f.set = [set](Component& c, const LayoutValue&, const std::vector<UiRef>& refs) {
        auto* t = dynamic_cast<T*>(&c);
        Component* target = refs.empty() ? nullptr : refs.front().component;
        auto* r = dynamic_cast<R*>(target);
        if (!t || (target && !r)) {
            return false;
        }
        set(*t, r);
        return true;
    };
    f.get = [get](const Component& c) {
        auto* t = dynamic_cast<const T*>(&c);
        const R* r = t ? get(*t) : nullptr;
        return r ? LayoutValue::String(r->GameObject().name()) : LayoutValue{};
    };
    f.isSet = [get](const Component& c) {
        auto* t = dynamic_cast<const T*>(&c);
        return t && get(*t) != nullptr;
    };
    f.copy = [get, set](const Component& from, Component& to, const CloneMap& map) {
        auto* a = dynamic_cast<const T*>(&from);
        auto* b = dynamic_cast<T*>(&to);
        if (a && b) {
            set(*b, map.Map(get(*a)));
        }
    };
    return f;
}

/// A reference to a scene object at a layout path.
template <class T, class Get, class Set>
UiField ObjectRef(std::string name, Get get, Set set) {
    UiField f;
    f.name = std::move(name);
    f.kind = UiFieldKind::ObjectRef;
    f.set = [set](Component& c, const LayoutValue&, const std::vector<UiRef>& refs) {
        auto* t = dynamic_cast<T*>(&c);
        if (!t) {
            return false;
        }
        set(*t, refs.empty() ? nullptr : refs.front().object);
        return true;
    };
    f.get = [get](const Component& c) {
        auto* t = dynamic_cast<const T*>(&c);
        const SceneObject* o = t ? get(*t) : nullptr;
        return o ? LayoutValue::String(o->name()) : LayoutValue{};
    };
    f.isSet = [get](const Component& c) {
        auto* t = dynamic_cast<const T*>(&c);
        return t && get(*t) != nullptr;
    };
    f.copy = [get, set](const Component& from, Component& to, const CloneMap& map) {
        auto* a = dynamic_cast<const T*>(&from);
        auto* b = dynamic_cast<T*>(&to);
        if (a && b) {
            set(*b, map.Map(get(*a)));
        }
    };
    return f;
}

/// The class a pointer to member belongs to.
template <class P>
struct MemberClass;
template <class C, class V>
struct MemberClass<V C::*> {
    using type = C;
};

/// A reference to a component of type `R` (registered as `refType`) held by the member `M`, a
/// handle with `get()` that takes an `R*`; the field's class is the member's.
template <class R, auto M>
UiField MemberComponentRef(std::string name, std::string refType) {
    using T = typename MemberClass<decltype(M)>::type;
    return ComponentRef<T, R>(
        std::move(name), std::move(refType), [](const T& t) { return (t.*M).get(); }, [](T& t, R* r) { t.*M = r; });
}

/// A reference to a scene object held by the member `M`, a handle with `get()` that takes a
/// `SceneObject*`.
template <auto M>
UiField MemberObjectRef(std::string name) {
    using T = typename MemberClass<decltype(M)>::type;
    return ObjectRef<T>(
        std::move(name), [](const T& t) { return (t.*M).get(); }, [](T& t, SceneObject* o) { t.*M = o; });
}

/// A list of references held by the vector member `M` of handles: each item names an object, which gives the
/// item (a component of `R` on it, or the object itself when `R` is `SceneObject`). A copy points at the copies
/// of the items inside the copied tree (an item outside it stays).
template <class R, auto M>
UiField MemberRefList(std::string name) {
    using T = typename MemberClass<decltype(M)>::type;
    UiField f;
    f.name = std::move(name);
    f.kind = UiFieldKind::List;
    f.set = [](Component& c, const LayoutValue& v, const std::vector<UiRef>& refs) {
        auto* self = dynamic_cast<T*>(&c);
        if (!self || !(v.IsList() || v.IsNull())) {
            return false;
        }
        auto& out = self->*M;
        out.clear();
        for (const UiRef& r : refs) {
            if constexpr (std::is_same_v<R, SceneObject>) {
                out.emplace_back(r.object);
            } else {
                out.emplace_back(r.object ? r.object->template GetComponent<R>() : nullptr);
            }
        }
        return true;
    };
    f.get = [](const Component& c) {
        std::vector<LayoutValue> items;
        if (const auto* self = dynamic_cast<const T*>(&c)) {
            for (const auto& item : self->*M) {
                SceneObject* o = nullptr;
                if constexpr (std::is_same_v<R, SceneObject>) {
                    o = item.get();
                } else {
                    o = item ? &item->GameObject() : nullptr;
                }
                items.push_back(o ? LayoutValue::Record({{"$ref", LayoutValue::String(o->name())}}) : LayoutValue{});
            }
        }
        return LayoutValue::List(std::move(items));
    };
    f.copy = [](const Component& from, Component& to, const CloneMap& map) {
        const auto* src = dynamic_cast<const T*>(&from);
        auto* dst = dynamic_cast<T*>(&to);
        if (!src || !dst) {
            return;
        }
        auto& out = dst->*M;
        out.clear();
        for (const auto& item : src->*M) {
            out.emplace_back(map.Map(item.get()));
        }
    };
    return f;
}

/// A list of colours ([r, g, b, a] each) held by the vector member `M`; an item that is not four numbers refuses
/// the whole list.
template <auto M>
UiField MemberColourList(std::string name) {
    using T = typename MemberClass<decltype(M)>::type;
    UiField f;
    f.name = std::move(name);
    f.kind = UiFieldKind::List;
    f.set = [](Component& c, const LayoutValue& v, const std::vector<UiRef>&) {
        auto* self = dynamic_cast<T*>(&c);
        if (!self || !(v.IsList() || v.IsNull())) {
            return false;
        }
        std::vector<Color> out;
        for (const LayoutValue& item : v.items) {
            std::array<float, 4> a{};
            if (!item.Floats(a.data(), a.size())) {
                return false;
            }
            out.push_back(Color{a[0], a[1], a[2], a[3]});
        }
        self->*M = std::move(out);
        return true;
    };
    f.get = [](const Component& c) {
        std::vector<LayoutValue> items;
        if (const auto* self = dynamic_cast<const T*>(&c)) {
            for (const Color& colour : self->*M) {
                items.push_back(LayoutValue::List({LayoutValue::Number(colour.r), LayoutValue::Number(colour.g),
                                                   LayoutValue::Number(colour.b), LayoutValue::Number(colour.a)}));
            }
        }
        return LayoutValue::List(std::move(items));
    };
    f.copy = [](const Component& from, Component& to, const CloneMap&) {
        const auto* a = dynamic_cast<const T*>(&from);
        auto* b = dynamic_cast<T*>(&to);
        if (a && b) {
            b->*M = a->*M;
        }
    };
    return f;
}

/// An event layout listeners attach to; `event` gives the event of a `T`.
template <class T, class... Args, class Ev>
UiField Event(std::string name, Ev event) {
    UiField f;
    f.name = std::move(name);
    f.kind = UiFieldKind::Event;
    f.set = [](Component&, const LayoutValue&, const std::vector<UiRef>&) { return false; };
    f.listen = [event, n = f.name](Component& c, Component& target, const UiMethod& m) {
        auto* t = dynamic_cast<T*>(&c);
        if (!t) {
            return false;
        }
        UiBindings::Binding* b = UiBindings::Get().Make(c, target, m, n);
        UiEvent<Args...>& e = event(*t);
        e.AddLayoutListener([b](Args... args) {
            if (Component* target = b->target.get()) {
                if constexpr (sizeof...(Args) == 0) {
                    b->method.call(*target, LayoutValue{});
                } else {
                    b->method.call(*target, ToLayoutValue(args...));
                }
            }
        });
        return true;
    };
    // A copy listens as the original does, to the copies of targets inside the copied tree.
    f.copy = [listen = f.listen, n = f.name](const Component& from, Component& to, const CloneMap& map) {
        for (const UiBindings::Binding& b : UiBindings::Get().BindingsOf(from, n)) {
            if (Component* target = map.Map(b.target.get())) {
                listen(to, *target, b.method);
            }
        }
    };
    return f;
}

}  // namespace fields
}  // namespace eng
