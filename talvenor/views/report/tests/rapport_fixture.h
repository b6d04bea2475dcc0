/*
 * Builds the data that the report tests lay out, without a document or a view. The constructor
 * registers the definitions first, then loads the template that refers to them by name and sets
 * fixed character sizes, so that measured positions do not depend on a font. Boring then makes
 * boreholes that point to those definitions and stay owned by the fixture, and Teksten reads the
 * result back from a page.
 */
#pragma once

#include "framework/attribuut_waarde.h"
#include "platform/recording_device_context.h"
#include "talvenor/document/boorstaat_template.h"
#include "talvenor/document/data_object.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/definities.h"
#include "talvenor/document/locatie.h"
#include "talvenor/views/report/rapport_opmaak.h"

#include <memory>
#include <string>
#include <vector>

// A registry with a borehole and a lithology definition, a report template
// printing the borehole's number and depth and a layer table of depth and
// soil, and boreholes made to measure.
struct RapportFixture {
    // Declared before locaties, so that the boreholes are destroyed before the definitions they
    // point to.
    kzlClass_Definities definities;
    kzlClass_BoorstaatTemplate templ;
    kzlClass_Datadefinitie* boring = nullptr;
    kzlClass_Datadefinitie* lithologie = nullptr;
    // Holds pointers, so a borehole returned by Boring stays at its address when later ones are
    // added.
    std::vector<std::unique_ptr<kzlClass_Locatie>> locaties;
    platform::RecordingDeviceContext dc;

    // Both arguments are inserted as they are, so punten must be well-formed XML. The depth entry
    // with mul 1 prints centimetres: a layer to 500 millimetres ends at 50.
    static std::string TemplateXml(const std::string& punten, const std::string& footer) {
        return "<boorstaat><weergavelijsten><punt datadefinitie='Boring'>" + punten +
               "</punt><kolom datadefinitie='Sbb5 lithologie'><kolomgroepkop/><kolomkop/>"
               "<laag><diepte mul='1'/><object>GRONDSOORT</object></laag></kolom>"
               "</weergavelijsten><layout><header logo='' logoheight='0'>Boorstaat</header>"
               "<footer>" +
               footer +
               "</footer><kolomgroepen kopfontsize='5'/></layout>"
               "<rapporteren><datadefinitie>Sbb5 lithologie</datadefinitie></rapporteren>"
               "</boorstaat>";
    }

    RapportFixture() {
        boring =
            Definitie("Boring", "Boring", {{"BORINGNR", "Boringnummer"}, {"DIEPTE", "Diepte"}});
        lithologie = Definitie("Sbb5 lithologie", "Lithologie", {{"GRONDSOORT", "Grondsoort"}});
        // The factor 0.01 prints the depth in metres, so the 1250 that Boring stores appears as
        // 1.25.
        templ.FromXML(
            TemplateXml("<object>BORINGNR</object><object mul='0.01'>DIEPTE</object>", ""),
            nullptr);
        // Every character 10 wide and every line 50 high.
        dc.setCharacterCell(platform::Size{10, 50});
    }

    kzlClass_Datadefinitie*
    Definitie(const std::string& naam, const std::string& omschrijving,
              const std::vector<std::pair<std::string, std::string>>& objecten) {
        auto definitie = std::make_unique<kzlClass_Datadefinitie>();
        definitie->SetNaam(naam);
        definitie->SetOmschrijving(omschrijving);
        for (const auto& [objectNaam, objectOmschrijving] : objecten) {
            auto object = std::make_unique<kzlClass_DataObject>();
            object->SetNaam(objectNaam);
            object->SetOmschrijving(objectOmschrijving);
            definitie->AddDataObject(std::move(object));
        }
        // The registry takes ownership; the returned pointer is valid as long as definities is.
        return definities.GetDatadefinities().Add(std::move(definitie));
    }

    // A borehole with one layer per depth (millimetres), each of sand, its
    // lithology column with that heading and column-group text.
    kzlClass_Locatie* Boring(const std::string& id, const std::vector<std::int32_t>& lagen,
                             const std::string& kolomKop = "", const std::string& kolomGroep = "") {
        auto locatie = std::make_unique<kzlClass_Locatie>();
        locatie->SetId(id);
        locatie->SetDataDefinitie(boring);
        // The depth is fixed at 1250 whatever the layers are, so the points section does not vary
        // with them.
        locatie->SetKopgegevens("BORINGNR=" + id + " DIEPTE=1250");
        // Without layers there is no column at all, which leaves a report of points only.
        if (!lagen.empty()) {
            auto kolom = std::make_unique<kzlClass_KolomData>();
            kolom->SetNaam("Lithologie");
            kolom->SetDatadefinitie(lithologie);
            kolom->SetKolomKopTekst(kolomKop);
            // Each code is the depth at which its layer ends; the layer starts where the previous
            // one ended. Codes 500 and 1200 print as 0 - 50 and 50 - 120, so they should be given
            // in rising order.
            for (std::int32_t code : lagen) {
                auto laag = std::make_unique<kzlClass_AttribuutWaarde>(
                    code, std::string("GRONDSOORT=Zand"));
                laag->SetDataType(attribuut_type::text);
                kolom->AddAttribuut(std::move(laag));
            }
            locatie->AddKolomGroepTekst(std::move(kolom), kolomGroep);
        }
        locaties.push_back(std::move(locatie));
        return locaties.back().get();
    }
};

// The texts of a page, in element order.
inline std::vector<std::string> Teksten(const kzlClass_RapportPagina& pagina) {
    std::vector<std::string> teksten;
    for (const auto& element : pagina.GetElementen())
        if (element->GetSoort() == kzlClass_RapportElement::tekst && !element->IsVerborgen())
            teksten.push_back(static_cast<const kzlClass_RapportTekst&>(*element).GetTekst());
    return teksten;
}
