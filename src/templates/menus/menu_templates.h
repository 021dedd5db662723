#pragma once

namespace marivole {

/// Every screen but the play screen, and the rate box.
void RegisterMenuTemplates();

}  // namespace marivole
