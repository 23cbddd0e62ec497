// The PvE chapter row: its widget table, its showing and its shared click handler.
#include "battle/ui/pve/UIPvEChapterItem.h"

#include <utility>

#include "battle/pve/BattlePlayerListMgr.h"
#include "battle/pve/ChapterData.h"
#include "battle/ui/pve/PveSlotRows.h"
#include "engine/core/Delegate.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Shows one chapter in a pooled list row and passes its clicks to the dialog. The handler sits in
// one global slot shared by the rows, so a row needs no pointer to its dialog and reports just its
// index. InitBase binds the widgets once per row object, and Show may then run many times as the
// row is reused for other chapters.
struct ChapterClickSlot {
    const void* owner = nullptr;  ///< the dialog that set it
    UIPvEChapterItem::Action action;
};

void RegisterType(eng::UiTypeTable& table) { table.Register<UIPvEChapterItem>("UIPvEChapterItem", {}); }

// Evaluated during static initialisation for its side effect; the value itself is not read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

const UIPvEChapterItem::Action& UIPvEChapterItem::ClickAction() { return eng::Global<ChapterClickSlot>().action; }

void UIPvEChapterItem::SetClickAction(const void* owner, Action action) {
    eng::Global<ChapterClickSlot>() = {owner, std::move(action)};
}

// The owner check matters when dialogs overlap: if A sets the handler and then B does, A's later
// clear finds B as owner and leaves B's handler in place.
void UIPvEChapterItem::ClearClickAction(const void* owner) {
    if (eng::Global<ChapterClickSlot>().owner == owner) {
        eng::Global<ChapterClickSlot>() = {};
    }
}

// The row's widgets, each named once, and the members they fill.
const BindTable<UIPvEChapterItem>& UIPvEChapterItem::Bindings() {
    static const BindTable<UIPvEChapterItem> table = [] {
        using I = UIPvEChapterItem;
        return BindTable<I>{Bind::Text("txtTitle", &I::_txtTitle),
                            Bind::Text("txtProcess", &I::_txtProcess),
                            Bind::Image("imgBannar", &I::_imgBannar),
                            Bind::Object("goComplete", &I::_goComplete),
                            Bind::Object("goCompleteGlobal", &I::_goCompleteGlobal),
                            Bind::Object("goSelect", &I::_goSelect)};
    }();
    return table;
}

// Image and Button sit on the row object itself, where InitBase looks for the button; true saves
// the template inactive.
std::vector<eng::WidgetRow> UIPvEChapterItem::Widgets(const std::string& path) {
    return slot_rows::Under(path, WidgetRows(Bindings()), {"Image", "Button", "UIPvEChapterItem"}, true);
}

void UIPvEChapterItem::InitBase() {
    if (UILink* link = GameObject().GetComponent<UILink>()) {
        BindWidgets(Bindings(), *this, *link);
    }
    _btnClick = GameObject().GetComponent<eng::Button>();
    if (eng::Button* button = _btnClick.get()) {
        // Leaves a single listener even if InitBase runs again on the same object.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(eng::Delegate<void()>(this, &UIPvEChapterItem::OnClick));
    }
}

void UIPvEChapterItem::Show(int32_t group, int32_t chapterID, int32_t index) {
    // The ids are stored before the chapter is looked up, so OnClick reports the new index even
    // when no data is found.
    _groupID = group;
    _chapterID = chapterID;
    _index = index;
    BattlePlayerListMgr* pve = BattlePlayerListMgr::Instance();
    _chapterData = pve ? pve->GetChapter(group, chapterID) : nullptr;
    if (!_chapterData) {
        return;
    }
    widget_show::SetText(_txtTitle, _chapterData->Title());
    // A Process of 3 with 8 levels reads "3/8".
    widget_show::SetText(_txtProcess, text::Format("{0}/{1}", _chapterData->Process, _chapterData->LevelsCount()));
    if (const std::string icon = _chapterData->SmallIcon(); !icon.empty()) {  // none asked for without a name
        ImageRefHelperExt::SetSpriteDynamic(_imgBannar.get(), icon, ChapterData::IconRoot);
    }
    const Localization* language = Localization::Instance();
    // Without a Localization instance this is false, so a completed chapter gets the global mark.
    const bool chinese = language && language->CurrentLanguage() == "Chinese";
    const bool complete = _chapterData->IsComplete();
    // At most one of the two marks shows, and neither before the chapter is complete. Both are set
    // on each fill because a reused row may still show the last chapter's mark.
    widget_show::SetShown(_goComplete.get(), complete && chinese);
    widget_show::SetShown(_goCompleteGlobal.get(), complete && !chinese);
}

void UIPvEChapterItem::SetSelect(bool on) { widget_show::SetShown(_goSelect.get(), on); }

void UIPvEChapterItem::OnClick() {
    const Action action = ClickAction();  // a copy: the handler may change it
    // Id 0 means no chapter, and the handler is empty once its dialog has cleared it; calling an
    // empty std::function would throw.
    if (_chapterID != 0 && action) {
        action(_index);
    }
}

}  // namespace wendle
