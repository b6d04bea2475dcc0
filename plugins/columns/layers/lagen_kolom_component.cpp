/*
 * Supplies the fixed data of the layers column, which are its name, help text, settings table,
 * kind and default width, and hands them to the base class when a component is constructed.
 */
#include "plugins/columns/layers/lagen_kolom_component.h"

#include "plugins/columns/common/settings_table.h"

namespace {

KolomComponentTeksten LagenTeksten() {
    const std::string waarOnwaar = "TRUE of FALSE";
    // The values follow the field order of KolomComponentTeksten, since no field is named here.
    // The codes in the settings table are cases in kzlClass_LagenKolomWeergave::SetObj, so a new
    // row needs a case there too.
    return {
        "Lagen kolom",
        "Lagen kolom\n------------------\n"
        "Dit component draagt zorg voor het weergeven van lagen.",
        MaakInstellingenTabel(
            {
                {kzlClass_LagenKolomWeergave::grenslijnenInstelling, "BOOL", "FALSE",
                 "Grenslijnen weergeven", waarOnwaar},
                {kzlClass_LagenKolomWeergave::volgnummersInstelling, "BOOL", "FALSE",
                 "Volgnummers weergeven", waarOnwaar},
                {kzlClass_LagenKolomWeergave::grensStijlInstelling, "LONG", "1",
                 "Stijl van de grenslijnen",
                 "1 = lijn, 2 = streepjes, 3 = puntjes, 4 = streep-punt, 5 = streep-punt-punt"},
                {kzlClass_LagenKolomWeergave::grensDikteInstelling, "LONG", "1",
                 "Dikte van de grenslijnen", "Dikte in pixels"},
            },
            true),
        kolom_weergave::kind::plain,
        kzlClass_LagenKolomWeergave::standaardBreedte,
    };
}

} // namespace

LagenKolom::LagenKolom() : KolomComponent(LagenTeksten()) {}
