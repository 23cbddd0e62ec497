// The PvE chapter description panel: its widget table, the description and the way to the levels.
#include "battle/ui/pve/UIPvEChapterDescCom.h"

#include <any>
#include <utility>

#include "battle/pve/BattlePlayerListMgr.h"
#include "battle/pve/ChapterData.h"
#include "battle/ui/pve/PveSlotRows.h"
#include "engine/core/Delegate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Fills the panel beside the chapter list and leads from it to the chapter's levels. InitBase must
// run first, since it binds the widgets that ShowDesc writes to and the button that calls
// OnClickBattle. ShowDesc keeps the chapter in _chapterData, and OnClickBattle later takes its ids
// from there, so the battle opened is that of the chapter last shown.
void RegisterType(eng::UiTypeTable& table) { table.Register<UIPvEChapterDescCom>("UIPvEChapterDescCom", {}); }

// The constant exists for its initialiser, which hands RegisterType to the type table during
// static initialisation.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

// The panel's widgets, each named once, and the members they fill.
const BindTable<UIPvEChapterDescCom>& UIPvEChapterDescCom::Bindings() {
    static const BindTable<UIPvEChapterDescCom> table = [] {
        using P = UIPvEChapterDescCom;
        return BindTable<P>{Bind::Image("imgBannar", &P::_imgBannar), Bind::Text("txtTitle", &P::_txtTitle),
                            Bind::Text("txtDesc", &P::_txtDesc), Bind::Button("btnBattle", &P::_btnBattle)};
    }();
    return table;
}

// For path "goPanel" this gives the link row "goPanel", then "goPanel/imgBannar" and the other
// widgets. The part name puts this component on the panel object, and false leaves the panel
// active.
std::vector<eng::WidgetRow> UIPvEChapterDescCom::Widgets(const std::string& path) {
    return slot_rows::Under(path, WidgetRows(Bindings()), {"UIPvEChapterDescCom"}, false);
}

void UIPvEChapterDescCom::InitBase() {
    if (UILink* link = GameObject().GetComponent<UILink>()) {
        BindWidgets(Bindings(), *this, *link);
    }
    if (eng::Button* button = _btnBattle.get()) {
        // Old listeners go first, so a second InitBase does not make one click open the battle
        // twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(eng::Delegate<void()>(this, &UIPvEChapterDescCom::OnClickBattle));
    }
}

void UIPvEChapterDescCom::ShowDesc(int32_t group, int32_t chapterID) {
    BattlePlayerListMgr* pve = BattlePlayerListMgr::Instance();
    _chapterData = pve ? pve->GetChapter(group, chapterID) : nullptr;
    // OnClickBattle needs a chapter, so the button shows only with one.
    widget_show::SetShown(_btnBattle.get(), _chapterData != nullptr);
    widget_show::SetText(_txtTitle, _chapterData ? _chapterData->Title() : std::string());
    widget_show::SetText(_txtDesc, _chapterData ? _chapterData->Desc() : std::string());
    if (const std::string icon = _chapterData ? _chapterData->Icon() : std::string(); !icon.empty()) {
        ImageRefHelperExt::SetSpriteDynamic(_imgBannar.get(), icon, ChapterData::IconRoot);
    }
    // The new text may need another height, so the layout of the text's parent is rebuilt now,
    // after both texts are set.
    if (eng::Text* desc = _txtDesc.get(); desc && desc->GameObject().parent()) {
        eng::RectTransform* parent = desc->GameObject().parent()->GetComponent<eng::RectTransform>();
        if (parent) {
            eng::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
        }
    }
}

void UIPvEChapterDescCom::OnClickBattle() {
    if (!_chapterData) {
        return;
    }
    // Disposing the list destroys this panel: what the open needs is taken first.
    const int32_t group = _chapterData->GroupID();
    const int32_t chapterID = _chapterData->ChapterID();
    // Checked before the list is disposed: without a manager the list stays open.
    CUIManager* ui = CUIManager::Current();
    if (!ui) {
        return;
    }
    if (CGameUI* list = ui->Get("UIPvEChapter")) {
        list->Dispose();
    }
    // From here on only locals are used. For group 2 and chapter 5 the context holds the string
    // "2", and 5 is added to its args.
    auto context = std::make_shared<UIContex>(std::any(std::to_string(group)));
    context->args.emplace_back(chapterID);
    ui->OpenUI("UIPvERank", std::move(context), false);
}

}  // namespace wendle
