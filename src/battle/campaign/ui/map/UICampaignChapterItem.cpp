// One chapter row of the campaign's popular-science dialog.
#include "battle/campaign/ui/map/UICampaignChapterItem.h"

#include "engine/core/Delegate.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UICampaignChapterItem;

/// The rows' shared tap report.
struct ChapterClick {
    // Stays empty until someone assigns it through `ClickAction`, which hands out a reference to
    // this very object.
    std::function<void(int32_t)> action;
};

// The quoted names are the keys a layout uses to fill these members, so renaming a member here
// must leave its string alone or change the layouts with it.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UICampaignChapterItem",
                      {MemberComponentRef<eng::Text, &T::_txtTitle>("_txtTitle", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtProcess>("_txtProcess", "Text"),
                       MemberComponentRef<eng::Image, &T::_imgBannar>("_imgBannar", "Image"),
                       MemberObjectRef<&T::_goComplete>("_goComplete"), MemberObjectRef<&T::_goSelect>("_goSelect"),
                       MemberComponentRef<eng::Button, &T::_btnClick>("_btnClick", "Button")});
}

// The initializer of this constant runs during static initialization and hands `RegisterFields` to
// the type table; the value itself carries nothing.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// The empty body is enough: a call from elsewhere makes the linker keep this object file, and with
// it the static initializer above.
void UICampaignChapterItem::RegisterClass() {}

std::function<void(int32_t)>& UICampaignChapterItem::ClickAction() { return eng::Global<ChapterClick>().action; }

// Clears the button's listeners before adding its own, so running this again after `Awake` still
// leaves one listener and one report per tap.
void UICampaignChapterItem::InitBase() {
    if (eng::Button* button = _btnClick.get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(eng::Delegate<void()>(this, &UICampaignChapterItem::OnClick));
    }
}

// The index is stored before the null check, so a row without a config still reports its place. In
// that case the widgets keep what they showed before.
void UICampaignChapterItem::Show(const JCCampaignChapterData* chapterCfg, int32_t index) {
    _index = index;
    if (!chapterCfg) {
        _chapterData.reset();
        return;
    }
    // Copies the record, so the row does not hold on to the caller's pointer.
    _chapterData = *chapterCfg;
    widget_show::SetText(_txtTitle.get(), Localization::GetText(chapterCfg->name()));
    widget_show::SetText(_txtProcess.get(), {});
    ImageRefHelperExt::SetSpriteDynamic(_imgBannar.get(), chapterCfg->smallIcon(), kIconRoot, false, 1);
    widget_show::SetShown(_goComplete.get(), false);
}

void UICampaignChapterItem::SetSelect(bool isSelect) { widget_show::SetShown(_goSelect.get(), isSelect); }

// Calling an empty `std::function` would throw, so a tap with no listener is dropped here. A row
// shown with index 3 passes 3.
void UICampaignChapterItem::OnClick() {
    if (const auto& action = ClickAction()) {
        action(_index);
    }
}

}  // namespace wendle
