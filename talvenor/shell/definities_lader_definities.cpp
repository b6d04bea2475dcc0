// The loaders of criteria, data types, data definitions, data
// representations and data interpretations.
#include "talvenor/shell/definities_lader.h"

#include <cstdlib>
#include <memory>

#include "framework/framework_messages.h"
#include "framework/helpers/text_helpers.h"
#include "talvenor/document/definities.h"
#include "talvenor/shell/loader_query.h"
#include "talvenor/shell/programma_database.h"

namespace {

// The data definition lookups of the loaders know no older names.
const std::string huidigeDatabase;

// wat carries its own article and opens the sentence. With "De voorwaarde", "x",
// "datainterpretatie" and 12 the line reads: De voorwaarde 'x' hoort bij geen ingelezen
// datainterpretatie (nummer 12) en wordt niet gebruikt.
std::string NietGebruiktRegel(const std::string& wat, const std::string& naam,
                              const std::string& meester, long meesterId) {
    return wat + " '" + naam + "' hoort bij geen ingelezen " + meester + " (nummer " +
           std::to_string(meesterId) + ") en wordt niet gebruikt.";
}

// For a name that must be unique within its holder but may occur again in another one. binnen
// brings its own article, as in "het data-type". The text holds a line feed, so one problem takes
// two lines in the joined result.
std::string DubbelBinnenRegel(const std::string& wat, const std::string& naam,
                              const std::string& binnen, const std::string& houder) {
    return wat + " '" + naam + "' is binnen " + binnen + " '" + houder +
           "' dubbel gedefinieerd.\nDe eerste definitie wordt gebruikt.";
}

} // namespace

// Reads criteria and their units in one pass over two queries instead of one query per criterion.
// Both are ordered by ascending criteriumID, and the DetailWalk depends on that to hand each
// criterion its own units.
std::string DefinitiesLader::_CreateCriteria() {
    std::string fouten;
    kzlClass_CriteriumLijst& criteria = m_Definities.GetCriteria();
    LoaderQuery meesters = LoaderQuery::Easy(
        m_Database, "SELECT criterium.naam, criterium.omschrijving, "
                    "criterium.interpretatie_orientatieID, criterium.criteriumID, "
                    "criterium.versienr ORDER BY criteriumID ASC");
    // The second sort key fixes the order in which the units are added to their criterion.
    LoaderQuery details =
        LoaderQuery::Easy(m_Database, "SELECT criteriumeenheid.criteriumID, criteriumeenheid.naam, "
                                      "criteriumeenheid.criteriumeenheid ORDER BY criteriumID ASC, "
                                      "criteriumeenheid ASC");
    // Makes the line for a unit whose criterion was not among the masters. The walk has already
    // taken criteriumID from the row, so the first read here skips the unit's naam and the second
    // gives its code, which is what the message shows.
    DetailWalk eenheden(details, [](LoaderQuery& rij, long criteriumId) {
        rij.Text();
        return NietGebruiktRegel("De criteriumeenheid", rij.Text(), "criterium", criteriumId);
    });
    for (; !meesters.AtEnd(); meesters.Next()) {
        const std::string naam = meesters.Text();
        // Takes no column: the next Text still gives omschrijving. The value is kept for the Read
        // call below.
        const long index = meesters.DatabaseIndex();
        const std::string omschrijving = meesters.Text();
        // The sign of the stored number is dropped, so -3 and 3 give the same orientation.
        const long orientatie = std::labs(meesters.Number());
        const long criteriumId = meesters.Number();
        bool dubbel = false;
        for (const kzlClass_Criterium* criterium : criteria)
            dubbel = dubbel || SameKeyText(criterium->GetNaam(), naam);
        if (dubbel) {
            AddErrorLine(fouten, DuplicateLine("Het criterium ", naam));
            // A dropped criterion still has units in the detail query. Passing over them keeps the
            // walk in step before the next master is taken.
            eenheden.PassOver(criteriumId);
            continue;
        }
        auto criterium = std::make_unique<kzlClass_Criterium>();
        // Stored in capitals, which is why _CreateDataInterpretations turns a criterion name into
        // capitals before looking it up.
        criterium->SetNaam(ToUpper(naam));
        criterium->SetOmschrijving(omschrijving);
        criterium->SetOrientatie(orientatie);
        // versienr is the last column, after criteriumID, so this read has to come after the reads
        // above and before the next row.
        criterium->SetVersie(meesters.Number());
        // The units are added while the criterion is still owned by the local pointer that the
        // lambda captures by reference; moving it into the list first would leave the lambda an
        // empty pointer.
        eenheden.Read(
            criteriumId, index,
            [&criterium](LoaderQuery& rij) {
                auto eenheid = std::make_unique<kzlClass_CriteriumEenheid>();
                eenheid->SetNaam(rij.Text());
                eenheid->SetCode(rij.Text());
                criterium->GetEenheden().Add(std::move(eenheid));
            },
            fouten);
        criteria.Add(std::move(criterium));
    }
    // Needed after the last master, when units with a higher criteriumID may still be waiting:
    // with criteria 1 and 2, a unit of criterion 5 is met nowhere in the loop.
    eenheden.Finish(meesters, fouten);
    return fouten;
}

// Works in two passes: first the types, then the permitted values, each added to the type it
// names. A value can be placed because all types have been registered by then.
std::string DefinitiesLader::_CreateDataTypes() {
    std::string fouten;
    kzlClass_DataTypeLijst& types = m_Definities.GetDataTypes();
    {
        // The block ends the life of this query before the query for the values is opened.
        LoaderQuery rijen = LoaderQuery::Easy(
            m_Database, "SELECT type, omschrijving  FROM ref_type  ORDER BY type ASC");
        for (; !rijen.AtEnd(); rijen.Next()) {
            const std::string naam = rijen.Text();
            bool dubbel = false;
            for (const kzlClass_DataType* type : types)
                dubbel = dubbel || SameKeyText(type->GetNaam(), naam);
            if (dubbel) {
                AddErrorLine(fouten, DuplicateLine("Het data-type ", naam));
                continue;
            }
            auto type = std::make_unique<kzlClass_DataType>();
            type->SetNaam(naam);
            type->SetOmschrijving(rijen.Text());
            types.Add(std::move(type));
        }
    }
    LoaderQuery waarden = LoaderQuery::Easy(
        m_Database, "SELECT ref_type.type, waardenlijst.waarde,  waardenlijst.omschrijving  "
                    "ORDER BY ref_type.type ASC, waardenlijst.waarde ASC");
    // The type of the previous row, kept because the rows are sorted by type and a run of values
    // then needs one lookup. It stays null after a failed lookup, so the next row searches again
    // and each value that cannot be placed gets its own message.
    kzlClass_DataType* type = nullptr;
    for (; !waarden.AtEnd(); waarden.Next()) {
        const std::string typeNaam = waarden.Text();
        const std::string waarde = waarden.Text();
        // This compares exactly with the type's own spelling. A row that spells the name
        // differently leads to a new lookup, not to a value under the wrong type.
        if (!type || type->GetNaam() != typeNaam)
            type = m_Definities.ZoekDataType(typeNaam);
        if (!type) {
            ShowFrameworkMessage(m_Definities.GetFrameworkServices(),
                                 "Data-Type '" + typeNaam +
                                     "' is niet gevonden!\nKon daarom de waarde '" + waarde +
                                     "' niet aan deze waardenlijst toevoegen.");
            continue;
        }
        // The same value may occur under several types; it is a duplicate only within one. The
        // check comes before the description is read, and moving to the next row leaves that
        // column behind.
        if (type->HeeftWaarde(waarde)) {
            AddErrorLine(fouten, DubbelBinnenRegel("De waarde", waarde, "het data-type", typeNaam));
            continue;
        }
        type->AddWaarde(waarde, waarden.Text());
    }
    return fouten;
}

// First registers the definitions, then hangs the data objects under them. The second query joins
// on the definition's name, and its objects are owned by the definition, not by the registry.
std::string DefinitiesLader::_CreateDataDefinitions() {
    std::string fouten;
    kzlClass_Definities::DatadefinitieLijst& definities = m_Definities.GetDatadefinities();
    {
        LoaderQuery rijen =
            LoaderQuery::Easy(m_Database, "SELECT datadefinitie.naam, datadefinitie.omschrijving, "
                                          "datadefinitie.data_orientatieID, datadefinitie.versienr "
                                          "ORDER BY datadefinitie.naam ASC");
        for (; !rijen.AtEnd(); rijen.Next()) {
            const std::string naam = rijen.Text();
            bool dubbel = false;
            for (const kzlClass_Datadefinitie* definitie : definities)
                dubbel = dubbel || SameKeyText(definitie->GetNaam(), naam);
            if (dubbel) {
                AddErrorLine(fouten, DuplicateLine("De datadefinitie ", naam));
                continue;
            }
            auto definitie = std::make_unique<kzlClass_Datadefinitie>();
            definitie->SetNaam(naam);
            definitie->SetOmschrijving(rijen.Text());
            // The sign is dropped here as it is for criteria.
            definitie->SetOrientatie(std::labs(rijen.Number()));
            definitie->SetVersie(rijen.Number());
            definities.Add(std::move(definitie));
        }
    }
    LoaderQuery objecten = LoaderQuery::Easy(
        m_Database, "SELECT datadefinitie.naam, data_object.naam, data_object.omschrijving, "
                    "ref_type.type, data_object.XPath  "
                    "ORDER BY datadefinitie.naam ASC, data_object.naam ASC");
    // The definition of the previous row together with the name it was asked for. Comparing with
    // the requested name, not with GetNaam, keeps the lookup to one per run of equal names even
    // when the definition spells its name differently.
    kzlClass_Datadefinitie* definitie = nullptr;
    std::string definitieNaam;
    for (; !objecten.AtEnd(); objecten.Next()) {
        const std::string naam = objecten.Text();
        const std::string objectNaam = objecten.Text();
        if (!definitie || naam != definitieNaam) {
            definitie = m_Definities.ZoekDatadefinitie(naam, huidigeDatabase);
            definitieNaam = naam;
        }
        if (!definitie) {
            ShowFrameworkMessage(m_Definities.GetFrameworkServices(),
                                 "DataDefinitie '" + naam +
                                     "' is niet gevonden!\nKon daarom het data-object '" +
                                     objectNaam + "' niet aan deze datadefinitie toevoegen.");
            continue;
        }
        // Object names have to be unique within one definition. Rows come sorted by definition and
        // object name, so a repeated name normally follows straight after the one that was kept.
        if (definitie->ZoekDataObject(objectNaam)) {
            AddErrorLine(
                fouten, DubbelBinnenRegel("Het data-object", objectNaam, "de datadefinitie", naam));
            continue;
        }
        auto object = std::make_unique<kzlClass_DataObject>();
        object->SetNaam(objectNaam);
        object->SetOmschrijving(objecten.Text());
        // The type is linked by pointer to an object in the registry, so _CreateDataTypes has to
        // run before this loader. The three reads stand in separate statements to keep them in
        // column order.
        object->SetDataType(m_Definities.ZoekDataType(objecten.Text()));
        object->SetXPath(objecten.Text());
        definitie->AddDataObject(std::move(object));
    }
    return fouten;
}

// First adds the representations to their definitions, then the data templates to their
// representations. The second pass finds its holder by two names, through the definition.
std::string DefinitiesLader::_CreateDataRepresentations() {
    std::string fouten;
    {
        LoaderQuery rijen = LoaderQuery::Easy(
            m_Database, "SELECT datadefinitie.naam,  datarepresentatie.naam,  "
                        "datarepresentatie.omschrijving,  datarepresentatie.versienr  "
                        "ORDER BY datadefinitie.naam ASC,  datarepresentatie.naam ASC");
        kzlClass_Datadefinitie* definitie = nullptr;
        std::string definitieNaam;
        for (; !rijen.AtEnd(); rijen.Next()) {
            const std::string naam = rijen.Text();
            const std::string representatieNaam = rijen.Text();
            if (!definitie || naam != definitieNaam) {
                definitie = m_Definities.ZoekDatadefinitie(naam, huidigeDatabase);
                definitieNaam = naam;
            }
            if (!definitie) {
                ShowFrameworkMessage(m_Definities.GetFrameworkServices(),
                                     "DataDefinitie '" + naam +
                                         "' is niet gevonden!\nKon daarom de datarepresentatie '" +
                                         representatieNaam +
                                         "' niet aan deze datadefinitie toevoegen.");
                continue;
            }
            // The search covers this definition alone, so two definitions may each have a
            // representation of the same name.
            if (definitie->ZoekDataRepresentatie(representatieNaam)) {
                AddErrorLine(fouten, DuplicateLine("De datarepresentatie ", representatieNaam));
                continue;
            }
            auto representatie = std::make_unique<kzlClass_Datarepresentatie>();
            representatie->SetNaam(representatieNaam);
            representatie->SetOmschrijving(rijen.Text());
            representatie->SetVersie(rijen.Number());
            definitie->AddDataRepresentatie(std::move(representatie));
        }
    }
    // The priority is not copied into the objects: the order in which the templates are added
    // carries it. The sign does not count, so priorities -2, 1 and 3 are added as 1, -2, 3.
    LoaderQuery templates = LoaderQuery::Plain(
        m_Database,
        "SELECT datadefinitie.naam, datarepresentatie.naam,  data_template.voorwaarde, "
        "data_template.template,  abs(data_template.prioriteit) AS priority  "
        "FROM datadefinitie, datarepresentatie, data_template  "
        "WHERE datarepresentatie.datadefinitieID = datadefinitie.datadefinitieID  "
        "AND data_template.datarepresentatieID = datarepresentatie.datarepresentatieID  "
        "ORDER BY datadefinitie.naam ASC,  datarepresentatie.naam ASC,  "
        "abs(data_template.prioriteit) ASC");
    kzlClass_Datarepresentatie* representatie = nullptr;
    std::string definitieNaam;
    std::string representatieNaam;
    for (; !templates.AtEnd(); templates.Next()) {
        const std::string naam = templates.Text();
        const std::string rNaam = templates.Text();
        const std::string voorwaarde = templates.Text();
        // Both names have to match. When the rows go from definition A with representation "kort"
        // to definition B with "kort", the second name stays the same while the holder changes.
        if (!representatie || naam != definitieNaam || rNaam != representatieNaam) {
            kzlClass_Datadefinitie* definitie =
                m_Definities.ZoekDatadefinitie(naam, huidigeDatabase);
            // A missing definition also ends up as a null representation, so the one message below
            // covers both cases and names both.
            representatie = definitie ? definitie->ZoekDataRepresentatie(rNaam) : nullptr;
            definitieNaam = naam;
            representatieNaam = rNaam;
        }
        if (!representatie) {
            ShowFrameworkMessage(m_Definities.GetFrameworkServices(),
                                 "DataRepresentatie '" + rNaam + "' van datadefinitie '" + naam +
                                     "' is niet gevonden!\nKon daarom de data-template met "
                                     "voorwaarde '" +
                                     voorwaarde + "' niet aan deze datarepresentatie toevoegen.");
            continue;
        }
        // The condition is the key within a representation. Of two rows with the same condition
        // and priorities 1 and 4, the one with priority 1 comes first and stays.
        if (representatie->ZoekDataTemplate(voorwaarde)) {
            AddErrorLine(fouten, DubbelBinnenRegel("De data-template met voorwaarde", voorwaarde,
                                                   "de datarepresentatie", rNaam));
            continue;
        }
        auto dataTemplate = std::make_unique<kzlClass_DataTemplate>();
        dataTemplate->SetVoorwaarde(voorwaarde);
        dataTemplate->SetTemplate(templates.Text());
        representatie->AddDataTemplate(std::move(dataTemplate));
    }
    return fouten;
}

// Walks interpretations and their conditions in step, both sorted by ascending
// datainterpretatieID. Each interpretation is linked to a definition, which it cannot do without,
// and to a criterion, which it can.
std::string DefinitiesLader::_CreateDataInterpretations() {
    std::string fouten;
    kzlClass_Definities::DatainterpretatieLijst& interpretaties =
        m_Definities.GetDataInterpretaties();
    LoaderQuery meesters = LoaderQuery::Easy(
        m_Database,
        "SELECT datainterpretatie.naam, datainterpretatie.kolomkoptekst, "
        "datainterpretatie.kolombreedte, datainterpretatie.omschrijving, datadefinitie.naam, "
        "criterium.naam, datainterpretatie.datainterpretatieID, activex.naam, activex.clsid, "
        "datainterpretatie.versienr ORDER BY datainterpretatie.datainterpretatieID ASC");
    // Within one interpretation the conditions come by priority. That number is not selected, so
    // the order of adding is all that is left of it.
    LoaderQuery details = LoaderQuery::Easy(
        m_Database,
        "SELECT Data_CriteriumEenheid.datainterpretatieID,Data_CriteriumEenheid.voorwaarde, "
        "criteriumeenheid.criteriumeenheid "
        "ORDER BY Data_CriteriumEenheid.datainterpretatieID ASC, "
        "Data_CriteriumEenheid.prioriteit ASC");
    // The ID has already been taken from the row, so the first read here gives the condition
    // itself.
    DetailWalk voorwaarden(details, [](LoaderQuery& rij, long interpretatieId) {
        return NietGebruiktRegel("De voorwaarde", rij.Text(), "datainterpretatie", interpretatieId);
    });
    for (; !meesters.AtEnd(); meesters.Next()) {
        const std::string naam = meesters.Text();
        const long index = meesters.DatabaseIndex();
        const std::string kopTekst = meesters.Text();
        const long breedte = meesters.Number();
        const std::string omschrijving = meesters.Text();
        const std::string definitieNaam = meesters.Text();
        const std::string criteriumNaam = meesters.Text();
        const long interpretatieId = meesters.Number();
        bool dubbel = false;
        for (const kzlClass_Datainterpretatie* interpretatie : interpretaties)
            dubbel = dubbel || SameKeyText(interpretatie->GetNaam(), naam);
        if (dubbel) {
            AddErrorLine(fouten, DuplicateLine("De datainterpretatie ", naam));
            // Both early exits of this loop pass over the conditions first, so that the walk does
            // not fall behind the masters.
            voorwaarden.PassOver(interpretatieId);
            continue;
        }
        // The data definition owns its interpretations: one without a
        // definition would belong to nobody.
        kzlClass_Datadefinitie* definitie =
            m_Definities.ZoekDatadefinitie(ToUpper(definitieNaam), huidigeDatabase);
        if (!definitie) {
            AddErrorLine(fouten, "De datainterpretatie " + naam +
                                     " is niet ingelezen: de datadefinitie " + definitieNaam +
                                     " is niet gevonden.");
            voorwaarden.PassOver(interpretatieId);
            continue;
        }
        auto nieuw = std::make_unique<kzlClass_Datainterpretatie>();
        nieuw->SetNaam(naam);
        nieuw->SetKolomKopTekst(kopTekst);
        nieuw->SetKolomBreedte(breedte);
        nieuw->SetOmschrijving(omschrijving);
        // May be null: the interpretation is then kept without a criterion, and its conditions get
        // no unit.
        kzlClass_Criterium* criterium = m_Definities.ZoekCriterium(ToUpper(criteriumNaam));
        nieuw->SetCriterium(criterium);
        // The two texts are read into locals first because C++ does not fix the order in which
        // arguments are evaluated; two reads inside the call could exchange name and ProgID.
        const std::string componentNaam = meesters.Text();
        const std::string progIdTekst = meesters.Text();
        nieuw->SetKolomWeergave(componentNaam, progIdTekst);
        nieuw->SetVersie(meesters.Number());
        // Ownership passes to the definition here and nieuw is empty afterwards, so the rest of
        // the loop works with the returned pointer.
        kzlClass_Datainterpretatie* interpretatie =
            definitie->AddDataInterpretatie(std::move(nieuw));
        voorwaarden.Read(
            interpretatieId, index,
            [interpretatie, criterium](LoaderQuery& rij) {
                auto voorwaarde = std::make_unique<kzlClass_DataCriteriumEenheid>();
                voorwaarde->SetVoorwaarde(rij.Text());
                const std::string code = rij.Text();
                // The code is looked up among the units of this interpretation's own criterion,
                // since the same code may occur under several criteria.
                voorwaarde->SetEenheid(criterium ? criterium->ZoekEenheid(code) : nullptr);
                interpretatie->AddVoorwaarde(std::move(voorwaarde));
            },
            fouten);
        // The registry's list gets the plain pointer for searching by name; the duplicate check
        // above goes through this list.
        interpretaties.Add(interpretatie);
    }
    // Deals with conditions still left after the last interpretation, as for the criteria.
    voorwaarden.Finish(meesters, fouten);
    return fouten;
}
