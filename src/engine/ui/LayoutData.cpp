// The pure layout reader and writer.
#include "engine/ui/LayoutData.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/json/JsonTree.h"

namespace eng {

namespace {

using Json = json::JsonTree::Value;

// Turns layout JSON into a LayoutNode tree and back. ParseLayout checks the byte size, has
// JsonTree parse the text and hands the root to a Reader, whose Node recurses into children and
// passes components, listeners and values to the other methods. Trouble has two grades: a false
// return with `error` set abandons the whole document, while Warn logs one member or item and
// reading goes on. A Reader serves a single document, because `nodes` adds up over the whole tree.
// WriteNode and WriteValue go the other way, into a tree whose allocator holds the copied strings.
struct Reader {
    const LayoutLimits& limits;
    std::string error;
    size_t nodes = 0;

    void Warn(const std::string& where, const std::string& what) {
        Logger::Write(LogType::Warning,
                      "layout: " + what + " at " + (where.empty() ? std::string("the root") : where) + "; skipped");
    }

    // `depth` counts the value itself and callers start at 1: with a limit of 2, [[5]] fails,
    // because the number sits at depth 3. After a false return `out` may be half filled; it is
    // dropped with the document.
    bool Value(const Json& j, LayoutValue& out, int depth) {
        if (depth > limits.maxValueDepth) {
            error = "a field value nests deeper than " + std::to_string(limits.maxValueDepth);
            return false;
        }
        if (j.IsNull()) {
            out = {};
        } else if (j.IsBool()) {
            out = LayoutValue::Bool(j.GetBool());
        } else if (j.IsNumber()) {
            const double d = j.GetDouble();
            // An infinity or NaN becomes 0, so no field value carries a non-finite number into the
            // scene.
            out = LayoutValue::Number(std::isfinite(d) ? d : 0);
        } else if (j.IsString()) {
            out = LayoutValue::String(std::string(j.GetString(), j.GetStringLength()));
        } else if (j.IsArray()) {
            out = LayoutValue::List({});
            for (const auto& e : j.GetArray()) {
                LayoutValue v;
                if (!Value(e, v, depth + 1)) {
                    return false;
                }
                out.items.push_back(std::move(v));
            }
        } else {
            // Only an object is left after the tests above. Its members are appended in document
            // order, repeated names included.
            out = LayoutValue::Record({});
            for (const auto& m : j.GetObject()) {
                LayoutValue v;
                if (!Value(m.value, v, depth + 1)) {
                    return false;
                }
                out.members.emplace_back(std::string(m.name.GetString(), m.name.GetStringLength()), std::move(v));
            }
        }
        return true;
    }

    // Passing the length keeps a text with an embedded zero character whole. `j` must be a string:
    // callers test IsString first or pass a member name.
    static std::string Str(const Json& j) { return std::string(j.GetString(), j.GetStringLength()); }

    // Returns nothing because a bad listener costs only itself, not the component or the document.
    void Listener(const Json& j, const std::string& where, LayoutComponent& c) {
        if (!j.IsObject()) {
            Warn(where, "a listener that is not an object");
            return;
        }
        LayoutListener l;
        for (const auto& m : j.GetObject()) {
            const std::string key = Str(m.name);
            // A skipped event, type or method stays empty, and the check after the loop then drops
            // the listener.
            if (!m.value.IsString()) {
                Warn(where, "listener member '" + key + "' that is not a text");
                continue;
            }
            if (key == "event") {
                l.event = Str(m.value);
            } else if (key == "target") {
                l.target = Str(m.value);
            } else if (key == "type") {
                l.type = Str(m.value);
            } else if (key == "method") {
                l.method = Str(m.value);
            } else {
                Warn(where, "unknown listener member '" + key + "'");
            }
        }
        // An empty target is allowed, since it names the layout's root.
        if (l.event.empty() || l.type.empty() || l.method.empty()) {
            Warn(where, "a listener without event, type or method");
            return;
        }
        c.listeners.push_back(std::move(l));
    }

    // A component that is skipped still returns true, so its siblings are read; false comes only
    // from a field value past the depth limit.
    bool Component(const Json& j, const std::string& where, LayoutNode& node) {
        if (!j.IsObject()) {
            Warn(where, "a component that is not an object");
            return true;
        }
        LayoutComponent c;
        for (const auto& m : j.GetObject()) {
            const std::string key = Str(m.name);
            if (key == "type" && m.value.IsString()) {
                c.type = Str(m.value);
            } else if (key == "fields" && m.value.IsObject()) {
                for (const auto& f : m.value.GetObject()) {
                    LayoutValue v;
                    // Each field's value starts at depth 1; the `fields` object around it is not
                    // counted.
                    if (!Value(f.value, v, 1)) {
                        return false;
                    }
                    c.fields.emplace_back(Str(f.name), std::move(v));
                }
            } else if (key == "listeners" && m.value.IsArray()) {
                for (const auto& l : m.value.GetArray()) {
                    Listener(l, where, c);
                }
            } else {
                Warn(where, "component member '" + key + "' of an unknown name or shape");
            }
        }
        // Members may come in any order, so the type is known only after the loop. By then the
        // fields have been read, so a value nested too deep fails the document even in a component
        // without a type.
        if (c.type.empty()) {
            Warn(where, "a component without a type");
            return true;
        }
        node.components.push_back(std::move(c));
        return true;
    }

    // `where` is the parent's path, empty for the root; messages about this node add its own name.
    // The root has depth 1, so a limit of 32 allows 32 levels.
    bool Node(const Json& j, LayoutNode& node, int depth, const std::string& where) {
        if (depth > limits.maxDepth) {
            error = "nodes nest deeper than " + std::to_string(limits.maxDepth);
            return false;
        }
        // Counted over the whole document and before the shape check: with a limit of 5000 the
        // 5001st entry stops the reading, whatever it holds.
        if (++nodes > limits.maxNodes) {
            error = "more than " + std::to_string(limits.maxNodes) + " nodes";
            return false;
        }
        if (!j.IsObject()) {
            error = "a node that is not an object at " + (where.empty() ? std::string("the root") : where);
            return false;
        }
        // Points into the parsed tree, which ParseLayout keeps alive until reading ends. A
        // repeated `children` array replaces the earlier one, while repeated `components` arrays
        // add up.
        const Json* children = nullptr;
        for (const auto& m : j.GetObject()) {
            const std::string key = Str(m.name);
            const Json& v = m.value;
            if (key == "name" && v.IsString()) {
                node.name = Str(v);
            } else if (key == "active" && v.IsBool()) {
                node.active = v.GetBool();
            } else if (key == "layer" && v.IsInt()) {
                // IsInt refuses fractions and numbers outside the range of int; such a layer is
                // logged and the default 0 stays.
                node.layer = v.GetInt();
            } else if (key == "tag" && v.IsString()) {
                node.tag = Str(v);
            } else if ((key == "rect" || key == "transform") && v.IsObject()) {
                LayoutValue lv;
                // The rect or transform object itself has depth 1, so its members start at 2.
                if (!Value(v, lv, 1)) {
                    return false;
                }
                (key == "rect" ? node.rect : node.transform) = std::move(lv);
            } else if (key == "components" && v.IsArray()) {
                for (const auto& c : v.GetArray()) {
                    if (!Component(c, where + "/" + node.name, node)) {
                        return false;
                    }
                }
            } else if (key == "children" && v.IsArray()) {
                children = &v;  // read after the name is known, for the paths in messages
            } else {
                Warn(where + "/" + node.name, "node member '" + key + "' of an unknown name or shape");
            }
        }
        if (children) {
            // Without the empty case, paths below the root would begin with a slash. Under a root
            // "Menu", a child "Row" gets the path "Menu" and reports itself as "Menu/Row".
            const std::string path = where.empty() ? node.name : where + "/" + node.name;
            for (const auto& c : children->GetArray()) {
                LayoutNode child;
                if (!Node(c, child, depth + 1, path)) {
                    return false;
                }
                node.children.push_back(std::move(child));
            }
        }
        return true;
    }
};

// Keys and texts are copied into `a`, so the output does not depend on `v` staying alive. PushBack
// and AddMember move the value out of `e` and leave it null, hence a fresh one in each round.
void WriteValue(const LayoutValue& v, json::JsonTree::Value& out, json::JsonTree::Allocator& a) {
    switch (v.type) {
        case LayoutValue::Type::Null:
            out.SetNull();
            break;
        case LayoutValue::Type::Bool:
            out.SetBool(v.flag);
            break;
        case LayoutValue::Type::Number:
            // LayoutValue keeps numbers as doubles, so a whole number read from JSON is written
            // back as a double too.
            out.SetDouble(v.number);
            break;
        case LayoutValue::Type::String:
            out.SetString(v.text.c_str(), static_cast<rapidjson::SizeType>(v.text.size()), a);
            break;
        case LayoutValue::Type::List:
            out.SetArray();
            for (const auto& i : v.items) {
                json::JsonTree::Value e;
                WriteValue(i, e, a);
                out.PushBack(e, a);
            }
            break;
        case LayoutValue::Type::Record:
            out.SetObject();
            for (const auto& [k, m] : v.members) {
                json::JsonTree::Value e;
                WriteValue(m, e, a);
                out.AddMember(json::JsonTree::Value(k.c_str(), static_cast<rapidjson::SizeType>(k.size()), a), e, a);
            }
            break;
    }
}

// Active, layer, tag and empty lists are left out when they hold their defaults; a fresh
// LayoutNode starts with the same ones, so reading the text back restores them.
void WriteNode(const LayoutNode& n, json::JsonTree::Value& out, json::JsonTree::Allocator& a) {
    using V = json::JsonTree::Value;
    out.SetObject();
    out.AddMember("name", V(n.name.c_str(), static_cast<rapidjson::SizeType>(n.name.size()), a), a);
    if (!n.active) {
        out.AddMember("active", false, a);
    }
    if (n.layer != 0) {
        out.AddMember("layer", n.layer, a);
    }
    if (!n.tag.empty()) {
        out.AddMember("tag", V(n.tag.c_str(), static_cast<rapidjson::SizeType>(n.tag.size()), a), a);
    }
    // Presence is what counts: an empty rect record is still written, so the node keeps its rect
    // when read again.
    for (const auto* opt : {&n.rect, &n.transform}) {
        if (*opt) {
            V v;
            WriteValue(**opt, v, a);
            // The choice between two literals yields a plain pointer, so the key is copied through
            // the allocator, unlike the literal keys above.
            out.AddMember(V(opt == &n.rect ? "rect" : "transform", a), v, a);
        }
    }
    if (!n.components.empty()) {
        V list(rapidjson::kArrayType);
        for (const auto& c : n.components) {
            V comp(rapidjson::kObjectType);
            comp.AddMember("type", V(c.type.c_str(), static_cast<rapidjson::SizeType>(c.type.size()), a), a);
            if (!c.fields.empty()) {
                V fields(rapidjson::kObjectType);
                for (const auto& [k, val] : c.fields) {
                    V e;
                    WriteValue(val, e, a);
                    fields.AddMember(V(k.c_str(), static_cast<rapidjson::SizeType>(k.size()), a), e, a);
                }
                comp.AddMember("fields", fields, a);
            }
            if (!c.listeners.empty()) {
                V ls(rapidjson::kArrayType);
                for (const auto& l : c.listeners) {
                    V e(rapidjson::kObjectType);
                    e.AddMember("event", V(l.event.c_str(), a), a);
                    e.AddMember("target", V(l.target.c_str(), a), a);
                    e.AddMember("type", V(l.type.c_str(), a), a);
                    e.AddMember("method", V(l.method.c_str(), a), a);
                    ls.PushBack(e, a);
                }
                comp.AddMember("listeners", ls, a);
            }
            list.PushBack(comp, a);
        }
        out.AddMember("components", list, a);
    }
    if (!n.children.empty()) {
        V kids(rapidjson::kArrayType);
        for (const auto& c : n.children) {
            V e;
            WriteNode(c, e, a);
            kids.PushBack(e, a);
        }
        out.AddMember("children", kids, a);
    }
}

}  // namespace

Result<LayoutNode> ParseLayout(std::string_view bytes, const LayoutLimits& limits) {
    // Tested before parsing, so an oversized document costs no parse; one of exactly `maxBytes`
    // passes.
    if (bytes.size() > limits.maxBytes) {
        return Fail("layout of " + std::to_string(bytes.size()) + " bytes is over the limit");
    }
    auto tree = json::JsonTree::Parse(bytes);
    if (!tree) {
        return Fail("malformed layout JSON: " + tree.error());
    }
    // The Reader holds `limits` by reference, which is valid for the length of this call.
    Reader r{limits, {}, 0};
    LayoutNode root;
    if (!r.Node(tree->Root(), root, 1, "")) {
        // The partly built `root` is discarded; the caller gets a whole tree or a reason.
        return Fail(r.error);
    }
    return root;
}

// Each node counts itself and adds its subtrees: a root with two children, one of which has a
// child, gives 1 + 2 + 1 = 4.
size_t CountNodes(const LayoutNode& node) {
    size_t n = 1;
    for (const auto& c : node.children) {
        n += CountNodes(c);
    }
    return n;
}

// The tree owns both the root and the allocator, so the copied strings live until ToString has
// made its text.
std::string LayoutToJson(const LayoutNode& node) {
    json::JsonTree tree;
    WriteNode(node, tree.Root(), tree.GetAllocator());
    return tree.ToString();
}

// The value becomes the root itself, so a Bool gives a bare true or false with no object around
// it.
std::string LayoutValueToJson(const LayoutValue& value) {
    json::JsonTree tree;
    WriteValue(value, tree.Root(), tree.GetAllocator());
    return tree.ToString();
}

}  // namespace eng
