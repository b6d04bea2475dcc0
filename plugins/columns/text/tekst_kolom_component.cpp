/*
 * Supplies the column shell with the text column's name, description, settings table, kind and
 * default width. The two settings use the codes that kzlClass_TekstKolomWeergave::SetObj handles,
 * so a setting added to this table reaches no field of the display until SetObj gets a case for
 * it.
 */
#include "plugins/columns/text/tekst_kolom_component.h"

#include "plugins/columns/common/settings_table.h"

namespace {

KolomComponentTeksten TekstTeksten() {
    return {
        "Tekst kolom",
        "Tekst kolom\n------------------\n"
        "Dit component draagt zorg voor het tekstueel weergeven van data.",
        MaakInstellingenTabel(
            {
                {kzlClass_TekstKolomWeergave::grenslijnenInstelling, "BOOL", "FALSE",
                 "Grenslijnen weergeven", "TRUE of FALSE"},
                {kzlClass_TekstKolomWeergave::koppelingenInstelling, "DD_STRING", " ",
                 "Koppelingen Datadefinitie - Tekstweergave",
                 "Lijst met koppelingen tussen datadefinities met 1 te gebruiken Tekstweergave "
                 "(Datarepresentatie)"},
            },
            true),
        kolom_weergave::kind::plain,
        kzlClass_TekstKolomWeergave::standaardBreedte,
    };
}

} // namespace

TekstKolom::TekstKolom() : KolomComponent(TekstTeksten()) {}
