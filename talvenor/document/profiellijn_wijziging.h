#pragma once

#include <memory>
#include <vector>

class kzlClass_Locatie;
class kzlClass_LocatieKaart;
class kzlClass_ProfielLocatie;
class kzlClass_Profiellijn;

// Changes to a profile line that the composition of the line makes.

// A location in system "NONE" at 0, 0: it has no place of its own.
bool IsZonderCoordinaten(const kzlClass_Locatie& locatie);

// A new point of the line at the location's own place, holding it.
std::unique_ptr<kzlClass_ProfielLocatie> NieuwProfielpunt(kzlClass_Locatie& locatie);

// Places a point without coordinates of its own, still at 0, 0, one metre
// right of the previous one, at its y and ground level.
void PlaatsNaVorige(kzlClass_ProfielLocatie& punt, const kzlClass_ProfielLocatie& vorige);

// Takes the location out of every point of the line that holds it; true
// when one did. Null: no line.
bool MaakLosVanProfiellijn(kzlClass_Profiellijn* lijn, const kzlClass_Locatie& locatie);

// Deletes the line's points and fills it with these, in order; a copy of
// one of its points keeps that point's id.
void VulProfiellijn(kzlClass_Profiellijn& lijn,
                    std::vector<std::unique_ptr<kzlClass_ProfielLocatie>> punten);

// Fills the map's empty line with its locations in map order, numbered from
// 1, as the composition of the line would. The first location with
// coordinates sets the line's coordinate system; those in another system
// are left off and returned. A line that has points is left as it is.
std::vector<const kzlClass_Locatie*> ZetLocatiesOpLegeProfiellijn(kzlClass_LocatieKaart& kaart);
