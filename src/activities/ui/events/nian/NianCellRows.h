// The year-beast cells' binding: a cell bound once through its own link, and its fixed labels.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle::nian_cells {

/// Binds `cell` from `table` through the link on its own object, once: true when this call bound it (nothing
/// without a link).
template <class Cell>
bool BindOnce(Cell& cell, bool& bound, const BindTable<Cell>& table) {
    if (bound) {
        return false;
    }
    UILink* link = cell.GameObject().template GetComponent<UILink>();
    if (!link) {
        return false;
    }
    bound = true;
    BindWidgets(table, cell, *link);
    return true;
}

/// The object at `path` in a cell: its first name is in the cell's link, the rest of the path below that object.
inline eng::SceneObject* ObjectAt(UILink& link, std::string_view path) {
    const size_t cut = path.find('/');
    eng::SceneObject* top = link.Get(path.substr(0, cut));
    if (cut == std::string_view::npos || !top) {
        return top;
    }
    eng::Transform* child = top->transform().Find(path.substr(cut + 1));
    return child ? &child->GameObject() : nullptr;
}

/// The text at `path` in a cell (see `ObjectAt`).
inline eng::Text* TextAt(UILink& link, std::string_view path) {
    if (path.find('/') == std::string_view::npos) {
        return link.Get<eng::Text>(path);
    }
    eng::SceneObject* o = ObjectAt(link, path);
    return o ? o->GetComponent<eng::Text>() : nullptr;
}

/// A fixed label of a cell: the text at `path`, set from `key` when the cell binds.
template <class Cell>
BoundWidget<Cell> Label(std::string path, const char* key) {
    eng::WidgetRow row{path, eng::WidgetKind::Txt, {}};
    return {std::move(row), [path = std::move(path), key](Cell&, UILink& link) {
                if (eng::Text* t = TextAt(link, path)) {
                    t->SetText(Localization::GetText(key));
                }
            }};
}

}  // namespace wendle::nian_cells
