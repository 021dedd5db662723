#pragma once

#include <string>

namespace marivole {

/// What can be seen of the game, and the progress, as one line of JSON.
std::string DescribeState();

}  // namespace marivole
