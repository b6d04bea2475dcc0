/*
 * Supplies what is particular to the XML import and leaves the rest to BestandenTemplate: fixed
 * characteristics, the title and filter for choosing files, and the reader for the chosen files.
 * Kenmerken runs while the base class is being constructed, so it is a free function that uses no
 * member of the object.
 */
#include "plugins/templates/xml/xml_template.h"

#include "plugins/templates/xml/xml_boring_lezer.h"

namespace xml_template {

namespace {

TemplateKenmerken Kenmerken() {
    TemplateKenmerken kenmerken;
    kenmerken.naam = TalvenorTemplate::naam;
    kenmerken.uitleg = {
        "Dit component verzorgt het inlezen van data uit XML bestanden. Locaties uit ",
        "deze bestanden kunnen worden ingelezen bij een nieuw talvenor document,",
        "maar kunnen ook aan een bestaand document toegevoegd worden. De elementen en",
        "attributen die uit de bestanden onttrokken moeten worden en de locatie van",
        "deze gegevens zijn volledig generiek af te regelen in de Patrovia ",
        "met behulp van XPath expressies."};
    kenmerken.streepjes = 74;
    kenmerken.geheugenFout = "Geheugenfout in de DLV Sbb5/QEL talvenor template";
    kenmerken.locatieKolomBreedte = 600;
    kenmerken.binnenMarges = {2500, 2500, 1000, 1000};
    kenmerken.beheertLocatieKaart = true;
    return kenmerken;
}

} // namespace

TalvenorTemplate::TalvenorTemplate(std::unique_ptr<TemplateUserInterface> ui)
    : BestandenTemplate(Kenmerken(), {bestandenTitel, bestandenFilter, false}, std::move(ui)) {}

std::unique_ptr<ReadingSteps>
TalvenorTemplate::MaakLezer(const std::vector<std::string>& bestanden) {
    // The reader gets its own copy of the list, so it does not depend on the caller's vector
    // staying alive.
    return std::make_unique<XmlBoringLezer>(bestanden);
}

} // namespace xml_template
