// One row of the city buff dialog.
#include "worldmap/ui/buffs/UISlgCityBuffItem.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "util/io/UtilityFile.h"
#include "util/time/GameTimer.h"
#include "util/time/UtilityCountdown.h"
#include "worldmap/buffs/SlgCityBuffGroupData.h"
#include "worldmap/ui/warroom/WarRoomWidgets.h"

namespace wendle {

namespace {

// Fills one buff group row and counts its time down. SetData stores the click action and fold
// state, redraws icon and texts when the group changes, and then has RefreshState turn the arrow
// and restart the timer. Each tick runs RefreshTime, which chooses between the remaining-time
// block and the cooldown block and stops the timer when both have run out. The initialiser here
// ships the field table that ties the layout's widgets to the members.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship([](eng::UiTypeTable& table) {
        using namespace eng::fields;
        using T = UISlgCityBuffItem;
        eng::UiField slider = MemberComponentRef<eng::Slider, &T::sliRT>("sliRT", "Slider");
        slider.optional = true;
        eng::UiField rt = MemberComponentRef<eng::Text, &T::txtRT>("txtRT", "Text");
        rt.optional = true;
        table.Register<T>(
            "UISlgCityBuffItem",
            {MemberComponentRef<eng::Image, &T::imgIcon>("imgIcon", "Image"),
             MemberComponentRef<eng::Text, &T::txtTitle>("txtTitle", "Text"),
             MemberComponentRef<eng::Text, &T::txtDes>("txtDes", "Text"),
             MemberComponentRef<eng::Transform, &T::traArrow>("traArrow", "Transform"),
             MemberComponentRef<eng::Button, &T::btnBg>("btnBg", "Button"),
             MemberComponentRef<eng::Text, &T::txtRT2>("txtRT2", "Text"), std::move(slider), std::move(rt),
             MemberObjectRef<&T::goCD>("goCD"), MemberComponentRef<eng::Text, &T::txtCD>("txtCD", "Text")});
    });
    return true;
}();

}  // namespace

std::vector<eng::WidgetRow> UISlgCityBuffItem::Widgets(const std::string& path) {
    using K = eng::WidgetKind;
    // txtRT2 is nested in goRT on purpose: RemainBlock takes the text's parent as the block to
    // show or hide, so the text must stay a direct child of it.
    eng::WidgetRow row{path, K::Registered, "UISlgCityBuffItem"};
    row.values = {{"txtRT2", eng::LayoutValue::String(path + "/goRT/txtRT2")},
                  {"goCD", eng::LayoutValue::String(path + "/goCD")},
                  {"txtCD", eng::LayoutValue::String(path + "/goCD/txtCD")}};
    return {std::move(row),
            {path + "/goRT", K::Go, {}},
            {path + "/goRT/txtRT2", K::Txt, {}},
            {path + "/goCD", K::Go, {}},
            {path + "/goCD/txtCD", K::Txt, {}}};
}

void UISlgCityBuffItem::Awake() {
    if (eng::Button* bg = btnBg.get()) {
        // Cleared first so that the button ends up with this one listener and a click runs the
        // action once.
        bg->onClick.RemoveAllListeners();
        bg->onClick.AddListener([this] {
            // A click before the first SetData finds neither action nor group and is ignored.
            if (_callback && _data) {
                _callback(_data);
            }
        });
    }
}

void UISlgCityBuffItem::OnDisable() { StopTimer(); }

void UISlgCityBuffItem::OnDestroy() { StopTimer(); }

// Can be called with no timer running, which lets disabling, destruction and each restart share
// it.
void UISlgCityBuffItem::StopTimer() {
    if (GameTimer* timer = timer_.get()) {
        timer->Stop();
    }
    timer_ = nullptr;
}

eng::SceneObject* UISlgCityBuffItem::RemainBlock() const {
    eng::Text* t = txtRT2.get();
    return t ? t->GameObject().parent() : nullptr;
}

// Groups are compared by pointer. The same group with new times inside it skips the content but
// still passes through RefreshState, so a countdown starts after an item has been used on it.
void UISlgCityBuffItem::SetData(std::shared_ptr<SlgCityBuffGroupData> data, bool open, Callback callback) {
    _callback = std::move(callback);
    _bOpen = open;
    if (data != _data) {
        // The parameter is empty after this move, so what follows has to read _data.
        _data = std::move(data);
        RefreshContent();
    }
    RefreshState();
}

void UISlgCityBuffItem::RefreshContent() {
    if (!_data) {
        return;
    }
    if (eng::Image* icon = imgIcon.get()) {
        // The sprite name is built from table data: one that would leave its folder is not loaded.
        const std::string name = _data->Icon();
        if (Utility::SafeJoin(SlgCityBuffGroupData::IconRoot, name)) {
            ImageRefHelperExt::SetSpriteDynamic(icon, name, SlgCityBuffGroupData::IconRoot);
        } else {
            eng::Logger::Write(eng::LogType::Warning, "UISlgCityBuffItem: icon name refused, it leaves its folder");
        }
    }
    // The group number completes the text keys: group 3 gives slg_city_effect_name_3 and
    // slg_city_effect_desc_3.
    const std::string group = std::to_string(_data->Group());
    if (txtTitle) {
        txtTitle->SetText(Localization::GetText("slg_city_effect_name_" + group));
    }
    if (txtDes) {
        txtDes->SetText(Localization::GetText("slg_city_effect_desc_" + group));
    }
    warroom::SetShown(sliRT.get(), false);
    // When both times are zero RefreshState does not call RefreshTime, so for a new group these
    // two lines are what hides the blocks left by the previous one.
    warroom::SetShown(RemainBlock(), _data->BuffRemainTime() > 0);
    warroom::SetShown(goCD.get(), _data->CDTime() > 0);
}

void UISlgCityBuffItem::RefreshState() {
    if (eng::Transform* arrow = traArrow.get()) {
        arrow->SetLocalEulerAngles({0, 0, _bOpen ? kOpenArrow : 0});
    }
    // Stopped before a new one is started, otherwise repeated SetData calls would leave several
    // timers ticking for one row.
    StopTimer();
    if (_data && (_data->BuffRemainTime() > 0 || _data->CDTime() > 0)) {
        // Draws the time at once instead of leaving the old text until the first tick.
        RefreshTime();
        if (_data) {
            timer_ = GameTimer::StartTimer(kTick, kTick, false, true, "UISlgCityBuffItem",
                                           [self = eng::Ref<UISlgCityBuffItem>(this)](GameTimer&) {
                                               if (self) {
                                                   self->RefreshTime();
                                               }
                                           });
        }
    }
}

// The remaining time wins over the cooldown: with 90 and 300 left, only the 90 is shown, and the
// cooldown block appears once the first has reached zero.
void UISlgCityBuffItem::RefreshTime() {
    if (!_data) {
        StopTimer();
        return;
    }
    const int32_t remain = _data->BuffRemainTime();
    const int32_t cooldown = _data->CDTime();
    if (remain > 0) {
        warroom::SetShown(RemainBlock(), true);
        warroom::SetShown(goCD.get(), false);
        if (txtRT2) {
            txtRT2->SetText(Utility::ToSampleHMS(remain));
        }
    } else if (cooldown > 0) {
        warroom::SetShown(RemainBlock(), false);
        warroom::SetShown(goCD.get(), true);
        if (txtCD) {
            txtCD->SetText(Utility::ToSampleHMS(cooldown));
        }
    } else {
        warroom::SetShown(RemainBlock(), false);
        warroom::SetShown(goCD.get(), false);
        warroom::SetShown(sliRT.get(), false);
        // Nothing is left to count, so the timer ends itself; a later SetData with a running time
        // starts another.
        StopTimer();
    }
}

}  // namespace wendle
