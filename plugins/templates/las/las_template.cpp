/*
 * Gives the shared file template what is particular to LAS, namely its texts, file dialog title
 * and filter, and makes a BoorgatLezer for the files to be read.
 */
#include "plugins/templates/las/las_template.h"

#include "plugins/templates/las/boorgat_lezer.h"

namespace las {

namespace {

TemplateKenmerken Kenmerken() {
    TemplateKenmerken kenmerken;
    kenmerken.naam = TalvenorTemplate::naam;
    kenmerken.uitleg = {"Dit component verzorgt het inlezen van boorgatmetingen uit",
                        "een LAS-bestand. Het inleescomponent is ontwikkeld voor de LAS 2.0 ",
                        "specificatie en op zo veel mogelijk punten is gekeken naar lagere ",
                        "en hogere versies van de specificatie."};
    kenmerken.geheugenFout = "Geheugenfout in de LAS talvenor template";
    return kenmerken;
}

} // namespace

TalvenorTemplate::TalvenorTemplate(std::unique_ptr<TemplateUserInterface> ui)
    : BestandenTemplate(Kenmerken(), {bestandenTitel, bestandenFilter}, std::move(ui)) {}

std::unique_ptr<ReadingSteps>
TalvenorTemplate::MaakLezer(const std::vector<std::string>& bestanden) {
    // A new reader for each call, owned by the caller, so one reading does not start with
    // another's reader.
    return std::make_unique<BoorgatLezer>(bestanden);
}

} // namespace las
