// The haptic step of a show chain.
#include "framework/uicore/switchers/VibroSwitcher.h"

#include "framework/utils/Misc.h"

namespace Modules::UICore {

void VibroSwitcher::Show(int current) {
  Utils::Misc::PlayVibro(_vibroType);
  ShowNext(current);
}

void VibroSwitcher::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_vibroType", _vibroType, Engine::Optional);
}

}  // namespace Modules::UICore
