/*
 * Describes the bars column to the shared column shell: its name, help text, settings with their
 * defaults, kind and starting width.
 */
#include "plugins/columns/bars/staven_kolom_component.h"

#include "plugins/columns/common/settings_table.h"

// The sizes are in hundredths of a millimetre, so 200 is a bar of 2 mm. The \xE9 escapes are
// single Latin-1 bytes; a hex digit straight after one would be read as part of it.
StavenKolom::StavenKolom()
    : KolomComponent({
          "Staven kolom",
          "Staven kolom\n------------------\n"
          "Met dit component kunnen staven weergegeven worden in een"
          "staven kolom. Op deze manier kunnen overlappende en discontinue"
          "dieptegegevens gepresenteerd worden.",
          MaakInstellingenTabel(
              {
                  {2001, "BOOL", "TRUE", "Kolomranden weergeven", "TRUE of FALSE"},
                  {2002, "LONG", "100", "Linkermarge", "Marge in honderdste millimeters"},
                  {2003, "LONG", "200", "Staafbreedte",
                   "Breedte van \xE9\xE9n enkele staaf in honderdste millimeters"},
                  {2004, "LONG", "100", "Staafmarge",
                   "Horizontale marge tussen de verschillende staven in honderdste millimeters"},
              },
              true),
          kolom_weergave::kind::plain,
          standaardBreedte,
      }) {}
