// The rows a filled list shows, and a row brought into the list's viewport as a player would: by dragging the list
// on the screen's own layout, never by growing the list or shrinking its rows.
#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiPresser.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/ScrollViewFiller.h"

namespace wendle::test {

/// The rows of `T` the list shows, in order.
template <class T>
std::vector<T*> ShownRows(const ScrollViewFiller& svf) {
    std::vector<T*> out;
    for (const ScrollFillView& v : svf.AllItems()) {
        if (auto* row = v.As<T>(); row && v.GameObject()->ActiveSelf()) {
            out.push_back(row);
        }
    }
    return out;
}

/// The row that `find` gives, the scroll list `list` first dragged as a player would (`UiDriver::DragListUntil`)
/// until that row's centre shows in the list's viewport. For the lists that make a row's view only while it shows,
/// so `find` is asked again after each drag. Null (a test failure) when there is no list or no drag brings it there.
template <class Row>
Row* DragToRow(eng::test::UiDriver& ui, eng::ScrollRect* list, const std::function<Row*()>& find) {
    if (!list) {
        ADD_FAILURE() << "no scroll list";
        return nullptr;
    }
    Row* row = nullptr;
    const bool shown = ui.DragListUntil(*list, [&] {
        row = find();
        return row && eng::test::UiDriver::InViewport(*list, row->GameObject());
    });
    return shown ? row : nullptr;
}

/// The shown row of `T` that `pick` chooses, brought into the list's viewport by dragging the list as a player would.
/// Null (a test failure) when no drag brings it there.
template <class T>
T* ScrollToRow(eng::test::UiDriver& ui, ScrollViewFiller* svf, const std::function<bool(T&)>& pick) {
    eng::ScrollRect* list = svf ? svf->ScrollView.get() : nullptr;
    return DragToRow<T>(ui, list, [&]() -> T* {
        for (T* row : ShownRows<T>(*svf)) {
            if (pick(*row) && eng::test::UiDriver::InViewport(*list, row->GameObject())) {
                return row;
            }
        }
        return nullptr;
    });
}

/// The view of `T` showing the list's row `idx`, brought into the list's viewport by dragging the list as a player
/// would. Null (a test failure) when no drag brings it there.
template <class T>
T* ScrollToIndex(eng::test::UiDriver& ui, ScrollViewFiller* svf, int32_t idx) {
    return DragToRow<T>(ui, svf ? svf->ScrollView.get() : nullptr, [&]() -> T* {
        const std::vector<ScrollFillView>& views = svf->AllItems();
        const int32_t at = idx - svf->_startIdx();
        if (at < 0 || static_cast<size_t>(at) >= views.size() ||
            !views[static_cast<size_t>(at)].GameObject()->ActiveSelf()) {
            return nullptr;
        }
        return views[static_cast<size_t>(at)].As<T>();
    });
}

/// What `read` gives for each row of the list, in the list's order, each row looked at where the list shows it: the
/// list is dragged to every row in turn, as a player reads a list longer than its viewport. Stops (with a test
/// failure) at a row no drag brings into view.
template <class T, class Read>
auto ReadRows(eng::test::UiDriver& ui, ScrollViewFiller* svf, Read read) {
    std::vector<std::invoke_result_t<Read, T&>> out;
    const int32_t count = svf ? svf->ItemsParams().Count() : 0;
    for (int32_t i = 0; i < count; ++i) {
        T* row = ScrollToIndex<T>(ui, svf, i);
        if (!row) {
            break;
        }
        out.push_back(read(*row));
    }
    return out;
}

/// Presses `o` through the presser as a player would: when it lies on a row outside its list's viewport, the list
/// is first dragged until it shows. False (a test failure) when it cannot be pressed.
inline bool PressShown(eng::test::UiDriver& ui, const eng::SceneObject& o) {
    if (!eng::UiPresser::ReachPoint(o, "") && !ui.ScrollTo(o, "")) {
        return false;
    }
    return ui.Click(o, "");
}

}  // namespace wendle::test
