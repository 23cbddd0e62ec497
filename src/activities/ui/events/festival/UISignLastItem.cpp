// The last day of the festival sign-in calendar.
#include "activities/ui/events/festival/UISignLastItem.h"

#include <string>
#include <utility>

#include "activities/ui/events/festival/FestivalWidgets.h"
#include "config/items/CItemData.h"
#include "config/items/JCItemData.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UISignLastItem;
using widget_show::SetShown;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table
        .Register<T>("UISignLastItem", {MemberComponentRef<eng::Button, &T::_btnGotBtn>("_btnGotBtn", "Button"),
                                        MemberComponentRef<eng::Text, &T::_txtGetting>("_txtGetting", "Text"),
                                        MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text")})
        .bases = {"UISignItem"};
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

void SetButton(const eng::Ref<eng::Button>& button, bool on) {
    if (eng::Button* b = button.get()) {
        b->SetInteractable(on);
    }
    festival::SetGray(button.get(), !on);
}

}  // namespace

void UISignLastItem::Awake() {
    UISignItem::Awake();
    if (eng::Button* b = _btnGotBtn.get()) {
        b->onClick.AddListener([this] { OnBtnIConClickUp(); });
    }
}

void UISignLastItem::Init(std::shared_ptr<TaskGroupData> data) {
    UISignItem::Init(std::move(data));
    if (const JCItemData* award = Award()) {
        const std::shared_ptr<CItemData> item = CItemData::Create(*award);
        widget_show::SetText(_txtName, (item ? item->Name() : std::string()) + "*" + std::to_string(award->number));
    }
}

void UISignLastItem::TaskRunnig() {
    UISignItem::TaskRunnig();
    SetButton(_btnGotBtn, false);
    SetShown(_txtGetting, true);
    widget_show::SetText(_txtGetting, Localization::GetText("nationalday_act_text_27"));
}

void UISignLastItem::TaskCompleted() {
    UISignItem::TaskCompleted();
    SetButton(_btnGotBtn, true);
    SetShown(_txtGetting, true);
    widget_show::SetText(_txtGetting, Localization::GetText("nationalday_act_text_25"));
}

void UISignLastItem::TaskCompleted_Reward() {
    UISignItem::TaskCompleted_Reward();
    SetButton(_btnGotBtn, false);
    SetShown(_txtGetting, false);
}

}  // namespace wendle
