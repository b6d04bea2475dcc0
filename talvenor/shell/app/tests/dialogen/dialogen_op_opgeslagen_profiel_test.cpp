/*
 * Runs a table of dialogs against a saved profile, two tests for each row: one closes the dialog
 * with OK unedited, the other leaves it without accepting, mostly after an edit. A row holds two
 * actions that call the fixture's helpers, which queue the answers in a ModalScript and then
 * trigger the command, because a modal dialog keeps control until it is closed. Afterwards the
 * fixture checks the changed mark, saves, and compares the file with its first content. Steps are
 * consumed in the order in which dialogs open, so a dialog opened from within another takes the
 * next step.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/testing/modal_script.h"
#include "talvenor/dialogs/profiellijn/profiellijn_samenstellen.h"
#include "talvenor/dialogs/profiellijn/vaste_afstanden_dlg.h"
#include "talvenor/dialogs/templates/kolom_specifieke_parameters_dlg.h"
#include "talvenor/dialogs/templates/profiel_templates_dlg.h"
#include "talvenor/dialogs/templates/template_naam_dlg.h"
#include "talvenor/document/kolom_weergave.h"
#include "talvenor/document/locatie_record.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_root.h"
#include "talvenor/document/talvenor_doc.h"
#include "talvenor/shell/app/child_frame.h"
#include "talvenor/shell/app/main_frame.h"
#include "talvenor/shell/app/talvenor_commandos.h"
#include "talvenor/shell/app/tests/profiel_wijziging_venster_test.h"
#include "talvenor/shell/panels/profiel_verkenner.h"
#include "talvenor/shell/panels/tooltip_button.h"
#include "talvenor/views/locatie/talvenor_view_single.h"
#include "talvenor/views/profiel/talvenor_view.h"
#include "talvenor/views/profiel/view_commandos.h"

// Every dialog that Talvenor's menus, toolbar, context menus and Profiel
// Verkenner open on a saved profile of three locations: OK without an edit,
// and an edit left with Annuleren or the close box, leave the changed mark
// off and the next save writes the file as it was.
namespace {

namespace c = talvenor_commando;
namespace d = talvenor_doc_command;
using namespace profiel_wijziging;

// Every ampersand goes, not just the first, so "&Zet" compares equal to "Zet". Trimming makes
// spaces around a label irrelevant.
QString ZonderSneltoets(QString tekst) {
    return tekst.remove(QLatin1Char('&')).trimmed();
}

// The dialog's button by its control id, else by its text.
QAbstractButton* Knop(QWidget& venster, int id, std::initializer_list<const char*> teksten) {
    // Control ids are kept as object names, so id 1 is looked up as "1". A button found this way
    // but hidden is passed over, and the search goes on by text.
    if (auto* knop = venster.findChild<QAbstractButton*>(QString::number(id));
        knop && knop->isVisible())
        return knop;
    // The buttons form the outer loop, so with several texts the first visible button in child
    // order wins, whichever of the texts it carries.
    for (QAbstractButton* knop : venster.findChildren<QAbstractButton*>())
        for (const char* tekst : teksten)
            if (knop->isVisible() && ZonderSneltoets(knop->text()) == QString::fromUtf8(tekst))
                return knop;
    // Null leaves the verdict to the caller: DrukOk reports a failure, while DrukAnnuleren falls
    // back on closing the window.
    return nullptr;
}

// "Sluiten" counts as OK for dialogs that offer nothing else to confirm with. When no button is
// found the failure is recorded but the dialog is left open.
void DrukOk(QWidget* venster) {
    if (QAbstractButton* ok = Knop(*venster, 1, {"OK", "Sluiten"}))
        ok->click();
    else
        ADD_FAILURE() << "no OK on \"" << venster->windowTitle().toStdString() << "\"";
}

// Annuleren where the dialog has it, else the close box.
void DrukAnnuleren(QWidget* venster) {
    // As in DrukOk the id goes before the text, here 2. The close box is a fallback and no
    // failure, since a dialog with a single button has no Annuleren to press.
    if (QAbstractButton* annuleren = Knop(*venster, 2, {"Annuleren", "Cancel"}))
        annuleren->click();
    else
        venster->close();
}

// An edit any user could make: the first choice or check box that can be
// clicked, or else a line that can be typed in.
void WijzigIets(QWidget& venster) {
    // A radio button that is already chosen is skipped, because clicking it would change nothing
    // and the test would pass without having made an edit.
    for (QRadioButton* knop : venster.findChildren<QRadioButton*>())
        if (knop->isVisible() && knop->isEnabled() && !knop->isChecked()) {
            knop->click();
            return;
        }
    // Unlike a radio button, a check box can be taken in either state, as a click toggles it both
    // ways.
    for (QCheckBox* vak : venster.findChildren<QCheckBox*>())
        if (vak->isVisible() && vak->isEnabled()) {
            vak->click();
            return;
        }
    for (QLineEdit* regel : venster.findChildren<QLineEdit*>())
        if (regel->isVisible() && regel->isEnabled() && !regel->isReadOnly()) {
            // Appending keeps a number a number: "50" becomes "507", and an empty line becomes
            // "7".
            regel->setText(regel->text() + "7");
            // QLineEdit::setText emits textChanged but neither of these two signals, which come
            // from real typing. They are sent by hand so that a dialog listening to them sees the
            // edit.
            Q_EMIT regel->textEdited(regel->text());
            Q_EMIT regel->editingFinished();
            return;
        }
    // Reached when no control qualified. Without this failure a dialog that shows nothing editable
    // would pass as if an edit had been discarded.
    ADD_FAILURE() << "nothing to edit on \"" << venster.windowTitle().toStdString() << "\"";
}

using Stap = ModalScript::Action;

// The box that tells an add read no location, answered.
void GeenLocatiesGelezen(QWidget* venster) {
    // A gtest assertion returns from this function, so when another kind of window turns up here
    // it is not closed by this step.
    auto* box = qobject_cast<QMessageBox*>(venster);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), "Er zijn geen locaties gelezen; het profiel is niet gewijzigd.");
    DrukOk(venster);
}

// Chooses that source in "Databron keuze".
Stap KiesBron(const char* bron) {
    // The pointer is captured, not the text, so the argument has to outlive the step. The string
    // literals passed in the table do.
    return [bron](QWidget* v) {
        auto* lijst = v->findChild<QListWidget*>();
        ASSERT_TRUE(lijst);
        const auto regels = lijst->findItems(QString::fromUtf8(bron), Qt::MatchExactly);
        // Exactly one match is required, so a source that is missing or listed twice fails here
        // instead of leading to the wrong follow-up dialog.
        ASSERT_EQ(regels.size(), 1);
        lijst->setCurrentItem(regels.front());
        static_cast<QDialog*>(v)->accept();
    };
}

// Chooses the item of that text from the popup menus a plug-in shows with
// QMenu::exec, opening the submenu that holds it.
class PopupKiezer : public QObject {
public:
    // QMenu::exec runs its own event loop and does not return while the menu is open, so the
    // choice has to come from inside that loop. A timer looks every 10 ms from construction on,
    // which means the object must be created before the click that opens the menu and stay alive
    // until it is over.
    explicit PopupKiezer(std::set<QString> teksten) : m_Teksten(std::move(teksten)) {
        m_Klok.setInterval(10);
        connect(&m_Klok, &QTimer::timeout, this, [this] { Kijk(); });
        m_Klok.start();
    }
    bool Gekozen() const { return m_bGekozen; }

private:
    // Returns the entry of this menu that either is the wanted item or leads to it. For an item
    // inside a submenu that is the submenu's own entry, not the item, so that Kijk can open the
    // menus one level at a time.
    QAction* Zoek(QMenu& menu) const {
        for (QAction* actie : menu.actions()) {
            if (m_Teksten.count(ZonderSneltoets(actie->text())) != 0)
                return actie;
            if (actie->menu() && Zoek(*actie->menu()))
                return actie;
        }
        return nullptr;
    }
    void Kijk() {
        // No popup yet is normal in the first ticks; the timer simply tries again.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* actie = Zoek(*menu);
        if (!actie) {
            // A menu without the wanted item is closed, since otherwise its exec would keep
            // waiting and the test would hang. The timer goes on and Gekozen stays false, which
            // the caller reports.
            menu->close();
            return;
        }
        menu->setActiveAction(actie);
        // The Right key opens the submenu, which then becomes the active popup. The next tick
        // searches in there, so an item two levels deep takes one tick for the outer menu and one
        // for the inner.
        if (actie->menu()) {
            QTest::keyClick(menu, Qt::Key_Right);
            return;
        }
        // Flag and timer are settled before Return is sent, because the key can set off the
        // command and its dialog, and no later tick may act on a popup that appears then.
        m_bGekozen = true;
        m_Klok.stop();
        QTest::keyClick(menu, Qt::Key_Return);
    }

    std::set<QString> m_Teksten;
    QTimer m_Klok;
    bool m_bGekozen = false;
};

// The helpers are public because the table's actions are lambdas outside the class, which receive
// the fixture as an argument and could not reach protected members.
class DialogenTest : public OpgeslagenProfielTest {
public:
    std::filesystem::path Schrijf(const char* naam, const char* inhoud) {
        return folder.write(naam, inhoud);
    }
    std::filesystem::path Pad(const char* naam) { return folder.file(naam); }
    // The printer prints to that PDF file of the folder.
    void PrintNaarPdf(const char* naam) {
        // This is the main frame's own printer, so the setting has to be made before the print
        // command is given and remains in force after it.
        QPrinter& printer = Frame().GetPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(Pad(naam).string()));
    }
    // These two hand the inherited path and first content of the saved profile to the table's
    // lambdas.
    const std::filesystem::path& Profielbestand() const { return bestand; }
    const std::string& Eerste() const { return eerste; }
    // Runs the command with the dialogs it opens answered in turn.
    void Commando(int commando, std::vector<Stap> stappen) {
        // The script has to be complete before the command is chosen, since the command may not
        // return until its dialogs are closed. The steps are moved out of the vector, which is the
        // function's own copy.
        ModalScript script;
        for (Stap& stap : stappen)
            script.act(std::move(stap));
        KiesCommando(commando);
        // Posted events are handled while the script still exists, so a dialog that opens just
        // after the command can still take its step.
        QApplication::processEvents();
        // A leftover step means that fewer dialogs opened than the row expects. The message prints
        // what was shown, which tells where the chain broke off.
        EXPECT_EQ(script.unusedSteps(), 0u) << testing::PrintToString(script.shown());
    }

    // Right-clicks a column of that component: "Kolommen" of the record's
    // menu, then the column's own command of that text, with the dialog it
    // opens answered.
    void KolomCommando(const std::string& component, Stap stap) {
        // Two menus follow each other here. The view's own menu asks the chooser set below, which
        // picks "Kolommen"; the column's menu is run by the column itself and is answered by
        // PopupKiezer. The dialog after that takes the script's single step.
        CTalvenorView& view = Venster().GetProfielView();
        kzlClass_Profiel& profiel = *Document().GetProfielRoot()->GetProfiel();
        const kzlClass_KolomWeergave* kolom = nullptr;
        // The first column of that component wins: once one is found the condition blocks later
        // ones, although the loops run on. Columns inside location records go before loose ones,
        // and an entry in a record's list may be null.
        for (kzlClass_LocatieRecord* record : profiel.GetLocatieRecords())
            for (const kzlClass_KolomWeergave* kandidaat : record->GetKolomLijst())
                if (!kolom && kandidaat && kandidaat->GetProgId() == component)
                    kolom = kandidaat;
        for (const kzlClass_KolomWeergave* kandidaat : profiel.GetLosseKolommen())
            if (!kolom && kandidaat->GetProgId() == component)
                kolom = kandidaat;
        // The message lists the component names that are present, with an empty name for a null
        // entry, so a misspelt component can be told from a column the profile lacks.
        if (!kolom) {
            std::string namen;
            for (kzlClass_LocatieRecord* record : profiel.GetLocatieRecords())
                for (const kzlClass_KolomWeergave* kandidaat : record->GetKolomLijst())
                    namen += " \"" + (kandidaat ? kandidaat->GetProgId() : std::string()) + "\"";
            for (const kzlClass_KolomWeergave* kandidaat : profiel.GetLosseKolommen())
                namen += " \"" + kandidaat->GetProgId() + "\"";
            FAIL() << "no column \"" << component << "\" among" << namen;
        }
        platform::Rect rect = kolom->getBoundRect();
        rect.normalize();
        // Returning null chooses nothing. The popup then does not appear, and the Gekozen check
        // below fails with the component's name.
        view.SetMenuKiezer([](QMenu& menu, const QPoint&) -> QAction* {
            for (QAction* actie : menu.actions())
                if (ZonderSneltoets(actie->text()) == "Kolommen")
                    return actie;
            return nullptr;
        });
        // The Y-scale column names it without dots.
        const PopupKiezer kiezer({"Eigenschappen...", "Eigenschappen"});
        // Script and popup chooser both exist before the click, because menu, submenu and dialog
        // are all handled inside RechtsKlik. The column's centre is in logical units and is mapped
        // to the device point that the click needs.
        ModalScript script;
        script.act(std::move(stap));
        view.RechtsKlik(view.HuidigeMapping().toDevice(rect.center()));
        // The chooser is taken off again so that a later right click in the same view is not
        // answered by this one.
        view.SetMenuKiezer({});
        EXPECT_TRUE(kiezer.Gekozen()) << component;
        EXPECT_EQ(script.unusedSteps(), 0u) << component;
    }

    // A button of the Profiel Verkenner, with the dialogs it opens answered in turn.
    void VerkennerKnop(CToolTipButton& (dlg_ProfielVerkenner::*knop)() const,
                       std::vector<Stap> stappen) {
        // The button is passed as a pointer to the panel's getter and looked up on the live panel.
        // The panel must be visible and show this document, or the click would say nothing about
        // the profile under test.
        dlg_ProfielVerkenner* verkenner = Frame().GetVerkenner();
        ASSERT_TRUE(verkenner && Frame().IsVerkennerZichtbaar());
        ASSERT_EQ(verkenner->GetDocument(), &Document());
        ModalScript script;
        for (Stap& stap : stappen)
            script.act(std::move(stap));
        (verkenner->*knop)().click();
        QApplication::processEvents();
        EXPECT_EQ(script.unusedSteps(), 0u) << testing::PrintToString(script.shown());
    }

    // The command of the Rapport menu, on the Rapport tab.
    void RapportCommando(int commando, std::vector<Stap> stappen) {
        // The tab is chosen first, and the wait gives its view 200 ms to appear before the command
        // is given.
        KiesCommando(c::tabRapport);
        QTest::qWait(200);
        Commando(commando, std::move(stappen));
    }

    // Right-clicks the profile at that logical point and chooses the item of
    // that text from the menu that opens, with the dialog it opens answered.
    void ViewCommando(platform::Point logisch, const char* item, Stap stap) {
        // The caller gives a point of the drawing in logical units; the view's current mapping
        // turns it into the device point where the click lands, so the point holds at whatever
        // scale is shown.
        CTalvenorView& view = Venster().GetProfielView();
        ViewMenu(view, view.HuidigeMapping().toDevice(logisch), item, std::move(stap));
    }
    // The view of that tab, shown, right-clicked in its window's corner,
    // where nothing is drawn and its own menu opens.
    template <class View> void TabViewCommando(int tab, const char* item, Stap stap) {
        // The view class is the template argument because it is found by type. The visibility
        // check catches a view that exists while another tab is in front.
        KiesCommando(tab);
        QTest::qWait(200);
        auto* view = Venster().findChild<View*>();
        ASSERT_TRUE(view && view->isVisible());
        ViewMenu(*view, {1, 1}, item, std::move(stap));
    }
    // Right-clicks the view at that device point and chooses the item of
    // that text from the menu that opens, with the dialog it opens answered.
    void ViewMenu(CTalvenorView& view, platform::Point apparaat, const char* item, Stap stap) {
        // Set by the chooser once the last text of the path is found, so a missing item can be
        // told apart from an item whose dialog did not open.
        bool gekozen = false;
        // "Schaal > Instellen...": the item of a submenu by the texts on the way.
        const QStringList weg = QString::fromUtf8(item).split(QStringLiteral(" > "));
        // Walks down one menu for each text. "Schaal > Instellen..." splits into "Schaal" and
        // "Instellen...": the first is found in the top menu and is not the last, so its submenu
        // becomes the menu to search, where the second is found and returned. The end is
        // recognised by comparing with the last text, so the texts of a path must differ from each
        // other.
        view.SetMenuKiezer([&gekozen, weg](QMenu& menu, const QPoint&) -> QAction* {
            QMenu* deel = &menu;
            for (const QString& tekst : weg) {
                QAction* gevonden = nullptr;
                // With two entries of the same text in one menu the later one is taken.
                for (QAction* actie : deel->actions())
                    if (ZonderSneltoets(actie->text()) == tekst)
                        gevonden = actie;
                if (!gevonden)
                    return nullptr;
                if (tekst == weg.back()) {
                    gekozen = true;
                    return gevonden;
                }
                if (!gevonden->menu())
                    return nullptr;
                deel = gevonden->menu();
            }
            return nullptr;
        });
        ModalScript script;
        script.act(std::move(stap));
        view.RechtsKlik(apparaat);
        // The chooser holds a reference to the local flag, so it must be removed before this
        // function returns.
        view.SetMenuKiezer({});
        EXPECT_TRUE(gekozen) << item;
        EXPECT_EQ(script.unusedSteps(), 0u) << item;
    }
    platform::Point MiddenVanEersteRecord() {
        // Dereferencing begin() needs at least one location record, which the saved profile has.
        platform::Rect rect =
            (*Document().GetProfielRoot()->GetProfiel()->GetLocatieRecords().begin())
                ->getBoundRect();
        rect.normalize();
        return rect.center();
    }
    // A point left of the sheet, where the view's own menu opens.
    platform::Point NaastHetBlad() {
        // Normalising puts the edges in a fixed order, so that subtracting 2000 logical units from
        // left really leads away from the sheet. Vertically the point lies halfway.
        platform::Rect rect = Document().GetProfielRoot()->GetTekening()->getBoundRect();
        rect.normalize();
        return {rect.left - 2000, (rect.top + rect.bottom) / 2};
    }
    // A point of the sheet that lies in no location record.
    platform::Point OpHetBlad() {
        // The point lies 200 logical units inside the corner, close enough to the edge to miss the
        // records and still hit the sheet.
        platform::Rect rect = Document().GetProfielRoot()->GetTekening()->getBoundRect();
        rect.normalize();
        return {rect.left + 200, rect.top + 200};
    }

    static Stap VasteAfstandenStap(int knop);
    // The sounding's row moved onto "Overige locaties", or nothing done,
    // then the dialog closed with that button.
    static Stap SamenstellenStap(bool wijzig, int knop) {
        // Both arguments are captured by value, because the step runs long after this function has
        // returned.
        return [wijzig, knop](QWidget* venster) {
            auto* dialoog = dynamic_cast<profiel_wijziging::Samenstellen*>(venster);
            ASSERT_TRUE(dialoog);
            if (wijzig) {
                // The row is made both selected and current, so the move works whichever of the
                // two the dialog's button goes by.
                dialoog->GetProfielLijst().topLevelItem(0)->setSelected(true);
                dialoog->GetProfielLijst().setCurrentItem(
                    dialoog->GetProfielLijst().topLevelItem(0));
                dialoog->GetKnop(profiel_wijziging::Samenstellen::naarOverigId).click();
            }
            dialoog->GetKnop(knop).click();
        };
    }
};

// "Projecteer met vaste afstanden..." in "Profiellijn samenstellen", its
// question answered by the next step, then the dialog closed with that button.
Stap DialogenTest::VasteAfstandenStap(int knop) {
    // The first click opens the question and returns when the next step has closed it; after that
    // the outer dialog gets its button. With okId the dialog is accepted after the question, with
    // cancelId whatever the question brought is dropped along with it.
    return [knop](QWidget* venster) {
        auto* dialoog = dynamic_cast<profiel_wijziging::Samenstellen*>(venster);
        ASSERT_TRUE(dialoog);
        dialoog->GetKnop(profiel_wijziging::Samenstellen::vasteAfstandenId).click();
        dialoog->GetKnop(knop).click();
    };
}

// In "Profiel templates": that template chosen (none for the one shown),
// that button clicked, its dialogs answered by the next steps, then OK.
Stap TemplatesStap(int knop, const char* template_ = nullptr) {
    // For {TemplatesStap(nieuwId), TemplateNaam("nieuw"), DrukOk} the order is: this step clicks
    // the button, the second step answers the name, the third closes the template's own dialog,
    // and then this step resumes and presses OK on the list.
    return [knop, template_](QWidget* v) {
        if (template_) {
            auto* lijst =
                v->findChild<QListWidget*>(QString::number(dlg_ProfielTemplates::lijstId));
            ASSERT_TRUE(lijst);
            const auto regels = lijst->findItems(QString::fromUtf8(template_), Qt::MatchExactly);
            ASSERT_EQ(regels.size(), 1) << template_;
            lijst->setCurrentItem(regels.front());
        }
        // An enabled button is demanded because clicking a disabled one does nothing: the later
        // steps would go unused and the cause would be harder to see.
        auto* knopje = v->findChild<QAbstractButton*>(QString::number(knop));
        ASSERT_TRUE(knopje && knopje->isEnabled()) << knop;
        knopje->click();
        DrukOk(v);
    };
}

// In "Rapport templates": the buttons of those texts clicked in turn, their
// dialogs answered by the next steps, then OK.
Stap RapportTemplatesStap(std::initializer_list<const char*> knoppen) {
    // The pointers are copied into a vector, since the array behind an initializer_list does not
    // live on until the step runs. The literals they point to do.
    return [teksten = std::vector<const char*>(knoppen)](QWidget* v) {
        for (const char* tekst : teksten) {
            // These buttons are found by their text; the id 0 is there to match no control.
            QAbstractButton* knop = Knop(*v, 0, {tekst});
            ASSERT_TRUE(knop && knop->isEnabled()) << tekst;
            knop->click();
        }
        DrukOk(v);
    };
}

// The name asked for a report template, answered with OK.
void RapportTemplateNaam(QWidget* v) {
    // Takes the first line edit in the window, so it relies on the name being the one asked for
    // first.
    auto* regel = v->findChild<QLineEdit*>();
    ASSERT_TRUE(regel);
    regel->setText("eigen rapport");
    DrukOk(v);
}

// "Template naam" answered with that name and OK.
Stap TemplateNaam(const char* naam) {
    // Finds the line by its control id and replaces whatever name the dialog proposed.
    return [naam](QWidget* v) {
        auto* regel = v->findChild<QLineEdit*>(QString::number(dlg_TemplateNaam::naamId));
        ASSERT_TRUE(regel);
        regel->setText(QString::fromUtf8(naam));
        DrukOk(v);
    };
}

// The printer's windows, which name their buttons in the platform's language.
void Accepteer(QWidget* v) {
    // Accepts without pressing a button. The cast is unchecked, so the step may be used for
    // QDialog windows alone.
    static_cast<QDialog*>(v)->accept();
}
void Verwerp(QWidget* v) {
    static_cast<QDialog*>(v)->reject();
}

// The usual second half of a row, for dialogs whose own controls offer something to edit.
void WijzigEnAnnuleer(QWidget* v) {
    WijzigIets(*v);
    DrukAnnuleren(v);
}

// A file window answered with that file of the folder, or left with Annuleren.
Stap KiesBestand(std::filesystem::path bestand) {
    // The path is captured by value, so a temporary made for the call may be gone by the time the
    // window opens. Directory and name are set separately: the window is first moved to the folder
    // and then given the bare file name.
    return [bestand](QWidget* v) {
        auto* dialoog = qobject_cast<QFileDialog*>(v);
        ASSERT_TRUE(dialoog);
        dialoog->setDirectory(QString::fromStdString(bestand.parent_path().string()));
        dialoog->selectFile(QString::fromStdString(bestand.filename().string()));
        // QFileDialog makes accept protected while QDialog has it public, hence the cast. The call
        // is virtual, so the file dialog's own handling still runs.
        static_cast<QDialog*>(dialoog)->accept();
    };
}
void SluitBestandVenster(QWidget* v) {
    // Checks the kind of window before leaving it, so an unexpected message box is not taken for
    // the file window.
    ASSERT_TRUE(qobject_cast<QFileDialog*>(v));
    static_cast<QDialog*>(v)->reject();
}

// One table row. The name is a plain pointer and has to be a string literal; it also yields the
// test's name, so it must stay distinct after RijNaam has stripped it.
struct Dialoog {
    const char* naam;
    std::function<void(DialogenTest&)> okZonderWijziging;
    std::function<void(DialogenTest&)> wijzigEnAnnuleer;
};

// Each row reaches its dialog as a user does.
std::vector<Dialoog> Dialogen() {
    using T = DialogenTest;
    using S = profiel_wijziging::Samenstellen;
    // For a dialog that opens straight from a command. The name starts empty and is filled in by
    // genoemd, so that the same builder serves many rows.
    const auto gewoon = [](int commando) {
        return Dialoog{"", [commando](T& t) { t.Commando(commando, {DrukOk}); },
                       [commando](T& t) {
                           t.Commando(commando, {[](QWidget* v) {
                                          WijzigIets(*v);
                                          DrukAnnuleren(v);
                                      }});
                       }};
    };
    // Like gewoon, but the dialog is reached by right-clicking a column of that component.
    const auto kolom = [](const char* component) {
        return Dialoog{"", [component](T& t) { t.KolomCommando(component, DrukOk); },
                       [component](T& t) {
                           t.KolomCommando(component, [](QWidget* v) {
                               WijzigIets(*v);
                               DrukAnnuleren(v);
                           });
                       }};
    };
    // The first entry given another unit name (control 266) with "&Zet"
    // (control 276), then the dialog left with Annuleren.
    const auto laagGezet = [](const char* component) {
        // The OK half is that of kolom. The other half goes further than an edit in a line: the
        // value is first applied inside the dialog with the button and then has to be undone by
        // Annuleren.
        return Dialoog{"", [component](T& t) { t.KolomCommando(component, DrukOk); },
                       [component](T& t) {
                           t.KolomCommando(component, [](QWidget* v) {
                               auto* eenheid = v->findChild<QLineEdit*>(QStringLiteral("266"));
                               auto* zet = v->findChild<QPushButton*>(QStringLiteral("276"));
                               ASSERT_TRUE(eenheid && zet && zet->isEnabled());
                               eenheid->setText("VEEN");
                               zet->click();
                               DrukAnnuleren(v);
                           });
                       }};
    };
    // The row is taken by value, given its name and returned, so each use of a builder yields a
    // row of its own.
    const auto genoemd = [](const char* naam, Dialoog dialoog) {
        dialoog.naam = naam;
        return dialoog;
    };
    // A row's position is the test parameter. Rows may be added or moved freely, as tests take
    // their names from the text and not from the position.
    return {
        genoemd("Profiel > Profielinstellingen...", gewoon(d::profielInstellingen)),
        genoemd("Bestand > Pagina-instelling...", gewoon(d::paginaInstelling)),
        genoemd("Bestand > Printer instellingen...", gewoon(c::printerInstellingen)),
        genoemd("Beeld > Schaal > Instellen...", gewoon(view_commando::schaalInstellen)),
        {"Profiel > Profiellijn samenstellen...",
         [](T& t) {
             t.Commando(d::profiellijnSamenstellen, {T::SamenstellenStap(false, S::okId)});
         },
         [](T& t) {
             t.Commando(d::profiellijnSamenstellen, {T::SamenstellenStap(true, S::cancelId)});
         }},
        {"Profiel > Locaties toevoegen..., Annuleren in Databron keuze",
         [](T& t) {
             // The first step confirms the first dialog with its proposed choice; the second
             // cancels the dialog that follows it.
             t.Commando(d::locatiesToevoegen, {DrukOk, DrukAnnuleren});
         },
         [](T& t) { t.Commando(d::locatiesToevoegen, {DrukAnnuleren}); }},
        {"Profiel > Locaties toevoegen..., the file window",
         [](T& t) {
             // A well-formed file without locations takes the add all the way through reading
             // while leaving nothing to add.
             const std::filesystem::path leeg =
                 t.Schrijf("leeg.xml", "<?xml version=\"1.0\"?>\n<data/>\n");
             // Four windows follow each other: the source, the file window, a window that the
             // empty step leaves to close by itself, and the message that nothing was read. The
             // empty step is needed, as without it the message's answer would go to the third
             // window.
             t.Commando(d::locatiesToevoegen,
                        {KiesBron("XML 1.2 (data uit XML bestanden)"), KiesBestand(leeg),
                         [](QWidget*) {}, GeenLocatiesGelezen});
         },
         [](T& t) {
             t.Commando(d::locatiesToevoegen,
                        {KiesBron("XML 1.2 (data uit XML bestanden)"), SluitBestandVenster});
         }},
        {"Profiel > Profiellijn samenstellen..., Projecteer met vaste afstanden",
         [](T& t) {
             // OK on an empty distance keeps the question open.
             t.Commando(d::profiellijnSamenstellen,
                        {T::VasteAfstandenStap(S::okId), [](QWidget* v) {
                             DrukOk(v);
                             // Looked at while the step is still running: had OK been taken, the
                             // window would be hidden by now. Annuleren then ends the question,
                             // and the outer step goes on to press OK.
                             EXPECT_TRUE(v->isVisible());
                             DrukAnnuleren(v);
                         }});
         },
         [](T& t) {
             t.Commando(d::profiellijnSamenstellen,
                        {T::VasteAfstandenStap(S::cancelId), [](QWidget* v) {
                             auto* afstand = v->findChild<QLineEdit*>(
                                 QString::number(dlg_VasteAfstanden::werkelijkId));
                             ASSERT_TRUE(afstand);
                             // The distance is filled in and accepted here, and it is the outer
                             // dialog's cancel button afterwards that must discard it.
                             afstand->setText("50");
                             DrukOk(v);
                         }});
         }},
        {"Profiel > Kolomspecifieke instellingen..., every column display clicked",
         [](T& t) {
             t.Commando(d::kolomInstellingen, {[](QWidget* v) {
                            using Dlg = dlg_KolomSpecifiekeParameters;
                            auto* lijst =
                                v->findChild<QListWidget*>(QString::number(Dlg::componentenId));
                            ASSERT_TRUE(lijst && lijst->count() > 0);
                            // Selecting each row makes the dialog show the settings of each
                            // display in turn; looking at them may not count as a change once OK
                            // is pressed.
                            for (int rij = 0; rij < lijst->count(); ++rij)
                                lijst->setCurrentRow(rij);
                            DrukOk(v);
                        }});
         },
         [](T& t) {
             t.Commando(d::kolomInstellingen, {[](QWidget* v) {
                            using Dlg = dlg_KolomSpecifiekeParameters;
                            // The first row is only looked at here; no value is edited before
                            // Annuleren.
                            v->findChild<QListWidget*>(QString::number(Dlg::componentenId))
                                ->setCurrentRow(0);
                            DrukAnnuleren(v);
                        }});
         }},
        {"Profiel > Huidige instellingen bewaren...",
         [](T& t) {
             // Two dialogs: the name is given and confirmed, and the one that follows gets OK.
             // Settings are stored under a name of their own, so the profile must remain unmarked.
             t.Commando(d::instellingenBewaren,
                        {[](QWidget* v) {
                             v->findChild<QLineEdit*>(QString::number(dlg_TemplateNaam::naamId))
                                 ->setText("bewaard");
                             DrukOk(v);
                         },
                         DrukOk});
         },
         [](T& t) {
             t.Commando(d::instellingenBewaren, {[](QWidget* v) {
                            v->findChild<QLineEdit*>(QString::number(dlg_TemplateNaam::naamId))
                                ->setText("nieuw");
                            DrukAnnuleren(v);
                        }});
         }},
        {"Profiel > Locatiekaart...", [](T& t) { t.Commando(d::locatiekaart, {DrukOk}); },
         [](T& t) { t.Commando(d::locatiekaart, {DrukAnnuleren}); }},
        {"Bestand > Profiel templates", [](T& t) { t.Commando(c::profielTemplates, {DrukOk}); },
         [](T& t) { t.Commando(c::profielTemplates, {DrukAnnuleren}); }},
        {"Bestand > Kolomweergave instellingen",
         [](T& t) { t.Commando(c::kolomweergaveInstellingen, {DrukOk}); },
         [](T& t) { t.Commando(c::kolomweergaveInstellingen, {DrukAnnuleren}); }},
        {"Bestand > Rapport templates", [](T& t) { t.Commando(c::rapportTemplates, {DrukOk}); },
         [](T& t) { t.Commando(c::rapportTemplates, {DrukAnnuleren}); }},
        {"a location record's Eigenschappen...",
         [](T& t) { t.ViewCommando(t.MiddenVanEersteRecord(), "Eigenschappen...", DrukOk); },
         [](T& t) {
             // The edit goes to whichever control WijzigIets finds first, so this row does not
             // depend on the dialog's layout.
             t.ViewCommando(t.MiddenVanEersteRecord(), "Eigenschappen...", [](QWidget* v) {
                 WijzigIets(*v);
                 DrukAnnuleren(v);
             });
         }},
        {"the sheet's Eigenschappen...",
         [](T& t) { t.ViewCommando(t.OpHetBlad(), "Eigenschappen...", DrukOk); },
         [](T& t) {
             t.ViewCommando(t.OpHetBlad(), "Eigenschappen...", [](QWidget* v) {
                 WijzigIets(*v);
                 DrukAnnuleren(v);
             });
         }},
        {"Rapport > Rapport Instellingen...",
         [](T& t) { t.RapportCommando(d::rapportInstellingen, {DrukOk}); },
         [](T& t) {
             t.RapportCommando(d::rapportInstellingen, {[](QWidget* v) {
                                   WijzigIets(*v);
                                   DrukAnnuleren(v);
                               }});
         }},
        {"Rapport > Huidige instellingen bewaren...",
         [](T& t) {
             // The line is found by type and not by id, so it is the first line edit of the window
             // that gets the name.
             t.RapportCommando(d::rapportBewaren, {[](QWidget* v) {
                                   v->findChild<QLineEdit*>()->setText("bewaard");
                                   DrukOk(v);
                               }});
         },
         [](T& t) { t.RapportCommando(d::rapportBewaren, {DrukAnnuleren}); }},
        {"Rapport > Rapport maken voor meerdere locaties...",
         [](T& t) { t.RapportCommando(d::rapportMeerdereLocaties, {DrukOk}); },
         [](T& t) { t.RapportCommando(d::rapportMeerdereLocaties, {DrukAnnuleren}); }},
        {"the analog column's Eigenschappen..., an edit kept while another curve shows",
         [](T& t) { t.KolomCommando("AnalogeKolom.KolomWeergave.1", DrukOk); },
         [](T& t) {
             // Makes an edit for the curve shown at first, moves to the second one and leaves by
             // the close box. This catches an edit that is stored when the selection changes and
             // then survives the dialog.
             t.KolomCommando("AnalogeKolom.KolomWeergave.1", [](QWidget* v) {
                 WijzigIets(*v);
                 // The curve list, control 220.
                 auto* curves = v->findChild<QListWidget*>(QStringLiteral("220"));
                 // Row 1 is the second curve, so at least two are needed; with one, the selection
                 // would not move away from the edited curve.
                 ASSERT_TRUE(curves && curves->count() > 1);
                 curves->setCurrentRow(1);
                 v->close();
             });
         }},
        genoemd("the layer column's Eigenschappen...", kolom("LagenKolom.KolomWeergave.1")),
        genoemd("the bars column's Eigenschappen...", kolom("StavenKolom.KolomWeergave.1")),
        genoemd("the bars column's Eigenschappen..., a bar's unit set",
                laagGezet("StavenKolom.KolomWeergave.1")),
        genoemd("the symbols column's Eigenschappen...", kolom("SymbolenKolom.KolomWeergave.1")),
        genoemd("the symbols column's Eigenschappen..., a layer's unit set",
                laagGezet("SymbolenKolom.KolomWeergave.1")),
        genoemd("the text column's Eigenschappen...", kolom("TekstKolom.KolomWeergave.1")),
        genoemd("the Y-scale column's Eigenschappen", kolom("YSchaalKolom.KolomWeergave.1")),
        genoemd("the installation column's Eigenschappen...",
                kolom("BoorgatInrichtingKolom.KolomWeergave.1")),
        {"the Profiel Verkenner's Locaties toevoegen, Annuleren in Databron keuze",
         [](T& t) {
             // The same answers as for the menu command, so both ways into the dialog are held to
             // the same result.
             t.VerkennerKnop(&dlg_ProfielVerkenner::GetToevoegenKnop, {DrukOk, DrukAnnuleren});
         },
         [](T& t) { t.VerkennerKnop(&dlg_ProfielVerkenner::GetToevoegenKnop, {DrukAnnuleren}); }},
        {"the Profiel Verkenner's Profiellijn samenstellen",
         [](T& t) {
             t.VerkennerKnop(&dlg_ProfielVerkenner::GetSamenstellenKnop,
                             {T::SamenstellenStap(false, S::okId)});
         },
         [](T& t) {
             t.VerkennerKnop(&dlg_ProfielVerkenner::GetSamenstellenKnop,
                             {T::SamenstellenStap(true, S::cancelId)});
         }},
        {"the view's Schaal > Instellen...",
         [](T& t) { t.ViewCommando(t.NaastHetBlad(), "Schaal > Instellen...", DrukOk); },
         [](T& t) { t.ViewCommando(t.NaastHetBlad(), "Schaal > Instellen...", WijzigEnAnnuleer); }},
        {"the Enkele Locatie view's Schaal > Instellen...",
         [](T& t) {
             // Clicked in the window's corner instead of at a logical point, because this view
             // draws something other than the whole profile.
             t.TabViewCommando<CTalvenorViewSingle>(c::tabEnkeleLocatie, "Schaal > Instellen...",
                                                    DrukOk);
         },
         [](T& t) {
             t.TabViewCommando<CTalvenorViewSingle>(c::tabEnkeleLocatie, "Schaal > Instellen...",
                                                    WijzigEnAnnuleer);
         }},
        {"Beeld > Exporteren als DXF...",
         [](T& t) {
             t.Commando(view_commando::exporteerDxf, {KiesBestand(t.Pad("profiel.dxf"))});
             // Confirms that the export really ran, as an unchanged profile alone would also
             // result from an export that did nothing.
             EXPECT_TRUE(std::filesystem::exists(t.Pad("profiel.dxf")));
         },
         [](T& t) { t.Commando(view_commando::exporteerDxf, {SluitBestandVenster}); }},
        {"Bestand > Nieuw..., Annuleren in the file window",
         [](T& t) {
             // The source is confirmed and the file window left, so the command breaks off halfway
             // and the open profile has to stay as it is.
             t.Commando(c::nieuw,
                        {KiesBron("XML 1.2 (data uit XML bestanden)"), SluitBestandVenster});
         },
         [](T& t) { t.Commando(c::nieuw, {DrukAnnuleren}); }},
        {"Bestand > Openen..., the profile itself",
         [](T& t) { t.Commando(c::openen, {KiesBestand(t.Profielbestand())}); },
         [](T& t) { t.Commando(c::openen, {SluitBestandVenster}); }},
        {"Bestand > Rapport templates > Nieuw",
         [](T& t) {
             // The list stays open throughout: its step clicks "Nieuw", the second step names the
             // template, the third confirms its dialog, and the first then finishes with OK.
             t.Commando(c::rapportTemplates,
                        {RapportTemplatesStap({"Nieuw"}), RapportTemplateNaam, DrukOk});
         },
         [](T& t) {
             t.Commando(c::rapportTemplates, {RapportTemplatesStap({"Nieuw"}), [](QWidget* v) {
                                                  v->findChild<QLineEdit*>()->setText("nieuw");
                                                  DrukAnnuleren(v);
                                              }});
         }},
        {"Bestand > Rapport templates > Kopieer, the template",
         [](T& t) {
             t.Commando(c::rapportTemplates,
                        {RapportTemplatesStap({"Kopieer"}), RapportTemplateNaam, DrukOk});
         },
         [](T& t) {
             t.Commando(c::rapportTemplates,
                        {RapportTemplatesStap({"Kopieer"}), RapportTemplateNaam, WijzigEnAnnuleer});
         }},
        {"Bestand > Rapport templates > Wijzig, a template of the user",
         [](T& t) {
             // The list's step clicks two buttons, and the other three steps are spread over them:
             // the name and the first OK belong to "Nieuw", the second OK to "Wijzig". The new
             // template is relied on to be the selected one when "Wijzig" is clicked.
             t.Commando(c::rapportTemplates, {RapportTemplatesStap({"Nieuw", "Wijzig"}),
                                              RapportTemplateNaam, DrukOk, DrukOk});
         },
         [](T& t) {
             // The new template is confirmed first, so that the edit which is cancelled concerns
             // an existing template.
             t.Commando(c::rapportTemplates, {RapportTemplatesStap({"Nieuw", "Wijzig"}),
                                              RapportTemplateNaam, DrukOk, WijzigEnAnnuleer});
         }},
        {"Bestand > Opslaan als..., another file",
         [](T& t) {
             t.Commando(c::opslaanAls, {KiesBestand(t.Pad("kopie.tlv"))});
             // The copy must hold the same content as the profile's first save; Voer checks the
             // original file afterwards.
             EXPECT_TRUE(HoudtNog(t.Pad("kopie.tlv"), t.Eerste()));
         },
         [](T& t) { t.Commando(c::opslaanAls, {SluitBestandVenster}); }},
        {"Bestand > Profiel templates > Nieuw",
         [](T& t) {
             t.Commando(c::profielTemplates, {TemplatesStap(dlg_ProfielTemplates::nieuwId),
                                              TemplateNaam("nieuw"), DrukOk});
         },
         [](T& t) {
             t.Commando(c::profielTemplates,
                        {TemplatesStap(dlg_ProfielTemplates::nieuwId), [](QWidget* v) {
                             v->findChild<QLineEdit*>(QString::number(dlg_TemplateNaam::naamId))
                                 ->setText("nieuw");
                             DrukAnnuleren(v);
                         }});
         }},
        {"Bestand > Profiel templates > Kopieer, the template",
         [](T& t) {
             // No template is named, so the one selected when the list opens is copied.
             t.Commando(c::profielTemplates, {TemplatesStap(dlg_ProfielTemplates::kopieerId),
                                              TemplateNaam("kopie"), DrukOk});
         },
         [](T& t) {
             t.Commando(c::profielTemplates, {TemplatesStap(dlg_ProfielTemplates::kopieerId),
                                              TemplateNaam("kopie"), WijzigEnAnnuleer});
         }},
        {"Bestand > Profiel templates > Wijzig, a template of the user",
         [](T& t) {
             // The template is made in a first run of the command and edited in a second. The
             // second run finds it by name in a freshly opened list, which also shows that it was
             // kept.
             t.Commando(c::profielTemplates, {TemplatesStap(dlg_ProfielTemplates::nieuwId),
                                              TemplateNaam("eigen"), DrukOk});
             t.Commando(c::profielTemplates,
                        {TemplatesStap(dlg_ProfielTemplates::wijzigId, "eigen"), DrukOk});
         },
         [](T& t) {
             // The first run is confirmed in full, so the cancelled edit is the one in the second
             // run.
             t.Commando(c::profielTemplates, {TemplatesStap(dlg_ProfielTemplates::nieuwId),
                                              TemplateNaam("eigen"), DrukOk});
             t.Commando(c::profielTemplates,
                        {TemplatesStap(dlg_ProfielTemplates::wijzigId, "eigen"), WijzigEnAnnuleer});
         }},
        {"Bestand > Afdrukken..., to a PDF file",
         [](T& t) {
             // The PDF output is set first, so that accepting the print window writes to the
             // test's folder and needs no real printer.
             t.PrintNaarPdf("profiel.pdf");
             t.Commando(c::afdrukken, {Accepteer});
             EXPECT_TRUE(std::filesystem::exists(t.Pad("profiel.pdf")));
         },
         [](T& t) {
             t.PrintNaarPdf("profiel.pdf");
             t.Commando(c::afdrukken, {Verwerp});
         }},
        {"Bestand > Afdrukvoorbeeld, printed to a PDF file",
         [](T& t) {
             t.PrintNaarPdf("voorbeeld.pdf");
             // Accepting goes for the first window the command opens; the PDF file itself is not
             // checked in this row.
             t.Commando(c::afdrukvoorbeeld, {Accepteer});
         },
         [](T& t) {
             t.PrintNaarPdf("voorbeeld.pdf");
             t.Commando(c::afdrukvoorbeeld, {Verwerp});
         }},
        {"Systeem > Programma databases", [](T& t) { t.Commando(c::programmaDatabases, {DrukOk}); },
         [](T& t) { t.Commando(c::programmaDatabases, {WijzigEnAnnuleer}); }},
        {"Help > Info over Talvenor...", [](T& t) { t.Commando(c::info, {DrukOk}); },
         [](T& t) { t.Commando(c::info, {[](QWidget* v) { v->close(); }}); }},
    };
}

// The parameter is a row number; each test builds the table anew and takes its row from it.
class DialogenOpOpgeslagenProfielTest : public DialogenTest,
                                        public testing::WithParamInterface<std::size_t> {
protected:
    // The row's action on the saved profile, just opened.
    void Voer(const std::function<void(DialogenTest&)>& actie) {
        actie(*this);
        // The wait lets delayed work run, so that a mark set shortly after the dialog closes is
        // still seen. The mark is read before saving, so it speaks for the dialog alone; the save
        // and comparison then catch a change that was made without setting the mark.
        QTest::qWait(200);
        EXPECT_FALSE(Document().IsModified());
        Opslaan();
        EXPECT_TRUE(HoudtNog(bestand, eerste));
    }
};

TEST_P(DialogenOpOpgeslagenProfielTest, OkWithoutAnEditLeavesTheProfileAsItWas) {
    // at() throws on a number beyond the table instead of reading past its end.
    Voer(Dialogen().at(GetParam()).okZonderWijziging);
}

TEST_P(DialogenOpOpgeslagenProfielTest, AnEditLeftWithAnnulerenLeavesTheProfileAsItWas) {
    Voer(Dialogen().at(GetParam()).wijzigEnAnnuleer);
}

// A box that names no caption of its own, here a save refused, carries the
// program's name as its main window does.
TEST_F(DialogenTest, ASaveRefusedIsToldInABoxTitledAsTheWindow) {
    // The script is in place before the save is tried, because the refusal is told in a box that
    // waits for an answer.
    ModalScript script;
    script.answer(platform::AnswerOk);
    // The target already exists and holds other text, and the refusal has to come back as false as
    // well as in the box.
    EXPECT_FALSE(Document().OnSaveDocument(folder.write("meting.txt", "geen profiel")));
    ASSERT_EQ(script.shown().size(), 1u);
    // rfind with position 0 can match at the start alone, so this is a test for a prefix: the
    // caption and the opening words are fixed, while the rest of the message is free.
    EXPECT_EQ(script.shown().front().rfind("Talvenor: Het bestand kon niet opgeslagen worden", 0),
              0u)
        << script.shown().front();
    EXPECT_EQ(Frame().windowTitle(), "Talvenor");
}

// Each row a test of its own, named after the way to the dialog.
std::string RijNaam(const testing::TestParamInfo<std::size_t>& rij) {
    // gtest wants parameter names that are unique and made of letters, digits and underscores, so
    // everything but ASCII letters and digits is dropped: "Help > Info over Talvenor..." becomes
    // "HelpInfooverTalvenor".
    std::string naam;
    for (const char teken : std::string(Dialogen().at(rij.param).naam))
        if ((teken >= 'A' && teken <= 'Z') || (teken >= 'a' && teken <= 'z') ||
            (teken >= '0' && teken <= '9'))
            naam += teken;
    return naam;
}

// The range excludes its end, so the last number is the last row, and a new row adds two tests by
// itself. Dialogen() is called here before any fixture exists, so building the table may not touch
// a window or document; that work belongs inside the row's actions.
INSTANTIATE_TEST_SUITE_P(Talvenor, DialogenOpOpgeslagenProfielTest,
                         testing::Range<std::size_t>(0, Dialogen().size()), RijNaam);

} // namespace
