// The chapter list of one PvE group, with the selected chapter's description and its way to the levels.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class RectTransform;
class SceneObject;
}  // namespace eng

namespace wendle {

class ScrollViewEx;
class UIPvEChapterDescCom;
class UIPvEChapterItem;
template <class Owner>
struct BoundWidget;

/// Opened with the group as a boxed int; destroyed when closed, so every opening starts with no selection.
class UIPvEChapter final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/PVE/UIPveChapter";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    using CGameUI::Dispose;
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void ShowContent();
    void ClickChapter(int32_t index);

    // ---- state, for the tests and the road
    [[nodiscard]] int32_t ShowChapterGroup() const { return _showChapterGroup; }
    [[nodiscard]] int32_t ShowChapterID() const { return _showChapterID; }
    [[nodiscard]] int32_t CurIndex() const { return _curIndex; }
    [[nodiscard]] const std::vector<int32_t>& ChapterList() const { return _chapterList; }
    [[nodiscard]] ScrollViewEx* List() const { return _scrollView.get(); }
    [[nodiscard]] UIPvEChapterDescCom* Desc() const { return _descCom.get(); }
    /// The row shown as `index`, or null while it is out of view.
    [[nodiscard]] UIPvEChapterItem* RowAt(int32_t index) const;

protected:
    void Awake() override;
    void Dispose(bool disposing) override;

private:
    static const std::vector<BoundWidget<UIPvEChapter>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickClose() { Dispose(); }
    void UpdateList(int32_t index, eng::RectTransform* row);
    [[nodiscard]] eng::Vector2 ListSize(int32_t index) const;
    eng::RectTransform* GetItemTemp(int32_t index);
    void RecycleItem(int32_t index, eng::RectTransform* row);
    [[nodiscard]] int32_t ChapterAt(int32_t index) const;

    eng::Ref<ScrollViewEx> _scrollView;
    eng::Ref<eng::RectTransform> _chapterTemp;  ///< the row template
    eng::Ref<UIPvEChapterDescCom> _descCom;
    std::vector<int32_t> _chapterList;                                        ///< the group's chapters, ascending
    std::map<const eng::SceneObject*, eng::Ref<UIPvEChapterItem>> _listItem;  ///< by row object
    std::map<int32_t, std::vector<eng::Ref<eng::RectTransform>>> _listPool;   ///< recycled rows by chapter
    int32_t _showChapterGroup = -1;
    int32_t _showChapterID = -1;
    int32_t _curIndex = -1;
};

}  // namespace wendle
