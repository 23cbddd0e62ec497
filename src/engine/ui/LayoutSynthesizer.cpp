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

/// A rect of `size` whose top-left corner stands at `at` (as `TopLeftRect`) with its pivot at its centre: what is
/// placed in it by position stands about its middle.
V CentredRect(Vector2 at, Vector2 size) {
    return V::Record({{"anchorMin", Vec2(0, 1)},
                      {"anchorMax", Vec2(0, 1)},
                      {"pivot", Vec2(0.5f, 0.5f)},
                      {"sizeDelta", Vec2(size.x, size.y)},
                      {"anchoredPosition", Vec2(at.x + size.x / 2, -at.y - size.y / 2)}});
}

/// A rect of `size` whose top-right corner stands at its place's, `at` being its top-left from the parent's
/// top-left: it grows leftwards.
V TopRightRect(Vector2 at, Vector2 size) {
    return V::Record({{"anchorMin", Vec2(0, 1)},
                      {"anchorMax", Vec2(0, 1)},
                      {"pivot", Vec2(1, 1)},
                      {"sizeDelta", Vec2(size.x, size.y)},
                      {"anchoredPosition", Vec2(at.x + size.x, -at.y)}});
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

/// The children of `node` standing at its top-left: what dressing made beside the widget's own parts (references,
/// tab buttons) before its room was known.
std::vector<LayoutNode*> TopLeftChildren(LayoutNode& node) {
    std::vector<LayoutNode*> out;
    for (LayoutNode& c : node.children) {
        if (AnchoredTopLeft(c)) {
            out.push_back(&c);
        }
    }
    return out;
}

/// Columns that lay `node`'s top-left children out about as many across as down.
int SquareColumns(LayoutNode& node) {
    const size_t n = TopLeftChildren(node).size();
    return std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n)))));
}

/// Lays the top-left children of `node` out inside its rect of `size`, `columns` to a line, each an equal share of it
/// less a small gap, and theirs inside them in turn: they stay inside their widget, and none covers another. Each
/// gets a rect of its own size (not a stretch), so code that clones one elsewhere or steps by its width sees it.
/// The shares of a widget's room that `ArrangeInside` cut: their columns, the step from one to the next, the size of
/// each, and the next one not handed out.
struct Shares {
    int columns = 1;
    Vector2 step;
    Vector2 own;
    int next = 0;

    /// The top-left of share `i` from the room's top-left.
    [[nodiscard]] Vector2 At(int i) const {
        return {step.x * static_cast<float>(i % columns), step.y * static_cast<float>(i / columns)};
    }
};

/// Lays the top-left children of `node` out inside its rect of `size`, `columns` to a line, each an equal share of it
/// less a small gap, and theirs inside them in turn: they stay inside their widget, and none covers another. Each
/// gets a rect of its own size (not a stretch), so code that clones one elsewhere or steps by its width sees it.
/// `extra` more shares are cut after them, for widgets that stand inside this one; the shares, the next one free.
Shares ArrangeInside(LayoutNode& node, int columns, Vector2 size, int extra = 0) {
    const std::vector<LayoutNode*> placed = TopLeftChildren(node);
    const int n = static_cast<int>(placed.size()) + extra;
    if (n == 0) {
        return {};
    }
    Shares out;
    out.columns = std::clamp(columns, 1, n);
    const int lines = (n + out.columns - 1) / out.columns;
    out.step = {size.x / static_cast<float>(out.columns), size.y / static_cast<float>(lines)};
    const Vector2 gap{std::min(4.0f, out.step.x * 0.1f), std::min(4.0f, out.step.y * 0.1f)};
    out.own = {std::max(1.0f, out.step.x - gap.x), std::max(1.0f, out.step.y - gap.y)};
    for (LayoutNode* child : placed) {
        child->rect = TopLeftRect(out.At(out.next++), out.own);
        ArrangeInside(*child, SquareColumns(*child), out.own);
    }
    return out;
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
    // Pivoted at its top-left, as the content is: a content put at the local origin (a list scrolled back to its
    // start) stands at the viewport's top-left corner, not at its centre.
    LayoutNode viewport = Child("Viewport", V::Record({{"anchorMin", Vec2(0, 0)},
                                                       {"anchorMax", Vec2(1, 1)},
                                                       {"pivot", Vec2(0, 1)},
                                                       {"sizeDelta", Vec2(0, 0)},
                                                       {"anchoredPosition", Vec2(0, 0)}}));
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
    // A filler's scroll view is the filler's own area, so its rows have the room the filler was given. Other
    // references stand at the widget's top-left until the widget's room is known (see `ArrangeInside`).
    const bool scrollCovers = OnlyAScrollView(refs);
    for (const UiField* field : refs) {
        const UiField& f = *field;
        LayoutNode child = Child(f.name, scrollCovers ? Stretch() : TopLeftRect({0, 0}, {160, 40}));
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

void AppendDeclared(std::vector<WidgetRow>& out, const WidgetRow& w, const std::vector<WidgetRow>& list, int depth);

/// Appends `w` and, when its type (or a type among its parts) declares own widgets and is registered, those widgets
/// under its path; `depth` bounds a declaration that names its own type below itself.
void AppendWithOwn(std::vector<WidgetRow>& out, const WidgetRow& w, int depth) {
    out.push_back(w);
    if (depth >= 4) {
        return;
    }
    // The widget's own type and the registered types among its parts bring their widgets alike.
    std::vector<const std::vector<WidgetRow>*> declarations;
    const auto& own = OwnWidgets();
    for (const std::string& type : w.parts) {
        if (const auto it = own.find(type); it != own.end() && UiTypeTable::Instance().Find(type)) {
            declarations.push_back(&it->second);
        }
    }
    if (w.kind == WidgetKind::Registered) {
        if (const auto it = own.find(w.type); it != own.end() && UiTypeTable::Instance().Find(w.type)) {
            declarations.insert(declarations.begin(), &it->second);
        }
    }
    for (const std::vector<WidgetRow>* declared : declarations) {
        AppendDeclared(out, w, *declared, depth);
    }
}

/// Appends the declared widgets `declared` of a type of `w` under its path.
void AppendDeclared(std::vector<WidgetRow>& out, const WidgetRow& w, const std::vector<WidgetRow>& list, int depth) {
    for (const WidgetRow& declared : list) {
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
    Shares shares;            ///< the shares of its room, for the small widgets standing inside it
    int localCells = 0;       ///< cells of its own grid handed out (templates)
    int localColumns = 1;     ///< cells across its own grid (templates)
    Vector2 localPitch;       ///< from one cell of its own grid to the next (templates)
    Vector2 localCell;        ///< a cell of its own grid (templates)
    Vector2 extent;           ///< the far corner of those cells, from its top-left (templates)
};

/// The path before the last name ("" for a top-level name).
std::string ParentPath(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

/// The last name of a path.
std::string LastName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

/// Lines of the grid a list takes, across the whole width.
constexpr int kListLines = 3;
/// Columns of a row template's own grid: a row stays narrow enough to stand beside others in a sideways list.
constexpr int kTemplateColumns = 4;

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

/// A widget's room on a grid, in cells.
struct Block {
    int cols = 1;   ///< cells across
    int lines = 1;  ///< cells down
};

/// The cells of a root: each `cell` large, `gap` apart and from the edges, as many across and down as the root holds.
struct Grid {
    Grid(Vector2 rootSize, Vector2 cellSize, float cellGap)
        : size(rootSize),
          cell(cellSize),
          gaps{cellGap, cellGap},
          pitch{std::max(1.0f, cellSize.x + cellGap), std::max(1.0f, cellSize.y + cellGap)},
          columns(std::max(1, static_cast<int>(std::floor((rootSize.x - cellGap) / pitch.x + 1e-3f)))),
          lines(std::max(1, static_cast<int>(std::floor((rootSize.y - cellGap) / pitch.y + 1e-3f)))) {}

    /// The top-left corner of the cell at (`col`, `line`), from the root's top-left.
    [[nodiscard]] Vector2 At(int col, int line) const {
        return {gaps.x + pitch.x * static_cast<float>(col), gaps.y + pitch.y * static_cast<float>(line)};
    }
    /// The size of `b` cells with the gaps between them.
    [[nodiscard]] Vector2 Span(Block b) const {
        return {pitch.x * static_cast<float>(b.cols) - gaps.x, pitch.y * static_cast<float>(b.lines) - gaps.y};
    }
    /// Lowers the lines so that `n` of them fit in the root: a layout with more widgets than its root holds at the
    /// cells' own height still stands inside it, each widget on its own place.
    void Squeeze(int n) {
        if (n <= lines) {
            return;
        }
        lines = n;
        gaps.y = std::min(gaps.y, size.y / static_cast<float>(n) * 0.15f);
        pitch.y = (size.y - gaps.y) / static_cast<float>(n);
        cell.y = std::max(1.0f, pitch.y - gaps.y);
    }

    Vector2 size;   ///< the root's
    Vector2 cell;   ///< a widget's size
    Vector2 gaps;   ///< space between cells, across and down
    Vector2 pitch;  ///< from one cell to the next
    int columns;    ///< cells across the root
    int lines;      ///< lines of cells down the root
};

/// Which cells of a grid are taken, line by line; blocks go to the first place from the top-left that holds them.
class Occupancy {
public:
    explicit Occupancy(int columns) : columns_(columns) {}

    /// Takes the first free place of `b` (clamped to the grid's width) on a grid of `lines` lines: its column and
    /// line. The lines are tried from the edges inwards, the top one, the bottom one, the second, the one above the
    /// bottom..., so the widgets stand at the screen's edges and leave its middle free while there is room (what lies
    /// below the screen's widgets, a map, stays in reach); what does not fit goes below the last line. A shared block
    /// (a panel saved hidden) may lie over other shared ones, as only one of them shows at a time, never over the
    /// others.
    std::pair<int, int> Take(Block b, int lines, bool shared = false) {
        b.cols = std::clamp(b.cols, 1, columns_);
        auto fits = [&](int line) {
            for (int col = 0; line >= 0 && col + b.cols <= columns_; ++col) {
                if (Free(col, line, b, shared)) {
                    Mark(col, line, b, shared ? kShared : kOwn);
                    return col;
                }
            }
            return -1;
        };
        for (int i = 0; i <= (lines - b.lines) / 2 + 1; ++i) {
            const int top = i, bottom = lines - b.lines - i;
            if (top + b.lines <= lines) {
                if (const int col = fits(top); col >= 0) {
                    return {col, top};
                }
            }
            if (bottom > top) {
                if (const int col = fits(bottom); col >= 0) {
                    return {col, bottom};
                }
            }
        }
        for (int line = std::max(0, lines - b.lines + 1);; ++line) {
            if (const int col = fits(line); col >= 0) {
                return {col, line};
            }
        }
    }
    /// The longest run of lines of the first `lines` that hold no taken cell: its first line and its length.
    [[nodiscard]] std::pair<int, int> FreeLines(int lines) const {
        int best = 0, bestLength = 0, start = 0;
        for (int l = 0; l <= lines; ++l) {
            const bool empty = l < lines && (l >= Lines() || std::all_of(taken_[static_cast<size_t>(l)].begin(),
                                                                         taken_[static_cast<size_t>(l)].end(),
                                                                         [](char c) { return c == kFree; }));
            if (!empty) {
                if (l - start > bestLength) {
                    best = start;
                    bestLength = l - start;
                }
                start = l + 1;
            }
        }
        return {best, bestLength};
    }
    /// Takes the cells of `b` at (`col`, `line`), whatever holds them already.
    void Mark(int col, int line, Block b) { Mark(col, line, b, kOwn); }
    /// The lines holding a taken cell, from the top.
    [[nodiscard]] int Lines() const { return static_cast<int>(taken_.size()); }

private:
    static constexpr char kFree = 0, kOwn = 1, kShared = 2;

    [[nodiscard]] bool Free(int col, int line, Block b, bool shared) const {
        for (int l = line; l < line + b.lines && l < Lines(); ++l) {
            for (int c = col; c < col + b.cols; ++c) {
                const char at = taken_[static_cast<size_t>(l)][static_cast<size_t>(c)];
                if (at == kOwn || (at == kShared && !shared)) {
                    return false;
                }
            }
        }
        return true;
    }
    void Mark(int col, int line, Block b, char how) {
        if (Lines() < line + b.lines) {
            taken_.resize(static_cast<size_t>(line + b.lines), std::vector<char>(static_cast<size_t>(columns_), kFree));
        }
        for (int l = line; l < line + b.lines; ++l) {
            for (int c = col; c < col + b.cols; ++c) {
                char& at = taken_[static_cast<size_t>(l)][static_cast<size_t>(c)];
                at = std::max(at, how == kOwn ? kOwn : kShared);
            }
        }
    }

    int columns_;
    std::vector<std::vector<char>> taken_;
};

/// A widget's place: its top-left and size in root coordinates, and the columns its top-left children take.
struct Slot {
    Vector2 at;
    Vector2 size;
    int columns = 1;
};

/// The grid of a root of `o.size`: cells of `o.cell`, or as many columns and lines as the table's root row asks for.
Grid GridOf(const std::vector<WidgetRow>& widgets, const SynthesisOptions& o) {
    const auto own = std::find_if(widgets.begin(), widgets.end(), [](const WidgetRow& w) { return w.name.empty(); });
    if (own == widgets.end() || own->cols <= 0 || own->lines <= 0) {
        return {o.size, o.cell, o.gap};
    }
    const float gap = std::min(
        o.gap, std::min(o.size.x / static_cast<float>(own->cols), o.size.y / static_cast<float>(own->lines)) * 0.15f);
    const Vector2 cell{(o.size.x - gap) / static_cast<float>(own->cols) - gap,
                       (o.size.y - gap) / static_cast<float>(own->lines) - gap};
    return {o.size, {std::max(1.0f, cell.x), std::max(1.0f, cell.y)}, gap};
}

/// What the passes of one synthesis hand on to one another.
struct Plan {
    Plan(const std::string& rootName, const std::vector<WidgetRow>& given, const SynthesisOptions& options)
        : o(options), grid(GridOf(given, options)), widgets(WithOwnWidgets(given)) {
        // The root's own row is no widget: it only cut the grid.
        widgets.erase(std::remove_if(widgets.begin(), widgets.end(), [](const WidgetRow& w) { return w.name.empty(); }),
                      widgets.end());
        root.node.name = rootName;
        root.node.rect = options.fillParent ? Stretch()
                                            : V::Record({{"anchorMin", Vec2(0.5f, 0.5f)},
                                                         {"anchorMax", Vec2(0.5f, 0.5f)},
                                                         {"pivot", Vec2(0.5f, 0.5f)},
                                                         {"sizeDelta", Vec2(options.size.x, options.size.y)},
                                                         {"anchoredPosition", Vec2(0, 0)}});
        for (const WidgetRow& w : widgets) {
            rowOf.emplace(w.name, &w);
        }
    }

    /// A scroll view: of the kind, or of a registered type that counts as one.
    [[nodiscard]] bool IsScroll(const WidgetRow& w) const {
        return w.kind == WidgetKind::Svf ||
               (w.kind == WidgetKind::Registered && UiTypeTable::Instance().IsA(w.type, "ScrollRect"));
    }
    /// The layout group a list content carries ("" for a widget that is none).
    [[nodiscard]] static std::string ListGroupOf(const WidgetRow& w) {
        if (w.kind == WidgetKind::Registered && IsLayoutGroupType(w.type)) {
            return w.type;
        }
        const auto it = std::find_if(w.parts.begin(), w.parts.end(), IsLayoutGroupType);
        return it == w.parts.end() ? std::string() : *it;
    }
    /// A scroll view or a list content.
    [[nodiscard]] bool IsList(const WidgetRow& w) const { return IsScroll(w) || !ListGroupOf(w).empty(); }
    /// A widget whose node a scroll view of its own covers (a filler of rows, which refers to nothing but the list it
    /// fills): it takes the room of a list.
    [[nodiscard]] bool CoveredByList(const WidgetRow& w) const {
        const auto it = dressed.find(w.name);
        if (it == dressed.end()) {
            return false;
        }
        const UiTypeTable& table = UiTypeTable::Instance();
        return std::any_of(it->second.children.begin(), it->second.children.end(), [&](const LayoutNode& c) {
            return !AnchoredTopLeft(c) && std::any_of(c.components.begin(), c.components.end(),
                                                      [&](const auto& k) { return table.IsA(k.type, "ScrollRect"); });
        });
    }
    /// A list content directly under a scroll view of the table, or the widget there that the scroll view's
    /// "content" value names (a picture to pan): that scroll view's content.
    [[nodiscard]] bool Adopted(const WidgetRow& w) const {
        const auto parent = rowOf.find(ParentPath(w.name));
        return parent != rowOf.end() && IsScroll(*parent->second) &&
               (!ListGroupOf(w).empty() || NamedContent(*parent->second, w.name));
    }
    /// Whether the scroll view `scroll` names `name` as its content.
    [[nodiscard]] static bool NamedContent(const WidgetRow& scroll, const std::string& name) {
        return std::any_of(scroll.values.begin(), scroll.values.end(), [&](const auto& v) {
            return v.first == "content" && v.second.IsString() && v.second.text == name;
        });
    }
    /// Whether a widget of the table above `name` (its parent, or further up) is one `is` takes.
    template <class Is>
    [[nodiscard]] bool UnderWidget(const std::string& name, const Is& is) const {
        for (std::string p = ParentPath(name); !p.empty(); p = ParentPath(p)) {
            if (auto it = rowOf.find(p); it != rowOf.end() && is(*it->second)) {
                return true;
            }
        }
        return false;
    }
    [[nodiscard]] bool UnderTemplate(const std::string& name) const {
        return UnderWidget(name, [](const WidgetRow& w) { return w.inactive; });
    }
    [[nodiscard]] bool InsideList(const std::string& name) const {
        return UnderWidget(name, [&](const WidgetRow& w) { return IsList(w); });
    }
    /// The row template nearest above `name`, or "".
    [[nodiscard]] std::string TemplateAbove(const std::string& name) const {
        for (std::string p = ParentPath(name); !p.empty(); p = ParentPath(p)) {
            if (auto it = rowOf.find(p); it != rowOf.end() && it->second->inactive) {
                return p;
            }
        }
        return {};
    }

    const SynthesisOptions& o;
    Grid grid;
    std::map<std::string, std::vector<std::string>> insides;  ///< the small widgets standing inside each widget
    std::map<std::string, std::string> insideOf;              ///< the widget each of those stands inside
    std::vector<WidgetRow> widgets;                           ///< the table with the own widgets of its types
    std::map<std::string, const WidgetRow*> rowOf;            ///< each widget's (first) row, by path
    std::map<std::string, LayoutNode> dressed;                ///< each widget's node with its parts, not yet placed
    std::map<std::string, Slot> slotOf;                       ///< the widgets placed on the root's grid
    Draft root;                                               ///< the tree being made
    std::map<std::string, Draft*> made;                       ///< its nodes by path
    std::vector<V> links;                                     ///< the name records of the root's link
};

/// `preset` with each reference field of registered type `type` that it leaves unset and that the table has a row for
/// below `w`, named after the field ("goBar/goBtnContainer" for the field "goBtnContainer"), set to that row: the row
/// is the reference's widget, with its own kind, parts and room, instead of a child the synthesiser makes.
Preset WithReferenceRows(const Plan& p, const WidgetRow& w, const std::string& type, Preset preset) {
    const UiType* t = UiTypeTable::Instance().Find(type);
    if (!t) {
        return preset;
    }
    for (const UiField* f : UnsetReferences(*t, preset)) {
        const std::string below = w.name + "/" + f->name;
        if (p.rowOf.count(below) != 0) {
            preset.emplace_back(f->name, Ref(below));
        }
    }
    return preset;
}

/// Pass one: each widget's node with the components of its kind and parts, its reference children and tab
/// buttons, and its name records.
void DressRows(Plan& p) {
    std::multiset<std::string> ownNames;
    for (const WidgetRow& w : p.widgets) {
        ownNames.insert(LastName(w.name));
    }
    for (const WidgetRow& w : p.widgets) {
        LayoutNode& node = p.dressed[w.name];
        node.name = LastName(w.name);
        node.active = !w.inactive;
        Preset preset = w.values;
        for (const auto& [field, paths] : w.refLists) {
            std::vector<V> items;
            for (const std::string& path : paths) {
                items.push_back(V::Record({{"$ref", V::String(path)}}));
            }
            preset.emplace_back(field, V::List(std::move(items)));
        }
        if (w.kind == WidgetKind::Registered && IsLayoutGroupType(w.type)) {
            LayoutComponent group = ListGroup(w.type, p.o.cell, p.o.gap);
            for (auto& field : preset) {
                group.fields.push_back(std::move(field));  // the table's values win: set after
            }
            node.components.push_back(std::move(group));
            node.components.push_back(ListFitter(w.type));
        } else {
            if (w.kind == WidgetKind::Registered) {
                preset = WithReferenceRows(p, w, w.type, std::move(preset));
            }
            Dress(node, w.kind, w.type, w.name, 0, std::move(preset));
        }
        for (const std::string& part : w.parts) {
            if (IsLayoutGroupType(part)) {
                node.components.push_back(ListGroup(part, p.o.cell, p.o.gap));
                node.components.push_back(ListFitter(part));
            } else {
                DressType(node, part, w.name, 0, WithReferenceRows(p, w, part, {}));
            }
        }
        // Tab buttons stand beside one another in the widget's room, a cell each, wrapping to further lines.
        for (int t = 0; t < w.tabs; ++t) {
            LayoutNode tab = Child("Tab" + std::to_string(t), TopLeftRect({0, 0}, p.o.cell));
            Dress(tab, WidgetKind::Btn, {}, w.name + "/" + tab.name, 0);
            if (!w.tabType.empty()) {
                DressType(tab, w.tabType, w.name + "/" + tab.name, 0);
            }
            node.children.push_back(std::move(tab));
        }
        p.links.push_back(V::Record({{p.o.linkNameMember, V::String(w.name)},
                                     {p.o.linkObjectMember, V::Record({{"$ref", V::String(w.name)}})}}));
        // An authored layout lists a nested widget by the name its object carries, so a path row is
        // bound by that name too; only where no other row carries or is named it, so two same-named
        // objects on different paths never take each other's binding.
        if (w.name.find('/') != std::string::npos) {
            const std::string own = LastName(w.name);
            if (ownNames.count(own) == 1 && p.rowOf.count(own) == 0) {
                p.links.push_back(V::Record({{p.o.linkNameMember, V::String(own)},
                                             {p.o.linkObjectMember, V::Record({{"$ref", V::String(w.name)}})}}));
            }
        }
    }
}

/// The most widgets a row template holds inside one cell of the grid.
constexpr int kCompactCells = 12;

int LocalCells(Plan& p, const WidgetRow& t);

/// Pass one and a half: the small widgets that stand inside the widget above them, a share of its room each, rather
/// than on a cell of the root's own: a widget with neither widgets below it nor references of its own (a text, an
/// image, a button, a red dot) below a shown widget that takes a place of the grid and holds no list.
void GatherInsides(Plan& p) {
    auto hasRowsBelow = [&](const std::string& name) {
        const std::string below = name + "/";
        return std::any_of(p.widgets.begin(), p.widgets.end(),
                           [&](const WidgetRow& v) { return v.name.compare(0, below.size(), below) == 0; });
    };
    auto holds = [&](const WidgetRow& w) {
        return !p.UnderTemplate(w.name) && !p.Adopted(w) && !w.inactive && !p.IsList(w) && !p.CoveredByList(w) &&
               !w.area;
    };
    auto plain = [&](const WidgetRow& w) { return holds(w) && !w.place && w.cols == 0 && w.lines == 0; };
    for (const WidgetRow& w : p.widgets) {
        if (&w != p.rowOf.at(w.name) || w.tabs > 0 || !plain(w) || p.InsideList(w.name) || hasRowsBelow(w.name) ||
            !TopLeftChildren(p.dressed[w.name]).empty()) {
            continue;
        }
        std::string above = ParentPath(w.name);
        while (!above.empty() && p.rowOf.count(above) == 0) {
            above = ParentPath(above);
        }
        if (above.empty() || !holds(*p.rowOf.at(above)) || p.InsideList(above)) {
            continue;
        }
        p.insides[above].push_back(w.name);
        p.insideOf[w.name] = above;
    }
}

/// Whether a row template spreads its widgets over a grid of cells of its own, four to a line, rather than holding
/// them inside one cell (a share each, as a widget holds its references): one with many widgets does, and one that
/// holds a list, an area or a further template, which need their room. A row of small ones (a bar of buttons, a
/// strip of tabs) so stays small.
bool Spreads(Plan& p, const WidgetRow& t) {
    const auto under = [&](const WidgetRow& w, const std::string& path) {
        return w.name.size() > path.size() + 1 && w.name.compare(0, path.size(), path) == 0 &&
               w.name[path.size()] == '/';
    };
    const auto hasRowsBelow = [&](const WidgetRow& w) {
        return std::any_of(p.widgets.begin(), p.widgets.end(), [&](const WidgetRow& v) { return under(v, w.name); });
    };
    const bool holdsRoomy = std::any_of(p.widgets.begin(), p.widgets.end(), [&](const WidgetRow& w) {
        return under(w, t.name) && (p.IsList(w) || w.area || (w.inactive && hasRowsBelow(w)));
    });
    return holdsRoomy || LocalCells(p, t) > kCompactCells;
}

/// The cells of its own grid a row template hands out: one per widget of the table whose nearest template it is,
/// and one per child standing at its top-left (its references).
int LocalCells(Plan& p, const WidgetRow& t) {
    int n = static_cast<int>(TopLeftChildren(p.dressed[t.name]).size());
    for (const WidgetRow& w : p.widgets) {
        if (&w != p.rowOf.at(w.name)) {
            continue;  // a repeated row is one widget
        }
        if (p.TemplateAbove(w.name) == t.name) {
            ++n;
        }
    }
    return n;
}

/// The shares of a widget's room: its children standing at its top-left (references, tab buttons) and the small
/// widgets of the table standing inside it.
int SharesOf(Plan& p, const WidgetRow& w) {
    const auto inside = p.insides.find(w.name);
    return static_cast<int>(TopLeftChildren(p.dressed[w.name]).size()) +
           (inside == p.insides.end() ? 0 : static_cast<int>(inside->second.size()));
}

/// The room a widget takes on the root's grid: a list the whole width and three lines; a row template where it
/// stands the whole of its own grid, so a panel shown in place covers nothing; a widget with children at its
/// top-left (references, tab buttons) a cell for each, side by side.
Block BlockOf(Plan& p, const WidgetRow& w) {
    Block b;
    if (p.IsList(w) && !p.IsScroll(w) && Plan::ListGroupOf(w) == "HorizontalLayoutGroup") {
        // A sideways row outside a scroll view (a strip of tabs): the whole width, a line.
        b = {p.grid.columns, 1};
    } else if (p.IsList(w) || p.CoveredByList(w)) {
        // Half the width: two lists stand side by side, and a row of a template's own grid fits across.
        b = {std::max(std::min(p.grid.columns, kTemplateColumns + 1), p.grid.columns / 2), kListLines};
    } else if (w.inactive) {
        if (const int n = Spreads(p, w) ? LocalCells(p, w) : 1; n > 1) {
            const int cols = std::min(n, kTemplateColumns);
            b = {cols, (n + cols - 1) / cols};
        }
    } else if (const int n = SharesOf(p, w); n > 2) {
        // Its references, tab buttons and small widgets share its cells, two to a cell, one above the other.
        const int cells = (n + 1) / 2;
        const int cols = std::min(cells, p.grid.columns);
        b = {cols, (cells + cols - 1) / cols};
    }
    // The table's own room wins; negative columns leave that many of the width free. A row template given its room
    // holds its widgets inside it (see `MakeNodes`): a cell cloned into a sideways row stays that small.
    b.cols = w.cols > 0 ? w.cols : w.cols < 0 ? std::max(1, p.grid.columns + w.cols) : b.cols;
    b.lines = w.lines > 0 ? w.lines : b.lines;
    return b;
}

/// A widget's place on the grid, in cells.
struct CellSlot {
    int col = 0;
    int line = 0;
    Block block;
};

/// The places of `PlaceOnGrid` on a grid of `lines` lines; the lines they take in all.
int PlaceCells(Plan& p, int lines, std::map<std::string, CellSlot>& out) {
    const int columns = p.grid.columns;
    Occupancy cells(columns);
    std::vector<const WidgetRow*> hidden, areas;
    auto takesCells = [&](const WidgetRow& w) {
        return &w == p.rowOf.at(w.name) && !p.UnderTemplate(w.name) && !p.Adopted(w) &&
               !(w.inactive && p.InsideList(w.name)) && p.insideOf.count(w.name) == 0;
    };
    auto clamped = [&](const WidgetRow& w) {
        Block b = BlockOf(p, w);
        b.cols = std::clamp(b.cols, 1, columns);
        return b;
    };
    // Widgets the table places at an edge take their cells first.
    for (const WidgetRow& w : p.widgets) {
        if (!w.place || !takesCells(w)) {
            continue;
        }
        const Block b = clamped(w);
        const int col = w.place->col < 0 ? columns + w.place->col - b.cols + 1 : w.place->col;
        const int line = w.place->line < 0 ? lines + w.place->line - b.lines + 1 : w.place->line;
        const CellSlot slot{std::clamp(col, 0, columns - b.cols), std::max(0, line), b};
        cells.Mark(slot.col, slot.line, b);
        out[w.name] = slot;
    }
    for (const WidgetRow& w : p.widgets) {
        if (out.count(w.name) != 0 || !takesCells(w)) {
            continue;
        }
        if (w.area) {
            areas.push_back(&w);
        } else if (w.inactive) {
            hidden.push_back(&w);
        } else {
            const Block b = clamped(w);
            const auto [col, line] = cells.Take(b, lines);
            out[w.name] = {col, line, b};
        }
    }
    for (const WidgetRow* w : hidden) {
        const Block b = clamped(*w);
        const auto [col, line] = cells.Take(b, lines, true);
        out[w->name] = {col, line, b};
    }
    int used = cells.Lines();
    if (!areas.empty()) {
        // Areas share the longest run of free lines (the middle the others leave), a list's height at least each;
        // without one, the lines below all.
        auto [first, free] = cells.FreeLines(lines);
        if (free < kListLines * static_cast<int>(areas.size())) {
            first = used;
            free = std::max(kListLines * static_cast<int>(areas.size()), lines - used);
        }
        const int each = free / static_cast<int>(areas.size());
        for (const WidgetRow* w : areas) {
            out[w->name] = {0, first, {columns, each}};
            first += each;
            used = std::max(used, first);
        }
    }
    return used;
}

/// Pass two: a place on the root's grid for every widget that takes one, from the top-left; a widget under a row
/// template takes a cell of the template's own grid instead, a list content the inside of its scroll view and a
/// row template inside a list nothing (the list lays its clones out). The widgets the table places at an edge come
/// first, then the shown ones; then the panels saved hidden, each over the room of the others but clear of the shown
/// ones; then the areas, over the lines left. When they take more lines than the root holds, the lines are lowered
/// until they all fit.
void PlaceOnGrid(Plan& p) {
    std::map<std::string, CellSlot> cells;
    int lines = p.grid.lines;
    // The edges move down as the lines grow: a few rounds settle where everything stands.
    for (int round = 0; round < 4; ++round) {
        cells.clear();
        const int used = PlaceCells(p, lines, cells);
        if (used <= lines) {
            break;
        }
        lines = used;
    }
    p.grid.Squeeze(lines);
    for (const auto& [name, slot] : cells) {
        p.slotOf[name] = {p.grid.At(slot.col, slot.line), p.grid.Span(slot.block), slot.block.cols};
    }
}

/// Whether `w` is a list content whose table aligns its rows right: it grows leftwards from its place's right edge.
bool AlignsRight(const WidgetRow& w) {
    if (Plan::ListGroupOf(w).empty()) {
        return false;
    }
    return std::any_of(w.values.begin(), w.values.end(), [](const auto& v) {
        return v.first == "childAlignment" && v.second.IsString() && v.second.text.find("Right") != std::string::npos;
    });
}

/// Pass three: the tree, each widget's dressed node at its place (a node of a path that is no widget stretched over
/// its parent), its top-left children laid out inside it (a row template's on its own grid).
void MakeNodes(Plan& p) {
    const Vector2 cell = p.grid.cell;
    // The next cell of a template's own grid, in root coordinates.
    auto localCell = [&](Draft& t) {
        const int i = t.localCells++;
        const Vector2 off{t.localPitch.x * static_cast<float>(i % t.localColumns),
                          t.localPitch.y * static_cast<float>(i / t.localColumns)};
        t.extent = {std::max(t.extent.x, off.x + t.localCell.x), std::max(t.extent.y, off.y + t.localCell.y)};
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
    auto at = [](const Draft& d, const Draft& parent) { return Vector2{d.at.x - parent.at.x, d.at.y - parent.at.y}; };
    for (const WidgetRow& w : p.widgets) {
        Draft* parent = &p.root;
        std::string sofar;
        for (const std::string& step : SplitPath(w.name)) {
            sofar = sofar.empty() ? step : sofar + "/" + step;
            if (auto it = p.made.find(sofar); it != p.made.end()) {
                parent = it->second;
                continue;
            }
            auto d = std::make_unique<Draft>();
            d->parent = parent;
            const auto row = p.rowOf.find(sofar);
            int columns = 0;
            Vector2 size = cell;  // the room its top-left children share
            if (row == p.rowOf.end()) {
                d->at = parent->at;
                d->node = Child(step, Stretch());
            } else {
                // What its own grid holds is told from its dressed node, before the node moves into the tree. A
                // template whose table gives its room keeps its widgets inside that room, as shares of it.
                const bool ownRoom = row->second->cols != 0 || row->second->lines != 0;
                const bool spreads = row->second->inactive && !ownRoom && Spreads(p, *row->second);
                const int ownCells = row->second->inactive ? LocalCells(p, *row->second) : 0;
                d->node = std::move(p.dressed.at(sofar));
                if (const auto in = p.insideOf.find(sofar); in != p.insideOf.end()) {
                    // A small widget: a share of the room of the widget above it.
                    Draft& holder = *p.made.at(in->second);
                    d->at = holder.at + holder.shares.At(holder.shares.next++);
                    size = holder.shares.own;
                    d->node.rect = TopLeftRect(at(*d, *parent), size);
                } else if (Draft* t = templateAbove(parent)) {
                    d->at = localCell(*t);
                    size = t->localCell;
                    d->node.rect = TopLeftRect(at(*d, *parent), size);
                } else if (p.Adopted(*row->second)) {
                    // The scroll view's content: a list across its top, growing down with its rows; a picture at
                    // its top-left, at its own size.
                    d->at = parent->at;
                    d->node.rect = Plan::ListGroupOf(*row->second).empty()
                                       ? TopLeftRect({0, 0}, cell)
                                       : V::Record({{"anchorMin", Vec2(0, 1)},
                                                    {"anchorMax", Vec2(1, 1)},
                                                    {"pivot", Vec2(0, 1)},
                                                    {"sizeDelta", Vec2(0, 0)},
                                                    {"anchoredPosition", Vec2(0, 0)}});
                } else if (const auto slot = p.slotOf.find(sofar); slot != p.slotOf.end()) {
                    d->at = slot->second.at;
                    // An area's pivot is its centre: a screen places what it shows there about its middle.
                    d->node.rect = AlignsRight(*row->second) ? TopRightRect(at(*d, *parent), slot->second.size)
                                   : row->second->area       ? CentredRect(at(*d, *parent), slot->second.size)
                                                             : TopLeftRect(at(*d, *parent), slot->second.size);
                    columns = slot->second.columns;
                    size = slot->second.size;
                } else {
                    // A row template of a list: the list places its clones, the template encloses its own grid.
                    d->at = parent->at;
                    d->node.rect = TopLeftRect({0, 0}, cell);
                }
                d->isTemplate = row->second->inactive;
                if (d->isTemplate) {
                    // Its own grid: cells of the root's size, four to a line, or shares of its one cell.
                    if (spreads) {
                        d->localColumns = kTemplateColumns;
                        d->localPitch = p.grid.pitch;
                        d->localCell = cell;
                    } else {
                        const int n = std::max(1, ownCells);
                        d->localColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n)))));
                        const int lines = (n + d->localColumns - 1) / d->localColumns;
                        d->localPitch = {size.x / static_cast<float>(d->localColumns),
                                         size.y / static_cast<float>(lines)};
                        d->localCell = {std::max(1.0f, d->localPitch.x - std::min(4.0f, d->localPitch.x * 0.1f)),
                                        std::max(1.0f, d->localPitch.y - std::min(4.0f, d->localPitch.y * 0.1f))};
                    }
                    // The template's own children (its references) go on its grid too, not stacked over its rect.
                    for (LayoutNode* child : TopLeftChildren(d->node)) {
                        const Vector2 c = localCell(*d);
                        child->rect = TopLeftRect({c.x - d->at.x, c.y - d->at.y}, d->localCell);
                        ArrangeInside(*child, SquareColumns(*child), d->localCell);
                    }
                } else {
                    const auto inside = p.insides.find(sofar);
                    const int extra = inside == p.insides.end() ? 0 : static_cast<int>(inside->second.size());
                    d->shares = ArrangeInside(d->node, columns > 0 ? columns : SquareColumns(d->node), size, extra);
                }
            }
            Draft* raw = d.get();
            parent->kids.push_back(std::move(d));
            p.made.emplace(sofar, raw);
            parent = raw;
        }
    }
}

/// The cell size of a grid list content (its `GridLayoutGroup`), or null when `node` carries none.
V* GridCellSize(LayoutNode& node) {
    for (LayoutComponent& c : node.components) {
        if (c.type != "GridLayoutGroup") {
            continue;
        }
        for (auto& [field, value] : c.fields) {
            if (field == "cellSize") {
                return &value;
            }
        }
    }
    return nullptr;
}

/// Pass four: a row template encloses the cells of its own grid, so a row cloned under a list takes the room its
/// widgets need; a grid list's cells are never smaller than a template standing in it.
void FitTemplates(Plan& p) {
    for (const auto& [path, d] : p.made) {
        if (!d->isTemplate || d->localCells == 0 || !AnchoredTopLeft(d->node)) {
            continue;
        }
        const Vector2 size{std::max(p.grid.cell.x, d->extent.x), std::max(p.grid.cell.y, d->extent.y)};
        d->node.rect = TopLeftRect({d->at.x - d->parent->at.x, d->at.y - d->parent->at.y}, size);
        if (V* cellSize = GridCellSize(d->parent->node); cellSize && cellSize->items.size() == 2) {
            *cellSize = Vec2(std::max(static_cast<float>(cellSize->items[0].number), size.x),
                             std::max(static_cast<float>(cellSize->items[1].number), size.y));
        }
    }
}

/// Pass five: a scroll view whose content the table names clips and moves that content: its own viewport and
/// content give way, and its own rect is the viewport.
void AdoptListContents(Plan& p) {
    for (const WidgetRow& w : p.widgets) {
        if (!p.Adopted(w)) {
            continue;
        }
        const std::string scrollPath = ParentPath(w.name);
        LayoutNode& scroll = p.made.at(scrollPath)->node;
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
}

}  // namespace

LayoutNode SynthesizeLayout(const std::string& rootName, const std::vector<WidgetRow>& given,
                            const SynthesisOptions& o) {
    Plan plan(rootName, given, o);
    DressRows(plan);
    GatherInsides(plan);
    PlaceOnGrid(plan);
    MakeNodes(plan);
    FitTemplates(plan);
    AdoptListContents(plan);
    if (!o.linkType.empty()) {
        plan.root.node.components.push_back(Comp(o.linkType, {{o.linkField, V::List(std::move(plan.links))}}));
    }
    return Flatten(plan.root);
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
        if (w.name.empty()) {
            continue;  // the root's own row: it only cuts the grid
        }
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
