#pragma once

#include "delvo3/app/layer_position.h"
#include "delvo3/app/settings.h"
#include "delvo3/description/attribute_set.h"
#include "delvo3/description/description_method.h"
#include "delvo3/model/column.h"
#include "delvo3/model/column_group.h"
#include "delvo3/model/data_file.h"
#include "delvo3/model/layer.h"
#include "delvo3/ui/add_dialog.h"
#include "delvo3/ui/delvo_dialog.h"
#include "delvo3/ui/tests/scripted_window_services.h"

#include "platform/ui/qt_text.h"
#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"
#include "tools/testsupport/temporary_folder.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

namespace delvo3::test {

namespace fs = std::filesystem;

inline const std::string kMethodeNaam = "Boorbeschrijving NEN 5104";

inline void Toets(QWidget& ontvanger, int toets, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent druk(QEvent::KeyPress, toets, modifiers);
    QApplication::sendEvent(&ontvanger, &druk);
}

inline void Focus(QWidget& ontvanger) {
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(&ontvanger, &focus);
}

// Types the text into the input dialog and presses OK.
inline platform::ui::testing::ModalScript::Action Typ(const std::string& tekst) {
    return [tekst](QWidget* modal) {
        auto* dialoog = qobject_cast<cToevoegenDlg*>(modal);
        ASSERT_NE(dialoog, nullptr);
        dialoog->Waarde()->setText(QString::fromStdString(tekst));
        dialoog->accept();
    };
}

// Counts how often a menu command runs.
inline int* Tel(CDelvoDlg& venster, int id) {
    auto* teller = new int(0);
    QObject::connect(venster.Command(id), &QAction::triggered, &venster, [teller] { ++*teller; });
    QObject::connect(&venster, &QObject::destroyed, [teller] { delete teller; });
    return teller;
}

// The header texts of the object, the column group and the column.
inline std::vector<std::string> Kopteksten(const CDelvoDlg& venster) {
    std::vector<std::string> teksten;
    for (int id : {IDC_OBJECT_HEADER, IDC_GROUP_HEADER, IDC_COLUMN_HEADER}) {
        teksten.push_back(static_cast<QLabel*>(venster.Control(id))->text().toStdString());
    }
    return teksten;
}

inline std::vector<std::string> Teksten(const QListWidget& lijst) {
    std::vector<std::string> teksten;
    for (int i = 0; i < lijst.count(); ++i) {
        teksten.push_back(lijst.item(i)->text().toStdString());
    }
    return teksten;
}

// Every record of the file with its key and texts, blanks between values
// made single (reading puts two), sorted: what reopening must give back.
inline std::vector<std::string> Inhoud(const cBestand& bestand) {
    const auto tekst = [](const std::string& kop) {
        std::string enkel;
        for (const char c : kop) {
            if (c != ' ' || (!enkel.empty() && enkel.back() != ' ')) {
                enkel += c;
            }
        }
        while (!enkel.empty() && enkel.back() == ' ') {
            enkel.pop_back();
        }
        return enkel;
    };
    std::vector<std::string> regels;
    for (int b = 1; b <= bestand.m_Kinderen.GetCount(); ++b) {
        const cBoring* object = bestand.m_Kinderen.GetAt(b);
        regels.push_back(object->GetSleutel() + "|" + tekst(object->GetKopGegevens()));
        for (int g = 1; g <= object->m_Kinderen.GetCount(); ++g) {
            const cKolomGroep* groep = object->m_Kinderen.GetAt(g);
            const std::string groepSleutel = object->GetSleutel() + "|" + groep->GetSleutel();
            regels.push_back(groepSleutel + "|" + tekst(groep->GetKopGegevens()));
            for (int k = 1; k <= groep->GetAantalKolommen(); ++k) {
                const cKolom* kolom = groep->GetKolom(k);
                const std::string kolomSleutel = groepSleutel + "|" + kolom->GetSleutel();
                regels.push_back(kolomSleutel + "|" + tekst(kolom->GetKopGegevens()));
                for (int l = 1; l <= kolom->GetAantalLagen(); ++l) {
                    const cLaag* laag = kolom->GetLaag(l);
                    regels.push_back(kolomSleutel + "|" + laag->GetSleutel() + "|" +
                                     tekst(laag->GetKopGegevens()) + "|" +
                                     tekst(laag->GetSubLaagGegevens()));
                }
            }
        }
    }
    std::sort(regels.begin(), regels.end());
    return regels;
}

// A session in a folder laid out as an installation: the shipped files with
// "#ROOTPATH#" filled in.
class MainDialog : public platform::ui::testing::WidgetTest {
protected:
    void SetUp() override {
        const fs::path delvo = map.path() / "Delvo";
        fs::create_directories(delvo / "bin");
        fs::create_directories(delvo / "methods");
        fs::copy_file(std::string(SUITE_DELVO3_DATA_DIR) + "/DELVO3.ERR", delvo / "bin/DELVO3.ERR");
        fs::copy_file(std::string(SUITE_DELVO3_DATA_DIR) + "/template.xml",
                      delvo / "bin/template.xml");
        fs::copy_file(std::string(SUITE_METHODS_DIR) + "/boorbeschrijving.abm",
                      delvo / "methods/boorbeschrijving.abm");
        std::string ini =
            testsupport::TemporaryFolder::read(std::string(SUITE_DELVO3_DATA_DIR) + "/DELVO3.INI");
        const std::string root = map.path().string() + "/";
        for (auto plek = ini.find("#ROOTPATH#"); plek != std::string::npos;
             plek = ini.find("#ROOTPATH#", plek + root.size())) {
            ini.replace(plek, 10, root);
        }
        iniPad = map.write("Delvo/bin/DELVO3.INI", ini).string();
    }

    std::unique_ptr<CDelvoDlg> Start() {
        auto venster = std::make_unique<CDelvoDlg>(iniPad, diensten);
        venster->Startup();
        return venster;
    }

    // Adds what the object, column and layer commands would: borehole B1 with
    // a field description of two layers, told to the file as they come.
    static void VulBestand(cBestand& bestand) {
        cBeschrijvingsMethode* methode = bestand.GetBeschrijvingsMethode();
        auto* boring = new cBoring("'B1'", methode);
        bestand.AddBoring(boring);
        bestand.ChangeEvent(kRecordToegevoegd, "'B1'", "");
        boring->SetKopGegevens("  MA=1.25  OD=3.75");
        cKolomGroepKenmerken* definitie = methode->FindKolomGroep("Lithologie");
        auto* groep = new cKolomGroep("Lithologie", definitie, boring);
        boring->AddKolomGroep(groep);
        groep->SetKopGegevens("  NORM=NEN5104");
        auto* kolom = new cKolom("VELD", definitie->GetKolomKenmerken(), groep);
        groep->AddKolom(kolom);
        kolom->SetKopGegevens("  BSR='Jansen'");
        bestand.ChangeEvent(kRecordToegevoegd, "'B1',Lithologie,VELD", "");
        // The deeper layer first, as the layer command puts them in the
        // column: the file gets its node first and saving puts the nodes in
        // depth order.
        for (const auto& [diepte, grond] :
             {std::pair{"3.75", "  GS=V"}, std::pair{"3.25", "  GS=Z"}}) {
            auto* laag =
                new cLaag(diepte, definitie->GetKolomKenmerken()->GetLaagKenmerken(), kolom);
            laag->SetKopGegevens(grond);
            VoegInOpDiepte(*kolom, laag);
            bestand.ChangeEvent(kRecordToegevoegd, std::string("'B1',Lithologie,VELD,") + diepte,
                                "");
        }
        bestand.m_bGewijzigd = true;
    }

    std::string NieuwBestand(CDelvoDlg& venster, const std::string& naam) {
        const std::string pad = (map.path() / naam).string();
        diensten.m_Methoden.push_back(kMethodeNaam);
        diensten.m_Opslaan.push_back(pad);
        venster.OnFileNew();
        return pad;
    }

    // The keys of the current column's layers, in the column's order.
    static std::vector<std::string> Lagen(const CDelvoDlg& venster) {
        std::vector<std::string> sleutels;
        const cKolom* kolom = venster.GetCurrentColumn();
        for (int l = 1; kolom != nullptr && l <= kolom->GetAantalLagen(); ++l) {
            sleutels.push_back(kolom->GetLaag(l)->GetSleutel());
        }
        return sleutels;
    }

    // Runs the window as the program runs it, with exec(): its own timer
    // starts it, then the steps run from its event loop, and the window
    // ends after the last.
    static int AlsProgramma(CDelvoDlg& venster, const std::function<void()>& stappen) {
        platform::ui::testing::ModalScript::runByTheTest(&venster);
        QTimer kijk;
        QObject::connect(&kijk, &QTimer::timeout, &venster, [&] {
            if (venster.GetInstellingen() != nullptr && !venster.isHidden()) {
                kijk.stop();
                // Nothing may leave an event handler: an unscripted box fails the test here.
                try {
                    stappen();
                } catch (const std::exception& fout) {
                    ADD_FAILURE() << fout.what();
                }
                venster.done(0);
            }
        });
        kijk.start(10);
        return venster.exec();
    }

    // Lets the event loop run until the condition holds, or for half a
    // minute at most; whether it holds.
    static bool WachtTot(const std::function<bool()>& klaar) {
        QEventLoop lus;
        QTimer kijk;
        QObject::connect(&kijk, &QTimer::timeout, &lus, [&] {
            if (klaar()) {
                lus.quit();
            }
        });
        QTimer::singleShot(std::chrono::seconds(30), &lus, &QEventLoop::quit);
        kijk.start(10);
        lus.exec();
        return klaar();
    }

    // What a killed program leaves: the files on disk as they are now, the
    // window gone without closing anything.
    void Crash(std::unique_ptr<CDelvoDlg>& venster) {
        std::map<fs::path, std::string> opSchijf;
        for (const auto& item : fs::recursive_directory_iterator(map.path())) {
            if (item.is_regular_file()) {
                opSchijf[item.path()] = testsupport::TemporaryFolder::read(item.path().string());
            }
        }
        venster.reset();
        // What the ending removed or changed comes back; the rest stays untouched.
        for (const auto& [pad, inhoud] : opSchijf) {
            if (!fs::exists(pad) || testsupport::TemporaryFolder::read(pad.string()) != inhoud) {
                std::ofstream(pad, std::ios::binary | std::ios::trunc) << inhoud;
            }
        }
    }

    std::vector<std::string> Meldingen() const {
        std::vector<std::string> teksten;
        for (const auto& box : diensten.m_Meldingen.boxes()) {
            teksten.push_back(box.text);
        }
        return teksten;
    }

    testsupport::TemporaryFolder map;
    std::string iniPad;
    ScriptedWindowServices diensten;
};

} // namespace delvo3::test
