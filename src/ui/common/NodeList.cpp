// Node lists and their layout form.
#include "ui/common/NodeList.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"

namespace wendle {

// Converts node lists from and to layout values, maps them onto clones and switches their objects
// on or off. Reading takes one entry of `refs` per "$ref" record: [ref, null, ref] from `next` 0
// gives refs[0], an empty entry and refs[1], and leaves `next` at 2.
NodeList ReadNodeList(const eng::LayoutValue* v, const std::vector<eng::UiRef>& refs, size_t& next) {
    NodeList nodes;
    if (!v || !v->IsList()) {
        return nodes;
    }
    for (const eng::LayoutValue& item : v->items) {
        if (item.IsRecord() && item.Find("$ref")) {
            nodes.emplace_back(next < refs.size() ? refs[next].object : nullptr);
            // Advances even when `refs` has run out, so `next` counts the references met in the
            // document.
            ++next;
        } else {
            nodes.emplace_back();  // an empty entry
        }
    }
    return nodes;
}

eng::LayoutValue WriteNodeList(const NodeList& nodes) {
    std::vector<eng::LayoutValue> items;
    for (const auto& n : nodes) {
        items.push_back(n ? eng::LayoutValue::String(n->name()) : eng::LayoutValue{});
    }
    return eng::LayoutValue::List(std::move(items));
}

// Empty entries are mapped too, so each copy keeps the index of its source.
NodeList MapNodeList(const NodeList& nodes, const eng::CloneMap& map) {
    NodeList out;
    for (const auto& n : nodes) {
        out.emplace_back(map.Map(n.get()));
    }
    return out;
}

void SetNodesActive(const NodeList& nodes, bool active) {
    for (const auto& n : nodes) {
        if (eng::SceneObject* o = n.get()) {
            o->SetActive(active);
        }
    }
}

}  // namespace wendle
