/*
 * Turns a character's name into its file path, testing the name before any path is built.
 */
#include "Scripts/session/session.h"

#include "storage/character_name.h"

std::optional<std::filesystem::path> Session::characterFile(const std::string& name) const {
    if (!storage::isCharacterFileStem(name)) return std::nullopt;
    return dataFile(name + std::string(storage::kCharacterFileSuffix));
}
