// Bound widget rows whose widget goes where a member pointer cannot reach: a list, a pair, a panel's field.
#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle::widget_put {

/// A row whose widget (its component `T`, or the object itself for `eng::SceneObject`; null when the layout lacks it)
/// the binder hands to `put(owner, widget)`: a slot of a list, a field of a panel the screen holds, a pair.
template <class Owner, class T = eng::SceneObject, class F>
BoundWidget<Owner> Put(eng::WidgetRow row, F put) {
    std::string name = bind_detail::LastName(row.name);
    return {std::move(row), [name = std::move(name), put = std::move(put)](Owner& owner, UILink& link) {
                if constexpr (std::is_same_v<T, eng::SceneObject>) {
                    put(owner, link.Get(name));
                } else {
                    put(owner, link.Get<T>(name));
                }
            }};
}

/// A row whose widget is appended to `list` (null when the layout lacks it, so each row keeps its slot): the rows of
/// one list in the table's order fill it in that order.
template <class Owner, class T>
BoundWidget<Owner> Listed(eng::WidgetRow row, std::vector<eng::Ref<T>> Owner::*list) {
    return Put<Owner, T>(std::move(row), [list](Owner& owner, T* widget) { (owner.*list).emplace_back(widget); });
}

}  // namespace wendle::widget_put
