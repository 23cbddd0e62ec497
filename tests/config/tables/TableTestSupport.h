// Test support of the config table tests: tables read from the test package's JSON or from text.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "config/JCBase.h"
#include "engine/app/Files.h"
#include "support/TestPaths.h"

namespace wendle::test {

/// Table T mapped from `json` and prepared as the loader does; null when the text is no object.
template <class T>
std::shared_ptr<T> Prepared(std::string_view json) {
    auto table = JCBase::ToObject<T>(json);
    if (table) {
        table->UpdateData();
    }
    return table;
}

/// Table T from the test package's `name`.json, prepared.
template <class T>
std::shared_ptr<T> PackageTable(const std::string& name) {
    auto text = eng::Files::ReadAll(std::string(eng::test::SourceDir()) + "/testdata/config/" + name + ".json");
    EXPECT_TRUE(text) << name;
    return text ? Prepared<T>(*text) : nullptr;
}

}  // namespace wendle::test
