// One row of a PvE level list: four level slots, of which a row of two shows two.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/ui/pve/UIPvELevelsItem.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

/// A plain object over a row's widget table, made once per row object.
template <class T>
class UIPvELevelsContent {
public:
    static constexpr int32_t kSlots = 4;  ///< slots in a row's layout

    /// The name of slot `i` (1 to 4) in a row's table.
    [[nodiscard]] static std::string SlotName(int32_t i) { return "goLevels" + std::to_string(i); }

    /// The row's four slots, each named once: each makes its slot's item over the slot's own link, hidden.
    static const BindTable<UIPvELevelsContent>& Bindings() {
        static const BindTable<UIPvELevelsContent> table = [] {
            using C = UIPvELevelsContent;
            BindTable<C> t;
            for (int32_t i = 1; i <= kSlots; ++i) {
                const std::string name = SlotName(i);
                t.emplace_back(eng::WidgetRow{name, eng::WidgetKind::Go, {}}, [name](C& c, UILink& link) {
                    auto item = std::make_unique<UIPvELevelsItem<T>>();
                    item->InitBase(link.Get<UILink>(name));
                    item->SetActive(false);
                    c._levels.push_back(std::move(item));
                });
            }
            return t;
        }();
        return table;
    }

    /// The rows of a row template at `path` (saved inactive: the list copies it) with its four slots.
    static std::vector<eng::WidgetRow> Widgets(const std::string& path) {
        std::vector<std::string> slots;
        for (const BoundWidget<UIPvELevelsContent>& row : Bindings()) {
            slots.push_back(row.name);
        }
        std::vector<eng::WidgetRow> rows = {UILink::NestedRow(path, slots, {}, true)};
        for (const std::string& slot : slots) {
            for (eng::WidgetRow& row : UIPvELevelsItem<T>::Widgets(path + "/" + slot)) {
                rows.push_back(std::move(row));
            }
        }
        return rows;
    }

    /// The object of slot `k` (from 0); null without one.
    [[nodiscard]] const eng::SceneObject* SlotObject(size_t k) const {
        return k < _levels.size() && _levels[k] ? _levels[k]->Root() : nullptr;
    }

    /// Makes the four slots, each hidden, once.
    void InitBase(UILink* uilink) {
        if (!uilink || _levels.size() > 3) {
            return;
        }
        BindWidgets(Bindings(), *this, *uilink);
    }

    /// Shows `data` as row `index`: slot k with level k, the slots past the levels hidden.
    void Show(const std::vector<std::shared_ptr<T>>& data, int32_t index, int32_t curLevel) {
        _levelsDatas = data;
        _listIndex = index;
        for (size_t k = 0; k < _levels.size(); ++k) {
            if (k < _levelsDatas.size()) {
                _levels[k]->SetActive(true);
                _levels[k]->Show(_levelsDatas[k], index, curLevel);
            } else {
                _levels[k]->SetActive(false);
            }
        }
    }

    /// Marks the slot whose level is `selectID`; whether one matched.
    bool SetSelect(int32_t selectID) {
        bool matched = false;
        for (size_t k = 0; k < _levels.size(); ++k) {
            if (k >= _levelsDatas.size() || !_levelsDatas[k]) {
                _levels[k]->SetActive(false);
                continue;
            }
            const bool on = _levelsDatas[k]->LevelsID() == selectID;
            _levels[k]->SetActive(true);
            _levels[k]->SetSelect(on);
            matched |= on;
        }
        return matched;
    }

    std::vector<std::unique_ptr<UIPvELevelsItem<T>>> _levels;  ///< the slots
    std::vector<std::shared_ptr<T>> _levelsDatas;              ///< the row's levels
    int32_t _listIndex = -1;                                   ///< the row index, -1 until shown
};

}  // namespace wendle
