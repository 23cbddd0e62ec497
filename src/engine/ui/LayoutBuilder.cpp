// Building layouts.
#include "engine/ui/LayoutBuilder.h"

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Package.h"
#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiTypeTable.h"

namespace eng {

namespace {

// Turns a parsed layout tree into scene objects in two passes. Node creates the objects depth
// first, places them, adds their components and sets plain field values, while references and
// listeners are queued, since their targets may not exist yet. Wire then resolves the queued paths
// from the layout's root and hands them to the fields and events. The root stays inactive until
// Wire is done, and only then gets its own active flag. A bad field, path or listener is reported
// and skipped, and the rest of the layout is still built.
struct PendingRef {
    Ref<Component> component;
    const UiField* field;
    LayoutValue value;
    std::string where;
};

// An event connection waiting for Wire. The owner's type is kept with it because the event is
// looked up by name in that type, bases included.
struct PendingListener {
    Ref<Component> owner;
    const UiType* ownerType;
    LayoutListener listener;
    std::string where;
};

struct Builder {
    // Null until the first Node call has made its object; Node uses that to tell the root from its
    // descendants, and paths are resolved from here.
    SceneObject* root = nullptr;
    bool asTemplate = false;  // the root is made as a template, outside the scene
    // Borrowed from the caller and may be null, in which case problems only reach the log. Both
    // entry points set it before calling Node.
    std::vector<std::string>* problems;
    std::vector<PendingRef> refs;
    std::vector<PendingListener> listeners;

    void Problem(const std::string& text) {
        Logger::Write(LogType::Warning, "layout: " + text);
        if (problems) {
            problems->push_back(text);
        }
    }

    static std::string PathOf(const SceneObject& o, const SceneObject* root) {
        std::string p;
        for (const SceneObject* x = &o; x && x != root; x = x->parent()) {
            p = p.empty() ? x->name() : x->name() + "/" + p;
        }
        return p;
    }

    // True only when the member exists and yields `n` floats; callers read `out` only then, so an
    // absent key leaves the object's value alone.
    static bool Vec(const LayoutValue& rec, const char* name, float* out, size_t n) {
        const LayoutValue* v = rec.Find(name);
        return v && v->Floats(out, n);
    }

    void Place(SceneObject& o, const LayoutNode& n, const std::string& where) {
        if (n.rect) {
            if (!n.rect->IsRecord()) {
                Problem("rect of '" + where + "' is not a record");
            } else {
                // Added before the node's components, which therefore find the rect already in
                // place.
                auto* rt = o.AddComponent<RectTransform>();
                float v[3];
                // The order of calls is fixed here, not by the record: anchors and pivot, then
                // size and position, then offsets. Where two keys govern the same edge, the later
                // call has the last word.
                if (Vec(*n.rect, "anchorMin", v, 2))
                    rt->SetAnchorMin({v[0], v[1]});
                if (Vec(*n.rect, "anchorMax", v, 2))
                    rt->SetAnchorMax({v[0], v[1]});
                if (Vec(*n.rect, "pivot", v, 2))
                    rt->SetPivot({v[0], v[1]});
                if (Vec(*n.rect, "sizeDelta", v, 2))
                    rt->SetSizeDelta({v[0], v[1]});
                if (Vec(*n.rect, "anchoredPosition", v, 2))
                    rt->SetAnchoredPosition({v[0], v[1]});
                if (Vec(*n.rect, "offsetMin", v, 2))
                    rt->SetOffsetMin({v[0], v[1]});
                if (Vec(*n.rect, "offsetMax", v, 2))
                    rt->SetOffsetMax({v[0], v[1]});
                if (Vec(*n.rect, "scale", v, 3))
                    rt->SetLocalScale({v[0], v[1], v[2]});
                if (Vec(*n.rect, "rotation", v, 3))
                    rt->SetLocalEulerAngles({v[0], v[1], v[2]});
            }
        }
        if (n.transform && n.transform->IsRecord()) {
            Transform& t = o.transform();
            float v[3];
            if (Vec(*n.transform, "position", v, 3))
                t.SetLocalPosition({v[0], v[1], v[2]});
            if (Vec(*n.transform, "rotation", v, 3))
                t.SetLocalEulerAngles({v[0], v[1], v[2]});
            if (Vec(*n.transform, "scale", v, 3))
                t.SetLocalScale({v[0], v[1], v[2]});
        }
    }

    // Looks for a reference at any depth. A record counts as one only if "$ref" is its sole
    // member, so {"list": [{"$ref": "a/b"}]} gives true through the list. CollectRefs uses the
    // same test, and the two must stay in step.
    static bool HasRefs(const LayoutValue& v) {
        if (v.IsRecord()) {
            if (v.members.size() == 1 && v.members[0].first == "$ref") {
                return true;
            }
            for (const auto& [k, m] : v.members) {
                if (HasRefs(m)) {
                    return true;
                }
            }
        }
        for (const auto& i : v.items) {
            if (HasRefs(i)) {
                return true;
            }
        }
        return false;
    }

    void Components(SceneObject& o, const LayoutNode& n, const std::string& where) {
        const UiTypeTable& table = UiTypeTable::Instance();
        for (const LayoutComponent& lc : n.components) {
            const UiType* type = table.Find(lc.type);
            if (!type || !type->add) {
                Problem("unknown component type '" + lc.type + "' on '" + where + "'");
                // Skips the component's fields and listeners too, as there is nothing to apply
                // them to.
                continue;
            }
            Component* c = type->add(o);
            if (!c) {
                continue;
            }
            for (const auto& [name, value] : lc.fields) {
                const UiField* f = table.FieldOf(*type, name);  // a base's fields count too
                if (!f) {
                    Problem("unknown field '" + name + "' of " + lc.type + " on '" + where + "'");
                    continue;
                }
                // Direct reference fields are deferred whatever their value; other kinds only if a
                // reference is nested inside. Plain values are thus set before any reference in
                // the whole tree.
                if (f->kind == UiFieldKind::ObjectRef || f->kind == UiFieldKind::ComponentRef || HasRefs(value)) {
                    refs.push_back({c, f, value, where});  // wired once every node exists
                    continue;
                }
                if (f->kind == UiFieldKind::Event) {
                    Problem("event '" + name + "' of " + lc.type + " on '" + where + "' takes listeners, not a value");
                    continue;
                }
                // The empty list stands for the resolved references, as a value that gets here
                // holds none.
                if (!f->set || !f->set(*c, value, {})) {
                    Problem("field '" + name + "' of " + lc.type + " on '" + where + "' has a value of the wrong kind");
                }
            }
            for (const LayoutListener& l : lc.listeners) {
                listeners.push_back({c, type, l, where});
            }
        }
    }

    // Builds `n` and its subtree. `where` is the node's path below the root: empty for the root,
    // then "Panel", then "Panel/Button", the form that references use as well.
    SceneObject* Node(const LayoutNode& n, SceneObject* parent, const std::string& where) {
        SceneObject* o = nullptr;
        // Only the root is made as a template; its descendants are created under it in the
        // ordinary way.
        if (!root && asTemplate) {
            Scene* scene = Scene::Current();
            o = scene ? scene->CreateTemplate(n.name) : nullptr;
        } else {
            o = SceneObject::Create(n.name, parent);
        }
        if (!o) {
            return nullptr;
        }
        if (!root) {
            root = o;
            o->SetActive(false);  // nothing wakes before it is all wired
        } else {
            // Descendants can take their real flag at once, because the inactive root holds them
            // back.
            o->SetActive(n.active);
        }
        o->SetLayer(n.layer);
        if (!n.tag.empty()) {
            o->SetTag(n.tag);
        }
        Place(*o, n, where);
        Components(*o, n, where);
        for (const LayoutNode& c : n.children) {
            Node(c, o, where.empty() ? c.name : where + "/" + c.name);
        }
        return o;
    }

    // Gathers the references depth first, a record's members before list items. One that fails
    // still adds an empty entry, so three references with a bad second one give three entries and
    // the order stays usable.
    void CollectRefs(const LayoutValue& v, std::vector<UiRef>& out, const std::string& where) {
        if (v.IsRecord() && v.members.size() == 1 && v.members[0].first == "$ref") {
            out.push_back(ResolveRef(v.members[0].second, "", where));
            return;
        }
        for (const auto& [k, m] : v.members) {
            CollectRefs(m, out, where);
        }
        for (const auto& i : v.items) {
            CollectRefs(i, out, where);
        }
    }

    // Finds the object at a path and, if `refType` is given, that component on it. A null value is
    // a deliberate "nothing" and returns empty without a report; a wrong kind or an unknown path
    // is reported.
    UiRef ResolveRef(const LayoutValue& pathValue, const std::string& refType, const std::string& where) {
        UiRef r;
        if (pathValue.IsNull()) {
            return r;
        }
        if (!pathValue.IsString()) {
            Problem("a reference on '" + where + "' that is not a path");
            return r;
        }
        // Paths start at the layout's root, not at the node that holds the reference.
        r.object = LayoutBuilder::Resolve(*root, pathValue.text);
        if (!r.object) {
            Problem("path '" + pathValue.text + "' from '" + where + "' is not in the layout");
            return r;
        }
        if (!refType.empty()) {
            const UiType* t = UiTypeTable::Instance().Find(refType);
            r.component = t && t->find ? t->find(*r.object) : nullptr;
            if (!r.component) {
                Problem("'" + pathValue.text + "' has no " + refType + " for a reference from '" + where + "'");
            }
        }
        return r;
    }

    void Wire() {
        // The component is held by a Ref and checked again, since it may have gone since it was
        // queued.
        for (PendingRef& p : refs) {
            Component* c = p.component.get();
            if (!c) {
                continue;
            }
            std::vector<UiRef> resolved;
            if (p.field->kind == UiFieldKind::ObjectRef || p.field->kind == UiFieldKind::ComponentRef) {
                // For a single reference the value itself is the path; for compound values
                // CollectRefs searches inside.
                const UiRef r =
                    ResolveRef(p.value, p.field->kind == UiFieldKind::ComponentRef ? p.field->refType : "", p.where);
                // ResolveRef has already reported any failure, so the field just keeps its
                // default.
                if (!r.object || (p.field->kind == UiFieldKind::ComponentRef && !r.component)) {
                    continue;  // left unset
                }
                resolved.push_back(r);
            } else {
                CollectRefs(p.value, resolved, p.where);
            }
            // The setter gets the original value along with the resolved references, so it can
            // read the plain parts of a compound value too.
            if (!p.field->set || !p.field->set(*c, p.value, resolved)) {
                Problem("field '" + p.field->name + "' on '" + p.where + "' did not take its reference");
            }
        }
        const UiTypeTable& table = UiTypeTable::Instance();
        for (PendingListener& p : listeners) {
            Component* owner = p.owner.get();
            const LayoutListener& l = p.listener;
            const UiField* event = table.FieldOf(*p.ownerType, l.event);
            if (!owner || !event || event->kind != UiFieldKind::Event || !event->listen) {
                Problem("no event '" + l.event + "' on '" + p.where + "'");
                continue;
            }
            SceneObject* targetObj = LayoutBuilder::Resolve(*root, l.target);
            const UiType* targetType = table.Find(l.type);
            Component* target = targetObj && targetType && targetType->find ? targetType->find(*targetObj) : nullptr;
            if (!target) {
                Problem("listener target '" + l.target + "' (" + l.type + ") from '" + p.where + "' not found");
                continue;
            }
            const UiMethod* m = targetType->Method(l.method);
            // The type's own method wins; otherwise the bases are tried in their listed order up
            // to the first match.
            for (size_t i = 0; !m && i < targetType->bases.size(); ++i) {
                if (const UiType* b = table.Find(targetType->bases[i])) {
                    m = b->Method(l.method);
                }
            }
            if (!m) {
                Problem("no method '" + l.method + "' of " + l.type + " for a listener from '" + p.where + "'");
                continue;
            }
            event->listen(*owner, *target, *m);
        }
    }
};

}  // namespace

// An empty path or "." means the root itself; anything else is looked up below it.
SceneObject* LayoutBuilder::Resolve(SceneObject& root, std::string_view path) {
    if (path.empty() || path == ".") {
        return &root;
    }
    return root.FindChild(path);
}

// Returns null only when the root object could not be made. Other problems are collected and the
// object is returned regardless, so callers that care must look at `problems`.
SceneObject* LayoutBuilder::Build(const LayoutNode& rootNode, SceneObject* parent, std::vector<std::string>* problems) {
    Builder b;
    b.problems = problems;
    SceneObject* root = b.Node(rootNode, parent, "");
    if (!root) {
        return nullptr;
    }
    b.Wire();
    // Must follow Wire: activating earlier would wake components whose references and listeners
    // are not set yet.
    root->SetActive(rootNode.active);
    return root;
}

SceneObject* LayoutBuilder::BuildTemplate(const LayoutNode& rootNode, std::vector<std::string>* problems) {
    Builder b;
    b.problems = problems;
    // Makes Node ask the current scene for the root, so without a scene the result is null.
    b.asTemplate = true;
    SceneObject* root = b.Node(rootNode, nullptr, "");
    if (!root) {
        Logger::Write(LogType::Error, "layout template '" + rootNode.name + "' needs an engine");
        return nullptr;
    }
    b.Wire();
    root->SetActive(rootNode.active);  // only the flag: a template never wakes
    return root;
}

// Reads, parses and builds. Failures to read or parse are logged and return null without adding to
// `problems`, which receives only what Build finds.
SceneObject* LayoutBuilder::Load(Package& package, std::string_view location, SceneObject* parent,
                                 std::vector<std::string>* problems) {
    AssetHandle h = package.LoadAssetSync(location);
    AssetPtr asset = h.AssetObject();
    if (!asset) {
        Logger::Write(LogType::Error, "layout '" + std::string(location) + "' could not be read: " + h.LastError());
        return nullptr;
    }
    auto tree = ParseLayout(asset->Bytes());
    if (!tree) {
        Logger::Write(LogType::Error, "layout '" + std::string(location) + "' dropped: " + tree.error());
        return nullptr;
    }
    return Build(*tree, parent, problems);
}

}  // namespace eng
