// The table of component types that layouts may name.
#include "engine/ui/UiTypeTable.h"

#include <algorithm>

#include "engine/core/GlobalState.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"

namespace eng {

void RegisterBuiltinUiTypes(UiTypeTable& table);  // UiBuiltinTypes.cpp

bool LayoutValue::Floats(float* out, size_t n) const {
    if (type == Type::List) {
        if (items.size() < n) {
            return false;
        }
        for (size_t i = 0; i < n; ++i) {
            if (!items[i].IsNumber()) {
                return false;
            }
            out[i] = static_cast<float>(items[i].number);
        }
        return true;
    }
    if (type == Type::Record) {
        static const char* const xyzw[] = {"x", "y", "z", "w"};
        static const char* const rgba[] = {"r", "g", "b", "a"};
        for (const char* const* names : {xyzw, rgba}) {
            bool ok = true;
            for (size_t i = 0; i < n && ok; ++i) {
                const LayoutValue* v = Find(names[i]);
                ok = v && v->IsNumber();
                if (ok) {
                    out[i] = static_cast<float>(v->number);
                }
            }
            if (ok) {
                return true;
            }
        }
    }
    return false;
}

const UiField* UiType::Field(std::string_view n) const {
    for (const auto& f : fields) {
        if (f.name == n) {
            return &f;
        }
    }
    return nullptr;
}

const UiMethod* UiType::Method(std::string_view n) const {
    for (const auto& m : methods) {
        if (m.name == n) {
            return &m;
        }
    }
    return nullptr;
}

namespace {
// The registrars of the layers above, declared at start of the process and kept for it.
std::vector<void (*)(UiTypeTable&)>& Shipped() {
    static auto* shipped = new std::vector<void (*)(UiTypeTable&)>();  // never destroyed: tables may be made at exit
    return *shipped;
}

// Copies of scene objects take these types' layout fields from the process's start, not only
// once something has made a table: a clone made before that came out with default colours, texts
// and sprites. The copier makes the table on its first use. Every program with a UI component
// links this file (the UI system refers to the copier), so this runs wherever one can be cloned.
[[maybe_unused]] const bool kCopierInstalled = [] {
    SetComponentFieldCopier(&UiTypeTable::CopyLayoutFields);
    return true;
}();
}  // namespace

void UiTypeTable::Ship(void (*registrar)(UiTypeTable&)) {
    if (!registrar) {
        return;
    }
    auto& shipped = Shipped();
    if (std::find(shipped.begin(), shipped.end(), registrar) != shipped.end()) {
        return;
    }
    shipped.push_back(registrar);
    if (HasGlobal<UiTypeTable>()) {
        registrar(Instance());
    }
}

UiTypeTable::UiTypeTable() {
    RegisterBuiltinUiTypes(*this);
    for (auto* registrar : Shipped()) {
        registrar(*this);
    }
    // Copies of scene objects take the fields of these types: the scene cannot see this table.
    SetComponentFieldCopier(&UiTypeTable::CopyLayoutFields);
}

bool UiTypeTable::CopyLayoutFields(const Component& from, Component& to, const CloneMap& map) {
    const UiTypeTable& table = Instance();
    const UiType* type = table.TypeOf(from);
    if (!type) {
        return false;
    }
    for (const UiField* f : table.FieldsOf(*type)) {
        if (f->copy) {
            f->copy(from, to, map);
        } else if (f->get && f->set && f->kind != UiFieldKind::ObjectRef && f->kind != UiFieldKind::ComponentRef &&
                   f->kind != UiFieldKind::Event) {
            (void)f->set(to, f->get(from), {});
        }
    }
    return true;
}

std::vector<const UiField*> UiTypeTable::FieldsOf(const UiType& type) const {
    std::vector<const UiType*> types{&type};
    std::vector<const UiField*> out;
    for (size_t i = 0; i < types.size(); ++i) {
        for (const std::string& base : types[i]->bases) {
            const UiType* b = Find(base);
            if (b && std::find(types.begin(), types.end(), b) == types.end()) {
                types.push_back(b);
            }
        }
        for (const UiField& f : types[i]->fields) {
            if (std::none_of(out.begin(), out.end(), [&](const UiField* o) { return o->name == f.name; })) {
                out.push_back(&f);
            }
        }
    }
    return out;
}

const UiField* UiTypeTable::FieldOf(const UiType& type, std::string_view name) const {
    if (const UiField* own = type.Field(name)) {
        return own;  // the common case, without walking the bases
    }
    for (const UiField* f : FieldsOf(type)) {
        if (f->name == name) {
            return f;
        }
    }
    return nullptr;
}

UiTypeTable& UiTypeTable::Instance() {
    // Global state: a reset drops the types tests added; the built-in ones come back with the table.
    return Global<UiTypeTable>();
}

void UiTypeTable::Register(UiType type) {
    for (auto& t : types_) {
        if (t.name == type.name) {
            t = std::move(type);
            return;
        }
    }
    types_.push_back(std::move(type));
}

const UiType* UiTypeTable::Find(std::string_view name) const {
    for (const auto& t : types_) {
        if (t.name == name) {
            return &t;
        }
    }
    return nullptr;
}

const UiType* UiTypeTable::Find(std::type_index ti) const {
    for (const auto& t : types_) {
        if (t.type == ti) {
            return &t;
        }
    }
    return nullptr;
}

const UiType* UiTypeTable::TypeOf(const Component& c) const { return Find(std::type_index(typeid(c))); }

bool UiTypeTable::IsA(std::string_view name, std::string_view base) const {
    if (name == base) {
        return true;
    }
    const UiType* t = Find(name);
    if (!t) {
        return false;
    }
    for (const auto& b : t->bases) {
        if (IsA(b, base)) {
            return true;
        }
    }
    return false;
}

}  // namespace eng
