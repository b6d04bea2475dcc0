/*
 * Finds the database id of a column display component by its name and warns the user when there is
 * none. The 0 of a failed lookup is returned too, so a caller has to test for it before using the
 * id.
 */
#include "talvenor/dialogs/templates/kolom_component_id.h"

#include "talvenor/shell/programma_database.h"
#include "velto/sql_text.h"

long KolomComponentId(kzlClass_ProgrammaDatabase& database, const std::string& naam,
                      platform::MessageSink& meldingen) {
    const long id = database.lFetchFirstMember(
        "SELECT activexID FROM activex WHERE type_cd = 'KOLOM_WEERGAVE' AND lower(naam) = lower(" +
            ToODBCStr(naam) + ")",
        0, 1, nullptr, 1, nullptr);
    if (id == 0)
        meldingen.show("Kolomweergave component " + naam +
                           " staat niet in de programma database; zijn instellingen zijn niet "
                           "bewaard.",
                       "Talvenor", platform::Buttons::Ok, platform::Icon::Warning);
    return id;
}
