// Makes the game's screen scripts, the sound controller and its switcher known to the content
// loader, with the methods that screens' editor-bound events may call on them. Called by the
// game's registration; calling it again is harmless.
#pragma once

namespace Modules::QX::Screens {

void RegisterScreenTypes();
// The hidden debug screen's types and actions; part of RegisterScreenTypes.
void RegisterDebugTypes();

}  // namespace Modules::QX::Screens
