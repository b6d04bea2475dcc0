#pragma once

#include "delvo3/ui/tests/typed_session.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace delvo3::test {

// The README's borehole with its lithology, lithostratigraphy, a filter and
// two samples, typed through Delvo3's windows as a geologist types them; the
// header check writes the numbers back with a decimal comma, the positive
// ones zero-filled.
class ReadmeBorehole : public TypedValues {
protected:
    // Enters and saves the borehole; the saved file's path.
    std::string TypEnBewaar() {
        auto venster = Start();
        const std::string pad = NieuwBestand(*venster, "boring.xml");
        Object(*venster, "B38E0123", "XCO=155000 YCO=463000 MA=1.25 OD=3.75");
        Kolom(*venster, "Lithologie", "VELD", "");
        Laag(*venster, "0.8", "GS=Z ZM=ZMF");
        Laag(*venster, "3,25", "GS=K");
        KiesKolom(*venster, "Lithostratigrafie");
        Laag(*venster, "1", "FORM=BX");
        Laag(*venster, "3.5", "FORM=KR");
        Kolom(*venster, "Filters", "1", "BPB=-0.4");
        Laag(*venster, "2", "CMP=STB");
        Laag(*venster, "3", "CMP=FLT");
        KiesKolom(*venster, "Monsters");
        Laag(*venster, "0.5", "MBD=0.3 MNR='M1-1' MTP=GER");
        Laag(*venster, "1.5", "MBD=1.2 MNR='M1-2' MTP=ONG");
        venster->OnFileSave();
        EXPECT_TRUE(Meldingen().empty()) << Samen(Meldingen());
        return pad;
    }

    // The saved file with every number the check wrote back written with a
    // point; its path.
    std::string MetPunten(const std::string& pad) {
        const std::vector<std::pair<std::string, std::string>> getallen{
            {">1,25<", ">1.25<"},   {">003,750<", ">3.75<"}, {">-0,4<", ">-0.4<"},
            {">000,300<", ">0.3<"}, {">001,200<", ">1.2<"},
        };
        std::string punten = testsupport::TemporaryFolder::read(pad);
        for (const auto& [komma, punt] : getallen) {
            const std::size_t plaats = punten.find(komma);
            EXPECT_NE(plaats, std::string::npos) << komma << " in\n" << punten;
            if (plaats != std::string::npos) {
                punten.replace(plaats, komma.size(), punt);
            }
        }
        return map.write("punten.xml", punten).string();
    }
};

} // namespace delvo3::test
