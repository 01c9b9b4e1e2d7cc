// Makes the level loader's scene objects and configuration assets known to the content loader.
#pragma once

namespace Modules::LevelSpawner {

void RegisterLevelSpawnerTypes();

}  // namespace Modules::LevelSpawner
