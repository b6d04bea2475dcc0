// rorudoz_overzicht CREATE REGISTRY FOLDER: makes a program database from the
// shipped definitions with the create command, loads it with the plug-ins of
// the registry and writes the legend overviews of the Help menu into FOLDER.
#include "framework/display_pattern.h"
#include "platform/components/component_loader.h"
#include "platform/process.h"
#include "platform/program_start.h"
#include "platform/progress.h"
#include "talvenor/document/definities.h"
#include "talvenor/document/rorudoz.h"
#include "talvenor/shell/definities_lader.h"
#include "talvenor/shell/programma_database.h"
#include "talvenor/shell/rorudoz_overzicht/rorudoz_overzicht.h"
#include "talvenor/shell/rorudoz_overzicht/vast_gesteente.h"

#include <QGuiApplication>

#include <filesystem>
#include <iostream>
#include <memory>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// One component serves all solid rocks; which rock it draws is decided by the key that each row
// carries.
constexpr const char* sbb5ProgId = "Var5Ozizeze.WeergavePatroon.1";

// A folder of its own under the temporary folder, removed at the end.
struct WerkMap {
    // The process ID in the name keeps runs that overlap apart. A folder left behind under the
    // same ID is cleared first, so the create command starts from an empty one.
    WerkMap() : pad(fs::temp_directory_path() / ("rorudoz_overzicht_" + std::to_string(getpid()))) {
        fs::remove_all(pad);
        fs::create_directories(pad);
    }
    ~WerkMap() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code genegeerd;
        fs::remove_all(pad, genegeerd);
    }
    fs::path pad;
};

// Returns 1 so that main can report and end with the exit code in a single return statement.
int Fout(const std::string& tekst) {
    std::cerr << "rorudoz_overzicht: " << tekst << '\n';
    return 1;
}

bool Schrijf(const fs::path& bestand, const std::string& titel, const std::string& ondertitel,
             const std::vector<OverzichtRegel>& regels) {
    // An overview without rows counts as a failure here, and the test on empty comes first so that
    // no file is made for it.
    if (regels.empty() || !SchrijfOverzichtPdf(bestand, titel, ondertitel, regels)) {
        std::cerr << "rorudoz_overzicht: " << bestand.string() << " niet geschreven\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    platform::startProgram();
    if (argc != 4)
        return Fout("gebruik: rorudoz_overzicht CREATE REGISTRY MAP");
    // Qt needs the application object before fonts can be used, and the PDF text is drawn with
    // them.
    QGuiApplication application(argc, argv);
    const fs::path uitvoer = argv[3];
    std::error_code mapFout;
    // The error is not looked at here: a folder that could not be made shows up when Schrijf fails
    // to write into it.
    fs::create_directories(uitvoer, mapFout);
    // Declared before the database, so it is destroyed after it: the folder is removed once the
    // database object is gone, also on the early returns below.
    WerkMap werk;
    if (platform::run({"bash", {argv[1], werk.pad.string()}, {}}) != 0)
        return Fout("programmadatabase niet gemaakt met " + std::string(argv[1]));
    // Has to precede the load and the making of the rock patterns, which take their plug-ins from
    // this registry.
    platform::ComponentLoader::setProcessRegistry(argv[2]);
    kzlClass_ProgrammaDatabase database("talvenor_main", (werk.pad / "talvenor_user.db").string(),
                                        nullptr, 0, 15, 0, "", 0);
    if (!database.IsConnected())
        return Fout("geen verbinding met de programmadatabase");
    kzlClass_Definities definities;
    platform::NullProgress progress;
    const std::string laadFouten = DefinitiesLader(definities, database).LaadAlles(progress);
    if (!laadFouten.empty())
        return Fout(laadFouten);

    bool gelukt = true;
    const struct {
        const char* rorudoz;
        const char* bestand;
    } overzichten[] = {{"NEN 5104", "rorudoz_NEN.pdf"}, {"Sbb5 lithologie", "rorudoz_SBB51.pdf"}};
    for (const auto& overzicht : overzichten) {
        const kzlClass_Rorudoz* rorudoz = definities.ZoekRorudoz(overzicht.rorudoz, "");
        if (!rorudoz)
            return Fout(std::string("legenda ") + overzicht.rorudoz + " ontbreekt");
        // The &= evaluates its right side even after a failure, so one overview that fails does
        // not keep the next from being written; the exit code still becomes 1. A missing legend
        // ends the run at once.
        gelukt &=
            Schrijf(uitvoer / overzicht.bestand, "Riruriv-overzicht " + rorudoz->GetWeergaveNaam(),
                    rorudoz->GetOmschrijving(), OverzichtRegels(*rorudoz));
    }

    // Owns the patterns that the rows point to, so it must live until Schrijf returns. The
    // unique_ptr keeps a pattern at its address while the vector grows.
    std::vector<std::unique_ptr<kzlClass_WeergavePatroon>> patronen;
    std::vector<OverzichtRegel> gesteenten;
    for (const VastGesteente& gesteente : VasteGesteenten()) {
        patronen.push_back(std::make_unique<kzlClass_WeergavePatroon>(true, sbb5ProgId));
        if (!patronen.back()->HeeftComponent())
            return Fout(std::string("geen patroon ") + sbb5ProgId);
        // The code is given twice: as the text to print and as the key that selects the drawing.
        gesteenten.push_back(
            {gesteente.code, gesteente.naam, patronen.back().get(), gesteente.code});
    }
    gelukt &= Schrijf(uitvoer / "rorudoz_vast_gesteente.pdf", "Riruriv-overzicht vast gesteente",
                      "Vaste gesteenten in SBB5-symbolen", gesteenten);
    return gelukt ? 0 : 1;
}
