// The mini game's adapters behind the hall's ports, and the layout types of its screens.
#include "battle/ui/minigame/MiniGamePorts.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/minigame/EnemySpawner.h"
#include "battle/minigame/MiniBattleChooseMgr.h"
#include "battle/minigame/MiniGameMgr.h"
#include "battle/minigame/MiniGameTypes.h"
#include "battle/ui/minigame/MiniGameBtnView.h"
#include "battle/ui/minigame/UIMiniGame.h"
#include "battle/ui/minigame/UIMiniGameChoose.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "hall/ports/MiniMapPorts.h"
#include "ui/common/widgets/WidgetCopy.h"
#include "ui/framework/widgets/KQButton.h"

namespace wendle {
namespace {

/// The choose map as the hall main screen reaches it.
class ChooseGate final : public MiniBattleChooseMgrPort {
public:
    // Connects the hall's ports to the mini game's two map managers and describes the mini game's
    // screens to the layout system. The gates keep no state: each call looks up the manager's
    // instance and forwards to it. RegisterTypes pairs layout field names with members, through
    // small helpers for single references and a hand-built field for the spawner list. Install
    // puts both gates in place and ships the registration.
    void InitMap() override { MiniBattleChooseMgr::Instance()->InitMap(); }
    void EnterMap(bool isEnter) override { MiniBattleChooseMgr::Instance()->EnterMap(isEnter); }
};

/// The lane-shooter map as the hall main screen reaches it.
class LaneGate final : public MiniGameMgrPort {
public:
    // Entering and leaving share this one call; `isEnter` is passed on unchanged.
    void EnterMap(bool isEnter) override { MiniGameMgr::Instance()->EnterMap(isEnter); }
};

// M is a pointer to member, so one helper serves the screens and the picker alike; only the field
// name has to be passed.
template <auto M>
eng::UiField Btn(std::string name) {
    return eng::fields::MemberComponentRef<eng::Button, M>(std::move(name), "Button");
}

// The hold-to-move buttons are KQButton components, so they need their own type and type name; a
// field made with Btn would look for a plain Button.
template <auto M>
eng::UiField Hold(std::string name) {
    return eng::fields::MemberComponentRef<KQButton, M>(std::move(name), "KQButton");
}

template <auto M>
eng::UiField Label(std::string name) {
    return eng::fields::MemberComponentRef<eng::Text, M>(std::move(name), "Text");
}

/// `enemySpawners`: the spawners on the referenced objects, in order.
eng::UiField Spawners() {
    using T = UIMiniGame;
    // Built by hand because the field is a list of references, while the helpers above each bind a
    // single member.
    eng::UiField f;
    f.name = "enemySpawners";
    f.kind = eng::UiFieldKind::List;
    // Returns false, with the list untouched, for a component of another type or a value that is
    // neither a list nor null.
    f.set = [](eng::Component& c, const eng::LayoutValue& v, const std::vector<eng::UiRef>& refs) {
        auto* t = dynamic_cast<T*>(&c);
        if (!t || !(v.IsList() || v.IsNull())) {
            return false;
        }
        // Cleared first, so that setting the field again replaces the spawners instead of adding
        // to them.
        t->enemySpawners.clear();
        for (const eng::UiRef& r : refs) {
            // A reference without an object still adds an empty entry, so positions keep matching
            // `refs`: with the second of three unresolved, the third spawner stays at index 2.
            t->enemySpawners.emplace_back(r.object ? r.object->GetComponent<EnemySpawner>() : nullptr);
        }
        return true;
    };
    // Each spawner is written as the name of its object and an empty entry as a default value, so
    // the list keeps its length. A component of another type gives an empty list.
    f.get = [](const eng::Component& c) {
        std::vector<eng::LayoutValue> items;
        if (auto* t = dynamic_cast<const T*>(&c)) {
            for (const eng::Ref<EnemySpawner>& s : t->enemySpawners) {
                items.push_back(s ? eng::LayoutValue::String(s->GameObject().name()) : eng::LayoutValue{});
            }
        }
        return eng::LayoutValue::List(std::move(items));
    };
    // Both ends must be UIMiniGame, otherwise the target keeps its list. The clone map is passed
    // on to CopyRefs, which builds the target's references.
    f.copy = [](const eng::Component& from, eng::Component& to, const eng::CloneMap& map) {
        auto* a = dynamic_cast<const T*>(&from);
        auto* b = dynamic_cast<T*>(&to);
        if (a && b) {
            b->enemySpawners = CopyRefs(a->enemySpawners, map);
        }
    };
    return f;
}

void RegisterTypes(eng::UiTypeTable& table) {
    using eng::fields::MemberComponentRef;
    using eng::fields::MemberObjectRef;
    using L = UIMiniGame;
    // The strings are the names used in layouts and need not equal the member names: "_End" fills
    // `End_`, as C++ reserves names that start with an underscore and a capital.
    table.Register<L>(
        "UIMiniGame",
        {Hold<&L::_leftBtn>("_leftBtn"), Hold<&L::_rightBtn>("_rightBtn"), Btn<&L::_btnClose>("_btnClose"),
         Btn<&L::_btnPlay>("_btnPlay"), Btn<&L::_btnCloseW>("_btnCloseW"), Btn<&L::_btnCloseF>("_btnCloseF"),
         Btn<&L::_btnRest>("_btnRest"), MemberObjectRef<&L::End_>("_End"),
         MemberComponentRef<eng::Image, &L::_goStageProcess>("_goStageProcess", "Image"),
         Label<&L::_goStageText>("_goStageText"),
         MemberComponentRef<eng::Image, &L::_goStageProcess1>("_goStageProcess1", "Image"),
         Label<&L::_goStageText1>("_goStageText1"), MemberObjectRef<&L::_goTimeNode>("_goTimeNode"),
         Label<&L::_timeText>("_timeText"), Spawners(), MiniGameTypes::Int<&L::maxHp>("maxHp"),
         MiniGameTypes::Int<&L::maxTime>("maxTime"), MiniGameTypes::Int<&L::timeDis>("timeDis")});
    using C = UIMiniGameChoose;
    // Shares the buttons, end panel and countdown label with the screen above, but has no stage
    // progress, spawner list or `maxTime`, and adds `emenySpeed`.
    table.Register<C>(
        "UIMiniGameChoose",
        {Hold<&C::_leftBtn>("_leftBtn"), Hold<&C::_rightBtn>("_rightBtn"), Btn<&C::_btnClose>("_btnClose"),
         Btn<&C::_btnPlay>("_btnPlay"), Btn<&C::_btnCloseW>("_btnCloseW"), Btn<&C::_btnCloseF>("_btnCloseF"),
         Btn<&C::_btnRest>("_btnRest"), MemberObjectRef<&C::End_>("_End"),
         MemberObjectRef<&C::_goTimeNode>("_goTimeNode"), Label<&C::_timeText>("_timeText"),
         MiniGameTypes::Int<&C::maxHp>("maxHp"), MiniGameTypes::Int<&C::timeDis>("timeDis"),
         MiniGameTypes::Float<&C::emenySpeed>("emenySpeed")});
    // The hall's picker type: its own layout type name, now with the picker's buttons.
    using P = minigame::MiniGameBtnView;
    // P is the picker in the mini game's namespace, not the hall's class of the same name; the
    // string is what ties it to the layouts.
    table.Register<P>("MiniGameBtnView", {Btn<&P::btnMiniGame1>("btnMiniGame1"), Btn<&P::btnMiniGame2>("btnMiniGame2"),
                                          Btn<&P::btnClose>("btnClose")});
}

}  // namespace

// Nothing here happens by static initialisation: until this runs, neither the gates nor these
// layout types are in place.
void MiniGamePorts::Install() {
    MiniBattleChooseMgrPort::Install(std::make_shared<ChooseGate>());
    MiniGameMgrPort::Install(std::make_shared<LaneGate>());
    eng::UiTypeTable::Ship(&RegisterTypes);
}

}  // namespace wendle
