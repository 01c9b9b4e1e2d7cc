// An installer script that registers the scene objects and assets it lists, each of which must
// bind itself (an IComponent).
#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "framework/container/AMonoInstaller.h"

namespace Modules::Container {

class MonoInstaller : public Engine::CloneComponent<MonoInstaller, AMonoInstaller> {
 public:
  // Registers every `_monoBehaviours` entry, then every `_scriptableObjects` entry; an entry
  // that is not an IComponent throws std::bad_cast and stops the installation.
  void Install(IContainer& container) override;
  void VisitFields(Engine::FieldVisitor& visitor) override;

  std::vector<Engine::Ref<Engine::Behaviour>>& MonoBehaviours() { return _monoBehaviours; }
  std::vector<Engine::Ref<Engine::Asset>>& ScriptableObjects() { return _scriptableObjects; }

 private:
  std::vector<Engine::Ref<Engine::Behaviour>> _monoBehaviours;
  std::vector<Engine::Ref<Engine::Asset>> _scriptableObjects;
};

}  // namespace Modules::Container

LF_TYPE_NAME(Modules::Container::MonoInstaller, "Modules.Container.MonoInstaller");
