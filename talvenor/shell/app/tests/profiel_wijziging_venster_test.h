#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/ui/testing/modal_script.h"
#include "talvenor/dialogs/profiellijn/profiellijn_samenstellen.h"
#include "talvenor/dialogs/templates/kolom_specifieke_parameters_dlg.h"
#include "talvenor/dialogs/wizard/wiz_setup_wizzard.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_root.h"
#include "talvenor/document/profiellijn.h"
#include "talvenor/document/talvenor_doc.h"
#include "talvenor/shell/app/child_frame.h"
#include "talvenor/shell/app/talvenor_commandos.h"
#include "talvenor/shell/app/tests/talvenor_venster_test.h"
#include "talvenor/shell/eerste_start.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/odbc_session.h"
#include "tools/testsupport/run_program.h"
#include "tools/testsupport/temporary_folder.h"

// A saved profile opened again through the windows, and how a later save
// differs from it.
namespace profiel_wijziging {

namespace fs = std::filesystem;
using Samenstellen = dlg_ProfiellijnSamenstellen;
using platform::ui::testing::ModalScript;

inline bool Leesbaar(char teken) {
    return teken >= ' ' && teken <= '~';
}

// Bytes as text: printable characters as they stand, others as \xNN.
inline std::string AlsTekst(const std::string& bytes, std::size_t van, std::size_t tot) {
    std::string tekst;
    for (std::size_t i = van; i < std::min(tot, bytes.size()); ++i) {
        if (Leesbaar(bytes[i])) {
            tekst += bytes[i];
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(bytes[i]));
            tekst += hex;
        }
    }
    return tekst;
}

// The last text of four or more printable characters before a place: the
// field the change lies in.
inline std::string TekstErvoor(const std::string& bytes, std::size_t plaats) {
    std::size_t eind = std::min(plaats, bytes.size());
    while (eind > 0) {
        std::size_t begin = eind;
        while (begin > 0 && Leesbaar(bytes[begin - 1]))
            --begin;
        if (eind - begin >= 4)
            return bytes.substr(begin, std::min<std::size_t>(eind - begin, 60));
        eind = begin > 0 ? begin - 1 : 0;
    }
    return "";
}

// One stretch where two files differ, with the bytes before it and the
// last text before it: the field the change lies in.
inline std::string Stretch(const std::string& voor, const std::string& na, std::size_t begin,
                           std::size_t eindVoor, std::size_t eindNa) {
    constexpr std::size_t ruimte = 16;
    constexpr std::size_t hoogstens = 160;
    const std::size_t van = begin > ruimte ? begin - ruimte : 0;
    const auto deel = [&](const std::string& bytes, std::size_t eind) {
        return AlsTekst(bytes, van, begin) + " [" +
               AlsTekst(bytes, begin, std::min(eind, begin + hoogstens)) +
               (eind - begin > hoogstens ? "..." : "") + "]";
    };
    return "at byte " + std::to_string(begin) + ", after \"" + TekstErvoor(voor, begin) +
           "\"\n    first:  " + deel(voor, eindVoor) + "\n    second: " + deel(na, eindNa) + "\n";
}

// Where a file saved twice differs, as a reader can follow it: files of one
// size stretch by stretch, others from their first difference to their
// common end.
inline std::string Verschil(const std::string& voor, const std::string& na) {
    if (voor == na)
        return "";
    std::string tekst =
        "sizes " + std::to_string(voor.size()) + " and " + std::to_string(na.size()) + "\n";
    if (voor.size() != na.size()) {
        std::size_t begin = 0;
        while (begin < voor.size() && begin < na.size() && voor[begin] == na[begin])
            ++begin;
        std::size_t staart = 0;
        while (staart < voor.size() - begin && staart < na.size() - begin &&
               voor[voor.size() - 1 - staart] == na[na.size() - 1 - staart])
            ++staart;
        return tekst + Stretch(voor, na, begin, voor.size() - staart, na.size() - staart);
    }
    // Differences closer than this make one stretch.
    constexpr std::size_t tussenruimte = 8;
    constexpr int getoond = 8;
    int stukken = 0;
    for (std::size_t i = 0; i < voor.size(); ++i) {
        if (voor[i] == na[i])
            continue;
        std::size_t eind = i + 1;
        for (std::size_t j = eind; j < voor.size() && j < eind + tussenruimte; ++j)
            if (voor[j] != na[j])
                eind = j + 1;
        if (++stukken <= getoond)
            tekst += Stretch(voor, na, i, eind, eind);
        i = eind;
    }
    return tekst + std::to_string(stukken) + " stretches differ\n";
}

// Whether the saved file still holds what it held before; the difference as
// the message when not.
inline ::testing::AssertionResult HoudtNog(const fs::path& bestand, const std::string& voor) {
    const std::string na = testsupport::TemporaryFolder::read(bestand);
    if (na == voor)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Verschil(voor, na);
}

// Dialogs that change the profile's objects, driven from the menus: what
// the windows and the profile still hold stays valid.
class ProfielWijzigingTest : public TalvenorVensterTest {
protected:
    void Kies(QTreeWidget& lijst, int rij) {
        lijst.clearSelection();
        lijst.topLevelItem(rij)->setSelected(true);
        lijst.setCurrentItem(lijst.topLevelItem(rij));
    }
    void Klik(Samenstellen& dialoog, int id) {
        dialoog.findChild<QPushButton*>(QString::number(id))->click();
    }
    // Profiel > "Profiellijn samenstellen...", the action run on the dialog.
    void StelProfiellijnSamen(const std::function<void(Samenstellen&)>& actie, int ja = 0) {
        ModalScript script;
        script.act([&](QWidget* venster) {
            auto* dialoog = dynamic_cast<Samenstellen*>(venster);
            ASSERT_TRUE(dialoog);
            actie(*dialoog);
        });
        for (int i = 0; i < ja; ++i)
            script.answer(platform::AnswerYes);
        Frame().UpdateCommandos();
        QAction* samenstellen = Frame().GetCommando(talvenor_doc_command::profiellijnSamenstellen);
        ASSERT_TRUE(samenstellen->isEnabled());
        samenstellen->trigger();
        QApplication::processEvents();
        EXPECT_EQ(script.unusedSteps(), 0u);
    }
    // Profiel > "Profielinstellingen": the action on the sheet, then Annuleren.
    void AnnuleerProfielinstellingen(const std::function<void(QWidget&)>& actie) {
        ModalScript script;
        script.act([&actie](QWidget* venster) {
            EXPECT_EQ(venster->windowTitle(), "Profielinstellingen");
            actie(*venster);
            venster->findChild<QPushButton*>(QString::number(wiz_SetupWizzard::annulerenId))
                ->click();
        });
        Frame().UpdateCommandos();
        Frame().GetCommando(talvenor_doc_command::profielInstellingen)->trigger();
        EXPECT_EQ(script.unusedSteps(), 0u);
    }
    void Opslaan() {
        Frame().UpdateCommandos();
        Frame().GetCommando(talvenor_commando::opslaan)->trigger();
        QApplication::processEvents();
    }
    // The tab of the settings sheet with that title shown.
    static QWidget& ToonTab(QWidget& venster, const QString& titel) {
        auto* tabs = venster.findChild<QTabWidget*>();
        EXPECT_TRUE(tabs);
        for (int i = 0; tabs && i < tabs->count(); ++i)
            if (tabs->tabText(i) == titel) {
                tabs->setCurrentIndex(i);
                return *tabs->widget(i);
            }
        ADD_FAILURE() << "no tab " << titel.toStdString();
        return venster;
    }
};

inline const std::string opgeslagenBoringBestand = std::string(SUITE_TEST_DATA_DIR) + "/boring.xml";
inline const std::string opgeslagenLasBestand =
    std::string(SUITE_SOURCE_DIR) + "/plugins/templates/las/tests/data/1.2_sample.las";

// The program databases of the first start, made beforehand, where the
// template "standaard" also draws the borehole's lithology as a symbols
// column. Rows go in the central database and, under negated identifiers,
// in its local copy alike, so that a synchronisation keeps them.
inline void MaakDatabasesMetSymbolenKolom(const fs::path& map) {
    ASSERT_EQ(testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, map.string()}), 0);
    const char* regels[] = {
        "INSERT INTO datainterpretatie (datainterpretatieID, naam, kolomkoptekst, kolombreedte, "
        "omschrijving, datadefinitieID, criteriumID, kolomweergaveID, versienr) "
        "SELECT CASE WHEN i.datainterpretatieID > 0 THEN 100 ELSE -100 END, 'Sbb5 symbolen', "
        "'Symbolen', 800, 'Symbolen van de lagen', i.datadefinitieID, i.criteriumID, "
        "a.activexID, i.versienr FROM datainterpretatie i, activex a "
        "WHERE i.naam = 'Sbb5 lithologie' AND a.clsid = 'SymbolenKolom.KolomWeergave.1'",
        "INSERT INTO data_criteriumeenheid (datainterpretatieID, criteriumeenheidID, prioriteit, "
        "voorwaarde) SELECT CASE WHEN e.datainterpretatieID > 0 THEN 100 ELSE -100 END, "
        "e.criteriumeenheidID, e.prioriteit, e.voorwaarde FROM data_criteriumeenheid e, "
        "datainterpretatie i WHERE e.datainterpretatieID = i.datainterpretatieID AND "
        "i.naam = 'Sbb5 lithologie'",
        "INSERT INTO parameter (templateID, parameterID, sequencenr, waarde1, waarde2) "
        "SELECT p.templateID, p.parameterID, MAX(p.sequencenr) + 1, 'Sbb5 lithologie', "
        "'Sbb5 symbolen' FROM parameter p, template t, ref_parameter r "
        "WHERE p.templateID = t.templateID AND t.naam = 'standaard' AND "
        "p.parameterID = r.parameterID AND r.parameter_code = 'DEF_INTERPRET_KOPPELING' "
        "GROUP BY p.templateID, p.parameterID",
        "INSERT INTO parameter (templateID, parameterID, sequencenr, waarde1, waarde2) "
        "SELECT p.templateID, p.parameterID, MAX(p.sequencenr) + 1, 'Sbb5 symbolen', "
        "'Sbb5 lithologie' FROM parameter p, template t, ref_parameter r "
        "WHERE p.templateID = t.templateID AND t.naam = 'standaard' AND "
        "p.parameterID = r.parameterID AND r.parameter_code = 'INTERPRET_RORUDOZ_KOPPELING' "
        "GROUP BY p.templateID, p.parameterID",
    };
    for (const char* bestand : {EersteStart::centraalBestand, EersteStart::lokaalBestand}) {
        testsupport::OdbcSession database(
            testsupport::OdbcEnvironment::sqliteConnectionString(map / bestand));
        for (const char* regel : regels)
            database.execute(regel);
    }
}

// The three-location profile as a user makes it: the sounding, the sample
// borehole without its place and a well log added through Profiel >
// Locaties toevoegen..., all three put on the line with "<<" (the last two
// placed as OK places locations without coordinates), saved and closed.
// Each test opens that file again and compares every save with the file
// the first session wrote.
class OpgeslagenProfielTest : public ProfielWijzigingTest {
protected:
    void SetUp() override {
        ProfielWijzigingTest::SetUp();
        MaakDatabasesMetSymbolenKolom(EersteStart::DataMap());
        Start();
        CChildFrame* nieuw = MaakProfiel();
        ASSERT_TRUE(nieuw);
        std::string boring = testsupport::TemporaryFolder::read(opgeslagenBoringBestand);
        const std::size_t plaats = boring.find("<location>");
        const std::size_t eind = boring.find("</location>");
        ASSERT_TRUE(plaats != std::string::npos && eind != std::string::npos);
        boring.erase(plaats, eind + std::string("</location>").size() - plaats);
        VoegLocatiesToe("XML 1.2 (data uit XML bestanden)",
                        folder.write("boring_zonder_plaats.xml", boring).string(), 0);
        VoegLocatiesToe("LAS 2.0 (boorgatmetingen)", opgeslagenLasBestand, 1);
        StelProfiellijnSamen([this](Samenstellen& dialoog) {
            ASSERT_EQ(dialoog.GetOverigeLijst().topLevelItemCount(), 3);
            Klik(dialoog, Samenstellen::allesNaarProfielId);
            Klik(dialoog, Samenstellen::okId);
        });
        ASSERT_EQ(Lijn(nieuw->GetDocument()).GetProfielLocaties().GetCount(), 3u);
        ASSERT_TRUE(nieuw->GetDocument().OnSaveDocument(bestand));
        eerste = testsupport::TemporaryFolder::read(bestand);
        app.reset();
        Open();
    }
    void Open() {
        Start({"-o", bestand.string()});
        ASSERT_EQ(Frame().GetChildFrames().size(), 1u);
        QTest::qWait(300);
    }
    CChildFrame& Venster() { return *Frame().GetChildFrames().front(); }
    CTalvenorDoc& Document() { return Venster().GetDocument(); }
    static kzlClass_Profiellijn& Lijn(const CTalvenorDoc& document) {
        return *document.GetProfielRoot()->GetProfiel()->GetProfiellijn();
    }
    // Profiel > "Kolomspecifieke instellingen...": the column display
    // chosen, the action done, then Annuleren.
    void AnnuleerKolomInstellingen(const char* kolom, const std::function<void(QWidget&)>& actie) {
        using Dlg = dlg_KolomSpecifiekeParameters;
        ModalScript script;
        script.act([&](QWidget* venster) {
            auto* componenten =
                venster->findChild<QListWidget*>(QString::number(Dlg::componentenId));
            ASSERT_TRUE(componenten);
            const auto gevonden = componenten->findItems(kolom, Qt::MatchExactly);
            ASSERT_EQ(gevonden.size(), 1) << kolom;
            componenten->setCurrentItem(gevonden.front());
            actie(*venster);
            venster->findChild<QPushButton*>(QString::number(Dlg::annulerenId))->click();
        });
        KiesCommando(talvenor_doc_command::kolomInstellingen);
        EXPECT_EQ(script.unusedSteps(), 0u);
    }

    const fs::path bestand = folder.file("t1.tlv");
    std::string eerste;
};

} // namespace profiel_wijziging
