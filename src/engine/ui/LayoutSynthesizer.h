// Minimal layouts from widget tables, and the check of an authored layout against the table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutData.h"

namespace eng {

class SceneObject;

/// What a named widget is.
enum class WidgetKind : uint8_t {
    Btn,         ///< a button (image, button, label)
    Txt,         ///< a text
    Img,         ///< an image
    Go,          ///< a plain object or container
    Svf,         ///< a scroll view (viewport and content)
    Slider,      ///< a slider (fill and handle)
    Input,       ///< an input field (label and placeholder)
    Toggle,      ///< a toggle (check mark)
    Effect,      ///< an effect holder (a plain object)
    Registered,  ///< a component type of the type table (`type`)
};

/// A place on a synthesised layout's grid of cells: a column and a line, a negative one counted from the right or
/// bottom edge (-1 the last).
struct GridPlace {
    int col = 0;   ///< the column from the left (negative: from the right)
    int line = 0;  ///< the line from the top (negative: from the bottom)
};

/// One row of a widget table. A row with an empty name is the root's own: it names no widget, and its `cols` and
/// `lines`, when given, cut the root's grid into that many columns and lines of cells (a screen over a map keeps its
/// widgets small, at the edges, and the map in reach between them).
struct WidgetRow {
    std::string name;                     ///< the name code binds ("btnClose"); a path ("goHead/txtLv") names a
                                          ///< widget under the node of the path before it, bound by its last name
    WidgetKind kind = WidgetKind::Go;     ///< what it is
    std::string type;                     ///< for `Registered`: the component type
    std::vector<std::string> parts = {};  ///< registered component types placed on the widget besides its kind's;
                                          ///< a layout group among them makes it a list content (see below)
    int tabs = 0;                         ///< tab buttons made under the widget ("Tab0", "Tab1"...), for a tab group
    std::string tabType = {};             ///< the registered component each tab button carries
    bool inactive = false;                ///< the widget's object is saved inactive (a template code clones)
    /// Field values of the registered component (`type`); a reference field's value is the path of its target from
    /// the root ("." for the root itself), and a reference field given here gets no child of its own.
    std::vector<std::pair<std::string, LayoutValue>> values = {};
    /// List fields of the registered component, each filled with references to these paths (from the root), in order.
    std::vector<std::pair<std::string, std::vector<std::string>>> refLists = {};
    /// For `Registered`: the type may be missing, as it comes with a library above the table's; without it the widget
    /// is a plain object, and the check asks only that it is there.
    bool optional = false;
    /// The widget is an area (a host's page area, where a page is attached): it takes the whole lines of the root left
    /// below the other widgets, so what is shown in it has room and covers nothing.
    bool area = false;
    /// Where the widget stands on the root's grid, for a table that puts it at an edge of the screen (a corner group):
    /// its cells are taken before any other widget's. None: the first free place from the top-left.
    std::optional<GridPlace> place = {};
    int cols = 0;   ///< the columns it takes on the grid; 0: what its kind takes; negative: all but that many;
                    ///< more than the grid has: the whole width
    int lines = 0;  ///< the lines it takes on the grid; 0: what its kind takes (three for a list)
};

/// The kind a name's lower-case prefix gives ("btnClose": Btn); Go when none matches.
[[nodiscard]] WidgetKind WidgetKindOf(std::string_view name);
/// A table from names, kinds by the prefix of each name's last path name ("goUpgrade/btnUpgrade": Btn).
[[nodiscard]] std::vector<WidgetRow> WidgetTable(const std::vector<std::string>& names);
/// The same for `names` under the node `under` ("goRow" and "btnBuy" give "goRow/btnBuy"; "" adds nothing).
[[nodiscard]] std::vector<WidgetRow> WidgetTable(const std::string& under, const std::vector<std::string>& names);

/// Where the names go and how the widgets are laid out.
struct SynthesisOptions {
    std::string linkType;                 ///< component on the root that gets the names (none: skipped)
    std::string linkField = "links";      ///< its list field: records of a name and a reference
    std::string linkNameMember = "name";  ///< the name member of a record
    std::string linkObjectMember =
        "gamobject";           ///< the reference member of a record (sic, as the link record names it)
    Vector2 size{1920, 1080};  ///< the root's size: the screen (or page area) it is shown on
    Vector2 cell{180, 60};     ///< a widget's size
    float gap = 10;            ///< space between cells
    bool fillParent = false;   ///< the root stretches over its parent (a page in its area) instead of standing
                               ///< centred in it at `size`; `size` is then the parent's size
};

/// A layout holding every widget of `widgets` under a root named `rootName`, laid out inside the root's `size`: each
/// widget on a place of a grid of cells from the top-left (as many columns and lines as the root holds), so none
/// overlaps another, with the components of its kind and its parts. A widget named by a path sits under the chain of
/// nodes its path names; a node of the chain that is no widget itself covers its parent and takes no press.
/// Reference fields of a registered type get a child named after the field, of the referenced type, wired to it
/// (optional ones stay unset); those children and a widget's tab buttons stand side by side inside the widget, which
/// takes a cell for each of them, so they never reach over another widget. A registered type that counts as a
/// `ScrollRect` gets the viewport and content of a scroll view. The widgets a registered type carries come first on
/// its object; a selectable type without a graphic gets an image, so every button, toggle and input field takes
/// presses. An inactive widget's object is saved inactive; its values and reference lists are set on its registered
/// component. An area (`WidgetRow::area`) takes the lines left below the others, its pivot at its centre, so what a
/// screen places in it by position stands about its middle (a page attached there stretches over it).
///
/// Lists. A scroll view takes whole lines of the grid across the root's width (three lines high); its content
/// ("Viewport/Content") carries a `VerticalLayoutGroup` that stands the rows cloned into it one below the other,
/// leaving their sizes alone, and a `ContentSizeFitter` that grows it with them. A widget with a
/// "VerticalLayoutGroup", "HorizontalLayoutGroup" or "GridLayoutGroup" among its parts (or of such a registered type)
/// is a list content: the group is set up the same way (a grid by the cell size), with a fitter along its axis, and it
/// takes the lines of a list. A list content directly under a scroll view ("svfList/goContent") is that scroll view's
/// content: the scroll view clips it by its own rect and has no synthesised viewport. So is the widget directly under a
/// scroll view that the scroll view's "content" value names (a picture to pan), standing at its top-left at its own
/// size. An inactive widget is a row
/// template: its widgets (its table rows below it and its reference children) take cells of its own grid, from its
/// top-left, four to a line, and its rect encloses them, so each clone of it carries its widgets inside its own rect;
/// where it stands outside a list it takes the room of its whole grid, so a panel saved hidden and shown in place
/// covers nothing, and a grid list it stands in has cells at least its size. A list content outside a scroll view
/// grows over the lines below its own as rows are added: put it under a scroll view.
[[nodiscard]] LayoutNode SynthesizeLayout(const std::string& rootName, const std::vector<WidgetRow>& widgets,
                                          const SynthesisOptions& options = {});

/// Declares the built-in widget types ("Button") an object of registered type `type` also carries, as its behaviour
/// takes them from its own object: a layout made for the type puts them on the object before the type's component.
/// Declare before layouts are made; a later declaration for the same type replaces the earlier one.
void DeclareCarriedWidgets(const std::string& type, std::vector<std::string> widgets);

/// Declares the widgets an object of registered type `type` holds below it, named from that object ("goSkill/btnUp"):
/// wherever a table names a widget of that type, and the type is registered, the layout made from the table and the
/// check against it take these widgets under the widget's own path (and theirs under them), so a panel made by a
/// library above the table's brings its widgets with it. Their values and reference lists name paths from the type's
/// object ("." for the object itself). Declare before layouts are made; a later declaration for the same type replaces
/// the earlier one.
void DeclareOwnWidgets(const std::string& type, std::vector<WidgetRow> widgets);

/// `widgets` with the declared own widgets of each registered widget's type right after it, under its path (see
/// `DeclareOwnWidgets`); a type without a declaration, or not registered, adds nothing.
[[nodiscard]] std::vector<WidgetRow> WithOwnWidgets(const std::vector<WidgetRow>& widgets);

/// What is wrong with a built layout against its widget table: missing names (a path is looked
/// up from its first name down, child by child), widgets of the wrong kind, missing parts, too
/// few tab buttons, reference fields (a base type's too, optional ones not) left unset and reference lists
/// holding fewer references than the table gives, one line each, naming the widget. The declared own widgets of the
/// table's registered types are checked too.
[[nodiscard]] std::vector<std::string> CheckLayout(const SceneObject& root, const std::vector<WidgetRow>& widgets);

}  // namespace eng
