// The rate prompt, a screen part placed by the scene: accepting starts the store's in-app review
// and never asks again; declining stores when the player refused, and a prompt once declined is
// never offered again either. The review runs on after the prompt closes: its steps are the
// review service's answers, not a routine of the prompt's object, which closing switches off.
//
// The refusal is stored as the decimal text of a signed 64-bit value: the top two bits the time
// zone kind (local: the top bit set, the next clear, so the value is negative), the low 62 bits
// the moment in UTC ticks of 100 ns since 1 January of the year 1.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/services/Review.h"
#include "engine/ui/Button.h"
#include "engine/ui/Event.h"
#include "framework/uicore/AUIEntity.h"

namespace Modules::QX::Screens {

class RateUs final : public Engine::CloneComponent<RateUs, UICore::AUIEntity> {
 public:
  static constexpr std::string_view SHOWN_KEY = "zd_vantorel_rate_shown";
  static constexpr std::string_view DECLINE_DATE = "zd_vantorel_rate_decline_date";

  static bool CanShow();
  // The packed refusal moment of `now`, and its reading back (empty for text that is no such
  // value, never an exception).
  static std::int64_t PackLocalTime(std::chrono::system_clock::time_point now);
  static std::optional<std::int64_t> ReadDeclineDate(std::string_view text);

  void Init(Engine::Ecs::World& world, Engine::Ecs::Entity screen) override;
  void OnDestroy() override;
  void Rate();
  void Decline();
  void HideLayerAndShowRoundCompleted() {}
  // The scene's use of CanShow: the prompt's object switches on only when it may be offered.
  void Offer();

  bool IsReviewRunning() const { return _reviewRunning; }

  void VisitFields(Engine::FieldVisitor& visitor) override;

 private:
  void StartReview();

  Engine::Ref<Engine::UI::Button> _accept;
  Engine::Ref<Engine::UI::Button> _decline;
  Engine::UI::Event<> _onHide;
  Engine::Ecs::World* _world = nullptr;
  Engine::Services::Review* _reviewManager = nullptr;
  std::optional<Engine::Services::ReviewTicket> _playReviewInfo;
  bool _reviewRunning = false;
  Engine::UI::ListenerId _acceptListener;
  Engine::UI::ListenerId _declineListener;
};

}  // namespace Modules::QX::Screens

LF_TYPE_NAME(Modules::QX::Screens::RateUs, "Modules.QX.Screens.RateUs");
