// Containers: binding order and replacement, lookups along the chain, the exact message of a
// missing type, install/init happening once, and how scene-object containers pick their parent.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/container/AppContainer.h"
#include "framework/container/Container.h"
#include "framework/container/IComponent.h"
#include "framework/container/MonoContainer.h"
#include "framework/container/SOInstaller.h"
#include "framework/container/SceneContainer.h"
#include "framework/currency/WalletsFacade.h"

namespace ContainerTest {

using namespace Modules::Container;

// Services the tests bind; named so that messages carry their full names.
struct Alpha : IInjectable {
  std::vector<std::string>* Log = nullptr;
  std::string Tag;
  void InjectFields(FieldInjector&) override {
    if (Log != nullptr) Log->push_back(Tag);
  }
};
struct Beta : Alpha {};
struct Needy : IInjectable {
  Alpha* A = nullptr;
  int Injections = 0;
  void InjectFields(FieldInjector& injector) override {
    ++Injections;
    injector.Inject(A);
  }
};
struct NeedyMore : Needy {
  Beta* B = nullptr;
  void InjectFields(FieldInjector& injector) override {
    Needy::InjectFields(injector);
    injector.Inject(B);
  }
};
struct Unbound {};
struct Counter : IInitializable {
  int Calls = 0;
  void Init() override { ++Calls; }
};

}  // namespace ContainerTest

LF_TYPE_NAME(ContainerTest::Alpha, "Tests.Container.Alpha");
LF_TYPE_NAME(ContainerTest::Beta, "Tests.Container.Beta");
LF_TYPE_NAME(ContainerTest::Needy, "Tests.Container.Needy");
LF_TYPE_NAME(ContainerTest::NeedyMore, "Tests.Container.NeedyMore");
LF_TYPE_NAME(ContainerTest::Unbound, "Tests.Container.Unbound");

namespace ContainerTest {
namespace {

template <class T>
std::string MissingMessage(IContainer& container) {
  try {
    container.Component<T>();
  } catch (const InjectorException& e) {
    return e.what();
  }
  return "(nothing thrown)";
}

TEST(Container, RebindKeepsFirstPlaceAndInitInjectsInBindingOrder) {
  std::vector<std::string> log;
  Alpha a1, a2;
  Beta b;
  a1.Log = a2.Log = b.Log = &log;
  a1.Tag = "A1";
  a2.Tag = "A2";
  b.Tag = "B";

  Container container;
  container.Bind<Alpha>(&a1);
  container.Bind<Beta>(&b);
  container.Bind<Alpha>(&a2);
  EXPECT_EQ(container.Component<Alpha>(), &a2);

  container.Init();
  EXPECT_EQ(log, (std::vector<std::string>{"A2", "B"}));
  container.Init();  // initialises once
  EXPECT_EQ(log.size(), 2U);
}

TEST(Container, MissingTypeNamesItsFullDottedName) {
  Container top;
  Container child(&top);
  EXPECT_EQ(MissingMessage<Modules::Currency::WalletsFacade>(child),
            "Modules.Currency.WalletsFacade is not at container");
  EXPECT_EQ(MissingMessage<Unbound>(top), "Tests.Container.Unbound is not at container");
  // Engine classes carry no registered name: their C++ name stands in, dotted.
  EXPECT_EQ(MissingMessage<Engine::GameObject>(top), "Engine.GameObject is not at container");
}

TEST(Container, LookupsWalkUpAndStopAtTheFirstBinding) {
  Alpha appAlpha, sceneAlpha;
  Beta appBeta;
  Container app;
  Container scene(&app);
  Container object(&scene);
  app.Bind<Alpha>(&appAlpha);
  app.Bind<Beta>(&appBeta);
  scene.Bind<Alpha>(&sceneAlpha);

  EXPECT_EQ(object.Component<Beta>(), &appBeta);
  EXPECT_EQ(object.Component<Alpha>(), &sceneAlpha);
  EXPECT_EQ(app.Component<Alpha>(), &appAlpha);
}

TEST(Container, SafeGetComponentStopsAtABindingToNothing) {
  Alpha appAlpha;
  Container app;
  Container scene(&app);
  app.Bind<Alpha>(&appAlpha);
  scene.Bind<Alpha>(nullptr);

  Alpha* found = &appAlpha;
  EXPECT_TRUE(scene.SafeGetComponent(found));
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(scene.Component<Alpha>(), nullptr);  // bound to nothing: no throw

  Unbound* missing = nullptr;
  EXPECT_FALSE(scene.SafeGetComponent(missing));
  Beta* fromParent = nullptr;
  app.Bind<Beta>(nullptr);
  EXPECT_TRUE(scene.SafeGetComponent(fromParent));
}

TEST(Container, ThrowDuringInitStopsItAndLeavesItUninitialised) {
  Needy first, second;
  Counter counter;
  Container container;
  container.Bind<Needy>(&first);
  container.Bind<NeedyMore>(nullptr);  // bound to nothing: skipped, not an error
  container.Bind<Unbound>(nullptr);
  container.RegisterInitializable(counter);
  container.Bind<Needy>(&second);  // replaces first, keeps its place

  EXPECT_THROW(container.Init(), InjectorException);  // Needy needs an Alpha
  EXPECT_FALSE(container.IsInitialized());
  EXPECT_EQ(counter.Calls, 0);

  Alpha alpha;
  container.Bind<Alpha>(&alpha);
  container.Init();
  EXPECT_TRUE(container.IsInitialized());
  EXPECT_EQ(second.A, &alpha);
  EXPECT_EQ(counter.Calls, 1);
  EXPECT_EQ(first.Injections, 0);
}

TEST(Container, InjectByRunTimeTypeOrByTheNamedType) {
  Alpha alpha;
  Beta beta;
  Container container;
  container.Bind<Alpha>(&alpha);
  container.Bind<Beta>(&beta);

  NeedyMore byRunTime;
  Needy& asBase = byRunTime;
  container.Inject(asBase);
  EXPECT_EQ(byRunTime.A, &alpha);
  EXPECT_EQ(byRunTime.B, &beta);

  NeedyMore byNamed;
  container.Inject<Needy>(byNamed);
  EXPECT_EQ(byNamed.A, &alpha);
  EXPECT_EQ(byNamed.B, nullptr);
}

// An installer asset that counts its runs and binds an Alpha.
class AlphaInstaller : public ASOInstaller {
 public:
  Alpha Bound;
  int Installs = 0;
  void Install(IContainer& container) override {
    ++Installs;
    container.Bind<Alpha>(&Bound);
  }
};

TEST(Container, InstallRunsItsInstallersOnce) {
  AlphaInstaller installer;
  Container container(std::vector<IInstaller*>{&installer});
  container.Init();  // installs first
  container.Install();
  EXPECT_EQ(installer.Installs, 1);
  EXPECT_EQ(container.Component<Alpha>(), &installer.Bound);
}

TEST(Container, OwnedBindingLivesAsLongAsTheBinding) {
  auto shared = std::make_shared<Alpha>();
  std::weak_ptr<Alpha> watch = shared;
  {
    Container container;
    container.Bind<Alpha>(std::move(shared));
    EXPECT_FALSE(watch.expired());
    container.Bind<Alpha>(nullptr);
    EXPECT_TRUE(watch.expired());
  }
}

// Scene-object containers, used here as free-standing components: they install and initialise
// when awoken, exactly as their object's awakening would.
class MonoContainerTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Instances are weak: they clear when their container is destroyed.
    EXPECT_EQ(AppContainer::Instance(), nullptr);
    EXPECT_EQ(SceneContainer::Instance(), nullptr);
  }
};

// A behaviour that binds itself under its own type.
class SelfBinding : public Engine::CloneComponent<SelfBinding>, public IComponent {
 public:
  void Register(IContainer& container) override { container.Bind<SelfBinding>(this); }
};
class NotAComponent : public Engine::CloneComponent<NotAComponent> {};

}  // namespace
}  // namespace ContainerTest

LF_TYPE_NAME(ContainerTest::SelfBinding, "Tests.Container.SelfBinding");

namespace ContainerTest {
namespace {

TEST_F(MonoContainerTest, ChainRunsObjectToSceneToApplication) {
  AlphaInstaller appInstaller;
  auto app = std::make_unique<AppContainer>();
  app->SoInstallers().push_back(&appInstaller);
  app->Awake();
  ASSERT_EQ(AppContainer::Instance(), app.get());

  {
    auto object = std::make_unique<MonoContainer>();
    object->Awake();  // before any scene container: no parent, misses throw at once
    EXPECT_EQ(MissingMessage<Alpha>(*object), "Tests.Container.Alpha is not at container");
  }

  auto scene = std::make_unique<SceneContainer>();
  scene->Awake();
  auto object = std::make_unique<MonoContainer>();
  object->Awake();
  EXPECT_EQ(object->Component<Alpha>(), &appInstaller.Bound);

  Alpha sceneAlpha;
  scene->Bind<Alpha>(&sceneAlpha);  // a binding made after initialisation is still found
  EXPECT_EQ(object->Component<Alpha>(), &sceneAlpha);

  scene->Bind<Alpha>(nullptr);
  Alpha* found = &sceneAlpha;
  EXPECT_TRUE(object->SafeGetComponent(found));
  EXPECT_EQ(found, nullptr);

  // A destroyed parent reads as no parent, never as a dangling one.
  scene.reset();
  EXPECT_THROW(object->Component<Alpha>(), InjectorException);
}

TEST_F(MonoContainerTest, AwakeningTwiceInstallsAndInjectsOnce) {
  AlphaInstaller installer;
  auto app = std::make_unique<AppContainer>();
  app->SoInstallers().push_back(&installer);
  Needy needy;
  app->Awake();
  app->Bind<Needy>(&needy);  // after initialisation: found, not injected
  app->Awake();
  EXPECT_EQ(installer.Installs, 1);
  EXPECT_EQ(needy.Injections, 0);
  EXPECT_TRUE(app->IsInstalled());
}

TEST_F(MonoContainerTest, CustomTopContainerReplacesTheDefaultParent) {
  AlphaInstaller installer;
  auto custom = std::make_unique<MonoContainer>();
  custom->SoInstallers().push_back(&installer);
  custom->Awake();
  auto scene = std::make_unique<SceneContainer>();
  scene->SetCustomTopContainer(custom.get());
  scene->Awake();
  EXPECT_TRUE(scene->UseCustomTopContainer());
  EXPECT_EQ(scene->Component<Alpha>(), &installer.Bound);
}

TEST_F(MonoContainerTest, SelfBindingComponentsRegisterAndOthersStopTheInstall) {
  SelfBinding self;
  auto container = std::make_unique<MonoContainer>();
  container->MonoComponents().push_back(&self);
  auto doomed = std::make_unique<SelfBinding>();
  container->MonoComponents().push_back(doomed.get());
  container->Awake();
  EXPECT_EQ(container->Component<SelfBinding>(), doomed.get());  // the later one replaced self
  doomed.reset();
  EXPECT_EQ(container->Component<SelfBinding>(), nullptr);  // gone, not dangling

  NotAComponent stranger;
  auto broken = std::make_unique<MonoContainer>();
  broken->MonoComponents().push_back(&stranger);
  EXPECT_THROW(broken->Awake(), std::bad_cast);
  EXPECT_FALSE(broken->IsInstalled());

  // The asset installer's list obeys the same rule.
  AlphaInstaller notAComponentEither;
  SOInstaller listing;
  listing.Components().push_back(&notAComponentEither);
  auto viaInstaller = std::make_unique<MonoContainer>();
  viaInstaller->SoInstallers().push_back(&listing);
  EXPECT_THROW(viaInstaller->Awake(), std::bad_cast);
}

}  // namespace
}  // namespace ContainerTest
