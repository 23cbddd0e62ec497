// Test support for the PvP screens: tables entered as the config load would, and the widgets of a row.
#pragma once

#include <memory>
#include <string>

#include "activities/ui/ActivitiesUiFixture.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/common/widgets/UILink.h"

namespace wendle::test {

class PvpUiTest : public ActivitiesUiTest {
protected:
    /// Enters table `T` from its JSON text as the config load would.
    template <class T>
    static void AddTable(const std::string& json) {
        JCManager::Instance()->AddConfig<T>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + std::string(T::kConfigKey) + ".json", JCManager::EncodeAsset(json)));
    }
    /// The text of widget `name` of `c`'s link ("<none>" without one).
    static std::string TextIn(const eng::Component* c, const char* name) {
        const UILink* link = c ? c->GameObject().GetComponent<UILink>() : nullptr;
        const eng::Text* t = link ? const_cast<UILink*>(link)->Get<eng::Text>(name) : nullptr;
        return t ? t->text() : "<none>";
    }
    static eng::SceneObject* In(const eng::Component* c, const char* name) {
        UILink* link = c ? c->GameObject().GetComponent<UILink>() : nullptr;
        return link ? link->Get(name) : nullptr;
    }
    static bool Shown(const eng::SceneObject* o) { return o && o->ActiveSelf(); }
};

}  // namespace wendle::test
