// Changing layer depths in columns that are linked: the samples and the
// groundwater measurements of a borehole follow the depths of its
// lithostratigraphy (tests/data/gekoppeld.abm).
#include "delvo3/ui/add_layer_dialog.h"
#include "delvo3/ui/tests/main_dialog_fixture.h"

#include "platform/ui/testing/modal_script.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace delvo3 {
namespace {

using namespace delvo3::test;
using platform::ui::testing::ModalScript;

const std::string kGekoppeld = "Gekoppelde kolommen";
const std::string kLeider = "Lithostratigrafie";
const std::string kMonsters = "Monsters";
const std::string kGrondwater = "Grondwater";

using Kolommen = std::map<std::string, std::vector<std::string>>;

// Picks the linked column's layer of that depth in the link dialog, or no
// entry at all for an empty depth, and presses OK.
ModalScript::Action Koppel(const std::string& diepte) {
    return [diepte](QWidget* modal) {
        auto* dialoog = qobject_cast<cToevoegenLaagDlg*>(modal);
        ASSERT_NE(dialoog, nullptr);
        EXPECT_EQ(dialoog->windowTitle().toStdString(), "Koppel aan andere laag");
        QListWidget& lijst = *dialoog->Lijst();
        lijst.setCurrentRow(-1);
        for (int rij = 0; rij < lijst.count() && !diepte.empty(); ++rij) {
            if (lijst.item(rij)->text().trimmed().startsWith(
                    QString::fromStdString(diepte + " -"))) {
                lijst.setCurrentRow(rij);
            }
        }
        dialoog->accept();
    };
}

class LinkedLayers : public MainDialog {
protected:
    void SetUp() override {
        MainDialog::SetUp();
        fs::copy_file(std::string(SUITE_TEST_DATA_DIR) + "/gekoppeld.abm",
                      map.path() / "Delvo/methods/gekoppeld.abm");
        std::string ini = testsupport::TemporaryFolder::read(iniPad);
        const std::string naam = "methods/boorbeschrijving.abm";
        ini.replace(ini.find(naam), naam.size(), "methods/gekoppeld.abm");
        map.write("Delvo/bin/DELVO3.INI", ini);
    }

    // A new file with borehole B1 whose columns hold these depths, in this
    // order; each layer's remark is the depth it was made with. The samples
    // keep a depth at 3 of a lithostratigraphic unit that was taken out since.
    std::unique_ptr<CDelvoDlg> MetBoring() {
        auto venster = Start();
        pad = (map.path() / "gekoppeld.xml").string();
        diensten.m_Methoden.push_back(kGekoppeld);
        diensten.m_Opslaan.push_back(pad);
        venster->OnFileNew();
        cBestand& bestand = *venster->GetCurrentFile();
        auto* boring = new cBoring("'B1'", bestand.GetBeschrijvingsMethode());
        bestand.AddBoring(boring);
        bestand.ChangeEvent(kRecordToegevoegd, "'B1'", "");
        const Kolommen diepten{
            {kLeider, {"1", "2", "4"}}, {kMonsters, {"1", "2", "3"}}, {kGrondwater, {"1", "4"}}};
        for (const auto& [groepNaam, sleutels] : diepten) {
            cKolomGroep* groep = boring->FindKolomGroep(groepNaam);
            cKolom* kolom = groep->GetKolom(1);
            for (const std::string& sleutel : sleutels) {
                auto* laag = new cLaag(
                    sleutel, groep->GetDefinitie()->GetKolomKenmerken()->GetLaagKenmerken(), kolom);
                laag->SetKopGegevens("  OPM='" + sleutel + "'");
                kolom->AddLaag(laag);
                bestand.ChangeEvent(kRecordToegevoegd,
                                    "'B1'," + groepNaam + "," + groepNaam + "," + sleutel, "");
            }
        }
        bestand.m_bGewijzigd = true;
        venster->UpdateMenuForSelection();
        return venster;
    }

    // Selects the layer of that depth in the column of the group.
    static void Kies(CDelvoDlg& venster, const std::string& groep, const std::string& diepte) {
        auto& kolommen = *static_cast<QComboBox*>(venster.Control(IDC_COLUMN_LIST));
        // A fixed group's one column is listed by its key alone.
        kolommen.setCurrentIndex(kolommen.findText(QString::fromStdString(groep)));
        auto& lagen = *static_cast<QListWidget*>(venster.Control(IDC_LAYER_LIST));
        for (int rij = 0; rij < lagen.count(); ++rij) {
            if (lagen.item(rij)->text().trimmed().startsWith(
                    QString::fromStdString(diepte + " -"))) {
                lagen.setCurrentRow(rij);
            }
        }
        ASSERT_NE(venster.GetCurrentLayer(), nullptr);
        ASSERT_EQ(venster.GetCurrentLayer()->GetSleutel(), diepte);
    }

    // Every column's layers in their order as "depth/remark".
    static Kolommen Lagen(const cBoring& boring) {
        Kolommen lagen;
        for (const std::string& groep : {kLeider, kMonsters, kGrondwater}) {
            const cKolom* kolom = boring.FindKolomGroep(groep)->GetKolom(1);
            for (int l = 1; l <= kolom->GetAantalLagen(); ++l) {
                const std::string kop = kolom->GetLaag(l)->GetKopGegevens();
                const auto begin = kop.find("OPM='") + 5;
                lagen[groep].push_back(kolom->GetLaag(l)->GetSleutel() + "/" +
                                       kop.substr(begin, kop.find('\'', begin) - begin));
            }
        }
        return lagen;
    }

    // The layers after saving and opening the file again.
    Kolommen OpgeslagenLagen(CDelvoDlg& venster) {
        venster.OnFileSave();
        venster.OnFileClose();
        venster.OpenDataFile(pad);
        EXPECT_EQ(venster.GetOpenFileCount(), 1);
        const cBoring* boring = venster.GetCurrentFile()->FindBoring("'B1'");
        return boring ? Lagen(*boring) : Kolommen{};
    }

    std::vector<std::pair<std::string, std::string>> Meldingen() const {
        std::vector<std::pair<std::string, std::string>> meldingen;
        for (const auto& box : diensten.m_Meldingen.boxes()) {
            meldingen.emplace_back(box.caption, box.text);
        }
        return meldingen;
    }

    std::string pad;
};

TEST_F(LinkedLayers, ANewDepthMustBeFreeInEveryColumnThatFollows) {
    auto venster = MetBoring();
    ASSERT_NO_FATAL_FAILURE(Kies(*venster, kLeider, "1"));
    ModalScript script;
    script.act(Typ("3")).act(Typ("2")).act(Typ("3.5"));
    diensten.m_Meldingen.script(platform::AnswerOk);
    diensten.m_Meldingen.script(platform::AnswerOk);
    venster->OnChangeLayerKey();
    EXPECT_EQ(Meldingen(), (std::vector<std::pair<std::string, std::string>>{
                               {"Fout", "De onderdiepte van het monster (m-mv) moet uniek zijn."},
                               {"Fout", "De onderdiepte van de eenheid (m-mv) moet uniek zijn."}}));
    // The unit moves to its depth; the layers that follow it keep their places
    // until the file is saved, which puts every column in depth order.
    EXPECT_EQ(Lagen(*venster->GetCurrentObject()), (Kolommen{{kLeider, {"2/2", "3.5/1", "4/4"}},
                                                             {kMonsters, {"3.5/1", "2/2", "3/3"}},
                                                             {kGrondwater, {"3.5/1", "4/4"}}}));
    EXPECT_TRUE(venster->GetCurrentFile()->IsWerkbestandGepland());
    EXPECT_EQ(OpgeslagenLagen(*venster), (Kolommen{{kLeider, {"2/2", "3.5/1", "4/4"}},
                                                   {kMonsters, {"2/2", "3/3", "3.5/1"}},
                                                   {kGrondwater, {"3.5/1", "4/4"}}}));
}

TEST_F(LinkedLayers, AFollowingLayerTakesAFreeDepthOfTheColumnItFollows) {
    auto venster = MetBoring();
    ASSERT_NO_FATAL_FAILURE(Kies(*venster, kMonsters, "1"));
    ModalScript script;
    script.act(Koppel("")).act(Koppel("2")).act(Koppel("4"));
    diensten.m_Meldingen.script(platform::AnswerOk);
    diensten.m_Meldingen.script(platform::AnswerOk);
    venster->OnChangeLayerKey();
    EXPECT_EQ(Meldingen(),
              (std::vector<std::pair<std::string, std::string>>{
                  {"Fout", "de onderdiepte van het monster (m-mv) moet voorkomen in de kolom "
                           "'Lithostratigrafie'"},
                  {"Fout", "De onderdiepte van het monster (m-mv) moet uniek zijn."}}));
    EXPECT_EQ(Lagen(*venster->GetCurrentObject()), (Kolommen{{kLeider, {"1/1", "2/2", "4/4"}},
                                                             {kMonsters, {"4/1", "2/2", "3/3"}},
                                                             {kGrondwater, {"1/1", "4/4"}}}));
    EXPECT_TRUE(venster->GetCurrentFile()->IsWerkbestandGepland());
    EXPECT_EQ(OpgeslagenLagen(*venster), (Kolommen{{kLeider, {"1/1", "2/2", "4/4"}},
                                                   {kMonsters, {"2/2", "3/3", "4/1"}},
                                                   {kGrondwater, {"1/1", "4/4"}}}));
}

} // namespace
} // namespace delvo3
