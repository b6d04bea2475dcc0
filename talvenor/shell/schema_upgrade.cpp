/*
 * Composes the SQL that brings a main or user database up to a newer schema version, and runs none
 * of it. A table pairs each version with a function that appends its statements;
 * SchemaUpgradeStatements finds the entry by version text, lets it write for the role wrapped in
 * Form and adds the version record last. The statements must run in the order given, as later ones
 * look up by name what earlier ones inserted. Inserts skip rows that are already present. Separate
 * from the steps, the last functions find and convert template rows of an older form.
 */
#include "talvenor/shell/schema_upgrade.h"

#include <algorithm>
#include <random>

#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"

namespace {

using Statements = std::vector<std::string>;

// Makes an SQL literal by doubling the single quotes inside: foto's becomes 'foto''s'. Table and
// column names are put into the statements without it.
std::string quoted(const std::string& text) {
    return "'" + ReplaceStr(text, "'", "''") + "'";
}

// The statements of one role: identifiers and types negated for User, new
// identifiers below the lowest there and above the highest in Main.
class Form {
public:
    explicit Form(DatabaseRole role) : role_(role) {}

    bool isMain() const { return role_ == DatabaseRole::Main; }
    // Identifiers and types are written in this code as their positive Main numbers: 612 stays 612
    // for Main and becomes -612 for User.
    std::string number(long value) const { return LongToStr(isMain() ? value : -value); }
    // Gives a subquery, not a number, so it is worked out when the statement runs and counts rows
    // added just before. A highest of 41 gives 42 in Main, a lowest of -7 gives -8 in User, and an
    // empty table gives 1 or -1. It fits statements that add one row at a time, since several rows
    // would get the same value.
    std::string newIdentifier(const std::string& table, const std::string& column) const {
        return isMain() ? "(SELECT coalesce(max(" + column + "), 0) FROM " + table + ") + 1"
                        : "(SELECT coalesce(min(" + column + "), 0) FROM " + table + ") - 1";
    }

private:
    DatabaseRole role_;
};

std::string insertUnlessPresent(const std::string& table, const std::string& columns,
                                const std::string& values, const std::string& presentWhen) {
    // A SELECT without a table yields one row, or none when the condition finds a match. The
    // values and the condition go in as SQL, so the caller must already have quoted its texts.
    return "INSERT INTO " + table + " (" + columns + ") SELECT " + values +
           " WHERE NOT EXISTS (SELECT 1 FROM " + table + " WHERE " + presentWhen + ")";
}

// The newest definition of a name: the one a step has just added.
std::string definitionNamed(const std::string& name) {
    // The name is looked up when the surrounding statement runs. Without a match max gives NULL,
    // and as nothing equals NULL, the statement using it then touches no row.
    return "(SELECT max(datadefinitieID) FROM datadefinitie WHERE naam = " + quoted(name) + ")";
}
// Works like definitionNamed; step180 uses it to hang the interpretation and the units on the
// criterium it inserts first.
std::string criteriumNamed(const std::string& name) {
    return "(SELECT max(criteriumID) FROM criterium WHERE naam = " + quoted(name) + ")";
}
std::string interpretationNamed(const std::string& name) {
    return "(SELECT max(datainterpretatieID) FROM datainterpretatie WHERE naam = " + quoted(name) +
           ")";
}

// Holds bare pointers, so texts put together at run time must stay alive until insertDataObject
// has returned. The type is the positive Main number, which the Form turns into that of the role.
struct DataObject {
    const char* name;
    long type;
    const char* description;
    const char* xpath;
};

// A data object of the definition `definition` (an identifier expression),
// unless that definition has an object of the name already or is missing.
std::string insertDataObject(const Form& form, const std::string& definition,
                             const DataObject& object) {
    // Selecting from datadefinitie instead of giving plain values is what makes a missing
    // definition add nothing. The new row takes its datadefinitieID from the row found, and the
    // test on the name is limited to that same definition, so other definitions may use the name
    // too.
    return "INSERT INTO data_object (data_objectID, datadefinitieID, naam, typeID, omschrijving, "
           "XPath) SELECT " +
           form.newIdentifier("data_object", "data_objectID") + ", d.datadefinitieID, " +
           quoted(object.name) + ", " + form.number(object.type) + ", " +
           quoted(object.description) + ", " + quoted(object.xpath) +
           " FROM datadefinitie d WHERE d.datadefinitieID = " + definition +
           " AND NOT EXISTS (SELECT 1 FROM data_object o WHERE o.datadefinitieID = "
           "d.datadefinitieID AND o.naam = " +
           quoted(object.name) + ")";
}

// A data definition of the central database, unless one of the name exists.
std::string insertDefinition(const Form& form, const std::string& name,
                             const std::string& description) {
    // Presence goes by name, because the identifier is worked out anew and could not show a
    // duplicate. An existing definition keeps its description and version.
    return insertUnlessPresent("datadefinitie",
                               "datadefinitieID, naam, data_orientatieID, omschrijving, versienr",
                               form.newIdentifier("datadefinitie", "datadefinitieID") + ", " +
                                   quoted(name) + ", 1, " + quoted(description) + ", 1",
                               "naam = " + quoted(name));
}

// The identifier and type are the positive Main numbers; addParameter converts them for the role.
struct TemplateParameter {
    long id;
    const char* code;
    long type;
    const char* name;
    // The name in the local database, where it differs.
    const char* userName;
    // Null: no factor.
    const char* factor;
    const char* description;
    const char* value;
};

// The parameter and its value for every profile template that lacks one.
void addParameter(const Form& form, const TemplateParameter& parameter, Statements& out) {
    const std::string id = form.number(parameter.id);
    // The parameter with identifier 201, for example, is called "Koptekst" in Main and "Koptekst
    // profiel" in User; a null userName means one name for both.
    const char* name = !form.isMain() && parameter.userName ? parameter.userName : parameter.name;
    // The definition goes in before the values that refer to it. Presence goes by identifier, so
    // an existing definition keeps its name and description.
    out.push_back(insertUnlessPresent(
        "ref_parameter",
        "parameterID, parameter_code, typeID, parameter_naam, parameter_multiply_fact, "
        "parameter_omschrijving",
        id + ", " + quoted(parameter.code) + ", " + form.number(parameter.type) + ", " +
            quoted(name) + ", " + (parameter.factor ? quoted(parameter.factor) : "NULL") + ", " +
            quoted(parameter.description),
        "parameterID = " + id));
    // Adds one row for each template without this parameter and leaves values that were set before
    // alone. The rows get NULL as waarde2, which TemplateRowUpgradeStatements later turns into a
    // blank.
    out.push_back("INSERT INTO parameter (templateID, parameterID, sequencenr, waarde1, waarde2) "
                  "SELECT t.templateID, " +
                  id + ", 1, " + quoted(parameter.value) +
                  ", NULL FROM template t WHERE NOT EXISTS (SELECT 1 FROM parameter p WHERE "
                  "p.templateID = t.templateID AND p.parameterID = " +
                  id + ")");
}

struct Component {
    long id;
    const char* kind;
    const char* name;
    const char* description;
    const char* progId;
};

void addComponent(const Form& form, const Component& component, Statements& out) {
    const std::string id = form.number(component.id);
    // The clsid column receives the ProgID text. A row that already has the identifier is left as
    // it is, even when its name or ProgID differs.
    out.push_back(insertUnlessPresent(
        "activex", "activexID, type_cd, naam, omschrijving, clsid",
        id + ", " + quoted(component.kind) + ", " + quoted(component.name) + ", " +
            quoted(component.description) + ", " + quoted(component.progId),
        "activexID = " + id));
}

// Eight numbers and the face name, so eight semicolons: the form without a character set that
// fontZonderTekenset looks for.
constexpr const char* fontValue = "16;0;0;0;400;0;0;0;Arial";
// Used as a description and also as the text that step170 searches for, so a change here also
// changes which rows that step finds.
constexpr const char* shortOrientation = "1=verticaal; 2=horizontaal; 3=diagonaal";
// Starts with a blank because it is appended to phrases such as "Eenheid van de onderdiepte".
constexpr const char* unitFromXml = " toen deze werd ingelezen uit xml file";

void step160(const Form& form, Statements& out) {
    // Lists the identifiers with both signs, so that one statement serves Main and User alike.
    const std::string removed = "(803, -803, 700, -700, 701, -701, 908, -908)";
    // The values go before their definitions, so that no value is left pointing to a definition
    // that is gone.
    out.push_back("DELETE FROM parameter WHERE parameterID IN " + removed);
    out.push_back("DELETE FROM ref_parameter WHERE parameterID IN " + removed);
    out.push_back("UPDATE ref_parameter SET parameter_code = 'X_DISTANCE_LEFT' WHERE "
                  "parameter_code = 'ZERO_X_DISTANCE'");
    addParameter(form,
                 {612, "X_DISTANCE_RIGHT", 2, "Afstand laatste kolom vanaf rand profiel", nullptr,
                  "0.01",
                  "De ruimte die tussen de rechterkant van het profiel en het laatste "
                  "locatierecord zit in mm's.",
                  "0"},
                 out);
    const std::string groupType = form.number(7);
    // Either the number or the name being taken is enough to skip the insert, so a kenmerkgroep
    // under another number is not doubled.
    out.push_back(insertUnlessPresent(
        "ref_type", "typeID, type, omschrijving",
        groupType + ", 'kenmerkgroep', 'Een groep waarin andere kenmerken kunnen zitten'",
        "typeID = " + groupType + " OR type = 'kenmerkgroep'"));
    // Here the definition is given by its fixed identifier, 15 in Main and -15 in User, and not
    // looked up by name.
    out.push_back(insertDataObject(
        form, form.number(15),
        {"COE", 1, "Eenheid van de X- en Y-coordinaten",
         "./surveyLocation/coordinates[@projection='RD2000'][position()=1]/@UoM"}));
}

// The Form is unused, as the rows are found by their code, which carries no sign.
void step161(const Form&, Statements& out) {
    struct Rename {
        const char* oldCode;
        const char* code;
        const char* name;
        const char* description;
    };
    static const Rename renames[] = {
        {"INI_PV_DISPLAY_BOORSTAAT_TAB", "INI_PV_DISPLAY_RAPPORT_TAB", "Rapport-tabblad weergeven?",
         "Mag het rapport-tabblad na toepassen van deze template zichtbaar zijn?"},
        {"INI_PV_DISPLAY_DOORSNEDE_TAB", "INI_PV_DISPLAY_ENKELELOCATIE_TAB",
         "Enkele locatie-tabblad weergeven?",
         "Mag het enkele locatie-tabblad na toepassen van deze template zichtbaar zijn?"},
    };
    // The code that is searched for is replaced as well, so running the statement again finds
    // nothing to change.
    for (const Rename& rename : renames)
        out.push_back("UPDATE ref_parameter SET parameter_code = " + quoted(rename.code) +
                      ", parameter_naam = " + quoted(rename.name) +
                      ", parameter_omschrijving = " + quoted(rename.description) +
                      " WHERE parameter_code = " + quoted(rename.oldCode));
}

void step162(const Form&, Statements& out) {
    // Touches the one definition that definitionNamed picks; step177 sets the same path for all
    // definitions of that name.
    out.push_back("UPDATE data_object SET XPath = './msmHeight/@value' WHERE naam = "
                  "'kolomkop:BPB' AND datadefinitieID = " +
                  definitionNamed("Filterstellingen"));
}

void step170(const Form& form, Statements& out) {
    static const TemplateParameter parameters[] = {
        {860, "INI_SHOW_OBJECTNUMMERS", 5, "Objectnummers weergeven?", nullptr, nullptr,
         "Wilt u de de objectnummers weergeven?", "TRUE"},
        {861, "INI_OBJECTNUMMERS_ORIENTATIE", 2, "Objectnummers orientatie", nullptr, nullptr,
         shortOrientation, "3"},
        {862, "INI_OBJECTNUMMERS_FONT", 6, "Objectnummers font", nullptr, nullptr,
         "Specificeer het lettertype van de kolomkoppen", fontValue},
    };
    for (const TemplateParameter& parameter : parameters)
        addParameter(form, parameter, out);
    // Must follow the inserts above: parameter 861 has just received the short text and is
    // extended together with the older rows. The match is on the full text, which becomes
    // "1=verticaal; 2=horizontaal; 3=diagonaal (links); 4=diagonaal (rechts)".
    out.push_back("UPDATE ref_parameter SET parameter_omschrijving = " +
                  quoted(std::string(shortOrientation) + " (links); 4=diagonaal (rechts)") +
                  " WHERE parameter_omschrijving = " + quoted(shortOrientation));
}

void step171(const Form&, Statements& out) {
    // The oldRow fields hold what the present holder of the name will be called, not what it is
    // called now. The name passes to the row that is found under newRowName.
    struct Exchange {
        const char* table;
        const char* oldRowName;
        const char* oldRowDescription;
        const char* name;
        const char* description;
        const char* newRowName;
    };
    static const Exchange exchanges[] = {
        {"datadefinitie", "Sbb5 lithostratigrafie 1975", "Lithostratigrafie 1975",
         "Sbb5 lithostratigrafie", "Lithostratigrafie", "Sbb5 nieuwe lithostratigrafie"},
        {"datainterpretatie", "Lithostratigrafie 1975", "Lithostratigrafie 1975",
         "Lithostratigrafie", "Lithostratigrafie", "Nieuwe Lithostratigrafie"},
        {"criterium", "Lithostratigrafie 1975", "Lithostratigrafie 1975", "Lithostratigrafie",
         "Lithostratigrafie", "Nieuwe Lithostratigrafie"},
        {"rorudoz", "Lithostratigrafie 1975", "Lithostratigrafie 1975", "Lithostratigrafie",
         "Lithostratigrafie", "Nieuwe Lithostratigrafie Riruriv"},
    };
    for (const Exchange& exchange : exchanges) {
        const std::string table = exchange.table;
        // The present holder has to give up the name first. For datadefinitie, "Sbb5
        // lithostratigrafie" becomes "Sbb5 lithostratigrafie 1975", and then "Sbb5 nieuwe
        // lithostratigrafie" takes the free name. In reverse order both rows would end up as 1975.
        // The pair is meant to run once: a second run would give the 1975 name to the new row as
        // well.
        out.push_back("UPDATE " + table + " SET naam = " + quoted(exchange.oldRowName) +
                      ", omschrijving = " + quoted(exchange.oldRowDescription) +
                      " WHERE naam = " + quoted(exchange.name));
        out.push_back("UPDATE " + table + " SET naam = " + quoted(exchange.name) +
                      ", omschrijving = " + quoted(exchange.description) +
                      " WHERE naam = " + quoted(exchange.newRowName));
    }
}

void step172(const Form& form, Statements& out) {
    // Identifier 201 is the one entry here with a name of its own for the local database.
    static const TemplateParameter parameters[] = {
        {201, "PROFIEL_HEADER", 4, "Koptekst", "Koptekst profiel", nullptr,
         "De koptekst van het profiel (leeglaten voor weglaten koptekst)", ""},
        {202, "PROFIEL_HEADER_LOGO", 4, "Logo bij koptekst", nullptr, nullptr,
         "Plaatje dat bij koptekst weergegeven moet worden. Lokatie van bestand (bmp, gif, jpg) "
         "of Orvel voor Orvel-logo)",
         ""},
        {203, "PROFIEL_HEADER_FONT", 6, "Lettertype koptekst", nullptr, nullptr,
         "Lettertype van de koptekst bij het profiel", fontValue},
        {204, "PROFIEL_FOOTER", 4, "Voettekst", nullptr, nullptr,
         "De voettekst van het profiel (leeglaten voor weglaten voettekst)", ""},
        {205, "PROFIEL_FOOTER_FONT", 6, "Lettertype voettekst", nullptr, nullptr,
         "Lettertype van de voettekst bij het profiel", fontValue},
    };
    for (const TemplateParameter& parameter : parameters)
        addParameter(form, parameter, out);
}

void step173(const Form& form, Statements& out) {
    // The value 1 is the first choice in the description, so templates that lack the parameter
    // start with the header and footer around the profile.
    addParameter(form,
                 {200, "PROFIEL_HEADERFOOTER_MODE", 2, "Kop- en voettekst", nullptr, nullptr,
                  "1=rondom profiel; 2=op elke pagina", "1"},
                 out);
}

void step174(const Form& form, Statements& out) {
    // The value 0 stands for automatic scaling, as the description says, so templates start with a
    // logo as high as the header text.
    addParameter(form,
                 {206, "INI_PROFIEL_HEADERLOGOHEIGHT", 2, "Hoogte van koptekst logo", nullptr,
                  nullptr, "Hoogte van af te drukken logo. 0=autoschaling (even hoog als koptekst)",
                  "0"},
                 out);
}

void step175(const Form& form, Statements& out) {
    // Runs for both roles, so the component gets identifier 22 in Main and -22 in User.
    addComponent(form,
                 {22, "KOLOM_WEERGAVE", "Symbolen kolom", "Weergave van symbolen",
                  "SymbolenKolom.KolomWeergave.1"},
                 out);
}

void step176(const Form& form, Statements& out) {
    addComponent(form,
                 {23, "KOLOM_WEERGAVE", "Staven kolom", "Weergave van overlappende dieptegegevens",
                  "StavenKolom.KolomWeergave.1"},
                 out);
}

void step177(const Form& form, Statements& out) {
    struct XPathCorrection {
        const char* definition;
        const char* object;
        const char* xpath;
    };
    static const XPathCorrection corrections[] = {
        {"Boring", "OD", "./borehole/lithoDescr/lithoInterval[position()=last()]/@baseDepth"},
        {"Boring", "XCO",
         "./surveyLocation/coordinates[@originalMeasurement='JA'][position()=1]/coordinateX/"
         "text()"},
        {"Boring", "YCO",
         "./surveyLocation/coordinates[@originalMeasurement='JA'][position()=1]/coordinateY/"
         "text()"},
        {"Boring", "MA",
         "./surfaceElevation[elevation/@levelValue][position()=1]/elevation/"
         "@levelValue"},
        {"Filterstellingen", "BOD", "./@baseDepth"},
        {"Filterstellingen", "kolomkop:BPB", "./msmHeight/@value"},
        {"Omstorting", "LDO", "./@baseDepth"},
        {"Sbb5 lithologie", "LDO", "./@baseDepth"},
        {"Sbb5 lithostratigrafie", "SDO", "./@baseDepth"},
    };
    // Goes through all definitions of the name with IN, unlike definitionNamed, which picks one.
    // Both roles get these corrections.
    for (const XPathCorrection& correction : corrections)
        out.push_back("UPDATE data_object SET XPath = " + quoted(correction.xpath) +
                      " WHERE naam = " + quoted(correction.object) +
                      " AND datadefinitieID IN (SELECT datadefinitieID FROM datadefinitie WHERE "
                      "naam = " +
                      quoted(correction.definition) + ")");
    // The unit objects below go into the central database alone; for User the step ends with the
    // corrected paths.
    if (!form.isMain())
        return;

    const std::string coordinateUnit =
        "./surveyLocation/coordinates[@originalMeasurement='JA'][position()=1]/@UoM";
    const std::string baseDepthUnit = std::string("Eenheid van de onderdiepte") + unitFromXml;
    // Holds std::string where DataObject has pointers, because the descriptions are put together
    // here and need an owner.
    struct UnitObject {
        const char* definition;
        const char* name;
        std::string description;
        std::string xpath;
    };
    // A unit object is named after its value object with #UOM added, so LDO gets LDO#UOM. Where
    // the path starts with "../" the unit stands on the parent of the element that holds the
    // value: "./@baseDepth" goes with "../@depthUoM".
    const UnitObject units[] = {
        {"Boring", "OD#UOM", baseDepthUnit, "./borehole/lithoDescr/@layerDepthUoM"},
        {"Boring", "XCO#UOM", std::string("Eenheid van het x-coordinaat") + unitFromXml,
         coordinateUnit},
        {"Boring", "YCO#UOM", std::string("Eenheid van het y-coordinaat") + unitFromXml,
         coordinateUnit},
        {"Boring", "MA#UOM", std::string("Eenheid van de maaiveldhoogte") + unitFromXml,
         "./surfaceElevation[elevation/@levelValue][position()=1]/elevation/@UoM"},
        {"Filterstellingen", "BOD#UOM", std::string("Eenheid van de onderkant") + unitFromXml,
         "../@depthUoM"},
        {"Filterstellingen", "kolomkop:BPB#UOM",
         std::string("Eenheid van de bovenkant") + unitFromXml, "./msmHeight/@UoM"},
        {"Omstorting", "LDO#UOM", baseDepthUnit, "../@depthUoM"},
        {"Sbb5 lithologie", "LDO#UOM", baseDepthUnit, "../@layerDepthUoM"},
        {"Sbb5 lithostratigrafie", "SDO#UOM", baseDepthUnit, "../@layerDepthUoM"},
    };
    // The c_str pointers stay valid during the call because units owns the strings.
    for (const UnitObject& unit : units)
        out.push_back(
            insertDataObject(form, definitionNamed(unit.definition),
                             {unit.name, 1, unit.description.c_str(), unit.xpath.c_str()}));
}

void step178(const Form& form, Statements& out) {
    if (!form.isMain())
        return;
    // Kept in named strings because the objects below point into them; a temporary would be gone
    // before the loop reads it.
    const std::string topUnit = std::string("Eenheid van de bovendiepte") + unitFromXml;
    const std::string baseUnit = std::string("Eenheid van de onderdiepte") + unitFromXml;
    const DataObject objects[] = {
        {"BDO", 1, "Bovendiepte", "./@topDepth"},  {"BDO#UOM", 1, topUnit.c_str(), "../@depthUoM"},
        {"LDO", 1, "Onderdiepte", "./@baseDepth"}, {"LDO#UOM", 1, baseUnit.c_str(), "../@depthUoM"},
        {"ID", 3, "Identificatienummer", "./@id"},
    };
    // Has to come before the objects, which look the definition up by name as they run and add
    // nothing when it is missing.
    out.push_back(insertDefinition(form, "Monsters", "Monsternamen"));
    for (const DataObject& object : objects)
        out.push_back(insertDataObject(form, definitionNamed("Monsters"), object));
}

void step179(const Form& form, Statements& out) {
    static const Component components[] = {
        {24, "TEMPLATE", "GEF", "Inlezen sonderingen uit GEF bestand", "Sondix.TalvenorTemplate.1"},
        {25, "TEMPLATE", "LAS", "Inlezen boorgatmetingen uit LAS bestand",
         "LAS.TalvenorTemplate.1"},
    };
    // Both roles get the components, as 24 and 25 in Main and as -24 and -25 in User.
    for (const Component& component : components)
        addComponent(form, component, out);
}

// A new identity in the form 8-4-4-6 of upper-case hexadecimal digits.
std::string newStampIdentity() {
    static constexpr int groups[] = {8, 4, 4, 6};
    static constexpr char digits[] = "0123456789ABCDEF";
    // The digits are drawn while the statements are being composed, not by the database, so asking
    // for step180 twice in the Main role gives two different identities.
    std::random_device source;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string identity;
    for (int group : groups) {
        // Puts a dash before each group but the first: 22 digits and 3 dashes make 25 characters.
        if (!identity.empty())
            identity += '-';
        for (int i = 0; i < group; ++i)
            identity += digits[digit(source)];
    }
    return identity;
}

void step180(const Form& form, Statements& out) {
    // User gets no statements from this step; SchemaUpgradeStatements still adds the version
    // record for it.
    if (!form.isMain())
        return;
    constexpr const char* measurement = "Boorgatmeting";
    const DataObject objects[] = {
        {"GAM(NAT)", 1, "GAM(NAT)", ""},
        {"SN40", 1, "SN40", ""},
        {"LN160", 1, "LN160", ""},
        {"SP", 1, "SP", ""},
        {"CALIPER", 1, "CALIPER", ""},
        {"RES", 1, "RES", ""},
        {"kolomkop:RECB", 3, "Gemeten door", ""},
        {"kolomkop:DATE", 3, "Datum meting", ""},
        {"kolomkop:CMP", 3, "Uitvoerder", ""},
        {"kolomkop:FLD", 3, "Veld", ""},
    };
    // From here on each insert leans on earlier ones: the objects need the definition, the
    // interpretation needs the criterium and the definition, and the units and their links need
    // those in turn.
    out.push_back(insertDefinition(form, measurement, "Boorgatmetingen"));
    for (const DataObject& object : objects)
        out.push_back(insertDataObject(form, definitionNamed(measurement), object));

    out.push_back(insertUnlessPresent(
        "criterium", "criteriumID, naam, interpretatie_orientatieID, omschrijving, versienr",
        form.newIdentifier("criterium", "criteriumID") + ", " + quoted(measurement) +
            ", 2, 'Boorgatmetingen', 1",
        "naam = " + quoted(measurement)));
    // This is SQL text and not an identifier: it is repeated in the statements below and looked up
    // again by each as it runs.
    const std::string criterium = criteriumNamed(measurement);
    // Joins the two tables without a join condition, but both are pinned to one identifier, so at
    // most one row results. If either is missing, nothing is inserted.
    out.push_back(
        "INSERT INTO datainterpretatie (datainterpretatieID, criteriumID, datadefinitieID, "
        "kolomweergaveID, naam, omschrijving, kolomkoptekst, kolombreedte, versienr) SELECT " +
        form.newIdentifier("datainterpretatie", "datainterpretatieID") +
        ", c.criteriumID, d.datadefinitieID, 9, 'Boorgatmeting', 'Boorgatmetingen', "
        "'Boorgatmeting', 2000, 1 FROM criterium c, datadefinitie d WHERE c.criteriumID = " +
        criterium + " AND d.datadefinitieID = " + definitionNamed(measurement) +
        " AND NOT EXISTS (SELECT 1 FROM datainterpretatie WHERE naam = 'Boorgatmeting')");

    struct Unit {
        const char* text;
        const char* condition;
    };
    static const Unit units[] = {
        {"GAM(NAT)", "(GAM(NAT))"}, {"SN40", "(SN40)"}, {"LN160;", "(LN160)"}, {"SP;", "(SP)"},
        {"CALIPER;", "(CALIPER)"},  {"RES;", "(RES)"},
    };
    // Counts on for each unit whether or not its row already exists, so the priorities follow the
    // table: GAM(NAT) gets 1 and RES; gets 6.
    long priority = 0;
    for (const Unit& unit : units) {
        const std::string text = quoted(unit.text);
        // Finds the unit within this criterium by its text, since another criterium may use the
        // same text.
        const std::string unitOfCriterium =
            "(SELECT max(criteriumeenheidID) FROM criteriumeenheid WHERE criteriumID = " +
            criterium + " AND criteriumeenheid = " + text + ")";
        // The text serves as both criteriumeenheid and naam. This insert has to precede the link
        // below, which reads the identifier of the unit back.
        out.push_back("INSERT INTO criteriumeenheid (criteriumeenheidID, criteriumID, "
                      "criteriumeenheid, naam, omschrijving) SELECT " +
                      form.newIdentifier("criteriumeenheid", "criteriumeenheidID") +
                      ", c.criteriumID, " + text + ", " + text +
                      ", ' ' FROM criterium c WHERE c.criteriumID = " + criterium +
                      " AND NOT EXISTS (SELECT 1 FROM criteriumeenheid u WHERE u.criteriumID = "
                      "c.criteriumID AND u.criteriumeenheid = " +
                      text + ")");
        // Ties the unit to the interpretation with its priority and condition; the first unit gets
        // 1 and "(GAM(NAT))". The test is on the pair of identifiers, so an existing link keeps
        // its priority and condition.
        out.push_back("INSERT INTO data_criteriumeenheid (datainterpretatieID, "
                      "criteriumeenheidID, prioriteit, voorwaarde) SELECT i.datainterpretatieID, "
                      "u.criteriumeenheidID, " +
                      LongToStr(++priority) + ", " + quoted(unit.condition) +
                      " FROM datainterpretatie i, criteriumeenheid u WHERE "
                      "i.datainterpretatieID = " +
                      interpretationNamed(measurement) +
                      " AND u.criteriumeenheidID = " + unitOfCriterium +
                      " AND NOT EXISTS (SELECT 1 FROM data_criteriumeenheid l WHERE "
                      "l.datainterpretatieID = i.datainterpretatieID AND l.criteriumeenheidID = "
                      "u.criteriumeenheidID)");
    }
    // The new central content must reach every local database at its next
    // synchronisation.
    out.push_back("UPDATE s_database SET waarde = " + quoted(newStampIdentity()) +
                  " WHERE parameter = 'databaseID'");
}

using StepStatements = void (*)(const Form&, Statements&);

// Keeps the function beside the public step, so that callers see the step and not how its
// statements are made.
struct StepDefinition {
    SchemaUpgradeStep step;
    StepStatements statements;
};

// Stands in rising order of version, which SchemaUpgradeSteps passes on unchanged. A new step
// belongs at the end, and its version text must be unique, since the lookup goes by that text. The
// last entry takes its text from currentSchemaVersion, so that constant and the final step move
// together.
const StepDefinition definitions[] = {
    {{1.6, "1.60", 0}, step160},   {{1.61, "1.61", 7}, step161},
    {{1.62, "1.62", 10}, step162}, {{1.7, "1.7", 12}, step170},
    {{1.71, "1.71", 17}, step171}, {{1.72, "1.72", 23}, step172},
    {{1.73, "1.73", 29}, step173}, {{1.74, "1.74", 31}, step174},
    {{1.75, "1.75", 33}, step175}, {{1.76, "1.76", 35}, step176},
    {{1.77, "1.77", 37}, step177}, {{1.78, "1.78", 47}, step178},
    {{1.79, "1.79", 50}, step179}, {{1.8, currentSchemaVersion, 53}, step180},
};

void writeVersion(const std::string& version, Statements& out) {
    // The insert serves a database without a version row and the update one that has it; after
    // both, the row holds the new version in either case.
    out.push_back(insertUnlessPresent("s_database", "parameter, waarde",
                                      "'database_version', " + quoted(version),
                                      "parameter = 'database_version'"));
    out.push_back("UPDATE s_database SET waarde = " + quoted(version) +
                  " WHERE parameter = 'database_version'");
}

} // namespace

const char* RoleText(DatabaseRole role) {
    return role == DatabaseRole::Main ? "Main" : "User";
}

const std::vector<SchemaUpgradeStep>& SchemaUpgradeSteps() {
    // The steps are copied out of the table once, at the first call, and the reference stays valid
    // until the program ends.
    static const std::vector<SchemaUpgradeStep> steps = [] {
        std::vector<SchemaUpgradeStep> all;
        for (const StepDefinition& definition : definitions)
            all.push_back(definition.step);
        return all;
    }();
    return steps;
}

std::vector<std::string> SchemaUpgradeStatements(const SchemaUpgradeStep& step, DatabaseRole role) {
    Statements statements;
    auto definition = std::find_if(std::begin(definitions), std::end(definitions),
                                   [&](const StepDefinition& candidate) {
                                       // Wrapping in std::string compares the characters and not
                                       // the addresses. The match is exact, so "1.6" does not find
                                       // the step "1.60".
                                       return std::string(candidate.step.version) == step.version;
                                   });
    // An unknown version gives an empty list without a version record, so a caller that runs it
    // changes nothing.
    if (definition == std::end(definitions))
        return statements;
    definition->statements(Form(role), statements);
    // Comes last, so that the version is recorded after the changes of the step have been made.
    writeVersion(step.version, statements);
    return statements;
}

// Made for comparing versions by size: as numbers "1.60" and "1.6" are equal, while the lookup of
// a step tells them apart.
double SchemaVersionValue(const std::string& version) {
    return StrToDouble(version);
}

namespace {

// The template parameters of one value, of texts and of fonts (the
// identifiers and types of the local database are negated).
const char* const enkeleWaarde = "abs(parameterID) NOT IN (1000, 1001)";
// The abs on both sides lets one condition serve both roles: parameter -201 of type -4 is found
// just like 201 of type 4.
const char* const tekstParameter =
    "abs(parameterID) IN (SELECT abs(parameterID) FROM ref_parameter WHERE abs(typeID) = 4)";
const char* const fontParameter =
    "abs(parameterID) IN (SELECT abs(parameterID) FROM ref_parameter WHERE abs(typeID) = 6)";

std::string zonderTweedeWaarde() {
    return std::string("waarde2 IS NULL AND ") + enkeleWaarde;
}
std::string legeTekst() {
    // The parentheses are needed because AND binds more tightly than OR; without them a NULL in
    // any kind of parameter would match.
    return std::string("(waarde1 IS NULL OR waarde1 = '') AND ") + tekstParameter;
}
// Its eight numbers and the face name, without the character set.
std::string fontZonderTekenset() {
    // Counts the semicolons as the length lost by removing them. "16;0;0;0;400;0;0;0;Arial" has
    // eight and matches; with ";0" added it has nine and no longer does.
    return std::string("length(waarde1) - length(replace(waarde1, ';', '')) = 8 AND ") +
           fontParameter;
}

} // namespace

// Joins the same three conditions that the updates below use, so the count is 0 exactly when those
// have nothing left to change. A row that meets two of them is counted once.
std::string OlderTemplateRowsQuery() {
    return "SELECT count(*) FROM parameter WHERE (" + zonderTweedeWaarde() + ") OR (" +
           legeTekst() + ") OR (" + fontZonderTekenset() + ")";
}

const std::vector<std::string>& TemplateRowUpgradeStatements() {
    // Each update takes its rows out of its own condition: NULL becomes a blank, an empty text
    // becomes a blank and a font gets its ninth semicolon. Running the list again therefore
    // changes nothing.
    static const std::vector<std::string> statements = {
        "UPDATE parameter SET waarde2 = ' ' WHERE " + zonderTweedeWaarde(),
        "UPDATE parameter SET waarde1 = ' ' WHERE " + legeTekst(),
        "UPDATE parameter SET waarde1 = waarde1 || ';0' WHERE " + fontZonderTekenset()};
    return statements;
}
