// The built-in query service of a package: whether a file ships inside the application.
#pragma once

#include <string>

#include "engine/assets/HostPackage.h"

namespace wendle {

/// Asks `StreamingAssetsHelper`.
class GameQueryServices final : public eng::IBuiltinQueryServices {
public:
    [[nodiscard]] bool Query(const std::string& packageName, const std::string& fileName,
                             const std::string& fileCRC) override;

    /// Whether a built-in file must also match the asked CRC (false unless set; for the process).
    [[nodiscard]] static bool CompareFileCRC();
    static void SetCompareFileCRC(bool compare);
};

}  // namespace wendle
