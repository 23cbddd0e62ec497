// The registry of managed objects: one single per class, named objects in per-class groups.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "app/CObject.h"
#include "events/CEventManager.h"

namespace wendle {

/// The named objects of one class within a manager (used by the manager only).
class CObjectGroup {
public:
    /// A group of the objects of class `groupType`; a null class raises std::invalid_argument
    /// "CObjectGroup param error,type is null.".
    CObjectGroup(const std::type_info* groupType, CObjectManager* manager);

    const std::type_info* type;                                         ///< the class of the group's objects
    CObjectManager* obj_mgr;                                            ///< the manager the group belongs to
    std::map<std::string, std::shared_ptr<CObject>, std::less<>> objs;  ///< by name
};

/// Makes managed objects, either as the one single of their exact class or as named members
/// of the class's group, giving each an id from one sequence. It derives the event bus class,
/// so it carries an event-handler table of its own, apart from the process-wide bus (no
/// firing reaches it). Main thread only.
class CObjectManager : public CEventManager {
public:
    CObjectManager() = default;
    /// The objects still registered lose their manager (they are not disposed).
    ~CObjectManager() override;

    int32_t id_gen = 0;  ///< the next id, shared by singles and named objects

    /// The single of exactly class T, made (id, registration, then `Initialize`) when absent.
    template <class T>
    std::shared_ptr<T> CreateSingleT();
    /// The same by a class given at run time, made through the type registry; nothing (and no
    /// id used) for no class, a class that cannot be made or one that is not a `CObject`.
    std::shared_ptr<CObject> CreateSingleT(CObject::Type type);
    /// The single of exactly class T, or nothing.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> GetSingleT() const;
    /// The single of exactly the class given at run time, or nothing.
    [[nodiscard]] std::shared_ptr<CObject> GetSingleT(CObject::Type type) const;
    /// A new object of class T named `name`; nothing when T has a single or the name is taken
    /// (an id is used up by a taken name, not by a class with a single).
    template <class T>
    std::shared_ptr<T> CreateObjectT(std::string_view name);
    /// The object of class T named `name`, or nothing.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> FindObjectT(std::string_view name) const;
    /// Forgets `obj` (called by `CObject::Dispose`): it leaves the single place of its class
    /// and its name in the class's group, each only where it is the object registered there.
    void RemoveObject(CObject* obj);

private:
    [[nodiscard]] std::shared_ptr<CObject> FindSingle(std::type_index type) const;
    [[nodiscard]] const CObjectGroup* FindObjGroup(std::type_index type) const;
    CObjectGroup& ObjGroupFor(const std::type_info& type);
    /// Gives `obj` the next id, its name and this manager.
    void Adopt(CObject& obj, std::string_view name);

    std::unordered_map<std::type_index, std::shared_ptr<CObject>> single_objs;      ///< by exact class
    std::unordered_map<std::type_index, std::unique_ptr<CObjectGroup>> group_objs;  ///< by exact class
};

template <class T>
std::shared_ptr<T> CObjectManager::CreateSingleT() {
    static_assert(std::is_base_of_v<CObject, T>, "managed objects derive CObject");
    if (std::shared_ptr<CObject> found = FindSingle(typeid(T))) {
        return std::static_pointer_cast<T>(found);
    }
    auto obj = std::make_shared<T>();
    Adopt(*obj, {});
    single_objs[std::type_index(typeid(T))] = obj;
    static_cast<CObject&>(*obj).Initialize();
    return obj;
}

template <class T>
std::shared_ptr<T> CObjectManager::GetSingleT() const {
    return std::static_pointer_cast<T>(FindSingle(typeid(T)));
}

template <class T>
std::shared_ptr<T> CObjectManager::CreateObjectT(std::string_view name) {
    static_assert(std::is_base_of_v<CObject, T>, "managed objects derive CObject");
    if (FindSingle(typeid(T))) {
        return nullptr;
    }
    CObjectGroup& group = ObjGroupFor(typeid(T));
    const int32_t id = id_gen++;  // used up even when the name is taken
    if (group.objs.find(name) != group.objs.end()) {
        return nullptr;
    }
    auto obj = std::make_shared<T>();
    CObject& base = *obj;
    base.obj_id = id;
    base.obj_name = std::string(name);
    base.obj_mgr = group.obj_mgr;
    group.objs.emplace(std::string(name), obj);
    base.Initialize();
    return obj;
}

template <class T>
std::shared_ptr<T> CObjectManager::FindObjectT(std::string_view name) const {
    const CObjectGroup* group = FindObjGroup(typeid(T));
    if (!group) {
        return nullptr;
    }
    auto it = group->objs.find(name);
    return it == group->objs.end() ? nullptr : std::static_pointer_cast<T>(it->second);
}

// ---- CObject's forwarding helpers ----

template <class T>
std::shared_ptr<T> CObject::CreateSingleT() {
    return obj_mgr ? obj_mgr->CreateSingleT<T>() : nullptr;
}
template <class T>
std::shared_ptr<T> CObject::GetSingleT() const {
    return obj_mgr ? obj_mgr->GetSingleT<T>() : nullptr;
}
template <class T>
std::shared_ptr<T> CObject::CreateObjectT(std::string_view name) {
    return obj_mgr ? obj_mgr->CreateObjectT<T>(name) : nullptr;
}
template <class T>
std::shared_ptr<T> CObject::FindObjectT(std::string_view name) const {
    return obj_mgr ? obj_mgr->FindObjectT<T>(name) : nullptr;
}
template <class T>
void CObject::DestroySingleT() {
    if (std::shared_ptr<T> obj = GetSingleT<T>()) {
        static_cast<CObject&>(*obj).Dispose();
    }
}
template <class T>
void CObject::DestroyObjectT(std::string_view name) {
    if (std::shared_ptr<T> obj = FindObjectT<T>(name)) {
        static_cast<CObject&>(*obj).Dispose();
    }
}

}  // namespace wendle
