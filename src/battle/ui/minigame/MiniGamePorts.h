// The mini game's adapters behind the hall's ports, and the layout types of its screens.
#pragma once

namespace wendle {

/// Fills the hall's mini-map ports with the two managers and gives the hall's picker type its behaviour; the
/// program installs it at start-up (after every library has shipped its own layout types).
class MiniGamePorts {
public:
    static void Install();
};

}  // namespace wendle
