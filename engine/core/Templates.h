// The store of template objects ("prefabs") that the content loader fills. Templates are
// detached trees owned here: in no scene, never awoken, never updated. Instantiate copies them
// into a scene.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class GameObject;
}

namespace Engine::Templates {

// Takes ownership of a detached root; a template already under the key is replaced (and
// references to it read null from then on).
GameObject& Register(std::string key, std::unique_ptr<GameObject> root);
GameObject* Find(std::string_view key);
void Clear();

}  // namespace Engine::Templates
