// The level list both PvE level dialogs share: rows of two levels, the selection, the row pool and the rewards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/ui/pve/UIPvELevelsContent.h"
#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/ScrollRowPool.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/common/widgets/UILink.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

/// The chapter level dialog and the stage-group dialog differ only in their level type and in the current level the
/// rows are shown with (-1: each slot looks its stage group's up); the rest is this one core.
template <class T>
class PveLevelsList {
public:
    using Row = std::vector<std::shared_ptr<T>>;
    static constexpr int32_t kPerRow = 2;           ///< levels in a row
    static constexpr float kTwoLevelsWider = 56;    ///< a last row of two levels is this much wider
    static constexpr float kOneLevelNarrower = 90;  ///< a last row of one level is this much narrower

    /// Gives `list` its fill, size, get and recycle functions over rows copied from `temp`.
    void Attach(ScrollViewEx* list, eng::RectTransform* temp) {
        _scrollView = list;
        _temp = temp;
        if (!list) {
            return;
        }
        list->SetUpdateFunc([this](int32_t index, eng::RectTransform* row) { UpdateList(index, row); });
        list->SetItemSizeFunc([this](int32_t index) { return ListSize(index); });
        list->SetItemGetAndRecycleFunc([this](int32_t index) { return GetItemTemp(index); },
                                       [this](int32_t index, eng::RectTransform* row) { RecycleItem(index, row); });
    }

    /// Rows of two from `levels` (in order); the selection becomes the first incomplete level, or the last when all
    /// are complete, unless an incomplete one is selected already.
    void Build(const Row& levels) {
        _listData.clear();
        for (const std::shared_ptr<T>& level : levels) {
            if (!level) {
                continue;
            }
            if (_listData.empty() || _listData.rbegin()->second.size() >= kPerRow) {
                _listData[static_cast<int32_t>(_listData.size()) + 1] = {};
            }
            _listData.rbegin()->second.push_back(level);
            if (!_selectLevelsData || _selectLevelsData->IsComplete()) {
                _selectLevelsData = level;
                _curIndex = static_cast<int32_t>(_listData.size()) - 1;
            }
        }
    }

    /// Gives the list one item per row at once and scrolls to the selection's row.
    void Refresh() {
        if (ScrollViewEx* list = _scrollView.get()) {
            list->UpdateData(static_cast<int32_t>(_listData.size()), true);
            list->ScrollTo(_curIndex);
        }
    }

    /// Drops the selection.
    void ClearSelect() {
        _selectLevelsData = nullptr;
        _curIndex = -1;
    }

    /// Selects `data` of row `listIndex`; false (nothing changed) when it is the selected level already.
    bool Choose(const std::shared_ptr<T>& data, int32_t listIndex) {
        if (!data || (_selectLevelsData && _selectLevelsData->LevelsID() == data->LevelsID())) {
            return false;
        }
        const int32_t old = _curIndex;
        _selectLevelsData = data;
        SetSelect(old, data->LevelsID());
        SetSelect(listIndex, data->LevelsID());
        _curIndex = listIndex;
        return true;
    }

    /// Passes the selection to the row at `index` when it is shown.
    void SetSelect(int32_t index, int32_t selectID) {
        eng::RectTransform* row = _scrollView ? _scrollView->GetItem(index) : nullptr;
        const auto it = row ? _listItem.find(&row->GameObject()) : _listItem.end();
        if (it != _listItem.end()) {
            it->second->SetSelect(selectID);
        }
    }

    /// The row content shown as row `index`, or null while the row is out of view.
    [[nodiscard]] UIPvELevelsContent<T>* ContentAt(int32_t index) const {
        eng::RectTransform* row = _scrollView ? _scrollView->GetItem(index) : nullptr;
        const auto it = row ? _listItem.find(&row->GameObject()) : _listItem.end();
        return it != _listItem.end() ? it->second.get() : nullptr;
    }

    /// The rows by number from 1, the reward icons by place, the selected level (null: none) and its row (-1: none).
    [[nodiscard]] const std::map<int32_t, Row>& ListData() const { return _listData; }
    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& RewardItems() const { return _listRewardItem; }
    [[nodiscard]] const std::shared_ptr<T>& SelectLevelsData() const { return _selectLevelsData; }
    [[nodiscard]] int32_t CurIndex() const { return _curIndex; }

    /// Hides every reward icon made so far, then shows one per reward, reusing icons by place.
    void InitRewardView(const std::vector<JCItemData>& rewards) {
        for (const eng::Ref<UIPropItem>& icon : _listRewardItem) {
            widget_show::SetShown(icon.get(), false);
        }
        for (size_t i = 0; i < rewards.size(); ++i) {
            if (i >= _listRewardItem.size()) {
                UIPropItem* temp = _rewardTemp.get();
                eng::SceneObject* parent = _rewardContent.get();
                UIPropItem* copy = temp && parent ? eng::Instantiate(*temp, &parent->transform()) : nullptr;
                if (!copy) {
                    return;
                }
                _listRewardItem.emplace_back(copy);
            }
            if (UIPropItem* icon = _listRewardItem[i].get()) {
                widget_show::SetShown(icon, true);
                JCItemData reward = rewards[i];
                icon->Show(reward);
                icon->SetDescEnable(true);
            }
        }
    }

    eng::Ref<ScrollViewEx> _scrollView;
    eng::Ref<eng::RectTransform> _temp;         ///< the row template
    eng::Ref<eng::SceneObject> _rewardContent;  ///< the reward container
    eng::Ref<UIPropItem> _rewardTemp;           ///< the reward icon template
    std::map<int32_t, Row> _listData;           ///< row number from 1 -> levels
    std::map<const eng::SceneObject*, std::unique_ptr<UIPvELevelsContent<T>>> _listItem;  ///< by row object
    std::vector<eng::Ref<eng::RectTransform>> _listPool;                                  ///< recycled rows
    std::vector<eng::Ref<UIPropItem>> _listRewardItem;                                    ///< reward icons, by place
    std::shared_ptr<T> _selectLevelsData;                                                 ///< the selected level
    int32_t _curIndex = -1;                                                               ///< its row, -1 when none
    int32_t curLevel_ = -1;  ///< the current level the rows are shown with; -1: each slot's stage group's

private:
    void UpdateList(int32_t index, eng::RectTransform* row) {
        const auto data = _listData.find(index + 1);
        if (!row || data == _listData.end()) {
            return;
        }
        // Rows are named by their row number, which tells them apart by path.
        row->GameObject().SetName("row" + std::to_string(index + 1));
        std::unique_ptr<UIPvELevelsContent<T>>& content = _listItem[&row->GameObject()];
        if (!content) {
            content = std::make_unique<UIPvELevelsContent<T>>();
            content->InitBase(row->GameObject().GetComponent<UILink>());
        }
        content->Show(data->second, index, curLevel_);
        content->SetSelect(_selectLevelsData ? _selectLevelsData->LevelsID() : 0);
    }

    [[nodiscard]] eng::Vector2 ListSize(int32_t index) const {
        const eng::RectTransform* temp = _temp.get();
        eng::Vector2 size = temp ? eng::Vector2{temp->rect().width, temp->rect().height} : eng::Vector2{};
        if (index + 1 == static_cast<int32_t>(_listData.size())) {
            const auto last = _listData.find(index + 1);
            const size_t count = last != _listData.end() ? last->second.size() : 0;
            size.x += count >= kPerRow ? kTwoLevelsWider : -kOneLevelNarrower;
        }
        return size;
    }

    eng::RectTransform* GetItemTemp(int32_t) {
        eng::RectTransform* row = scroll_rows::TakeSpare(_listPool);
        return row ? row : scroll_rows::NewRow(_temp.get());
    }

    void RecycleItem(int32_t, eng::RectTransform* row) {
        if (row) {
            _listPool.emplace_back(row);
        }
    }
};

}  // namespace wendle
