#pragma once

#include <filesystem>
#include <string>

// Makes the pair of program databases of a first start from the shipped SQL
// files of a program-database folder (schema.sql, system.sql, definitions/,
// local.sql), over the program's own SQLite connection: the central one
// `centraal` with the system rows and the definitions under a fresh identity,
// and its local copy `lokaal`, which keeps the central rows under negated
// identifiers, has an identity of its own and names the central one as
// synchronised. Both are filled in one transaction over one connection; the
// local copies are written with their final identities. Empty, or why it
// failed; a half-made file is left for the caller to remove.
std::string MaakProgrammaDatabases(const std::filesystem::path& bronMap,
                                   const std::filesystem::path& centraal,
                                   const std::filesystem::path& lokaal);
