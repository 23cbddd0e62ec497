// The layout synthesiser and checker.
#include "engine/ui/LayoutSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTypeTable.h"

namespace eng {

namespace {

using V = LayoutValue;

V Vec2(float x, float y) { return V::List({V::Number(x), V::Number(y)}); }

/// A rect of `size` placed with its top-left corner `at` from the parent's top-left.
V TopLeftRect(Vector2 at, Vector2 size) {
    return V::Record({{"anchorMin", Vec2(0, 1)},
                      {"anchorMax", Vec2(0, 1)},
                      {"pivot", Vec2(0, 1)},
                      {"sizeDelta", Vec2(size.x, size.y)},
                      {"anchoredPosition", Vec2(at.x, -at.y)}});
}

V Stretch() {
    return V::Record({{"anchorMin", Vec2(0, 0)},
                      {"anchorMax", Vec2(1, 1)},
                      {"pivot", Vec2(0.5f, 0.5f)},
                      {"sizeDelta", Vec2(0, 0)},
                      {"anchoredPosition", Vec2(0, 0)}});
}

LayoutNode Child(const std::string& name, V rect) {
    LayoutNode n;
    n.name = name;
    n.rect = std::move(rect);
    return n;
}

LayoutComponent Comp(std::string type, std::vector<std::pair<std::string, V>> fields = {}) {
    return {std::move(type), std::move(fields), {}};
}

V Ref(const std::string& path) { return V::String(path); }

/// Space between the rows of a synthesised list.
constexpr float kListSpacing = 10;

/// True for the layout group types a list content carries.
bool IsLayoutGroupType(std::string_view type) {
    return type == "VerticalLayoutGroup" || type == "HorizontalLayoutGroup" || type == "GridLayoutGroup";
}

/// The layout group `type` of a list content: it places its rows one after another (a grid by
/// `cell`) and leaves their sizes alone, as a row is sized by its own layout.
LayoutComponent ListGroup(const std::string& type, Vector2 cell, float spacing) {
    if (type == "GridLayoutGroup") {
        return Comp(type, {{"cellSize", Vec2(cell.x, cell.y)}, {"spacing", Vec2(spacing, spacing)}});
    }
    return Comp(type, {{"spacing", V::Number(spacing)},
                       {"childControlWidth", V::Bool(false)},
                       {"childControlHeight", V::Bool(false)},
                       {"childForceExpandWidth", V::Bool(false)},
                       {"childForceExpandHeight", V::Bool(false)},
                       {"childAlignment", V::String("UpperLeft")}});
}

/// The fitter that grows a list content with its rows, along the group's axis.
LayoutComponent ListFitter(const std::string& groupType) {
    if (groupType == "HorizontalLayoutGroup") {
        return Comp("ContentSizeFitter", {{"horizontalFit", V::String("PreferredSize")}});
    }
    return Comp("ContentSizeFitter", {{"verticalFit", V::String("PreferredSize")}});
}

/// True when `node` already carries a graphic (a ray-cast target).
bool HasGraphic(const LayoutNode& node) {
    const UiTypeTable& table = UiTypeTable::Instance();
    return std::any_of(node.components.begin(), node.components.end(),
                       [&](const LayoutComponent& c) { return table.IsA(c.type, "Graphic"); });
}

/// True when the node's rect is anchored at its parent's top-left corner (a placed cell, not a stretch).
bool AnchoredTopLeft(const LayoutNode& node) {
    if (!node.rect) {
        return false;
    }
    const V* lo = node.rect->Find("anchorMin");
    const V* hi = node.rect->Find("anchorMax");
    auto topLeft = [](const V* v) {
        return v && v->IsList() && v->items.size() == 2 && v->items[0].number == 0 && v->items[1].number == 1;
    };
    return topLeft(lo) && topLeft(hi);
}

using Preset = std::vector<std::pair<std::string, V>>;

/// The components (and children) of a widget of `kind` on `node`, whose path is `path`; a registered
/// widget's component starts with the fields of `preset`.
void Dress(LayoutNode& node, WidgetKind kind, const std::string& type, const std::string& path, int depth,
           Preset preset = {});
/// The declared carried widgets, by registered type. Declarations come from start-up registration and never change
/// with the type table, so they outlive its resets.
std::map<std::string, std::vector<std::string>, std::less<>>& Carried() {
    static std::map<std::string, std::vector<std::string>, std::less<>> carried;
    return carried;
}

const std::vector<std::string>& CarriedWidgets(std::string_view type) {
    static const std::vector<std::string> kNone;
    const auto& carried = Carried();
    const auto it = carried.find(type);
    return it == carried.end() ? kNone : it->second;
}

/// The same for a widget standing for component type `type`.
void DressType(LayoutNode& node, const std::string& type, const std::string& path, int depth, Preset preset = {});

/// A scroll view on `node`: an image to drag, a masked viewport and a content, wired to a
/// component of `scrollType` (the scroll view's own type, or one that counts as it).
LayoutComponent DressScroll(LayoutNode& node, const std::string& scrollType, const std::string& path) {
    auto sub = [&](const std::string& n) { return path.empty() ? n : path + "/" + n; };
    node.components.push_back(Comp("Image"));
    LayoutNode viewport = Child("Viewport", Stretch());
    viewport.components.push_back(Comp("RectMask2D"));
    LayoutNode content = Child("Content", V::Record({{"anchorMin", Vec2(0, 1)},
                                                     {"anchorMax", Vec2(1, 1)},
                                                     {"pivot", Vec2(0, 1)},
                                                     {"sizeDelta", Vec2(0, 0)},
                                                     {"anchoredPosition", Vec2(0, 0)}}));
    // Rows a screen clones into the content stand one below the other and the content grows
    // with them, so the list scrolls; a filler that places rows itself turns these off.
    content.components.push_back(ListGroup("VerticalLayoutGroup", {}, kListSpacing));
    content.components.push_back(ListFitter("VerticalLayoutGroup"));
    viewport.children.push_back(std::move(content));
    node.children.push_back(std::move(viewport));
    return Comp(scrollType, {{"viewport", Ref(sub("Viewport"))},
                             {"content", Ref(sub("Viewport/Content"))},
                             {"horizontal", V::Bool(false)}});
}

/// The reference fields of `t` a synthesised layout gives a child of its own: every one `set` does not name yet
/// (optional ones stay unset).
std::vector<const UiField*> UnsetReferences(const UiType& t, const std::vector<std::pair<std::string, V>>& set) {
    std::vector<const UiField*> out;
    // The fields of the types it counts as too: the layout check asks for every one of them.
    for (const UiField* field : UiTypeTable::Instance().FieldsOf(t)) {
        const UiField& f = *field;
        if ((f.kind != UiFieldKind::ObjectRef && f.kind != UiFieldKind::ComponentRef) || f.optional ||
            std::any_of(set.begin(), set.end(), [&](const auto& given) { return given.first == f.name; })) {
            continue;
        }
        out.push_back(&f);
    }
    return out;
}

/// Whether `refs` is one scroll view alone: a component that fills a list (a filler of rows) refers to nothing but
/// the scroll view it fills.
bool OnlyAScrollView(const std::vector<const UiField*>& refs) {
    return refs.size() == 1 && refs[0]->kind == UiFieldKind::ComponentRef &&
           UiTypeTable::Instance().IsA(refs[0]->refType, "ScrollRect");
}

/// A child per reference field of `t` that `c` does not set yet (optional ones stay unset),
/// each dressed as the type it refers to, and `c` wired to them.
void AddReferenceChildren(LayoutNode& node, LayoutComponent& c, const UiType& t, const std::string& path, int depth) {
    if (depth >= 3) {  // references of references, but not for ever
        return;
    }
    const std::vector<const UiField*> refs = UnsetReferences(t, c.fields);
    // A filler's scroll view is the filler's own area, so its rows have the room the filler was given.
    const bool scrollCovers = OnlyAScrollView(refs);
    float y = 0;
    for (const UiField* field : refs) {
        const UiField& f = *field;
        LayoutNode child = Child(f.name, scrollCovers ? Stretch() : TopLeftRect({0, y}, {160, 40}));
        y += 50;
        const std::string childPath = path.empty() ? f.name : path + "/" + f.name;
        // An object reference may name the widget its object carries (a label object with a text).
        if (f.kind == UiFieldKind::ComponentRef || !f.refType.empty()) {
            DressType(child, f.refType, childPath, depth + 1);
        }
        node.children.push_back(std::move(child));
        c.fields.emplace_back(f.name, Ref(childPath));
    }
}

void DressType(LayoutNode& node, const std::string& type, const std::string& path, int depth, Preset preset) {
    // A referenced type gets the widget it stands for; a registered type of its own gets its
    // component and a child per reference field.
    if (type == "Button")
        return Dress(node, WidgetKind::Btn, {}, path, depth);
    if (type == "Text")
        return Dress(node, WidgetKind::Txt, {}, path, depth);
    if (type == "Image" || type == "Graphic")
        return Dress(node, WidgetKind::Img, {}, path, depth);
    if (type == "Toggle")
        return Dress(node, WidgetKind::Toggle, {}, path, depth);
    if (type == "Slider")
        return Dress(node, WidgetKind::Slider, {}, path, depth);
    if (type == "InputField")
        return Dress(node, WidgetKind::Input, {}, path, depth);
    if (type == "ScrollRect") {
        // A scroll view of the table takes the table's values (its axes) over the made-up ones.
        LayoutComponent c = DressScroll(node, "ScrollRect", path);
        for (auto& field : preset) {
            c.fields.push_back(std::move(field));
        }
        node.components.push_back(std::move(c));
        return;
    }
    if (type == "RectTransform" || type.empty())
        return;
    const UiTypeTable& table = UiTypeTable::Instance();
    const UiType* t = table.Find(type);
    if (!t || !t->add) {
        return;
    }
    for (const std::string& carried : CarriedWidgets(type)) {
        DressType(node, carried, path, depth);
    }
    // A selectable of its own type (a button of the game's) takes presses only through a graphic.
    if (table.IsA(type, "Selectable") && !HasGraphic(node)) {
        node.components.push_back(Comp("Image"));
    }
    // A type that counts as a scroll view is one, with its own component in the base's place.
    LayoutComponent c = table.IsA(type, "ScrollRect") ? DressScroll(node, type, path) : Comp(type);
    for (auto& field : preset) {
        c.fields.push_back(std::move(field));
    }
    AddReferenceChildren(node, c, *t, path, depth);
    node.components.push_back(std::move(c));
}

void Dress(LayoutNode& node, WidgetKind kind, const std::string& type, const std::string& path, int depth,
           Preset preset) {
    auto sub = [&](const std::string& n) { return path.empty() ? n : path + "/" + n; };
    switch (kind) {
        case WidgetKind::Btn: {
            node.components.push_back(Comp("Image"));
            node.components.push_back(Comp("Button"));
            LayoutNode label = Child("Text", Stretch());
            label.components.push_back(
                Comp("Text", {{"text", V::String(node.name)}, {"raycastTarget", V::Bool(false)}}));
            node.children.push_back(std::move(label));
            break;
        }
        case WidgetKind::Txt:
            node.components.push_back(Comp("Text", {{"text", V::String(node.name)}}));
            break;
        case WidgetKind::Img:
            node.components.push_back(Comp("Image"));
            break;
        case WidgetKind::Svf:
            node.components.push_back(DressScroll(node, "ScrollRect", path));
            break;
        case WidgetKind::Slider: {
            node.components.push_back(Comp("Image"));
            LayoutNode area = Child("Fill Area", Stretch());
            LayoutNode fill = Child("Fill", Stretch());
            fill.components.push_back(Comp("Image", {{"raycastTarget", V::Bool(false)}}));
            area.children.push_back(std::move(fill));
            node.children.push_back(std::move(area));
            node.components.push_back(Comp("Slider", {{"fillRect", Ref(sub("Fill Area/Fill"))}}));
            break;
        }
        case WidgetKind::Input: {
            node.components.push_back(Comp("Image"));
            LayoutNode placeholder = Child("Placeholder", Stretch());
            placeholder.components.push_back(Comp("Text", {{"raycastTarget", V::Bool(false)}}));
            LayoutNode label = Child("Text", Stretch());
            label.components.push_back(Comp("Text", {{"raycastTarget", V::Bool(false)}}));
            node.children.push_back(std::move(placeholder));
            node.children.push_back(std::move(label));
            node.components.push_back(
                Comp("InputField", {{"textComponent", Ref(sub("Text"))}, {"placeholder", Ref(sub("Placeholder"))}}));
            break;
        }
        case WidgetKind::Toggle: {
            node.components.push_back(Comp("Image"));
            LayoutNode check = Child("Checkmark", Stretch());
            check.components.push_back(Comp("Image", {{"raycastTarget", V::Bool(false)}}));
            node.children.push_back(std::move(check));
            node.components.push_back(Comp("Toggle", {{"graphic", Ref(sub("Checkmark"))}}));
            break;
        }
        case WidgetKind::Registered:
            DressType(node, type, path, depth, std::move(preset));
            break;
        case WidgetKind::Go:
        case WidgetKind::Effect:
            break;
    }
}

}  // namespace

void DeclareCarriedWidgets(const std::string& type, std::vector<std::string> widgets) {
    Carried()[type] = std::move(widgets);
}

namespace {

/// The declared own widgets, by registered type: start-up registration, kept across resets of the type table as the
/// carried widgets are.
std::map<std::string, std::vector<WidgetRow>, std::less<>>& OwnWidgets() {
    static std::map<std::string, std::vector<WidgetRow>, std::less<>> own;
    return own;
}

/// `path` of a declared widget (from its type's object) as a path from the table's root, the object being at `at`.
std::string Rebased(const std::string& at, const std::string& path) {
    return path.empty() || path == "." ? at : at + "/" + path;
}

/// `value` with every reference of it ({"$ref": path}) rebased below `at`.
V RebasedRefs(V value, const std::string& at) {
    if (const V* ref = value.Find("$ref"); ref && ref->IsString()) {
        return V::Record({{"$ref", V::String(Rebased(at, ref->text))}});
    }
    for (V& item : value.items) {
        item = RebasedRefs(std::move(item), at);
    }
    for (auto& member : value.members) {
        member.second = RebasedRefs(std::move(member.second), at);
    }
    return value;
}

/// A reference field's value is a path; other values keep their texts, their {"$ref"} records rebased.
V RebasedValue(const UiType* type, const std::string& field, V value, const std::string& at) {
    const UiField* f = type ? UiTypeTable::Instance().FieldOf(*type, field) : nullptr;
    if (f && (f->kind == UiFieldKind::ObjectRef || f->kind == UiFieldKind::ComponentRef) && value.IsString()) {
        return V::String(Rebased(at, value.text));
    }
    return RebasedRefs(std::move(value), at);
}

/// Appends `w` and, when its type declares own widgets and is registered, those widgets under its path; `depth`
/// bounds a declaration that names its own type below itself.
void AppendWithOwn(std::vector<WidgetRow>& out, const WidgetRow& w, int depth) {
    out.push_back(w);
    if (w.kind != WidgetKind::Registered || depth >= 4) {
        return;
    }
    const auto& own = OwnWidgets();
    const auto it = own.find(w.type);
    if (it == own.end() || !UiTypeTable::Instance().Find(w.type)) {
        return;
    }
    for (const WidgetRow& declared : it->second) {
        WidgetRow row = declared;
        row.name = Rebased(w.name, declared.name);
        const UiType* type = row.kind == WidgetKind::Registered ? UiTypeTable::Instance().Find(row.type) : nullptr;
        for (auto& [field, value] : row.values) {
            value = RebasedValue(type, field, std::move(value), w.name);
        }
        for (auto& [field, paths] : row.refLists) {
            for (std::string& p : paths) {
                p = Rebased(w.name, p);
            }
        }
        AppendWithOwn(out, row, depth + 1);
    }
}

}  // namespace

void DeclareOwnWidgets(const std::string& type, std::vector<WidgetRow> widgets) {
    OwnWidgets()[type] = std::move(widgets);
}

std::vector<WidgetRow> WithOwnWidgets(const std::vector<WidgetRow>& widgets) {
    std::vector<WidgetRow> out;
    out.reserve(widgets.size());
    for (const WidgetRow& w : widgets) {
        AppendWithOwn(out, w, 0);
    }
    return out;
}

WidgetKind WidgetKindOf(std::string_view name) {
    struct Prefix {
        std::string_view text;
        WidgetKind kind;
    };
    // Longer prefixes first where one starts another.
    static constexpr Prefix kPrefixes[] = {
        {"btn", WidgetKind::Btn},       {"txt", WidgetKind::Txt},       {"img", WidgetKind::Img},
        {"svf", WidgetKind::Svf},       {"slider", WidgetKind::Slider}, {"input", WidgetKind::Input},
        {"toggle", WidgetKind::Toggle}, {"effect", WidgetKind::Effect}, {"go", WidgetKind::Go}};
    for (const auto& p : kPrefixes) {
        if (name.size() > p.text.size() && name.substr(0, p.text.size()) == p.text &&
            !(name[p.text.size()] >= 'a' && name[p.text.size()] <= 'z')) {
            return p.kind;
        }
    }
    return WidgetKind::Go;
}

std::vector<WidgetRow> WidgetTable(const std::vector<std::string>& names) {
    std::vector<WidgetRow> out;
    for (const auto& n : names) {
        // A path names a widget under other nodes: its own (last) name says what it is.
        const size_t slash = n.rfind('/');
        out.push_back({n, WidgetKindOf(slash == std::string::npos ? n : std::string_view(n).substr(slash + 1)), {}});
    }
    return out;
}

std::vector<WidgetRow> WidgetTable(const std::string& under, const std::vector<std::string>& names) {
    if (under.empty()) {
        return WidgetTable(names);
    }
    std::vector<std::string> paths;
    paths.reserve(names.size());
    for (const std::string& n : names) {
        paths.push_back(under + "/" + n);
    }
    return WidgetTable(paths);
}

namespace {

/// A node while the tree is put together: its place in root coordinates (top-left) and the
/// nodes under it that widget paths made.
struct Draft {
    LayoutNode node;
    Vector2 at;
    std::vector<std::unique_ptr<Draft>> kids;
    Draft* parent = nullptr;  ///< the node above (null for the root)
    bool isTemplate = false;  ///< an inactive widget: a row code clones
    int localCells = 0;       ///< cells of its own grid handed out (templates)
    Vector2 extent;           ///< the far corner of those cells, from its top-left (templates)
};

/// The path before the last name ("" for a top-level name).
std::string ParentPath(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

/// Lines of the grid a list takes, across the whole width.
constexpr int kListLines = 3;

LayoutNode Flatten(Draft& d) {
    for (auto& k : d.kids) {
        d.node.children.push_back(Flatten(*k));
    }
    return std::move(d.node);
}

std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> out;
    size_t from = 0;
    while (from <= path.size()) {
        const size_t slash = std::min(path.find('/', from), path.size());
        out.push_back(path.substr(from, slash - from));
        from = slash + 1;
    }
    return out;
}

}  // namespace

LayoutNode SynthesizeLayout(const std::string& rootName, const std::vector<WidgetRow>& given,
                            const SynthesisOptions& o) {
    const std::vector<WidgetRow> widgets = WithOwnWidgets(given);
    Draft root;
    root.node.name = rootName;
    root.node.rect = V::Record({{"anchorMin", Vec2(0.5f, 0.5f)},
                                {"anchorMax", Vec2(0.5f, 0.5f)},
                                {"pivot", Vec2(0.5f, 0.5f)},
                                {"sizeDelta", Vec2(o.size.x, o.size.y)},
                                {"anchoredPosition", Vec2(0, 0)}});
    const float pitchX = std::max(1.0f, o.cell.x + o.gap), pitchY = std::max(1.0f, o.cell.y + o.gap);
    const int columns = std::max(1, static_cast<int>(std::floor((o.size.x - o.gap) / pitchX)));
    const UiTypeTable& table = UiTypeTable::Instance();

    // What each row is: a row template (inactive, cloned by code), a scroll view, a list content
    // (a layout group among its parts), or a list content directly under a scroll view, which
    // becomes that scroll view's content.
    std::map<std::string, const WidgetRow*> rowOf;
    for (const WidgetRow& w : widgets) {
        rowOf.emplace(w.name, &w);
    }
    auto isScroll = [&](const WidgetRow& w) {
        return w.kind == WidgetKind::Svf || (w.kind == WidgetKind::Registered && table.IsA(w.type, "ScrollRect"));
    };
    auto listGroupOf = [](const WidgetRow& w) {
        if (w.kind == WidgetKind::Registered && IsLayoutGroupType(w.type)) {
            return w.type;
        }
        const auto it = std::find_if(w.parts.begin(), w.parts.end(), IsLayoutGroupType);
        return it == w.parts.end() ? std::string() : *it;
    };
    auto adopted = [&](const WidgetRow& w) {
        const auto parent = rowOf.find(ParentPath(w.name));
        return !listGroupOf(w).empty() && parent != rowOf.end() && isScroll(*parent->second);
    };
    // Whether a widget of the table above `name` (its parent, or further up) is one `is` takes.
    auto underWidget = [&](const std::string& name, const auto& is) {
        for (std::string p = ParentPath(name); !p.empty(); p = ParentPath(p)) {
            if (auto it = rowOf.find(p); it != rowOf.end() && is(*it->second)) {
                return true;
            }
        }
        return false;
    };
    auto underTemplate = [&](const std::string& name) {
        return underWidget(name, [](const WidgetRow& w) { return w.inactive; });
    };

    // Every widget's cell is on one grid of the root, whatever its depth, so nested ones overlap
    // nothing either: rows from the top-left, as many columns as fit. A list (a scroll view or a
    // list content) takes whole lines across the width, so its rows have room. Rows run on below
    // the root when there are more widgets than fit: still no overlap. A row template's widgets
    // take cells of the template's own grid instead, so a cloned row carries them with it.
    std::map<std::string, std::pair<Vector2, Vector2>> slotOf;  // top-left and size, root coordinates
    int col = 0, line = 0;
    for (const WidgetRow& w : widgets) {
        if (slotOf.count(w.name) != 0 || underTemplate(w.name) || adopted(w)) {
            continue;
        }
        if (isScroll(w) || !listGroupOf(w).empty()) {
            if (col != 0) {
                col = 0;
                ++line;
            }
            slotOf[w.name] = {{o.gap, o.gap + pitchY * static_cast<float>(line)},
                              {pitchX * static_cast<float>(columns) - o.gap, pitchY * kListLines - o.gap}};
            line += kListLines;
            continue;
        }
        slotOf[w.name] = {{o.gap + pitchX * static_cast<float>(col), o.gap + pitchY * static_cast<float>(line)},
                          o.cell};
        if (++col == columns) {
            col = 0;
            ++line;
        }
    }
    // Cells right of the root and below its grid's last line: where a widget's reference children go when they would
    // cover another widget. Rows cloned at run time grow down a vertical list or right along a horizontal one, so
    // past both the width and the last line nothing of the layout reaches.
    int sideCol = 0, sideLine = line + (col != 0 ? 1 : 0);
    auto freeCell = [&] {
        const Vector2 at{o.size.x + o.gap + pitchX * static_cast<float>(sideCol),
                         o.gap + pitchY * static_cast<float>(sideLine)};
        if (++sideCol == columns) {
            sideCol = 0;
            ++sideLine;
        }
        return at;
    };
    auto insideList = [&](const std::string& name) {
        return underWidget(name, [&](const WidgetRow& w) { return isScroll(w) || !listGroupOf(w).empty(); });
    };
    // The next cell of a template's own grid, in root coordinates.
    auto localCell = [&](Draft& t) {
        const int i = t.localCells++;
        const Vector2 off{pitchX * static_cast<float>(i % columns), pitchY * static_cast<float>(i / columns)};
        t.extent = {std::max(t.extent.x, off.x + o.cell.x), std::max(t.extent.y, off.y + o.cell.y)};
        return t.at + off;
    };
    auto templateAbove = [](Draft* d) {
        for (; d; d = d->parent) {
            if (d->isTemplate) {
                return d;
            }
        }
        return static_cast<Draft*>(nullptr);
    };
    std::map<std::string, Draft*> made;
    // The node of `path`, made with the nodes before it when missing.
    auto nodeOf = [&](const std::string& path) {
        Draft* at = &root;
        std::string sofar;
        for (const std::string& step : SplitPath(path)) {
            sofar = sofar.empty() ? step : sofar + "/" + step;
            if (auto it = made.find(sofar); it != made.end()) {
                at = it->second;
                continue;
            }
            auto d = std::make_unique<Draft>();
            d->parent = at;
            const auto widgetRow = rowOf.find(sofar);
            if (widgetRow == rowOf.end()) {
                d->at = at->at;
                d->node = Child(step, Stretch());
            } else if (Draft* t = templateAbove(at)) {
                d->at = localCell(*t);
                d->node = Child(step, TopLeftRect({d->at.x - at->at.x, d->at.y - at->at.y}, o.cell));
            } else if (adopted(*widgetRow->second)) {
                // The scroll view's content: across its top, growing down with its rows.
                d->at = at->at;
                d->node = Child(step, V::Record({{"anchorMin", Vec2(0, 1)},
                                                 {"anchorMax", Vec2(1, 1)},
                                                 {"pivot", Vec2(0, 1)},
                                                 {"sizeDelta", Vec2(0, 0)},
                                                 {"anchoredPosition", Vec2(0, 0)}}));
            } else {
                const auto& [slotAt, slotSize] = slotOf.at(sofar);
                d->at = slotAt;
                d->node = Child(step, TopLeftRect({d->at.x - at->at.x, d->at.y - at->at.y}, slotSize));
            }
            d->isTemplate = widgetRow != rowOf.end() && widgetRow->second->inactive;
            Draft* raw = d.get();
            at->kids.push_back(std::move(d));
            made.emplace(sofar, raw);
            at = raw;
        }
        return at;
    };
    std::multiset<std::string> ownNames;
    for (const WidgetRow& w : widgets) {
        const size_t slash = w.name.rfind('/');
        ownNames.insert(slash == std::string::npos ? w.name : w.name.substr(slash + 1));
    }
    std::vector<V> links;
    for (const WidgetRow& w : widgets) {
        Draft* draft = nodeOf(w.name);
        LayoutNode& node = draft->node;
        node.active = !w.inactive;
        Preset preset = w.values;
        for (const auto& [field, paths] : w.refLists) {
            std::vector<V> items;
            for (const std::string& p : paths) {
                items.push_back(V::Record({{"$ref", V::String(p)}}));
            }
            preset.emplace_back(field, V::List(std::move(items)));
        }
        if (w.kind == WidgetKind::Registered && IsLayoutGroupType(w.type)) {
            LayoutComponent group = ListGroup(w.type, o.cell, o.gap);
            for (auto& field : preset) {
                group.fields.push_back(std::move(field));  // the table's values win: set after
            }
            node.components.push_back(std::move(group));
            node.components.push_back(ListFitter(w.type));
        } else {
            Dress(node, w.kind, w.type, w.name, 0, std::move(preset));
        }
        for (const std::string& part : w.parts) {
            if (IsLayoutGroupType(part)) {
                node.components.push_back(ListGroup(part, o.cell, o.gap));
                node.components.push_back(ListFitter(part));
            } else {
                DressType(node, part, w.name, 0);
            }
        }
        if (draft->isTemplate) {
            // The template's own children (its references) go on its grid too, not stacked over its rect.
            for (LayoutNode& child : node.children) {
                if (AnchoredTopLeft(child)) {
                    const Vector2 at = localCell(*draft);
                    child.rect = TopLeftRect({at.x - draft->at.x, at.y - draft->at.y}, o.cell);
                }
            }
        } else if (!templateAbove(draft) && !insideList(w.name) && slotOf.count(w.name) != 0) {
            // Reference children stand one below the other from the widget's top-left; one that reaches over
            // another widget's cell would cover it, so it takes a free cell of its own.
            auto related = [&](const std::string& other) {
                auto within = [](const std::string& a, const std::string& b) {
                    return a == b || (a.size() > b.size() && a.compare(0, b.size(), b) == 0 && a[b.size()] == '/');
                };
                return within(other, w.name) || within(w.name, other);
            };
            auto coversAnother = [&](Vector2 at, Vector2 size) {
                return std::any_of(slotOf.begin(), slotOf.end(), [&](const auto& slot) {
                    const auto& [slotAt, slotSize] = slot.second;
                    return !related(slot.first) && at.x < slotAt.x + slotSize.x && slotAt.x < at.x + size.x &&
                           at.y < slotAt.y + slotSize.y && slotAt.y < at.y + size.y;
                });
            };
            for (LayoutNode& child : node.children) {
                if (!AnchoredTopLeft(child)) {
                    continue;
                }
                const V* pos = child.rect->Find("anchoredPosition");
                const V* size = child.rect->Find("sizeDelta");
                if (!pos || !size || pos->items.size() != 2 || size->items.size() != 2) {
                    continue;
                }
                const Vector2 at{draft->at.x + static_cast<float>(pos->items[0].number),
                                 draft->at.y - static_cast<float>(pos->items[1].number)};
                if (!coversAnother(
                        at, {static_cast<float>(size->items[0].number), static_cast<float>(size->items[1].number)})) {
                    continue;
                }
                const Vector2 free = freeCell();
                child.rect = TopLeftRect({free.x - draft->at.x, free.y - draft->at.y}, o.cell);
            }
        }
        const float tabWidth = o.cell.x / static_cast<float>(std::max(1, w.tabs));
        for (int t = 0; t < w.tabs; ++t) {
            LayoutNode tab = Child("Tab" + std::to_string(t),
                                   TopLeftRect({tabWidth * static_cast<float>(t), 0}, {tabWidth, o.cell.y}));
            Dress(tab, WidgetKind::Btn, {}, w.name + "/" + tab.name, 0);
            if (!w.tabType.empty()) {
                DressType(tab, w.tabType, w.name + "/" + tab.name, 0);
            }
            node.children.push_back(std::move(tab));
        }
        links.push_back(V::Record(
            {{o.linkNameMember, V::String(w.name)}, {o.linkObjectMember, V::Record({{"$ref", V::String(w.name)}})}}));
        // An authored layout lists a nested widget by the name its object carries, so a path row is
        // bound by that name too; only where no other row carries or is named it, so two same-named
        // objects on different paths never take each other's binding.
        const size_t slash = w.name.rfind('/');
        if (slash != std::string::npos) {
            const std::string own = w.name.substr(slash + 1);
            if (ownNames.count(own) == 1 && rowOf.count(own) == 0) {
                links.push_back(V::Record({{o.linkNameMember, V::String(own)},
                                           {o.linkObjectMember, V::Record({{"$ref", V::String(w.name)}})}}));
            }
        }
    }
    if (!o.linkType.empty()) {
        root.node.components.push_back(Comp(o.linkType, {{o.linkField, V::List(std::move(links))}}));
    }
    for (const auto& [path, d] : made) {
        // A row template encloses the cells of its own grid, so a row cloned under a list takes
        // the room its widgets need.
        if (d->isTemplate && d->localCells > 0 && AnchoredTopLeft(d->node)) {
            const Vector2 size{std::max(o.cell.x, d->extent.x), std::max(o.cell.y, d->extent.y)};
            d->node.rect = TopLeftRect({d->at.x - d->parent->at.x, d->at.y - d->parent->at.y}, size);
        }
    }
    for (const WidgetRow& w : widgets) {
        if (!adopted(w)) {
            continue;
        }
        // A scroll view whose content the table names clips and moves that content: its own
        // viewport and content give way, and its own rect is the viewport.
        const std::string scrollPath = ParentPath(w.name);
        LayoutNode& scroll = made.at(scrollPath)->node;
        auto& kids = scroll.children;
        kids.erase(std::remove_if(kids.begin(), kids.end(), [](const LayoutNode& n) { return n.name == "Viewport"; }),
                   kids.end());
        for (LayoutComponent& c : scroll.components) {
            for (auto& [field, value] : c.fields) {
                if (field == "content") {
                    value = V::String(w.name);
                } else if (field == "viewport") {
                    value = V::String(scrollPath);
                }
            }
        }
        scroll.components.push_back(Comp("RectMask2D"));
    }
    return Flatten(root);
}

namespace {
const SceneObject* FindByName(const SceneObject& o, const std::string& name) {
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        const SceneObject* c = o.GetChild(i);
        if (c->IsAlive() && c->name() == name) {
            return c;
        }
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        if (const SceneObject* f = FindByName(*o.GetChild(i), name)) {
            return f;
        }
    }
    return nullptr;
}

/// The object of `path`: its first name anywhere under `root`, then each next name a child.
const SceneObject* FindByPath(const SceneObject& root, const std::string& path) {
    const SceneObject* at = &root;
    bool first = true;
    for (const std::string& step : SplitPath(path)) {
        if (first) {
            at = FindByName(*at, step);
            first = false;
        } else {
            const SceneObject* next = nullptr;
            for (size_t i = 0; at && i < at->ChildCount() && !next; ++i) {
                const SceneObject* c = at->GetChild(i);
                if (c->IsAlive() && c->name() == step) {
                    next = c;
                }
            }
            at = next;
        }
        if (!at) {
            return nullptr;
        }
    }
    return at;
}

/// The component of registered type `type` on `o`, or null.
Component* FindRegistered(const SceneObject& o, const std::string& type) {
    const UiType* t = UiTypeTable::Instance().Find(type);
    return t && t->find ? t->find(o) : nullptr;
}
}  // namespace

std::vector<std::string> CheckLayout(const SceneObject& root, const std::vector<WidgetRow>& given) {
    std::vector<std::string> out;
    for (const WidgetRow& w : WithOwnWidgets(given)) {
        const SceneObject* o = FindByPath(root, w.name);
        if (!o) {
            out.push_back("'" + w.name + "' is missing");
            continue;
        }
        for (const std::string& part : w.parts) {
            if (!FindRegistered(*o, part)) {
                out.push_back("'" + w.name + "' has no " + part);
            }
        }
        if (w.tabs > 0) {
            int found = 0;
            for (size_t i = 0; i < o->ChildCount(); ++i) {
                const SceneObject* c = o->GetChild(i);
                if (c->IsAlive() && c->GetComponent<Button>() && (w.tabType.empty() || FindRegistered(*c, w.tabType))) {
                    ++found;
                }
            }
            if (found < w.tabs) {
                out.push_back("'" + w.name + "' has " + std::to_string(found) + " of its " + std::to_string(w.tabs) +
                              " tab buttons");
            }
        }
        auto wrong = [&](const char* what) { out.push_back("'" + w.name + "' is not " + std::string(what)); };
        switch (w.kind) {
            case WidgetKind::Btn:
                if (!o->GetComponent<Button>())
                    wrong("a button");
                break;
            case WidgetKind::Txt:
                if (!o->GetComponent<Text>())
                    wrong("a text");
                break;
            case WidgetKind::Img:
                if (!o->GetComponent<Image>() && !o->GetComponent<RawImage>())
                    wrong("an image");
                break;
            case WidgetKind::Svf:
                if (!o->GetComponent<ScrollRect>())
                    wrong("a scroll view");
                break;
            case WidgetKind::Slider:
                if (!o->GetComponent<Slider>())
                    wrong("a slider");
                break;
            case WidgetKind::Input:
                if (!o->GetComponent<InputField>())
                    wrong("an input field");
                break;
            case WidgetKind::Toggle:
                if (!o->GetComponent<Toggle>())
                    wrong("a toggle");
                break;
            case WidgetKind::Registered: {
                const UiType* t = UiTypeTable::Instance().Find(w.type);
                if (!t && w.optional) {
                    break;  // a plain object while the library bringing the type is not there
                }
                Component* c = t && t->find ? t->find(*o) : nullptr;
                if (!c) {
                    wrong(("a " + w.type).c_str());
                    break;
                }
                for (const UiField* f : UiTypeTable::Instance().FieldsOf(*t)) {
                    if ((f->kind == UiFieldKind::ObjectRef || f->kind == UiFieldKind::ComponentRef) && !f->optional &&
                        f->isSet && !f->isSet(*c)) {
                        out.push_back("'" + w.name + "' leaves its reference '" + f->name + "' unset");
                    }
                }
                for (const auto& [field, paths] : w.refLists) {
                    const UiField* f = UiTypeTable::Instance().FieldOf(*t, field);
                    const LayoutValue held = f && f->get ? f->get(*c) : LayoutValue{};
                    const size_t n = static_cast<size_t>(
                        std::count_if(held.items.begin(), held.items.end(), [](const V& i) { return !i.IsNull(); }));
                    if (n < paths.size()) {
                        out.push_back("'" + w.name + "' holds " + std::to_string(n) + " of its " +
                                      std::to_string(paths.size()) + " references in '" + field + "'");
                    }
                }
                break;
            }
            case WidgetKind::Go:
            case WidgetKind::Effect:
                break;
        }
    }
    return out;
}

}  // namespace eng
