// Lists of scene objects that components show or hide together, and their layout form.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutValue.h"
#include "engine/ui/UiTypeTable.h"

namespace eng {
class CloneMap;
class SceneObject;
}  // namespace eng

namespace wendle {

/// Objects held by liveness; entries may be empty.
using NodeList = std::vector<eng::Ref<eng::SceneObject>>;

/// A node list as layouts write it, [{"$ref": path} or null, ...]. The builder hands over the
/// resolved references of a whole field value in document order; `next` walks them, so several
/// lists of one value read in turn. Anything but a list gives an empty list.
[[nodiscard]] NodeList ReadNodeList(const eng::LayoutValue* v, const std::vector<eng::UiRef>& refs, size_t& next);
/// The layout form read back: each object's name, null for an empty entry.
[[nodiscard]] eng::LayoutValue WriteNodeList(const NodeList& nodes);
/// The list with each object replaced by its copy in `map`.
[[nodiscard]] NodeList MapNodeList(const NodeList& nodes, const eng::CloneMap& map);
/// Activates or deactivates every object of the list that still exists.
void SetNodesActive(const NodeList& nodes, bool active);

/// The layout field of a component's list of keyed node entries, [{key: text, "TagExcapt": bool,
/// "Nodes": [...]}, ...] (sic): `Info` holds `std::string` under `key`, `bool TagExcapt` and
/// `NodeList Nodes`, and `T::*list` is the component's list of them.
template <class T, class Info>
[[nodiscard]] eng::UiField KeyedNodeListField(const char* name, std::vector<Info> T::*list, const char* keyName,
                                              std::string Info::*key) {
    eng::UiField f;
    f.name = name;
    f.kind = eng::UiFieldKind::List;
    f.set = [list, keyName, key](eng::Component& c, const eng::LayoutValue& v, const std::vector<eng::UiRef>& refs) {
        auto* self = dynamic_cast<T*>(&c);
        if (!self || !(v.IsList() || v.IsNull())) {
            return false;
        }
        (self->*list).clear();
        size_t next = 0;
        for (const eng::LayoutValue& item : v.items) {
            Info info;
            if (item.IsRecord()) {
                if (const eng::LayoutValue* k = item.Find(keyName); k && k->IsString()) {
                    info.*key = k->text;
                }
                // "TagExcapt" (sic): the layouts' and the entries' own spelling.
                const eng::LayoutValue* e = item.Find("TagExcapt");
                // (sic)
                info.TagExcapt = e && e->type == eng::LayoutValue::Type::Bool ? e->flag : info.TagExcapt;
                info.Nodes = ReadNodeList(item.Find("Nodes"), refs, next);
            }
            (self->*list).push_back(std::move(info));
        }
        return true;
    };
    f.get = [list, keyName, key](const eng::Component& c) {
        std::vector<eng::LayoutValue> items;
        if (auto* self = dynamic_cast<const T*>(&c)) {
            for (const Info& info : self->*list) {
                // (sic)
                eng::LayoutValue except = eng::LayoutValue::Bool(info.TagExcapt);
                items.push_back(eng::LayoutValue::Record({{keyName, eng::LayoutValue::String(info.*key)},
                                                          {"TagExcapt", std::move(except)},  // (sic)
                                                          {"Nodes", WriteNodeList(info.Nodes)}}));
            }
        }
        return eng::LayoutValue::List(std::move(items));
    };
    f.copy = [list, key](const eng::Component& from, eng::Component& to, const eng::CloneMap& map) {
        auto* a = dynamic_cast<const T*>(&from);
        auto* b = dynamic_cast<T*>(&to);
        if (!a || !b) {
            return;
        }
        (b->*list).clear();
        for (const Info& info : a->*list) {
            Info copy;
            copy.*key = info.*key;
            copy.TagExcapt = info.TagExcapt;  // (sic)
            copy.Nodes = MapNodeList(info.Nodes, map);
            (b->*list).push_back(std::move(copy));
        }
    };
    return f;
}

}  // namespace wendle
