// Calls into the hero equipment widgets through the type registry's methods.
#include "worldmap/ui/reports/UISLGBattleLogEquipWidgets.h"

#include <exception>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MethodInfo.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/equipment/HeroSpecialEquipData.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

// Turns typed calls on equipment widgets into lookups by runtime type, method name and parameter
// types, followed by an invoke with boxed arguments. Find supplies the component, and the other
// public methods all go through Call, which reports by its result whether the invoke completed.
// Nothing is kept between calls. In each of them the type list and the argument list must agree in
// order and type, since the compiler does not compare the two.
eng::MethodArg Target(eng::Component* c) {
    // The pointer shares ownership with an empty owner, so it never deletes the component. The
    // cast to void yields the address of the most derived object, which is the type that
    // typeid(*c) names; c must not be null.
    return {std::shared_ptr<void>(std::shared_ptr<void>(), dynamic_cast<void*>(c)), &typeid(*c)};
}

eng::MethodArg Flag(bool v) { return {std::make_shared<bool>(v), &typeid(bool)}; }

template <class D>
eng::MethodArg Data(const std::shared_ptr<D>& d) {
    // The tag comes from D and not from the object, so a null pointer still carries its type.
    return {d, &typeid(D)};
}

bool Call(eng::Component* item, std::string_view method, std::vector<std::type_index> params,
          std::vector<eng::MethodArg> args) {
    if (!item) {
        return false;
    }
    const eng::MethodInfo* found = eng::TypeRegistry::Global().FindMethod(typeid(*item), method, params);
    if (!found) {
        return false;
    }
    // The target goes in front only after the lookup, because the parameter types leave it out:
    // "SetData" is looked up with two types and invoked with three arguments.
    args.insert(args.begin(), Target(item));
    // Only exceptions derived from std::exception become a warning and false; anything else
    // reaches the caller.
    try {
        (void)found->Invoke(args);
    } catch (const std::exception& e) {
        eng::Logger::Write(eng::LogType::Warning, "report hero card: the equipment widget's " + std::string(method) +
                                                      " refused the call: " + e.what());
        return false;
    }
    return true;
}

}  // namespace

eng::Component* UISLGBattleLogEquipWidgets::Find(eng::SceneObject& root, std::string_view typeName) {
    const eng::TypeInfo* type = DialogRegistry::Find(typeName);
    if (!type) {
        return nullptr;
    }
    eng::TypeRegistry& reg = eng::TypeRegistry::Global();
    std::vector<eng::Component*> all;
    root.GetComponentsInChildren<eng::Component>(all, true);
    for (eng::Component* c : all) {
        // Null and dead entries are ruled out first, because typeid(*c) needs an object to look
        // at.
        if (c && c->IsAlive() && reg.IsInstanceOf(typeid(*c), type->id)) {
            return c;
        }
    }
    return nullptr;
}

bool UISLGBattleLogEquipWidgets::ResetData(eng::Component* item) { return Call(item, "ResetData", {}, {}); }

bool UISLGBattleLogEquipWidgets::SetData(eng::Component* item, const std::shared_ptr<HeroEquipData>& data,
                                         bool upgradeMark) {
    return Call(item, "SetData", {typeid(HeroEquipData), typeid(bool)}, {Data(data), Flag(upgradeMark)});
}

bool UISLGBattleLogEquipWidgets::ShowDesc(eng::Component* item, bool flag) {
    return Call(item, "ShowDesc", {typeid(bool)}, {Flag(flag)});
}

bool UISLGBattleLogEquipWidgets::ShowSpecial(eng::Component* item, const std::shared_ptr<HeroSpecialEquipData>& data,
                                             bool level, bool quality, bool starBackground, bool redDot) {
    // The four flags share one type, so swapping two of them would still compile and still find
    // the method; their order is the only thing that tells them apart.
    return Call(item, "Show", {typeid(HeroSpecialEquipData), typeid(bool), typeid(bool), typeid(bool), typeid(bool)},
                {Data(data), Flag(level), Flag(quality), Flag(starBackground), Flag(redDot)});
}

}  // namespace wendle
