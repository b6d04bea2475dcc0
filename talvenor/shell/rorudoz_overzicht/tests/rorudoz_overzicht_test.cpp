// The legend overviews the build writes into the help folder, read back with
// pdftotext, and the page layout of an overview.
#include "talvenor/shell/rorudoz_overzicht/rorudoz_overzicht.h"

#include "framework/display_pattern.h"
#include "platform/process.h"
#include "tools/testsupport/temporary_folder.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// std::remove only moves the kept characters forward; the erase cuts off the rest. Line breaks and
// form feeds stay, and Paginas needs the latter.
std::string ZonderSpaties(std::string tekst) {
    tekst.erase(std::remove(tekst.begin(), tekst.end(), ' '), tekst.end());
    return tekst;
}

// The text of the PDF without blanks (the extractor may drop some), pages
// ended by form feeds.
std::string PdfTekst(const std::filesystem::path& pdf, const testsupport::TemporaryFolder& map) {
    // Named after the PDF, so the overviews of the first test get separate text files, while the
    // cases of the second test overwrite theirs.
    const std::filesystem::path bestand = map.file(pdf.stem().string() + ".txt");
    // A failed extraction gives an empty text, which has no pages and so fails the page checks of
    // both tests.
    if (platform::run({"pdftotext", {pdf.string(), bestand.string()}, {}}) != 0)
        return {};
    return ZonderSpaties(testsupport::TemporaryFolder::read(bestand));
}

std::size_t Paginas(const std::string& tekst) {
    return static_cast<std::size_t>(std::count(tekst.begin(), tekst.end(), '\f'));
}

void ZorgVoorApplicatie() {
    // QGuiApplication keeps references to argc and argv, so they have to live as long as it does.
    // Being static, the application is made once, however often this is called.
    static int argc = 1;
    static char naam[] = "rorudoz_overzicht_test";
    static char* argv[] = {naam, nullptr};
    static QGuiApplication applicatie(argc, argv);
}

} // namespace

// Reads the files that are already in HELP_FOLDER and does not run the program itself, so the
// overviews must have been built before. The 23 solid rocks at nine to a page explain the "3 / 3".
TEST(RorudozOverzicht, TheBuildWritesEachOverviewWithItsUnits) {
    const struct {
        const char* bestand;
        std::vector<const char*> teksten;
    } overzichten[] = {
        {"rorudoz_NEN.pdf", {"NEN 5104", "Grind", "Zand", "Leem", "Klei", "Veen", "1 / 1"}},
        {"rorudoz_SBB51.pdf",
         {"Sbb5 lithologie", "Glauconietzand", "Bruinkool", "Gyttja", "1 / 2"}},
        {"rorudoz_vast_gesteente.pdf",
         {"vast gesteente", "KAS", "Kalksteen", "Zandsteen", "3 / 3"}},
    };
    testsupport::TemporaryFolder map;
    for (const auto& overzicht : overzichten) {
        const std::filesystem::path pdf = std::filesystem::path(HELP_FOLDER) / overzicht.bestand;
        // A missing file ends the whole test, whereas a missing text is reported and the search
        // goes on with the next.
        ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf;
        const std::string tekst = PdfTekst(pdf, map);
        EXPECT_GE(Paginas(tekst), 1u) << overzicht.bestand;
        for (const char* verwacht : overzicht.teksten)
            EXPECT_NE(tekst.find(ZonderSpaties(verwacht)), std::string::npos)
                << overzicht.bestand << ": " << verwacht;
    }
}

TEST(RorudozOverzicht, NumbersItsPagesAndHasOneWithoutUnits) {
    ZorgVoorApplicatie();
    testsupport::TemporaryFolder map;
    // All rows can share this one pattern, since the rectangle and key are set anew just before
    // each row is drawn. It is declared outside the loop because the rows hold its address.
    kzlClass_WeergavePatroon patroon;
    patroon.SetAchtergrondkleur(platform::rgb(255, 230, 170));
    const struct {
        std::size_t regels;
        std::size_t paginas;
    } gevallen[] = {{0, 1}, {regelsPerPagina, 1}, {regelsPerPagina + 1, 2}};
    // The cases lie around the page boundary: no rows still give one page, nine just fill it and
    // the tenth opens a second.
    for (const auto& geval : gevallen) {
        std::vector<OverzichtRegel> regels;
        for (std::size_t n = 0; n < geval.regels; ++n)
            regels.push_back(
                {"C" + std::to_string(n + 1), "Eenheid " + std::to_string(n + 1), &patroon, ""});
        const std::filesystem::path pdf = map.file("overzicht.pdf");
        ASSERT_TRUE(SchrijfOverzichtPdf(pdf, "Proef", "Eenheden", regels));
        const std::string tekst = PdfTekst(pdf, map);
        EXPECT_EQ(Paginas(tekst), geval.paginas) << geval.regels;
        // The label of the last page with its blanks removed, such as "2/2" for ten rows.
        const std::string laatste =
            std::to_string(geval.paginas) + "/" + std::to_string(geval.paginas);
        EXPECT_NE(tekst.find(laatste), std::string::npos) << geval.regels;
        // Finding the last unit shows that the rows run on to the end; without rows there is no
        // name to look for.
        if (geval.regels > 0) {
            EXPECT_NE(tekst.find("Eenheid" + std::to_string(geval.regels)), std::string::npos);
        }
    }
}
