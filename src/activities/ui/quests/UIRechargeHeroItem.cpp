// One row of the recharge hero dialog: its layout fields, its claim log and its bar.
#include "activities/ui/quests/UIRechargeHeroItem.h"

#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIRechargeHeroItem;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIRechargeHeroItem",
                      {MemberComponentRef<eng::Button, &T::_btnClaim>("_btnClaim", "Button"),
                       MemberComponentRef<eng::Text, &T::_txtDesc>("_txtDesc", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtProgress>("_txtProgress", "Text"),
                       MemberComponentRef<eng::Image, &T::_imgProgress>("_imgProgress", "Image")});
}

const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

constexpr float kBarHeight = 24;

}  // namespace

bool UIRechargeHeroItem::Shipped() { return kShipped; }

// Out of line, so the class's layout fields come with every program that uses it.
UIRechargeHeroItem::~UIRechargeHeroItem() = default;

void UIRechargeHeroItem::Awake() {
    if (eng::Button* b = _btnClaim.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIRechargeHeroItem::OnBtnClaim));
    }
}

void UIRechargeHeroItem::OnEnable() {
    if (eng::RectTransform* bar = widget_show::Rect(_imgProgress.get())) {
        bar->SetSizeDelta({MaxProgress * _progress, kBarHeight});
    }
}

void UIRechargeHeroItem::OnBtnClaim() { eng::Logger::Write(eng::LogType::Log, "OnBtnClaim."); }

}  // namespace wendle
