/*
 * Checks where a new layer lands in a column and whether a depth is still free. Keys are texts,
 * but both questions are settled by their value as a number, with a comma or a point as the
 * decimal sign.
 */
#include "delvo3/app/layer_position.h"
#include "delvo3/model/borehole.h"
#include "delvo3/model/column.h"
#include "delvo3/model/column_group.h"
#include "delvo3/model/layer.h"
#include "delvo3/model/tests/method_text.h"

#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

namespace delvo3 {
namespace {

class LayerPosition : public testsupport::TemporaryFolderTest {
protected:
    void SetUp() override {
        methode = test::LeesMethode(folder().file("m.abm").string(), test::Boorbeschrijving());
        ASSERT_TRUE(methode->m_bOk);
        boring = std::make_unique<cBoring>("'B1'", methode.get());
        kolom = boring->FindKolomGroep("BESCHR")->GetKolom(1);
        for (const char* sleutel : {"0.5", "1.0", "2.0", "4.0"}) {
            kolom->AddLaag(new cLaag(sleutel, kolom->GetDefinitie()->GetLaagKenmerken(), kolom));
        }
    }

    // Layers count from 1. The keys come back as written, so the tests see order and spelling
    // together.
    std::vector<std::string> Sleutels() const {
        std::vector<std::string> sleutels;
        for (int l = 1; l <= kolom->GetAantalLagen(); ++l) {
            sleutels.push_back(kolom->GetLaag(l)->GetSleutel());
        }
        return sleutels;
    }

    std::unique_ptr<cBeschrijvingsMethode> methode;
    std::unique_ptr<cBoring> boring;
    // Points into boring, which must therefore stay alive as long as this is used.
    cKolom* kolom = nullptr;
};

TEST_F(LayerPosition, InsertsAtTheDepth) {
    // Lands between 2.0 and 4.0 and keeps its comma. The next two cover the end and the start of
    // the column.
    VoegInOpDiepte(*kolom, new cLaag("2,5", kolom->GetDefinitie()->GetLaagKenmerken(), kolom));
    VoegInOpDiepte(*kolom, new cLaag("5", kolom->GetDefinitie()->GetLaagKenmerken(), kolom));
    VoegInOpDiepte(*kolom, new cLaag("0.1", kolom->GetDefinitie()->GetLaagKenmerken(), kolom));
    EXPECT_EQ(Sleutels(),
              (std::vector<std::string>{"0.1", "0.5", "1.0", "2.0", "2,5", "4.0", "5"}));
    EXPECT_DOUBLE_EQ(DiepsteDiepte(kolom), 5.0);
}

TEST_F(LayerPosition, OneDepthIsOneLayerHoweverWritten) {
    for (const char* sleutel : {"1.0", "1", "1,0", "1.00"}) {
        EXPECT_FALSE(IsVrijeDiepte(*kolom, sleutel)) << sleutel;
    }
    EXPECT_TRUE(IsVrijeDiepte(*kolom, "1.5"));
    // Layer 2 is the one at 1.0 and is left out of the comparison, so it may be rewritten as "1".
    // Layer 1, at 0.5, still meets it.
    EXPECT_TRUE(IsVrijeDiepte(*kolom, "1", kolom->GetLaag(2)));
    EXPECT_FALSE(IsVrijeDiepte(*kolom, "1", kolom->GetLaag(1)));
}

} // namespace
} // namespace delvo3
