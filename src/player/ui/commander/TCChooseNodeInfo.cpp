// A conversion way of the conversion panel: its parts, its cost and its choice.
#include "player/ui/commander/TCChooseNodeInfo.h"

#include "app/ports/DialogsPort.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "player/items/PropMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetText;

// Runs one selectable way of converting a card: SetInfo stores the cost, the way number and the
// action, and a click clears the grey and passes the number to that action. The grey look is
// itself the record of the choice, with no flag beside it. Choosing one node leaves others alone,
// so an owner of several has to grey the rest with SetGray. The parts are looked up once, by
// whichever of Awake, SetInfo or a click comes first.
void RegisterFields(eng::UiTypeTable& table) { table.Register<TCChooseNodeInfo>("TCChooseNodeInfo"); }

// The initialiser runs during static initialisation and hands over the registration function;
// nothing here reads the flag itself.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

constexpr const char* kNum = "txtNum";
constexpr const char* kDes = "txtDes";
constexpr const char* kChoose = "btnChoose";
constexpr const char* kProp = "propItem";

template <class C>
C* Part(const eng::SceneObject& root, const char* path) {
    eng::SceneObject* o = root.FindChild(path);
    return o ? o->GetComponent<C>() : nullptr;
}

}  // namespace

std::vector<eng::WidgetRow> TCChooseNodeInfo::Widgets(const std::string& path) {
    using K = eng::WidgetKind;
    const std::string at = path + "/";
    return {{path, K::Registered, "TCChooseNodeInfo"},
            {at + kNum, K::Txt, {}},
            {at + kDes, K::Txt, {}},
            {at + kChoose, K::Btn, {}, {"GrayGraphics"}},
            {at + kProp, K::Registered, "UIPropItem"}};
}

void TCChooseNodeInfo::Awake() { FindParts(); }

void TCChooseNodeInfo::FindParts() {
    if (found_) {
        return;
    }
    // Set before the lookups, so a later call returns early and cannot add a second click
    // listener; a part that is not found stays null.
    found_ = true;
    const eng::SceneObject& root = GameObject();
    _txtNum = Part<eng::Text>(root, kNum);
    _txtDes = Part<eng::Text>(root, kDes);
    _btnChoose = Part<eng::Button>(root, kChoose);
    _grayGraphics = Part<GrayGraphics>(root, kChoose);
    _propItem = Part<UIPropItem>(root, kProp);
    if (eng::Button* b = _btnChoose.get()) {
        b->onClick.AddListener([this] { OnClickChoose(); });
    }
    // Nothing is chosen before the first choice.
    SetGray();
}

void TCChooseNodeInfo::OnDisable() {
    _action = nullptr;
    SetGray();
}

void TCChooseNodeInfo::SetInfo(const JCItemData& data, int32_t type, Action action) {
    FindParts();
    _data = data;
    _type = type;
    _action = std::move(action);
    SetText(_txtNum, "X" + Util::NumberShort(_data.number));
    if (UIPropItem* prop = _propItem.get()) {
        prop->Show(_data);
        prop->SetCount(PropMgr::Instance()->GetPropsCountById(_data.id));
        prop->SetDescEnable(true);
    }
    SetText(_txtDes, Localization::GetText(type == kRandom ? "herocard_switch_20" : "herocard_switch_21"));
}

void TCChooseNodeInfo::OnClickChoose() {
    FindParts();
    // Grey means not chosen, so a click on a chosen node ends here and does not run the action
    // again.
    if (!GetIsGray()) {
        return;
    }
    if (!_action) {
        DialogsPort::Current()->ShowMessage(Localization::GetText("error_tips_1037"),
                                            static_cast<int32_t>(EMessageTipsStyle::IDLE));
        return;
    }
    if (GrayGraphics* gray = _grayGraphics.get()) {
        gray->SetGray(false);
    }
    // The call runs on a copy: an action that leads back to SetInfo or OnDisable replaces or
    // empties _action, which would destroy the callable while it runs.
    Action action = _action;
    action(_type);
}

void TCChooseNodeInfo::SetGray() {
    if (GrayGraphics* gray = _grayGraphics.get()) {
        gray->SetGray(true);
    }
}

bool TCChooseNodeInfo::GetIsGray() const {
    const GrayGraphics* gray = _grayGraphics.get();
    // A node without its GrayGraphics counts as not chosen, so clicks on it still get past the
    // check in OnClickChoose.
    return !gray || gray->IsGray();
}

}  // namespace wendle
