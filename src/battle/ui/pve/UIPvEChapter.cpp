// The PvE chapter list: opening, the pooled rows, the selection and the description.
#include "battle/ui/pve/UIPvEChapter.h"

#include <optional>
#include <string>

#include "battle/pve/BattlePlayerListMgr.h"
#include "battle/ui/pve/PveContext.h"
#include "battle/ui/pve/UIPvEChapterDescCom.h"
#include "battle/ui/pve/UIPvEChapterItem.h"
#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/ScrollRowPool.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

// Runs the dialog that lists one group's chapters beside the description of the chosen one. Awake
// gives the scroll list its callbacks and the rows their click handler; OnUIEnable then reads the
// group from the open context, picks a starting chapter and has ShowContent size the list. That
// chapter is selected when its row is filled: UpdateList calls ClickChapter, the same path a click
// on a row takes. _curIndex and _showChapterID hold the selection as row index and chapter id, and
// id 0 stands for no chapter.
constexpr const char* kPanel = "goPanel";  ///< the chapter's description panel
constexpr const char* kRow = "goChapter";  ///< the chapter row template

}  // namespace

// The dialog's widgets, each named once: the description panel, the list with its row template and the buttons.
const BindTable<UIPvEChapter>& UIPvEChapter::Bindings() {
    static const BindTable<UIPvEChapter> table = [] {
        using K = eng::WidgetKind;
        using D = UIPvEChapter;
        // The mask has a null member pointer: a click on it closes the dialog, but it fills no
        // field.
        return BindTable<D>{
            Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * D::*>(nullptr),
                         &D::OnClickClose),
            Bind::Widget(eng::WidgetRow{"goList", K::Registered, "ScrollViewEx"}, &D::_scrollView),
            Bind::OnClick("btnClose", &D::OnClickClose),
            Bind::Widget(eng::WidgetRow{kPanel, K::Registered, "UILink"}, &D::_descCom),
            Bind::Widget(eng::WidgetRow{kRow, K::Registered, "UILink"}, &D::_chapterTemp),
        };
    }();
    return table;
}

// How the widgets are laid out: the chapter's description panel and the hidden chapter row template bring their own
// widgets.
const LayoutHintTable& UIPvEChapter::LayoutHints() {
    static const LayoutHintTable hints = [] {
        // The hints are built under the same kPanel and kRow names that Bindings uses, so the
        // nested paths match the bound widgets.
        LayoutHintTable t = PartHints(UIPvEChapterDescCom::Widgets(kPanel), kPanel);
        Append(t, PartHints(UIPvEChapterItem::Widgets(kRow), kRow));
        return t;
    }();
    return hints;
}

void UIPvEChapter::RegisterClass() {
    RegisterBoundWithHints<UIPvEChapter, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIPvEChapter::Awake() {
    CGameUI::Awake();
    if (UIPvEChapterDescCom* desc = _descCom.get()) {
        desc->InitBase();
    }
    // The handler captures this, so OnUIDisable and Dispose both take it out of the slot the rows
    // share.
    UIPvEChapterItem::SetClickAction(this, [this](int32_t index) { ClickChapter(index); });
    if (ScrollViewEx* list = _scrollView.get()) {
        list->SetUpdateFunc([this](int32_t index, eng::RectTransform* row) { UpdateList(index, row); });
        list->SetItemSizeFunc([this](int32_t index) { return ListSize(index); });
        list->SetItemGetAndRecycleFunc([this](int32_t index) { return GetItemTemp(index); },
                                       [this](int32_t index, eng::RectTransform* row) { RecycleItem(index, row); });
    }
}

void UIPvEChapter::Dispose(bool disposing) {
    // Goes before the base class disposes, so that no row click reaches this dialog afterwards. A
    // handler set by another dialog stays.
    UIPvEChapterItem::ClearClickAction(this);
    CGameUI::Dispose(disposing);
}

void UIPvEChapter::OnUIEnable() {
    const std::optional<int32_t> group =
        uicontext ? PveContext::Group(uicontext->customContex, "UIPvEChapter") : std::nullopt;
    if (!group) {
        return;
    }
    _showChapterGroup = *group;
    uicontext->customContex.reset();
    // -1 means no chapter was chosen yet; a choice made earlier is kept when the dialog is enabled
    // again.
    if (_showChapterID == -1) {
        BattlePlayerListMgr* pve = BattlePlayerListMgr::Instance();
        _showChapterID = pve ? pve->GetUnCompleteChapter(_showChapterGroup) : 0;
    }
    ShowContent();
}

void UIPvEChapter::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    UIPvEChapterItem::ClearClickAction(this);
}

void UIPvEChapter::ShowContent() {
    BattlePlayerListMgr* pve = BattlePlayerListMgr::Instance();
    _chapterList = pve ? pve->GetAllChapter(_showChapterGroup) : std::vector<int32_t>{};
    if (_chapterList.empty()) {
        // Nothing to select: an empty list and a panel without a battle.
        eng::Logger::Write(eng::LogType::Warning,
                           "UIPvEChapter: group " + std::to_string(_showChapterGroup) + " has no chapters");
        if (UIPvEChapterDescCom* desc = _descCom.get()) {
            desc->ShowDesc(_showChapterGroup, 0);
        }
    }
    // Runs for an empty group too, so the list is told that it has 0 rows.
    if (ScrollViewEx* list = _scrollView.get()) {
        list->UpdateData(static_cast<int32_t>(_chapterList.size()), true);
        // _curIndex is still -1 here if no row fill has selected a chapter by now.
        list->ScrollTo(_curIndex);
    }
}

// With chapters {3, 4}, index 1 gives 4, while -1 and 2 give 0.
int32_t UIPvEChapter::ChapterAt(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < _chapterList.size() ? _chapterList[static_cast<size_t>(index)]
                                                                          : 0;
}

// The scroll list turns the index into a row object and _listItem turns that into its component,
// so a row that UpdateList has not filled yet gives null too.
UIPvEChapterItem* UIPvEChapter::RowAt(int32_t index) const {
    eng::RectTransform* row = _scrollView ? _scrollView->GetItem(index) : nullptr;
    const auto it = row ? _listItem.find(&row->GameObject()) : _listItem.end();
    return it != _listItem.end() ? it->second.get() : nullptr;
}

void UIPvEChapter::UpdateList(int32_t index, eng::RectTransform* row) {
    if (!row) {
        return;
    }
    // The first fill of a row object makes an empty entry here; later fills find the component and
    // skip InitBase.
    eng::Ref<UIPvEChapterItem>& slot = _listItem[&row->GameObject()];
    if (!slot) {
        slot = row->GameObject().GetComponent<UIPvEChapterItem>();
        if (UIPvEChapterItem* made = slot.get()) {
            made->InitBase();
        }
    }
    UIPvEChapterItem* item = slot.get();
    if (!item) {
        return;
    }
    const int32_t chapterID = ChapterAt(index);
    item->Show(_showChapterGroup, chapterID, index);
    // Selects the starting chapter once its row is filled. When the selected row is filled again,
    // its index equals _curIndex and ClickChapter returns at once, so the description is not set
    // again.
    if (chapterID == _showChapterID) {
        ClickChapter(index);
    }
    // A pooled row keeps the mark it had when it scrolled out: the mark is set again on every fill.
    item->SetSelect(chapterID == _showChapterID);
}

eng::Vector2 UIPvEChapter::ListSize(int32_t) const {
    const eng::RectTransform* temp = _chapterTemp.get();
    return temp ? eng::Vector2{temp->rect().width, temp->rect().height} : eng::Vector2{};
}

eng::RectTransform* UIPvEChapter::GetItemTemp(int32_t index) {
    // The pool is keyed by chapter id, not by index, and RecycleItem must use the same key: a
    // chapter then gets back a row that bears its name.
    if (eng::RectTransform* row = scroll_rows::TakeSpare(_listPool[ChapterAt(index)])) {
        return row;
    }
    eng::RectTransform* row = scroll_rows::NewRow(_chapterTemp.get());
    if (row) {
        // Rows are pooled per chapter, so a row keeps its chapter's id as its name, which tells rows apart by path.
        row->GameObject().SetName(std::to_string(ChapterAt(index)));
    }
    return row;
}

void UIPvEChapter::RecycleItem(int32_t index, eng::RectTransform* row) {
    if (row) {
        _listPool[ChapterAt(index)].emplace_back(row);
    }
}

// With chapters {3, 4, 5} and row 0 selected, a click on row 2 unmarks row 0, sets _curIndex to 2
// and _showChapterID to 5, then shows chapter 5.
void UIPvEChapter::ClickChapter(int32_t index) {
    if (index == _curIndex) {
        return;
    }
    const int32_t chapterID = ChapterAt(index);
    if (chapterID == 0) {
        return;  // outside the list
    }
    // Null while the old row is out of view; UpdateList sets its mark right on the next fill by
    // comparing with _showChapterID.
    if (UIPvEChapterItem* old = RowAt(_curIndex)) {
        old->SetSelect(false);
    }
    _curIndex = index;
    if (UIPvEChapterItem* now = RowAt(index)) {
        now->SetSelect(true);
    }
    _showChapterID = chapterID;
    if (UIPvEChapterDescCom* desc = _descCom.get()) {
        desc->ShowDesc(_showChapterGroup, chapterID);
    }
}

}  // namespace wendle
