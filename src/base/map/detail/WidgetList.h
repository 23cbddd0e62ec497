// The widget list both map records keep: add once, remove, close from the last.
#pragma once

#include <algorithm>
#include <vector>

#include "base/ui/MapSceneChildUI.h"
#include "engine/core/Life.h"

namespace wendle::detail {

using WidgetList = std::vector<eng::Ref<MapSceneChildUI>>;

/// Appends `ui`; false (nothing added) when it is already there. Dead entries are dropped.
inline bool AddWidget(WidgetList& list, MapSceneChildUI* ui) {
    std::erase_if(list, [](const eng::Ref<MapSceneChildUI>& r) { return !r.IsAlive(); });
    if (!ui || std::find(list.begin(), list.end(), ui) != list.end()) {
        return false;
    }
    list.emplace_back(ui);
    return true;
}

/// Removes `ui`; false when it was not there.
inline bool RemoveWidget(WidgetList& list, MapSceneChildUI* ui) {
    std::erase_if(list, [](const eng::Ref<MapSceneChildUI>& r) { return !r.IsAlive(); });
    auto it = std::find(list.begin(), list.end(), ui);
    if (!ui || it == list.end()) {
        return false;
    }
    list.erase(it);
    return true;
}

/// Closes every widget, the last first (a closing widget may detach itself meanwhile).
inline void CloseAllWidgets(const WidgetList& list) {
    const WidgetList copy = list;
    for (auto it = copy.rbegin(); it != copy.rend(); ++it) {
        if (MapSceneChildUI* ui = it->get()) {
            ui->CloseUI();
        }
    }
}

/// The first widget of kind T in the list, or null.
template <class T>
[[nodiscard]] T* FirstWidget(const WidgetList& list) {
    for (const auto& ui : list) {
        if (auto* t = dynamic_cast<T*>(ui.get())) {
            return t;
        }
    }
    return nullptr;
}

/// Closes the first widget of kind T, when there is one.
template <class T>
void CloseFirstWidget(const WidgetList& list) {
    if (T* t = FirstWidget<T>(list)) {
        t->CloseUI();
    }
}

/// Re-places every widget.
inline void UpdateWidgetPositions(const WidgetList& list) {
    for (const auto& r : list) {
        if (MapSceneChildUI* ui = r.get()) {
            ui->UpdatePosition();
        }
    }
}

}  // namespace wendle::detail
