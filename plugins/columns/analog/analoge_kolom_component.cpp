/*
 * Passes the column shell its name, description, settings table, kind and default width; the class
 * adds no behaviour of its own.
 */
#include "plugins/columns/analog/analoge_kolom_component.h"

#include "plugins/columns/analog/analoge_curve_codes.h"

AnalogeKolom::AnalogeKolom()
    : KolomComponent({
          "Analoge kolom",
          "Analoge kolom\n------------------\n"
          "Dit component draagt zorg voor het weergeven van analoge gegevens.",
          analoge_curves::InstellingenTabel(),
          kolom_weergave::kind::analog,
          standaardBreedte,
      }) {}
