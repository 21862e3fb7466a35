#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

/// The folder of the running program.
std::filesystem::path ProgramFolder();

/// Registers the control libraries in the folder whose registration is missing or incomplete, and answers the file
/// names of those that are registered now, in order. One that fails is reported and left out, and so is a folder
/// that holds none.
std::vector<std::string> RegisterLibraries(const std::filesystem::path& folder, std::ostream& problems);
/// Those that lie beside the program.
std::vector<std::string> RegisterLibraries(std::ostream& problems);
