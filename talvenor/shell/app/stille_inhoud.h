#pragma once

class kzlClass_LocatieKaart;

// Whether a silent start's profile draws anything of its input: a location
// on the profile line with data read for one of its columns. A file with no
// location in it, or whose locations hold no reading, draws an empty frame.
bool TekentGegevens(const kzlClass_LocatieKaart* kaart);
