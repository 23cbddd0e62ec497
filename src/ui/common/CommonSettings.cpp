// Settings of the common presentation layer.
#include "ui/common/CommonSettings.h"

namespace wendle {

CommonSettings& GetCommonSettings() {
    static CommonSettings settings;
    return settings;
}

}  // namespace wendle
