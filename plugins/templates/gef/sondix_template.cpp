#include "plugins/templates/gef/sondix_template.h"

#include "plugins/templates/gef/sondering_lezer.h"

namespace sondix {

namespace {

TemplateKenmerken Kenmerken() {
    TemplateKenmerken kenmerken;
    kenmerken.naam = TalvenorTemplate::naam;
    kenmerken.tweedeNaam = TalvenorTemplate::tweedeNaam;
    kenmerken.uitleg = {"Dit component verzorgt het inlezen van een sondering uit",
                        "een GEF-bestand."};
    kenmerken.geheugenFout = "Geheugenfout in de Sondix talvenor template";
    return kenmerken;
}

} // namespace

TalvenorTemplate::TalvenorTemplate(std::unique_ptr<TemplateUserInterface> ui)
    : BestandenTemplate(Kenmerken(), {bestandenTitel, bestandenFilter}, std::move(ui)) {}

std::unique_ptr<ReadingSteps>
TalvenorTemplate::MaakLezer(const std::vector<std::string>& bestanden) {
    return std::make_unique<SonderingLezer>(bestanden);
}

} // namespace sondix
