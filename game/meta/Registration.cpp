// The between-rounds progression's content types.
#include "game/meta/Registration.h"

#include "engine/content/Registry.h"
#include "game/meta/TalentLobbyButtonUI.h"

namespace Modules::QX::Meta {

void RegisterMetaTypes() { Engine::Content::Registry::RegisterComponent<PlayerTalents::UI::TalentLobbyButtonUI>(); }

}  // namespace Modules::QX::Meta
