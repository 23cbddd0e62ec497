// The package panel of the system-city rewards.
#include "worldmap/ui/season/UISysPkgInfo.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/ui/season/UISysPkgDetail1.h"
#include "worldmap/ui/season/UISysPkgDetail2.h"

namespace wendle {
namespace {

using T = UISysPkgInfo;
using widget_show::SetShown;

// Opens the package panel at a tapped button and passes the city on to one of two detail panels.
// Packages 1 and 3 go to the item detail and package 2 to the ranking detail, with the other one
// hidden. The close button only deactivates the object, so the same panel serves the next tap.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UISysPkgInfo",
                      {MemberComponentRef<eng::Button, &T::_btnClose>("_btnClose", "Button"),
                       MemberComponentRef<UISysPkgDetail1, &T::_detail1>("_detail1", "UISysPkgDetail1"),
                       MemberComponentRef<UISysPkgDetail2, &T::_detail2>("_detail2", "UISysPkgDetail2")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UISysPkgInfo::Awake() {
    if (eng::Button* close = _btnClose.get()) {
        close->onClick.AddListener([this] { GameObject().SetActive(false); });
    }
}

void UISysPkgInfo::SetData(const JCSlgSystemCityData& data, int32_t packageIndex, bool firstReward,
                           eng::Vector3 screenPoint) {
    _data = data;
    _firstReward = firstReward;
    // Needed on each call, because the owning dialog hides the panel in its Awake and the close
    // button switches it off.
    GameObject().SetActive(true);
    if (packageIndex == 1 || packageIndex == 3) {
        // The last tap may have left the other detail open: going from package 2 to package 3 has
        // to hide the ranking before the items appear.
        SetShown(_detail2.get(), false);
        if (UISysPkgDetail1* detail = _detail1.get()) {
            SetShown(detail, true);
            detail->SetPosition(screenPoint);
            detail->SetData(data, packageIndex, firstReward);
        }
    } else if (packageIndex == 2) {
        SetShown(_detail1.get(), false);
        if (UISysPkgDetail2* detail = _detail2.get()) {
            SetShown(detail, true);
            detail->SetPosition(screenPoint);
            detail->SetData(data, packageIndex, firstReward);
        }
    }
}

}  // namespace wendle
