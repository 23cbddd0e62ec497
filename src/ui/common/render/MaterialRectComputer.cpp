// Clip rectangles written into materials.
#include "ui/common/render/MaterialRectComputer.h"

#include <algorithm>

#include "engine/gfx/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiFields.h"
#include "ui/common/render/RendererListField.h"
#include "ui/common/widgets/WidgetCopy.h"

namespace wendle {
namespace {

// Pushes a clip rectangle into materials, computed anew on each `Refresh` so that it follows
// moving transforms. Directly bound materials take the fields untouched. A renderer's material
// takes them through `Carried`, unless the renderer sits on this object and `World` is off.
// `Carried` maps two opposite corners at z = 0 and sorts them, since a mirroring matrix swaps
// which one is lower; two corners describe the rectangle as long as its sides stay along the axes.
eng::Vector4 Carried(const eng::Matrix4x4& m, eng::Vector2 lo, eng::Vector2 hi) {
    const eng::Vector3 a = m.MultiplyPoint({lo.x, lo.y, 0});
    const eng::Vector3 b = m.MultiplyPoint({hi.x, hi.y, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = MaterialRectComputer;
    // One pair of accessors serves both corners through a pointer to member, captured by value
    // because the field keeps the lambdas after this function returns.
    auto vec2 = [](std::string name, eng::Vector2 T::*member) {
        return Vector<T, 2>(
            std::move(name),
            [member](const T& t) {
                return std::array<float, 2>{(t.*member).x, (t.*member).y};
            },
            [member](T& t, const std::array<float, 2>& a) {
                t.*member = {a[0], a[1]};
            });
    };
    const eng::UiField renderers = RendererListField<T>("BindRenderers", &T::BindRenderers);
    // Materials by their shaders' names, a new material each, as graphics take theirs.
    eng::UiField materials;
    materials.name = "BindMaterials";
    materials.kind = eng::UiFieldKind::List;
    materials.set = [](eng::Component& c, const eng::LayoutValue& v, const std::vector<eng::UiRef>&) {
        auto* t = dynamic_cast<T*>(&c);
        // A wrong kind of value is refused before the list is cleared, so the old materials stay.
        if (!t || !(v.IsList() || v.IsNull())) {
            return false;
        }
        t->BindMaterials.clear();
        for (const eng::LayoutValue& item : v.items) {
            auto s = item.IsString() ? eng::Shader::Find(item.text) : nullptr;
            if (item.IsString() && !s) {
                eng::Logger::Write(eng::LogType::Warning,
                                   "layout: shader '" + item.text + "' of BindMaterials not found; entry left empty");
            }
            // Each item adds one entry, with or without a shader, so positions match the layout
            // list: of three names with the second unknown, the third still lands at index 2.
            t->BindMaterials.push_back(eng::Material::Create(std::move(s)));
        }
        return true;
    };
    materials.get = [](const eng::Component& c) {
        std::vector<eng::LayoutValue> items;
        if (auto* t = dynamic_cast<const T*>(&c)) {
            for (const auto& m : t->BindMaterials) {
                // A destroyed or shaderless material yields an empty value instead of being left
                // out, which keeps the later names at their positions.
                items.push_back(eng::Alive(m) && m->shader ? eng::LayoutValue::String(m->shader->name)
                                                           : eng::LayoutValue{});
            }
        }
        return eng::LayoutValue::List(std::move(items));
    };
    materials.copy = [](const eng::Component& from, eng::Component& to, const eng::CloneMap&) {
        auto* a = dynamic_cast<const T*>(&from);
        auto* b = dynamic_cast<T*>(&to);
        if (a && b) {
            b->BindMaterials = a->BindMaterials;  // materials are shared assets
        }
    };
    table.Register<T>("MaterialRectComputer",
                      {String<T>(
                           "PropertyName", [](const T& t) { return t.PropertyName; },
                           [](T& t, const std::string& v) { t.PropertyName = v; }),
                       vec2("Min", &T::Min), vec2("Max", &T::Max),
                       Flag<T>(
                           "World", [](const T& t) { return t.World; }, [](T& t, bool v) { t.World = v; }),
                       renderers, materials,
                       Flag<T>(
                           "Shared", [](const T& t) { return t.Shared; }, [](T& t, bool v) { t.Shared = v; })},
                      {{"Refresh", [](eng::Component& c, const eng::LayoutValue&) { static_cast<T&>(c).Refresh(); }}});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void MaterialRectComputer::Refresh() {
    const eng::Vector4 plain{Min.x, Min.y, Max.x, Max.y};
    for (const eng::MaterialPtr& m : BindMaterials) {
        if (eng::Alive(m) && m->HasProperty(PropertyName)) {
            m->SetVector(PropertyName, plain);
        }
    }
    if (BindRenderers.empty()) {
        return;
    }
    // Taken once, as it is the same for each renderer; the return above saves the work when there
    // are none.
    const eng::Matrix4x4 toWorld = transform().LocalToWorldMatrix();
    for (const eng::Ref<eng::Renderer>& ref : BindRenderers) {
        eng::Renderer* r = ref.get();
        if (!r) {
            continue;
        }
        // With `Shared` off the renderer's own material is requested here, before the property
        // test, so a copy may be made even if its shader lacks the property.
        const eng::MaterialPtr m = Shared ? r->SharedMaterial() : r->material();
        if (!eng::Alive(m) || !m->HasProperty(PropertyName)) {
            continue;
        }
        // On the same object the two local spaces coincide, so the trip to world space and back,
        // with its rounding, is skipped.
        if (!World && &r->GameObject() == &GameObject()) {
            m->SetVector(PropertyName, plain);
        } else if (World) {
            m->SetVector(PropertyName, Carried(toWorld, Min, Max));
        } else {
            // The right-hand matrix applies first: to world space, then into the renderer's space.
            // With this object at x = 5 and the renderer at x = 2, both unrotated and unscaled, a
            // `Min.x` of -1 becomes 4 and then 2.
            m->SetVector(PropertyName, Carried(r->transform().WorldToLocalMatrix() * toWorld, Min, Max));
        }
    }
}

// A new layout field must be added here as well as in `RegisterType`, or the copy keeps its own
// value for it. Renderer references go through the clone map, while materials are taken over as
// they are.
bool MaterialRectComputer::CopyTo(eng::Component& copy, const eng::CloneMap& map) const {
    auto* c = dynamic_cast<MaterialRectComputer*>(&copy);
    if (!c) {
        return false;
    }
    c->PropertyName = PropertyName;
    c->Min = Min;
    c->Max = Max;
    c->World = World;
    c->BindRenderers = CopyRefs(BindRenderers, map);
    c->BindMaterials = BindMaterials;
    c->Shared = Shared;
    return true;
}

}  // namespace wendle
