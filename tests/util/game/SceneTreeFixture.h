// Test fixture for the scene, layout and tool helpers: an engine and small scene trees made by path.
#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineHarness.h"

namespace wendle::test {

class SceneTreeTest : public ::testing::Test {
protected:
    /// The object at the slash path `path` from the roots, made (with every missing ancestor)
    /// when it does not exist yet. Inactive objects are found too.
    eng::SceneObject* Node(std::string_view path) {
        eng::SceneObject* cur = nullptr;
        while (!path.empty()) {
            const size_t slash = path.find('/');
            const std::string name(path.substr(0, slash));
            path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
            eng::SceneObject* next = cur ? cur->FindChild(name) : Root(name);
            cur = next ? next : eng::SceneObject::Create(name, cur);
        }
        return cur;
    }
    /// Names of the children of `o`, in order, joined by spaces.
    static std::string ChildNames(const eng::SceneObject* o) {
        std::string out;
        for (size_t i = 0; i < o->ChildCount(); ++i) {
            out += (i ? " " : "") + o->GetChild(i)->name();
        }
        return out;
    }

    eng::test::EngineHarness h;

private:
    static eng::SceneObject* Root(const std::string& name) {
        eng::Scene* scene = eng::Scene::Current();
        for (size_t i = 0; scene && i < scene->RootCount(); ++i) {
            eng::SceneObject* r = scene->GetRoot(i);
            if (r->IsAlive() && r->name() == name) {
                return r;
            }
        }
        return nullptr;
    }
};

}  // namespace wendle::test
