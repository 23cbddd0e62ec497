// One stronghold button of the ore-war page.
#include "battle/ui/modes/UIOresWarTown.h"

#include <string>
#include <utility>
#include <vector>

#include "activities/OresWarMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "player/SelfPlayerInfo.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/text/StringUtil.h"

namespace wendle {
namespace {

// A stronghold button draws from its own copy of the stronghold data and reports taps by index
// alone. SetConfig replaces both and calls InitUI, which picks the picture by level and war form
// and shows the occupier's labels only when there is an occupier. Later changes to the caller's
// data appear only after another SetConfig.
constexpr const char* kAtlasRoot = "Assets/ArtResources/Textures/Atlas/Activity/";

// Builds the table entry for a component field from a member pointer, which both lambdas capture
// by value. It fits the button, text and image fields; _goLabel is a plain scene object and goes
// through ObjectRef instead.
template <class R>
eng::UiField Ref(const char* name, const char* type, eng::Ref<R> UIOresWarTown::*member) {
    using T = UIOresWarTown;
    return eng::fields::ComponentRef<T, R>(
        name, type, [member](const T& t) { return (t.*member).get(); }, [member](T& t, R* r) { t.*member = r; });
}

void RegisterFields(eng::UiTypeTable& table) {
    using T = UIOresWarTown;
    table.Register<T>(
        "UIOresWarTown",
        {Ref<eng::Button>("_btnTown", "Button", &T::_btnTown), Ref<eng::Text>("_txtPlayer", "Text", &T::_txtPlayer),
         Ref<eng::Text>("_txtUnion", "Text", &T::_txtUnion), Ref<eng::Text>("_txtLevel", "Text", &T::_txtLevel),
         Ref<eng::Image>("_imgArrows", "Image", &T::_imgArrows),
         eng::fields::ObjectRef<T>(
             "_goLabel", [](const T& t) { return t._goLabel.get(); },
             [](T& t, eng::SceneObject* o) { t._goLabel = o; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;
using widget_show::SetText;

}  // namespace

void UIOresWarTown::Awake() {
    if (eng::Button* b = _btnTown.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIOresWarTown::OnBtnTown));
    }
}

void UIOresWarTown::SetConfig(const JCMineMapStrongholds* config, int32_t index) {
    if (config) {
        // Copies the stronghold, so the caller's pointer need not outlive this call.
        _townConfig = *config;
    } else {
        _townConfig.reset();
    }
    _index = index;
    InitUI();
}

void UIOresWarTown::InitUI() {
    if (!_townConfig) {
        DebugLogger::LogError("_townConfig == null.");
        SetShown(_goLabel.get(), false);
        return;
    }
    const JCMineMapStrongholds& town = *_townConfig;
    const int32_t group = OresWarMgr::Instance()->GroupType();
    // The picture is the Image on the button's own object. If the button or that Image is missing,
    // only the picture is skipped and the labels are still drawn.
    if (eng::Image* picture = _btnTown ? _btnTown->GameObject().GetComponent<eng::Image>() : nullptr) {
        // Level 3 gives "oreswar3" in the kMiningWarfare group and "oreswar3_global" in any other.
        const std::string sprite =
            StringUtil::Format(group == OresWarMgr::kMiningWarfare ? "oreswar{0}" : "oreswar{0}_global", town.level);
        ImageRefHelperExt::SetSpriteDynamic(picture, sprite, kAtlasRoot, true);
    }
    // Occupier 0 means nobody holds the stronghold. Returning here keeps the label texts from
    // being filled with an absent holder's data and skips the own-player comparison.
    if (town.occupier == 0) {
        SetShown(_goLabel.get(), false);
        SetShown(_imgArrows.get(), false);
        return;
    }
    SetShown(_goLabel.get(), true);
    SetText(_txtPlayer.get(), town.occupier_name);
    // The cross-server form puts the server before the alliance: server 12 and alliance "Iron"
    // give "[s12]Iron", and an empty alliance name leaves "[s12]".
    SetText(_txtUnion.get(), group == OresWarMgr::kStraddleMiningWarfare
                                 ? StringUtil::Format("[s{0}]", town.server_id) + town.union_name
                                 : town.union_name);
    SetText(_txtLevel.get(), std::to_string(town.occupier_level));
    // Set either way on each draw, so the mark goes away once another player holds the stronghold.
    SetShown(_imgArrows.get(), town.occupier == SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId());
}

void UIOresWarTown::OnBtnTown() {
    // The stored stronghold is not consulted, so free strongholds can be opened too. The index is
    // the one from the last SetConfig; until then it is the header's initial 1.
    CEvent::MineShowWindow e;
    e.index = _index;
    CEventManager::FireEvent(EventSender(this), e);
}

}  // namespace wendle
