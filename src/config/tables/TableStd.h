// The standard headers that the hand-written declarations of the generated table headers name.
#pragma once

#include <optional>
#include <span>
#include <string_view>
