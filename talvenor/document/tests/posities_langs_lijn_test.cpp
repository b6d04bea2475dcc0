#include "talvenor/document/posities_langs_lijn.h"

#include "talvenor/document/locatie_record.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiellijn.h"
#include "talvenor/document/tests/profiel_test_support.h"

namespace {

// Records past the frozen ones change between lookups, as they do while a
// build walks the line: every answer must be the one a fresh walk gives.
TEST_F(ProfielTest, FrozenRecordsKeepTheirSumsWhileLaterRecordsChange) {
    const std::int32_t plekken[] = {0, 10000, 20000, 30000, 45000};
    const std::int32_t gevraagd[] = {0, 10000, 20000, 30000, 45000, 99000};
    const std::int32_t wereldX[] = {-1, 0, 5000, 10500, 20000, 31000, 60000, 200000};
    for (std::size_t bevroren = 0; bevroren <= 2; ++bevroren) {
        SCOPED_TRACE(bevroren);
        kzlClass_Profiel profiel(&definities, diensten);
        std::vector<kzlClass_ProfielLocatie*> punten;
        for (std::int32_t x : plekken)
            punten.push_back(Punt(profiel, x, 0));
        auto& records = profiel.GetLocatieRecords();
        // The third location has no record yet.
        for (std::size_t i : {0, 1, 3, 4})
            records.Add(std::make_unique<kzlClass_LocatieRecord>(
                punten[i], &profiel, platform::Rect{0, 0, 400 + std::int32_t(i) * 100, -100}));
        PositiesLangsLijn posities(punten, records, true);
        for (std::size_t stap = 0; stap < 3; ++stap) {
            SCOPED_TRACE(stap);
            posities.Bevries(bevroren);
            PositiesLangsLijn vers(punten, records, true);
            for (std::int32_t x : gevraagd) {
                const auto a = posities.Tot(x, 0);
                const auto b = vers.Tot(x, 0);
                EXPECT_EQ(a.stappen, b.stappen) << x;
                EXPECT_EQ(a.breedtes, b.breedtes) << x;
            }
            for (std::int32_t x : wereldX)
                EXPECT_EQ(posities.RecordBreedteTot(x), vers.RecordBreedteTot(x)) << x;
            // Past the frozen records: one grows, then the missing one comes.
            if (stap == 0) {
                records.GetAt(bevroren)->SetBoundRect({0, 0, 5000, -100});
            } else {
                records.Add(std::make_unique<kzlClass_LocatieRecord>(
                    punten[2], &profiel, platform::Rect{0, 0, 2500, -100}));
            }
        }
    }
}

} // namespace
