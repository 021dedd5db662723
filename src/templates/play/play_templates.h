#pragma once

namespace marivole {

/// The play screen and the windows that it opens.
void RegisterPlayTemplates();

}  // namespace marivole
