// The server row: its fill, its status colours and its press.
#include "ui/flow/UIServerItem.h"

#include <string>

#include "app/ports/DialogsPort.h"
#include "app/ports/PlayerModelPort.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "foundation/design/LocalizationBridge.h"
#include "net/records/AccountRecords.gen.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "util/text/StringUtil.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// The layout fields, so a list's row template can be laid out and copied.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIServerItem;
    // Builds the getter and setter for one text field from its member pointer, captured by value
    // because the table keeps the functions after this call returns.
    auto text = [](const char* name, eng::Ref<eng::Text> T::*field) {
        return ComponentRef<T, eng::Text>(
            name, "Text", [field](const T& t) { return (t.*field).get(); },
            [field](T& t, eng::Text* x) { t.*field = x; });
    };
    auto object = [](const char* name, eng::Ref<eng::SceneObject> T::*field) {
        return ObjectRef<T>(
            name, [field](const T& t) { return (t.*field).get(); },
            [field](T& t, eng::SceneObject* o) { t.*field = o; });
    };
    table.Register<T>(
        "UIServerItem",
        {ComponentRef<T, eng::Button>(
             "btnBg", "Button", [](const T& t) { return t.btnBg.get(); }, [](T& t, eng::Button* b) { t.btnBg = b; }),
         text("txtSvrName", &T::txtSvrName), text("txtUserName", &T::txtUserName), text("txtUserLv", &T::txtUserLv),
         text("txtSvrStatus", &T::txtSvrStatus), object("goCur", &T::goCur), object("goBan", &T::goBan)});
}

// Runs during static initialisation, so the row type is shipped without an explicit call.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

void SetText(const eng::Ref<eng::Text>& t, const std::string& s) {
    if (eng::Text* text = t.get()) {
        text->SetText(s);
    }
}

void SetActive(const eng::Ref<eng::SceneObject>& o, bool on) {
    // Skips the call when the object is missing or already in the wanted state.
    if (eng::SceneObject* obj = o.get(); obj && obj->ActiveSelf() != on) {
        obj->SetActive(on);
    }
}

// Level 12 gives "Lv.12".
std::string Level(int32_t level) { return StringUtil::Format("Lv.{0}", level); }

}  // namespace

void UIServerItem::Awake() {
    if (eng::Button* b = btnBg.get()) {
        // Cleared first, so one press cannot open the question twice through a leftover listener.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIServerItem::_OnClick));
    }
}

bool UIServerItem::IsBanned() const {
    // An expiry of 0, or no record of play on this server, means no ban. The comparison is strict:
    // with an expiry of 1000 the row is banned at 999 and free at 1000.
    return _playedInfo && _playedInfo->block_expire > 0 && Utility::GetServerTime() < _playedInfo->block_expire;
}

void UIServerItem::SetFillParam(const AnyRef& param, int32_t index) {
    (void)index;
    std::shared_ptr<CJsonServer> server = param.Shared<CJsonServer>();
    // A parameter that is not a server leaves the row as it was.
    if (!server) {
        return;
    }
    PlayerModelPort& model = *PlayerModelPort::Current();
    // Compares pointers: a different record redraws the whole row, while the same one again takes
    // the short branch below.
    if (server != _data) {
        _data = std::move(server);
        // Null when the model has no record for this server; the ban, name and level below all
        // depend on it, so it must be fetched first.
        _playedInfo = model.GetPlayedInfo(_data->id);
        SetText(txtSvrName, _data->name);
        SetActive(goBan, IsBanned());
        // Without a record the name and level are set to empty text, which wipes what a previously
        // shown server left in a reused row.
        SetText(txtUserName, _playedInfo ? _playedInfo->name : std::string());
        SetText(txtUserLv, _playedInfo ? Level(_playedInfo->level) : std::string());
        // The text key is built from the status number: a status of 2 looks up "status_name2".
        SetText(txtSvrStatus, LocalizationBridge::GetText("status_name" + std::to_string(_data->status)));
        if (eng::Text* t = txtSvrStatus.get()) {
            // Red for busy, green for open and cyan for every other status.
            t->SetColor(_data->status == StatusBusy   ? eng::Color(1, 0, 0, 1)
                        : _data->status == StatusOpen ? eng::Color(0, 1, 0, 1)
                                                      : eng::Color(0, 1, 1, 1));
        }
        SetActive(goCur, _data->id == model.CurServerId());
    } else if (_data->id == model.CurServerId()) {
        // The current server's row follows the live player.
        SetText(txtUserName, model.PlayerName());
        // Name and level come from the live model here, not from `_playedInfo`, which was read
        // when the record was first filled in.
        SetText(txtUserLv, Level(model.UserLv()));
    }
}

void UIServerItem::_OnClick() {
    PlayerModelPort& model = *PlayerModelPort::Current();
    // An unfilled row has nothing to switch to, and the current server needs no switch.
    if (!_data || _data->id == model.CurServerId()) {
        return;
    }
    DialogsPort& dialogs = *DialogsPort::Current();
    // Worked out again at the press, so a ban that has run out since the row was filled no longer
    // blocks it.
    if (IsBanned()) {
        dialogs.ShowMessage(LocalizationBridge::GetText("system_tips_48"),
                            static_cast<int32_t>(EMessageTipsStyle::ERROR));
        return;
    }
    // Code "S1" and name "Alpha" give "S1-Alpha".
    const std::string label = _data->code + "-" + _data->name;
    // A server the player has a record on also names that character and its level; otherwise the
    // text carries the label alone.
    const std::string content = _playedInfo
                                    ? StringUtil::Format(LocalizationBridge::GetText("changeservertip1"), label,
                                                         _playedInfo->name, _playedInfo->level)
                                    : StringUtil::Format(LocalizationBridge::GetText("changeservertip2"), label);
    // The answer comes later, when the row may be gone; the callback therefore holds a `Ref` and
    // checks it instead of capturing `this`.
    eng::Ref<UIServerItem> self(this);
    dialogs.Open2(LocalizationBridge::GetText("changeserverbtn_label"), content,
                  LocalizationBridge::GetText("btn_cancel"), LocalizationBridge::GetText("btn_ok"),
                  [self](int32_t button) {
                      UIServerItem* row = self.get();
                      // Any answer other than `Button2` leaves the player on the current server.
                      if (button == DialogsPort::Button2 && row && row->_data) {
                          PlayerModelPort::Current()->ReqChangeServer(row->_data->id);
                      }
                  });
}

}  // namespace wendle
