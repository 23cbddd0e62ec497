// The client's filling of the start-up's entity world port.
#pragma once

namespace wendle::app {

/// Installs the port that makes the default entity world and sets its time scale and the sprite
/// renderer's camera and layer when the start-up asks; also the entity layer's asset cache with its
/// source and its port.
void InstallEntityWorldPort();

}  // namespace wendle::app
