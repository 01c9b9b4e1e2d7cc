// A system's faults stay its own: a missing required object is named once at Init and keeps that
// system out of the run; an exception out of a step is logged with the system's name and the
// rest of the frame goes on.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ecs/Systems.h"

namespace Engine::Ecs {
namespace {

// Puts systems that fail in injection, in Init or in Run into groups, and checks what is logged
// and which members still run. LogCapture collects the error messages while a test lasts. A
// Counter placed after the failing members shows that the group carries on past them, through
// nested groups too. The order is the same throughout: objects are injected before Init, Init
// comes before the first Run, and Destroy comes last.
struct Settings {
  int Value = 7;
};

// Dereferences what it requires, as the game's systems do.
class NeedsSettings final : public ISystem {
 public:
  // The record belongs to the test and has to outlive the system.
  explicit NeedsSettings(std::vector<int>& seen) : _seen(seen) {}
  // Registers the pointer to be filled before Init. If no Settings was given it stays null, and
  // the system must then not be called, since Init and Run use it unchecked.
  void Inject(Injector& injector) override { injector.Require(_settings); }
  // Init records the value negated and Run as it is, so -7 followed by 7 shows both calls and
  // their order.
  void Init(Systems&) override { _seen.push_back(-_settings->Value); }
  void Run(Systems&) override { _seen.push_back(_settings->Value); }

 private:
  std::vector<int>& _seen;
  Settings* _settings = nullptr;
};

class Counter final : public ISystem {
 public:
  void Run(Systems&) override { ++Runs; }
  int Runs = 0;
};

class Thrower final : public ISystem {
 public:
  explicit Thrower(bool inInit) : _inInit(inInit) {}
  void Init(Systems&) override {
    if (_inInit) throw std::runtime_error("Modules.Currency.WalletsFacade is not at container");
  }
  void Run(Systems&) override {
    // Counted before the throw, so the number is that of attempts.
    ++Runs;
    throw std::bad_cast();
  }
  int Runs = 0;

 private:
  bool _inInit;
};

class LogCapture : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetSink returns the sink it replaces, kept for TearDown. The new one captures this fixture
    // and must be gone before the fixture is.
    _previous = Log::SetSink([this](Log::Level level, std::string_view message) {
      if (level == Log::Level::Error) Errors.emplace_back(message);
    });
    // The log keeps a running total, so only the difference belongs to this test.
    _errorsBefore = Log::ErrorCount();
  }
  void TearDown() override { Log::SetSink(_previous); }
  int ErrorsCounted() const { return Log::ErrorCount() - _errorsBefore; }

  std::vector<std::string> Errors;

 private:
  Log::Sink _previous;
  int _errorsBefore = 0;
};

TEST_F(LogCapture, AMissingRequiredObjectIsNamedOnceAndItsSystemSitsOut) {
  World world;
  std::vector<int> seen;
  Systems root(world);
  root.Add<NeedsSettings>(seen);
  auto& nested = root.Add<Systems>(world, "nested");
  auto& after = nested.Add<Counter>();
  root.Init();
  root.Run();
  root.Run();
  EXPECT_EQ(after.Runs, 2);
  root.Destroy();

  // One message for Init and two runs together: the missing object is not reported again each
  // frame.
  ASSERT_EQ(Errors.size(), 1U);
  EXPECT_NE(Errors[0].find("Engine::Ecs::(anonymous namespace)::NeedsSettings"), std::string::npos) << Errors[0];
  EXPECT_NE(Errors[0].find("Engine::Ecs::(anonymous namespace)::Settings"), std::string::npos) << Errors[0];
  EXPECT_TRUE(seen.empty()) << "neither Init nor Run reached the null object";

  // Given the object, the same system runs.
  Settings settings;
  Systems given(world);
  given.Add<NeedsSettings>(seen);
  // The system keeps the address, so `settings` is declared before `given` and is destroyed after
  // it.
  given.Inject(&settings);
  given.Init();
  given.Run();
  EXPECT_EQ(seen, (std::vector<int>{-7, 7}));
  EXPECT_EQ(Errors.size(), 1U);
}

TEST_F(LogCapture, AnExceptionIsLoggedWithItsSystemAndTheFrameGoesOn) {
  World world;
  Systems root(world);
  auto& failsInRun = root.Add<Thrower>(false);
  auto& inner = root.Add<Systems>(world, "inner");
  auto& failsInInit = inner.Add<Thrower>(true);
  auto& after = inner.Add<Counter>();
  root.Init();
  root.Run();
  root.Run();

  EXPECT_EQ(failsInRun.Runs, 2) << "each run calls it again";
  EXPECT_EQ(failsInInit.Runs, 0) << "a system whose Init failed is left out";
  EXPECT_EQ(after.Runs, 2);
  // One error from Init and one from each of the two runs. Init's is first even though its system
  // sits deeper, because all of Init is over before the first Run.
  ASSERT_EQ(Errors.size(), 3U);
  EXPECT_NE(Errors[0].find("Thrower failed in Init: Modules.Currency.WalletsFacade is not at container"),
            std::string::npos)
      << Errors[0];
  // The text after the colon is what() of the exception, here the standard library's own wording.
  EXPECT_NE(Errors[1].find("Thrower failed in Run: std::bad_cast"), std::string::npos) << Errors[1];
  EXPECT_EQ(ErrorsCounted(), 3) << "counted as the run's errors";
  root.Destroy();
}

}  // namespace
}  // namespace Engine::Ecs
