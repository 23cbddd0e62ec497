// The five kinds of game state: their marker attributes and the generic bases that carry them.
#pragma once

#include <memory>

#include "foundation/design/FsmState.h"
#include "foundation/design/TypeFactory.h"
#include "foundation/design/TypeRegisterAttribute.h"

namespace wendle {

/// A state of the game state machine that `Boot` owns.
struct GameStateAttribute : TypeRegisterAttribute {
    GameStateAttribute() = default;
};
/// A state of the online sub-machine that `OnlineState` owns.
struct OnlineStateAttribute : TypeRegisterAttribute {
    OnlineStateAttribute() = default;
};
/// A state of the hall sub-machine that `HallState` owns.
struct HallStateAttribute : TypeRegisterAttribute {
    HallStateAttribute() = default;
};
/// A state of the battle sub-machine that `BattleState` owns.
struct BattleStateAttribute : TypeRegisterAttribute {
    BattleStateAttribute() = default;
};
/// A state of the login sub-machine that `LoginState` owns.
struct LoginStateAttribute : TypeRegisterAttribute {
    LoginStateAttribute() = default;
};

/// Base of the game states (`class InitState : public GameStateSingleton<InitState>`).
template <class T>
class GameStateSingleton : public SingletonFsmState<T> {
public:
    using KindAttribute = GameStateAttribute;  ///< the machine the state belongs to
    using KindBase = GameStateSingleton<T>;    ///< the base that carries the kind
};

/// Base of the online states.
template <class T>
class OnlineStateSingleton : public SingletonFsmState<T> {
public:
    using KindAttribute = OnlineStateAttribute;
    using KindBase = OnlineStateSingleton<T>;
};

/// Base of the hall's own states; they load and drop their resources through the two hooks.
template <class T>
class THallState : public SingletonFsmState<T> {
public:
    using KindAttribute = HallStateAttribute;
    using KindBase = THallState<T>;

    /// Loads what the state shows; empty here.
    virtual void PreLoadRes() {}
    /// Releases what `PreLoadRes` loaded; empty here.
    virtual void DestroyRes() {}
};

/// Base of the battle's sub-states.
template <class T>
class BattleSubState : public SingletonFsmState<T> {
public:
    using KindAttribute = BattleStateAttribute;
    using KindBase = BattleSubState<T>;
};

/// Base of the login's sub-states, "Longin" (sic); no state has this kind yet.
template <class T>
class TLonginState : public SingletonFsmState<T> {  // (sic)
public:
    using KindAttribute = LoginStateAttribute;
    using KindBase = TLonginState<T>;  ///< (sic)
};

/// Files state class T under the kind of its base, so the machine of that kind holds it. The
/// generic base carries the marker and is itself never filed. Program metadata: a repeat does
/// nothing.
template <class T>
void RegisterStateKind() {
    using Base = typename T::KindBase;
    TypeFactory::RegisterGenericBase<Base, IFsmState>({std::make_shared<typename T::KindAttribute>()});
    TypeFactory::Register<T, Base>();
}

}  // namespace wendle
