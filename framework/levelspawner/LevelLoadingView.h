// The loading overlay of level changes, as the level loader and the world transition drive it.
// Progress runs from 0 to 1.
#pragma once

#include "engine/core/Object.h"

namespace Modules::LevelSpawner {

class LevelLoadingView : public Engine::Behaviour {
 public:
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void RecordProgress(float progress) = 0;
};

}  // namespace Modules::LevelSpawner
