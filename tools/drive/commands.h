#pragma once

#include <span>
#include <string>

namespace marivole {

class Driver;

/// Runs the command that the first word names. Throws `DriveError`.
void RunCommand(Driver& driver, std::span<const std::string> words);

/// Every command with its arguments, one a line.
std::string ListCommands();

}  // namespace marivole
