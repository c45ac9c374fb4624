#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/session.h"

namespace test {

/// The game as the programs open it: its classes, its data folder with `overlays` laid over it, its
/// settings and animations; pictures and sounds from `assets` when named, else names go unchecked.
std::unique_ptr<app::Session> openGame(const std::vector<std::string>& overlays = {}, const std::string& assets = "");

}  // namespace test
