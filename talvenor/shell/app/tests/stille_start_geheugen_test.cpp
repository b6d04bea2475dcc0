#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "talvenor/shell/app/tests/stille_start.h"

namespace {

using namespace stille_start;

// The memory of a silent start over a large valid input stays near the
// size of the file: its peak beyond that of a start over a small file.
class StilleStartGeheugenTest : public StilleStartTest {
protected:
    // The peak resident memory of a silent start over the file, in bytes;
    // 0 when it did not end well.
    std::uint64_t Piek(const std::string& template_, const std::string& bestand) {
        std::vector<std::string> woorden = {TALVENOR_PROGRAM, "-s", home.file("p.dxf").string(),
                                            "standaard," + template_ + "," + bestand + ",x"};
        std::vector<std::string> omgeving = OmgevingsRegels();
        std::vector<char*> argv = NulBeeindigd(woorden);
        std::vector<char*> envp = NulBeeindigd(omgeving);
        pid_t kind = 0;
        if (posix_spawn(&kind, argv.front(), nullptr, nullptr, argv.data(), envp.data()) != 0)
            return 0;
        int status = 0;
        rusage gebruik{};
        if (::wait4(kind, &status, 0, &gebruik) != kind || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0)
            return 0;
        return std::uint64_t(gebruik.ru_maxrss) * 1024;
    }

    // The least peak of two starts: a start's threads make its peak vary by
    // about a megabyte from run to run, whatever the file.
    std::uint64_t KleinstePiek(const std::string& template_, const std::string& bestand) {
        return std::min(Piek(template_, bestand), Piek(template_, bestand));
    }

    // The peak of a start over the large file beyond that over the small one
    // is at most 1.5 times the large file.
    void VerwachtBijBestand(const std::string& template_, const std::string& klein,
                            const std::string& groot) {
        const std::uint64_t kleinePiek = KleinstePiek(template_, klein);
        ASSERT_GT(kleinePiek, 0u);
        const std::uint64_t piek = KleinstePiek(template_, groot);
        ASSERT_GT(piek, 0u);
        const std::uint64_t bestand = fs::file_size(groot);
        EXPECT_LE(piek - std::min(piek, kleinePiek), bestand * 3 / 2)
            << "peak " << piek / 1024 << " KiB, small start " << kleinePiek / 1024 << " KiB, file "
            << bestand / 1024 << " KiB";
    }

    // The sounding's scans over and over, each time deeper, to about the size.
    std::string GroteSondering(std::size_t grootte) {
        const std::string tekst = testsupport::TemporaryFolder::read(gefBestand);
        const std::size_t data = tekst.find('\n', tekst.find("#EOH")) + 1;
        std::vector<std::pair<double, std::string>> rijen;
        for (std::size_t begin = data; begin < tekst.size();) {
            const std::size_t eind = tekst.find('\n', begin);
            const std::string rij = tekst.substr(begin, eind - begin + 1);
            const std::size_t scheiding = rij.find(';');
            double diepte = 0;
            std::from_chars(rij.data(), rij.data() + scheiding, diepte);
            rijen.emplace_back(diepte, rij.substr(scheiding));
            begin = eind == std::string::npos ? tekst.size() : eind + 1;
        }
        const double slag = rijen.back().first + 0.01;
        std::string uit = tekst.substr(0, data);
        for (int keer = 0; uit.size() < grootte; ++keer)
            for (const auto& [diepte, rest] : rijen) {
                char getal[32];
                uit.append(getal, std::to_chars(getal, getal + sizeof getal, diepte + keer * slag,
                                                std::chars_format::fixed, 2)
                                      .ptr);
                uit += rest;
            }
        return home.write("groot.gef", uit).string();
    }

    // The log's rows over and over to about the size, each a step deeper
    // than the one before, their values as the log gives them.
    std::string GrootLog(std::size_t grootte) {
        const std::string tekst = testsupport::TemporaryFolder::read(lasBestand);
        const std::size_t data = tekst.find('\n', tekst.find("~A")) + 1;
        std::vector<std::string> rijen;
        for (std::size_t begin = data; begin < tekst.size();) {
            const std::size_t eind = std::min(tekst.find('\n', begin), tekst.size());
            const std::string rij = tekst.substr(begin, eind - begin);
            if (const std::size_t waarden = rij.find(' '); waarden != std::string::npos)
                rijen.push_back(rij.substr(waarden) + "\n");
            begin = eind + 1;
        }
        std::string uit = tekst.substr(0, data);
        for (std::size_t stap = 0; uit.size() < grootte; ++stap) {
            char getal[32];
            uit.append(getal, std::to_chars(getal, getal + sizeof getal, 100 + stap * 0.125,
                                            std::chars_format::fixed, 3)
                                  .ptr);
            uit += rijen[stap % rijen.size()];
        }
        return home.write("groot.las", uit).string();
    }
};

TEST_F(StilleStartGeheugenTest, ALargeSoundingTakesLittleMoreThanItsFile) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers' red zones and quarantine are part of the program's peak";
#endif
    VerwachtBijBestand("Sondix", gefBestand, GroteSondering(std::size_t{8} << 20));
}

TEST_F(StilleStartGeheugenTest, ALargeLogTakesLittleMoreThanItsFile) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers' red zones and quarantine are part of the program's peak";
#endif
    VerwachtBijBestand("LAS", lasBestand, GrootLog(std::size_t{8} << 20));
}

} // namespace
