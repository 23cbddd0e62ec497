// Minimal layouts from widget tables, and the check of an authored layout against the table.
#pragma once

#include <cstdint>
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

/// One row of a widget table.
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
        "gamobject";         ///< the reference member of a record (sic, as the link record names it)
    Vector2 size{800, 600};  ///< the root's size
    Vector2 cell{180, 60};   ///< a widget's size
    float gap = 10;          ///< space between cells
};

/// A layout holding every widget of `widgets` under a root named `rootName`: each on its own
/// cell of a grid (rows from the top-left, as many columns as fit), so none overlaps another,
/// with the components of its kind and its parts, and its tab buttons side by side inside its
/// cell. A widget named by a path sits under the chain of nodes its path names; a node of the
/// chain that is no widget itself covers its parent and takes no press. Reference fields of a registered type get a
/// child named after the field, of the referenced type, wired to it (optional ones stay unset); a registered type that
/// counts as a `ScrollRect` gets the viewport and content of a scroll view. The widgets a registered type carries
/// come first on its object; a selectable type without a graphic gets an image, so every button, toggle and input
/// field takes presses. An inactive widget's object is saved inactive; its values and reference lists are set
/// on its registered component.
///
/// Lists. A scroll view takes whole lines of the grid across the root's width (three lines high); its content
/// ("Viewport/Content") carries a `VerticalLayoutGroup` that stands the rows cloned into it one below the other,
/// leaving their sizes alone, and a `ContentSizeFitter` that grows it with them. A widget with a
/// "VerticalLayoutGroup", "HorizontalLayoutGroup" or "GridLayoutGroup" among its parts (or of such a registered type)
/// is a list content: the group is set up the same way (a grid by the cell size), with a fitter along its axis, and it
/// takes the lines of a list. A list content directly under a scroll view ("svfList/goContent") is that scroll view's
/// content: the scroll view clips it by its own rect and has no synthesised viewport. An inactive widget is a row
/// template: its widgets (its table rows below it and its reference children) take cells of its own grid, from its
/// top-left, and its rect encloses them, so each clone of it carries its widgets inside its own rect (where it
/// stands it keeps one cell: a panel saved hidden and shown in place may cover the cells after it). A list content
/// outside a scroll view grows over the lines below its own as rows are added: put it under a scroll view.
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
