#pragma once

#include <string>
#include <vector>

class kzlClass_Definities;

// What a silent start tells of its profile text ("profile template, import
// template, input"): which named template the definitions lack, input that is
// not read, and why an import made nothing. Each is one line without a line
// break; empty when there is nothing to tell.
namespace stille_profieltekst {

// The profile template or the import template that is not in the definitions.
std::string OnbekendeTemplate(kzlClass_Definities& definities, const std::string& profielTekst);
// A file template reads the one file before the input's first comma; more
// files, or more fields after it, are left unread.
std::string NietGelezenInvoer(const std::string& profielTekst);
// Why the file the input names cannot be read at all: it is a folder, a pipe
// or a device (reading a pipe could wait for ever), or the path cannot be
// followed. Empty for a regular file and for a name that is not there.
std::string OnleesbareInvoer(const std::string& profielTekst);
// The files the input names, as they stand in it.
std::vector<std::string> InvoerBestanden(const std::string& profielTekst);
// Whether the output names a file of the input, by any path: the drawing
// would replace it.
bool IsInvoer(const std::string& profielTekst, const std::string& uitvoer);
// Why nothing was made of the input: the reason the import gave (its last
// message), else that the file it names does not exist or that the comma
// which makes a file template read it is missing.
std::string InvoerFout(const std::string& profielTekst, const std::string& laatsteMelding);

// Whether the message is a file template's closing line that names the
// input's file as one of which nothing is drawn.
bool NoemtNietsGetekend(const std::string& melding, const std::string& profielTekst);
// That nothing of the input is drawn, and why: the reason the import gave,
// else that it holds no location with readings or layers.
std::string NietsGetekend(const std::string& profielTekst, const std::string& reden);

} // namespace stille_profieltekst
