// Loading the game's settings file at start: the play command and the tools call this before
// the first scene; tests that install their own Settings do not need it.
#pragma once

#include "platform/core/Assets.h"

#include <string>
#include <vector>

namespace engine {

// Reads assets/settings.json, checks every key the services use, and installs it as the
// settings the game runs with. Returns the problems, each naming the file and the key (never a
// value); when there is any, nothing is installed.
std::vector<std::string> loadGameSettings(const AssetPaths& assets);

} // namespace engine
