#pragma once

#include <memory>
#include <vector>

class kzlClass_Locatie;
class kzlClass_ProfielLocatie;
class kzlClass_Profiellijn;

// Changes to a profile line that the composition of the line makes.

// Takes the location out of every point of the line that holds it; true
// when one did. Null: no line.
bool MaakLosVanProfiellijn(kzlClass_Profiellijn* lijn, const kzlClass_Locatie& locatie);

// Deletes the line's points and fills it with these, in order.
void VulProfiellijn(kzlClass_Profiellijn& lijn,
                    std::vector<std::unique_ptr<kzlClass_ProfielLocatie>> punten);
