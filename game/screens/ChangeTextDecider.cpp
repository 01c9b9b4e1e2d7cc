// The first-level text.
#include "game/screens/ChangeTextDecider.h"

namespace Modules::QX::Screens {

void ChangeTextDecider::Show() {
  const Data::GameConfig* config = _config.Get();
  Engine::UI::Label* text = _text.Get();
  // Either reference may be empty, as both fields are optional; the label then keeps the text it
  // already has.
  if (config == nullptr || text == nullptr) return;
  // The number counts levels inside the current world, so 1 picks _changeToText and any other
  // value picks _originText.
  text->SetText(config->GetWorldWaveNumber() == 1 ? _changeToText : _originText);
}

void ChangeTextDecider::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_originText", _originText, Engine::Optional);
  visitor.Field("_changeToText", _changeToText, Engine::Optional);
  visitor.Field("_config", _config, Engine::Optional);
  visitor.Field("_text", _text, Engine::Optional);
}

}  // namespace Modules::QX::Screens
