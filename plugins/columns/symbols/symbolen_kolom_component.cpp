/*
 * Hands the shared column base its fixed description: name, help text, plain kind, standard width
 * and a settings table with one entry, number 2001, whose default of 2 draws layer separators when
 * needed.
 */
#include "plugins/columns/symbols/symbolen_kolom_component.h"

#include "plugins/columns/common/settings_table.h"

SymbolenKolom::SymbolenKolom()
    : KolomComponent({
          "Symbolen kolom",
          "Symbolen kolom\n------------------\n"
          "Met dit component kunnen symbolen weergegeven worden in een"
          "symbolen kolom, aansluitend bij de lagenkolom.",
          MaakInstellingenTabel({{2001, "LONG", "2", "Laagscheiding weergeven",
                                  "0 = altijd, 1 = nooit, 2 = indien nodig"}},
                                true),
          kolom_weergave::kind::plain,
          standaardBreedte,
      }) {}
