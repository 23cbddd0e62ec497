// The layout field of a list of renderers, each named by its object's layout path.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/gfx/Renderer.h"
#include "engine/ui/UiFields.h"
#include "ui/common/widgets/WidgetCopy.h"

namespace wendle {

/// The field `name` over `T::*list`: set takes each referenced object's renderer (an empty entry
/// where the object has none or the path found nothing), get gives the objects' names, and a copy
/// points the list into the copied tree.
template <class T>
eng::UiField RendererListField(std::string name, std::vector<eng::Ref<eng::Renderer>> T::*list) {
    eng::UiField f;
    f.name = std::move(name);
    f.kind = eng::UiFieldKind::List;
    f.set = [list](eng::Component& c, const eng::LayoutValue& v, const std::vector<eng::UiRef>& refs) {
        auto* t = dynamic_cast<T*>(&c);
        if (!t || !(v.IsList() || v.IsNull())) {
            return false;
        }
        (t->*list).clear();
        for (const eng::UiRef& r : refs) {
            (t->*list).emplace_back(r.object ? r.object->GetComponent<eng::Renderer>() : nullptr);
        }
        return true;
    };
    f.get = [list](const eng::Component& c) {
        std::vector<eng::LayoutValue> items;
        if (auto* t = dynamic_cast<const T*>(&c)) {
            for (const auto& r : t->*list) {
                items.push_back(r ? eng::LayoutValue::String(r->GameObject().name()) : eng::LayoutValue{});
            }
        }
        return eng::LayoutValue::List(std::move(items));
    };
    f.copy = [list](const eng::Component& from, eng::Component& to, const eng::CloneMap& map) {
        auto* a = dynamic_cast<const T*>(&from);
        auto* b = dynamic_cast<T*>(&to);
        if (a && b) {
            b->*list = CopyRefs(a->*list, map);
        }
    };
    return f;
}

}  // namespace wendle
