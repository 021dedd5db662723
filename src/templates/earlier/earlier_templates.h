#pragma once

namespace marivole {

/// The screens and boxes of earlier versions. Nothing in the game opens them.
void RegisterEarlierTemplates();

}  // namespace marivole
