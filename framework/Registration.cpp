// The module kit's content types, module by module.
#include "framework/Registration.h"

#include "engine/content/Registry.h"
// EcsStartup is made here, so its world and groups must be complete types.
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "framework/app/AppStartup.h"
#include "framework/app/FPSLocker.h"
#include "framework/app/Myscreenshot.h"
#include "framework/camera/Registration.h"
#include "framework/container/AppContainer.h"
#include "framework/container/MonoContainer.h"
#include "framework/container/MonoInstaller.h"
#include "framework/container/SOInstaller.h"
#include "framework/container/SceneContainer.h"
#include "framework/currency/CurrencyInstaller.h"
#include "framework/currency/CurrencyProvider.h"
#include "framework/ecs/EcsStartup.h"
#include "framework/input/Registration.h"
#include "framework/joystick/Registration.h"
#include "framework/levelspawner/Registration.h"
#include "framework/physics/CollisionListener.h"
#include "framework/physics/NavMeshAgentComponent.h"
#include "framework/physics/RigidbodyRef.h"
#include "framework/physics/RendererComponent.h"
#include "framework/physics/RagdollComponent.h"
#include "framework/physics/TriggerListener.h"
#include "framework/physics/UPhysicsProvider.h"
#include "framework/playerlevel/ProgressionInfoSaveDataLoader.h"
#include "framework/uicore/Registration.h"
#include "framework/upgradable/MappingRange.h"
#include "framework/upgradable/UpgradableValue.h"
#include "framework/vibro/VibroSettingsInstaller.h"
#include "framework/viewhub/EntityRef.h"
#include "framework/viewhub/ViewElement.h"
#include "framework/viewhub/ViewHubProvider.h"

namespace Modules {

// Enters the kit's types in the content registry, each as a component or as an asset. Some modules
// are listed type by type, and five others are entered through registration functions of their
// own, called at the end. Nothing is stored here and no call's result is examined. A new type that
// content is to name needs an entry here or in its module's function, under the right one of the
// two kinds.
void RegisterFrameworkTypes() {
  using Engine::Content::Registry;

  Registry::RegisterComponent<Ecs::EcsStartup>();

  Registry::RegisterComponent<Container::MonoContainer>();
  Registry::RegisterComponent<Container::AppContainer>();
  Registry::RegisterComponent<Container::SceneContainer>();
  // The installer kinds differ: MonoInstaller is entered as a component, SOInstaller as an asset.
  // AppStartup, also an installer, is entered with the application types below.
  Registry::RegisterComponent<Container::MonoInstaller>();
  Registry::RegisterAsset<Container::SOInstaller>();

  Registry::RegisterAsset<Currency::CurrencyInstaller>();
  Registry::RegisterAsset<Currency::CurrencyProvider>();

  // Level tables of the kit; no content of the game holds one yet.
  Registry::RegisterAsset<Upgradable::UpgradableValue>();
  // UpgradableVector has no include under its own name; it comes in through the upgradable headers
  // above.
  Registry::RegisterAsset<Upgradable::UpgradableVector>();
  Registry::RegisterAsset<Upgradable::MappingRange>();

  Registry::RegisterAsset<Vibro::VibroSettingsInstaller>();

  Registry::RegisterComponent<ViewHub::EntityRef>();
  Registry::RegisterComponent<ViewHub::ViewElement>();
  // The hub's provider is an asset, while the two types before it are components.
  Registry::RegisterAsset<ViewHub::ViewHubProvider>();

  Registry::RegisterComponent<Physics::TriggerListener>();
  Registry::RegisterComponent<Physics::CollisionListener>();
  Registry::RegisterComponent<Physics::NavMeshAgentComponent>();
  Registry::RegisterComponent<Physics::RigidbodyRef>();
  Registry::RegisterComponent<Physics::RendererComponent>();
  Registry::RegisterComponent<Physics::RagdollComponent>();
  // The one asset among the physics types; the six above are components.
  Registry::RegisterAsset<Physics::UPhysicsProvider>();

  Registry::RegisterComponent<PlayerLevel::ProgressionInfoSaveDataLoader>();

  // These types carry their content names in the LF_TYPE_NAME line that ends their headers, such
  // as "Modules.App.FPSLocker", so a change to that string has to be matched in the content.
  Registry::RegisterComponent<App::AppStartup>();
  Registry::RegisterComponent<App::FPSLocker>();
  Registry::RegisterComponent<App::Myscreenshot>();

  // Types of these five modules are added in the modules' own functions, declared in their
  // Registration.h headers, and not in this list.
  LevelSpawner::RegisterLevelSpawnerTypes();
  CameraUtils::RegisterCameraTypes();
  UICore::RegisterUICoreTypes();
  UserInput::RegisterUserInputTypes();
  Joystick::RegisterJoystickTypes();
}

}  // namespace Modules
