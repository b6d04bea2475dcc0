// Times adding records to, and saving, an XML data file of a given size, and
// compares the save with "xmllint --format" of the same file. Not a test: run
// it by hand, e.g. "delvo3_xml_benchmark 1000 10" (boreholes, layers each).
#include "delvo3/description/description_method.h"
#include "delvo3/model/column.h"
#include "delvo3/model/column_group.h"
#include "delvo3/model/layer.h"
#include "delvo3/model/xml_file.h"

#include "platform/process.h"
#include "platform/recording_message_sink.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace delvo3;
namespace fs = std::filesystem;
using Klok = std::chrono::steady_clock;

double seconden(Klok::time_point sinds) {
    return std::chrono::duration<double>(Klok::now() - sinds).count();
}

// The number in tenths, which keeps keys unique per layer: 1 gives "0.1", 10 gives "1.0" and 25
// gives "2.5".
std::string laagSleutel(int laag) {
    return std::to_string(laag / 10) + "." + std::to_string(laag % 10);
}

// Adds the boreholes with one lithology column of layers each, record by
// record as the main window does: first the record, then the file's event.
void voegToe(cXMLBestand& bestand, cBeschrijvingsMethode& methode, int boringen, int lagen) {
    // Each borehole sends one event for itself, one for its column and one per layer, so 1000
    // boreholes of 10 layers make 12000 events.
    for (int b = 0; b < boringen; ++b) {
        const std::string sleutel = "B" + std::to_string(100000 + b);
        auto boring = std::make_unique<cBoring>("'" + sleutel + "'", &methode);
        boring->m_sKopGegevens = " XCO=155000 YCO=463000 OD=3.5 BM='P. Jansen'";
        // Ownership is released before the add call; the raw pointer is kept because the event,
        // the group and the keys below still need the record.
        cBoring* geplaatst = boring.release();
        bestand.AddBoring(geplaatst);
        bestand.ChangeEvent(kRecordToegevoegd, geplaatst->GetSleutel(), "");
        cKolomGroepKenmerken* definitie = methode.FindKolomGroep("Lithologie");
        auto nieuweGroep = std::make_unique<cKolomGroep>("Lithologie", definitie, geplaatst);
        cKolomGroep* groep = nieuweGroep.release();
        // The group is attached before its column is made and gets no event of its own; the first
        // event after it names the column by its full path.
        geplaatst->AddKolomGroep(groep);
        auto kolom =
            std::make_unique<cKolom>("VELD", groep->GetDefinitie()->GetKolomKenmerken(), groep);
        cKolom* veld = kolom.release();
        groep->AddKolom(veld);
        // Built from the key the borehole reports, not from the text it was made with, which has
        // quotes around it. Layer events add their own key after another comma.
        const std::string kolomSleutel = geplaatst->GetSleutel() + ",Lithologie,VELD";
        bestand.ChangeEvent(kRecordToegevoegd, kolomSleutel, "");
        for (int l = 1; l <= lagen; ++l) {
            auto laag = std::make_unique<cLaag>(laagSleutel(l),
                                                veld->GetDefinitie()->GetLaagKenmerken(), veld);
            laag->SetKopGegevens(" GS=Z ZM=ZMF KL=BR GEOL='dekzand'");
            veld->AddLaag(laag.release());
            bestand.ChangeEvent(kRecordToegevoegd, kolomSleutel + "," + laagSleutel(l), "");
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    const int boringen = argc > 1 ? std::stoi(argv[1]) : 1000;
    const int lagen = argc > 2 ? std::stoi(argv[2]) : 10;
    // The process id in the name keeps runs at the same time out of each other's files.
    const fs::path map =
        fs::temp_directory_path() / ("delvo3_xml_benchmark_" + std::to_string(::getpid()));
    fs::create_directories(map);
    const std::string pad = (map / "b.xml").string();
    // The stream is a temporary, so the file is closed at the end of this statement and complete
    // before Load reads it.
    std::ofstream(pad) << "<?xml version=\"1.0\"?>\n<!--x-->\n<set/>\n";

    // Shared by the method and both data files, so a message from any of them ends up in the exit
    // code. It is declared first and thus outlives them.
    platform::RecordingMessageSink meldingen{platform::AnswerOk};
    cBeschrijvingsMethode methode(std::string(SUITE_METHODS_DIR) + "/boorbeschrijving.abm",
                                  meldingen);
    cXMLBestand bestand(pad, &methode, "", meldingen);
    bestand.Load();

    auto begin = Klok::now();
    voegToe(bestand, methode, boringen, lagen);
    const double toevoegen = seconden(begin);

    begin = Klok::now();
    // The first save has to write everything just added; it also produces the file that the second
    // object loads and that xmllint formats.
    bestand.Save();
    const double bewaren = seconden(begin);

    // A file as it is opened again: every value node is there already.
    cXMLBestand geopend(pad, &methode, "", meldingen);
    begin = Klok::now();
    geopend.Load();
    const double laden = seconden(begin);
    begin = Klok::now();
    // Nothing was changed since the load, so this times a save of records that came from the file.
    // It is the figure set against xmllint below.
    geopend.Save();
    const double opnieuw = seconden(begin);

    begin = Klok::now();
    // Output goes to a second file, leaving the saved one as it is. The time measured includes
    // starting the process.
    const int xmllint =
        platform::run({"xmllint", {"--format", "--output", (map / "f.xml").string(), pad}, {}});
    const double opmaak = seconden(begin);

    // The ratio is the second save divided by the xmllint run: 0.6 s against 0.2 s prints 3.0.
    // When xmllint fails the line is marked, as the ratio then means nothing.
    std::printf("%d boreholes x %d layers: add %.3f s, first save %.3f s, load %.3f s, "
                "save again %.3f s, xmllint --format %.3f s (save again / xmllint %.1f)%s\n",
                boringen, lagen, toevoegen, bewaren, laden, opnieuw, opmaak, opnieuw / opmaak,
                xmllint == 0 ? "" : " [xmllint failed]");
    fs::remove_all(map);
    // Only recorded messages make the run fail; a failing xmllint does not change the exit code.
    return meldingen.boxes().empty() ? 0 : 1;
}
