#pragma once

#include <filesystem>
#include <ostream>

/// The folder of the running program.
std::filesystem::path ProgramFolder();

/// Registers the control libraries in that folder whose registration is missing or incomplete. One that fails is
/// reported and left out.
void RegisterLibraries(std::ostream& problems);
