#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/text.h"
#include "talvenor/dialogs/profiellijn/profiellijn_samenstellen.h"
#include "talvenor/dialogs/profiellijn/vaste_afstanden_dlg.h"
#include "talvenor/dialogs/wizard/pagina_instelling_dlg.h"
#include "talvenor/dialogs/wizard/wiz_setup_dlg1.h"
#include "talvenor/document/locatie_kaart.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_locatie.h"
#include "talvenor/document/profiel_root.h"
#include "talvenor/document/profiellijn.h"
#include "talvenor/document/profiellijn_wijziging.h"
#include "talvenor/document/talvenor_doc.h"
#include "talvenor/shell/app/talvenor_commandos.h"
#include "talvenor/shell/app/tests/profiel_export_venster_test.h"
#include "talvenor/shell/app/tests/stille_start.h"
#include "talvenor/views/report/rapport_view.h"
#include "tools/testsupport/run_program.h"
#include "tools/testsupport/temporary_folder.h"

namespace {

namespace c = talvenor_commando;
namespace d = talvenor_doc_command;
using platform::ui::testing::ModalScript;

const std::string boringBestand = std::string(SUITE_TEST_DATA_DIR) + "/boring.xml";
const std::string lasBestand =
    std::string(SUITE_SOURCE_DIR) + "/plugins/templates/las/tests/data/1.2_sample.las";

// A word of a PDF page and its box, in points.
struct PdfWoord {
    std::string tekst;
    double links = 0;
    double boven = 0;
    double rechts = 0;
    double onder = 0;
};

// A page of a PDF as poppler reads it: its size in points, the text that
// lies on it and its words.
struct PdfPagina {
    double breedte = 0;
    double hoogte = 0;
    std::string tekst;
    std::vector<PdfWoord> woorden;
};

std::vector<PdfPagina> LeesPdf(const testsupport::TemporaryFolder& map,
                               const std::filesystem::path& pdf) {
    const std::string tekst = map.file("pdf.txt").string();
    const std::string kaders = map.file("pdf.html").string();
    if (testsupport::runProgram({PDFTOTEXT_COMMAND, "-raw", pdf.string(), tekst}) != 0 ||
        testsupport::runProgram({PDFTOTEXT_COMMAND, "-bbox", pdf.string(), kaders}) != 0)
        return {};
    std::vector<PdfPagina> paginas;
    static const QRegularExpression pagina(
        QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"));
    static const QRegularExpression woord(
        QStringLiteral("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                       "xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    const QString html =
        QString::fromStdString(testsupport::TemporaryFolder::read(map.file("pdf.html")));
    auto gevonden = pagina.globalMatch(html);
    while (gevonden.hasNext()) {
        const auto maat = gevonden.next();
        paginas.push_back({maat.captured(1).toDouble(), maat.captured(2).toDouble(), {}, {}});
    }
    std::size_t paginaNummer = 0;
    auto woorden = woord.globalMatch(html);
    while (woorden.hasNext()) {
        const auto w = woorden.next();
        if (w.captured(0) == QStringLiteral("<page "))
            ++paginaNummer;
        else if (paginaNummer > 0 && paginaNummer <= paginas.size())
            paginas[paginaNummer - 1].woorden.push_back(
                {w.captured(5).toStdString(), w.captured(1).toDouble(), w.captured(2).toDouble(),
                 w.captured(3).toDouble(), w.captured(4).toDouble()});
    }
    const QStringList teksten =
        QString::fromStdString(testsupport::TemporaryFolder::read(map.file("pdf.txt"))).split('\f');
    for (std::size_t i = 0; i < paginas.size() && i < std::size_t(teksten.size()); ++i)
        paginas[i].tekst = teksten[qsizetype(i)].toStdString();
    return paginas;
}

// The words of a page that run into another, as "a over b".
std::vector<std::string> Overlappend(const PdfPagina& pagina) {
    std::vector<std::string> overlappend;
    const std::vector<PdfWoord>& woorden = pagina.woorden;
    for (std::size_t i = 0; i < woorden.size(); ++i)
        for (std::size_t j = i + 1; j < woorden.size(); ++j) {
            const PdfWoord& a = woorden[i];
            const PdfWoord& b = woorden[j];
            const double breed = std::min(a.rechts, b.rechts) - std::max(a.links, b.links);
            const double hoog = std::min(a.onder, b.onder) - std::max(a.boven, b.boven);
            if (breed > 0.5 && hoog > 0.5)
                overlappend.push_back(a.tekst + " over " + b.tekst);
        }
    return overlappend;
}

// What Qt reports while it lives, instead of writing it to the terminal.
class QtMeldingen {
public:
    QtMeldingen() {
        Opgevangen().clear();
        m_Vorige = qInstallMessageHandler(&Vang);
    }
    ~QtMeldingen() { qInstallMessageHandler(m_Vorige); }
    const std::vector<std::string>& Teksten() const { return Opgevangen(); }

private:
    static std::vector<std::string>& Opgevangen() {
        static std::vector<std::string> teksten;
        return teksten;
    }
    static void Vang(QtMsgType, const QMessageLogContext&, const QString& tekst) {
        // The offscreen platform's own note on every dialog; a display gives none.
        if (tekst != QStringLiteral("This plugin does not support propagateSizeHints()"))
            Opgevangen().push_back(tekst.toStdString());
    }
    QtMessageHandler m_Vorige;
};

// Presses the visible button of that text, its accelerator left out.
void Druk(QWidget& venster, const char* tekst) {
    for (QAbstractButton* knop : venster.findChildren<QAbstractButton*>())
        if (knop->isVisible() && knop->text().remove('&') == QString::fromUtf8(tekst)) {
            knop->click();
            return;
        }
    ADD_FAILURE() << "no \"" << tekst << "\" in \"" << venster.windowTitle().toStdString() << "\"";
}

class RapportAfdrukTest : public ProfielExportVensterTest {
protected:
    void Kies(int commando) {
        KiesCommando(commando);
        QApplication::processEvents();
    }

    // The sample borehole, read by the XML template, selected in the profile.
    CChildFrame* MaakBoring() {
        ModalScript script;
        script.act([](QWidget*) {}).answer(platform::AnswerOk);
        CChildFrame* frame = Frame().NieuwProfielMetStarttekst("standaard,XML.TalvenorTemplate.1," +
                                                               boringBestand + ",x");
        if (frame)
            frame->GetDocument().GetProfielRoot()->GetProfiel()->SelecteerEerste();
        QApplication::processEvents();
        return frame;
    }

    // Profiel > Profiellijn samenstellen: "<<" puts every location it may on
    // the line, the message naming those it may not is read (when
    // `melding`), then OK. What the dialog showed.
    std::vector<std::string> StelProfiellijnSamen(bool melding = false) {
        using Dlg = dlg_ProfiellijnSamenstellen;
        ModalScript script;
        script.act([](QWidget* venster) {
            auto* dialoog = dynamic_cast<Dlg*>(venster);
            ASSERT_TRUE(dialoog);
            dialoog->GetKnop(Dlg::allesNaarProfielId).click();
            dialoog->GetKnop(Dlg::okId).click();
        });
        if (melding)
            script.answer(platform::AnswerOk);
        Kies(d::profiellijnSamenstellen);
        EXPECT_EQ(script.unusedSteps(), 0u);
        return script.shown();
    }

    // Profiel > Pagina-instelling...: on the paper page "Pagina instellen",
    // A4 landscape in "Pagina-instelling", OK there and on the page. What the
    // page's size fields show after the paper was chosen.
    std::pair<std::string, std::string> KiesA4Liggend() {
        std::pair<std::string, std::string> getoond;
        ModalScript script;
        script.act([&getoond](QWidget* venster) {
            Druk(*venster, "Pagina instellen");
            const auto veld = [venster](int id) {
                auto* edit = venster->findChild<QLineEdit*>(QString::number(id));
                return edit ? edit->text().toStdString() : std::string("?");
            };
            getoond = {veld(wiz_SetupDlg1::breedteId), veld(wiz_SetupDlg1::hoogteId)};
            Druk(*venster, "OK");
        });
        script.act([](QWidget* venster) {
            auto* dialoog = dynamic_cast<dlg_PaginaInstelling*>(venster);
            ASSERT_TRUE(dialoog);
            dialoog->Formaat().setCurrentText(QStringLiteral("A4"));
            dialoog->Liggend().setChecked(true);
            dialoog->accept();
        });
        Kies(d::paginaInstelling);
        EXPECT_EQ(script.shown(),
                  (std::vector<std::string>{"Profielinstellingen", "Pagina-instelling"}));
        return getoond;
    }

    // A sounding, the sample borehole without its place (a copy written here,
    // as a user would enter a borehole without coordinates) and a well log,
    // the last two added through Profiel > Locaties toevoegen..., all three
    // put on the line with "<<", on A4 landscape paper chosen in
    // "Pagina-instelling".
    CChildFrame* MaakDrieLocaties() {
        CChildFrame* frame = MaakProfiel();
        if (!frame)
            return nullptr;
        std::string boring = testsupport::TemporaryFolder::read(boringBestand);
        const std::size_t plaats = boring.find("<location>");
        const std::size_t eind = boring.find("</location>");
        EXPECT_TRUE(plaats != std::string::npos && eind != std::string::npos);
        if (plaats == std::string::npos || eind == std::string::npos)
            return nullptr;
        boring.erase(plaats, eind + std::string("</location>").size() - plaats);
        const std::filesystem::path zonderPlaats = folder.write("boring_zonder_plaats.xml", boring);
        VoegLocatiesToe("XML 1.2 (data uit XML bestanden)", zonderPlaats.string(), 0);
        // The well log's report says its readings lie in a small part of
        // its column.
        VoegLocatiesToe("LAS 2.0 (boorgatmetingen)", lasBestand, 1);
        CTalvenorDoc& doc = frame->GetDocument();
        EXPECT_EQ(doc.GetLocatieKaart()->GetLocaties().GetCount(), 3u);
        // "<<" puts all three on the line, without a message; "Projecteer
        // met vaste afstanden..." sets them 100 m apart.
        {
            using Dlg = dlg_ProfiellijnSamenstellen;
            ModalScript script;
            script
                .act([](QWidget* venster) {
                    auto* dialoog = dynamic_cast<Dlg*>(venster);
                    ASSERT_TRUE(dialoog);
                    dialoog->GetKnop(Dlg::allesNaarProfielId).click();
                    EXPECT_EQ(dialoog->GetProfielLijst().topLevelItemCount(), 3);
                    dialoog->GetKnop(Dlg::vasteAfstandenId).click();
                    dialoog->GetKnop(Dlg::okId).click();
                })
                .act([](QWidget* venster) {
                    auto* afstand = venster->findChild<QLineEdit*>(
                        QString::number(dlg_VasteAfstanden::werkelijkId));
                    ASSERT_TRUE(afstand);
                    afstand->setText(QStringLiteral("100"));
                    static_cast<QDialog*>(venster)->accept();
                });
            Kies(d::profiellijnSamenstellen);
            EXPECT_EQ(script.shown(),
                      (std::vector<std::string>{"Profiellijn samenstellen",
                                                "Projecteren met vaste afstanden"}));
        }
        EXPECT_EQ(
            doc.GetProfielRoot()->GetProfiel()->GetProfiellijn()->GetProfielLocaties().GetCount(),
            3u);
        KiesA4Liggend();
        return frame;
    }

    // Bestand > Afdrukken... to a PDF file.
    std::vector<PdfPagina> DrukAf(const std::string& naam) {
        const std::filesystem::path pdf = folder.file(naam);
        QPrinter& printer = Frame().GetPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        ModalScript script;
        script.answer(platform::AnswerOk);
        Kies(c::afdrukken);
        return LeesPdf(folder, pdf);
    }
};

// The report's portrait page is printed whole on portrait paper, also after
// the profile printed on landscape paper: header, every section, the footer
// with its page number; the depths in metres to the centimetre, a layer's
// upper and lower depth on one line, also the lithostratigraphy's (both its
// units) and the filters'.
TEST_F(RapportAfdrukTest, TheSampleBoreholeReportPrintsItsWholePageWithDepthsInCentimetres) {
    Start();
    ASSERT_TRUE(MaakBoring());
    const std::vector<PdfPagina> profiel = DrukAf("profiel.pdf");
    ASSERT_FALSE(profiel.empty());
    EXPECT_GT(profiel[0].breedte, profiel[0].hoogte);

    Kies(c::tabRapport);
    const std::vector<PdfPagina> rapport = DrukAf("rapport.pdf");
    ASSERT_EQ(rapport.size(), 1u);
    EXPECT_LT(rapport[0].breedte, rapport[0].hoogte);
    for (const char* tekst :
         {"Boorstaat", "B38E0123", "Maaiveld (m) : 1.25", "Einddiepte (m) : 3.50",
          "0.00 - 0.80 Grondsoort: Z", "0.80 - 3.50 Grondsoort: V", "M1 0.20 0.60 GER",
          "Lithostratigrafie", "0.00 - 1.00 Formatie: BX", "1.00 - 3.50 Formatie: KR",
          "0.00 - 2.00 Onderdeel: STB\n", "2.00 - 3.00 Onderdeel: FLT\n", "Boormethoden",
          "1.20 - 3.50 Boormethode: PULS", "1 / 1"})
        EXPECT_NE(rapport[0].tekst.find(tekst), std::string::npos) << tekst << "\n"
                                                                   << rapport[0].tekst;

    // No word runs into another: the titles of the samples' table are wider
    // than its columns of short values.
    ASSERT_FALSE(rapport[0].woorden.empty());
    EXPECT_EQ(Overlappend(rapport[0]), std::vector<std::string>{});

    // The preview shows the report on the same paper.
    ModalScript voorbeeld;
    voorbeeld.act([this](QWidget* venster) {
        EXPECT_TRUE(qobject_cast<QPrintPreviewDialog*>(venster));
        EXPECT_EQ(Frame().GetPrinter().pageLayout().orientation(), QPageLayout::Portrait);
        static_cast<QDialog*>(venster)->reject();
    });
    Kies(c::afdrukvoorbeeld);
}

// Every column heading the shipped template asks for, label and value, in
// the Rapport tab and its PDF: the description's kind and describer over the
// lithology, the interpreter over the lithostratigraphy, the tube material
// over the filters and, under filter 1's own name, its number and the
// tube's top, 1.90 m above the datum, in metres.
TEST_F(RapportAfdrukTest, TheSampleBoreholeReportPrintsEveryColumnHeadingItsTemplateAsksFor) {
    Start();
    CChildFrame* frame = MaakBoring();
    ASSERT_TRUE(frame);
    Kies(c::tabRapport);
    const struct {
        const char* label;
        const char* waarde;
    } koppen[] = {{"Soort beschrijving", "VELD"},
                  {"Beschrijver", "René Visser"},
                  {"Interpretatie door", "P. Jansen"},
                  {"Buismateriaal", "PVC"},
                  {"Filternummer", "1"},
                  {"Bovenkant peilbuis (m)", "1.90"}};

    const kzlClass_RapportPagina* pagina = frame->GetRapportView().GetOpmaak().GetPagina(1);
    ASSERT_TRUE(pagina);
    std::vector<std::string> teksten;
    for (const auto& element : pagina->GetElementen())
        if (element->GetSoort() == kzlClass_RapportElement::tekst && !element->IsVerborgen())
            teksten.push_back(platform::windows1252ToUtf8(
                static_cast<const kzlClass_RapportTekst&>(*element).GetTekst()));
    const std::string alles = ::testing::PrintToString(teksten);
    // In this order, each value beside its label; the filter's name above its rows.
    auto vanaf = teksten.begin();
    for (const auto& kop : koppen) {
        if (std::string(kop.label) == "Filternummer") {
            vanaf = std::find(vanaf, teksten.end(), "1");
            ASSERT_NE(vanaf, teksten.end()) << "the filter's name\n" << alles;
        }
        vanaf = std::find(vanaf, teksten.end(), kop.label);
        ASSERT_NE(vanaf, teksten.end()) << kop.label << "\n" << alles;
        ASSERT_NE(vanaf + 1, teksten.end());
        EXPECT_EQ(*(vanaf + 1), std::string(": ") + kop.waarde);
    }

    const std::vector<PdfPagina> rapport = DrukAf("koppen.pdf");
    ASSERT_EQ(rapport.size(), 1u);
    for (const auto& kop : koppen) {
        const std::string regel = std::string("\n") + kop.label + " : " + kop.waarde + "\n";
        EXPECT_NE(rapport[0].tekst.find(regel), std::string::npos) << regel << rapport[0].tekst;
    }
    EXPECT_NE(rapport[0].tekst.find("Filters\nBuismateriaal : PVC\n1\nFilternummer : 1\n"),
              std::string::npos)
        << rapport[0].tekst;
}

// A profile of the sample borehole on A4 landscape paper, printed on A4
// landscape: one page that holds the whole drawing, the borehole's name
// whole on it.
TEST_F(RapportAfdrukTest, AProfileOnPaperOfThePrintersPagePrintsOnOnePage) {
    Start();
    CChildFrame* frame = MaakBoring();
    ASSERT_TRUE(frame);
    StelProfiellijnSamen();
    kzlClass_Profiel& profiel = *frame->GetDocument().GetProfielRoot()->GetProfiel();
    ASSERT_EQ(profiel.GetProfiellijn()->GetProfielLocaties().GetCount(), 1u);
    const platform::Size papier = frame->GetDocument().GetPapierGrootte();
    EXPECT_EQ(papier.cx, 29700);
    EXPECT_EQ(papier.cy, 21000);

    QPrinter& printer = Frame().GetPrinter();
    printer.setPageSize(QPageSize(QPageSize::A4));
    const std::vector<PdfPagina> paginas = DrukAf("profiel.pdf");
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_GT(paginas[0].breedte, paginas[0].hoogte);
    EXPECT_NE(paginas[0].tekst.find("B38E0123"), std::string::npos) << paginas[0].tekst;
}

// A sounding, then the sample borehole and a well log added through
// Profiel > Locaties toevoegen...: "<<" puts the sounding on the line, which
// takes its system (RD), and the well (no system, at 0, 0); the borehole,
// without a system but with coordinates, stays under "Overige Locaties:",
// a message names it and its system, and "<" is disabled while it is
// selected.
TEST_F(RapportAfdrukTest, ALocationLeftOffTheProfileLineIsNamedWithItsCoordinateSystem) {
    using Dlg = dlg_ProfiellijnSamenstellen;
    Start();
    CChildFrame* frame = MaakProfiel();
    ASSERT_TRUE(frame);
    VoegLocatiesToe("XML 1.2 (data uit XML bestanden)", boringBestand, 0);
    // The well log's report says its readings lie in a small part of its column.
    VoegLocatiesToe("LAS 2.0 (boorgatmetingen)", lasBestand, 1);

    ModalScript script;
    script
        .act([](QWidget* venster) {
            auto* dialoog = dynamic_cast<Dlg*>(venster);
            ASSERT_TRUE(dialoog);
            ASSERT_TRUE(dialoog->GetOverigeLijst().selectedItems().isEmpty());
            EXPECT_FALSE(dialoog->GetKnop(Dlg::naarProfielId).isEnabled())
                << "\"<\" with nothing selected";
            dialoog->GetKnop(Dlg::allesNaarProfielId).click();
            EXPECT_EQ(dialoog->GetProfielLijst().topLevelItemCount(), 2);
            saveScreenshot(*venster, "talvenor_profiellijn_samenstellen");
            // Every name whole in the "Locatie" column of both lists: the
            // column is as wide as its contents need.
            for (QTreeWidget* lijst : {&dialoog->GetProfielLijst(), &dialoog->GetOverigeLijst()}) {
                const int getoond = lijst->columnWidth(0);
                lijst->resizeColumnToContents(0);
                EXPECT_GE(getoond, lijst->columnWidth(0));
            }
            QTreeWidget& overig = dialoog->GetOverigeLijst();
            ASSERT_EQ(overig.topLevelItemCount(), 1);
            EXPECT_EQ(overig.topLevelItem(0)->text(0), QStringLiteral("B38E0123"));
            overig.clearSelection();
            overig.topLevelItem(0)->setSelected(true);
            EXPECT_FALSE(dialoog->GetKnop(Dlg::naarProfielId).isEnabled());
            dialoog->GetKnop(Dlg::okId).click();
        })
        .answer(platform::AnswerOk);
    Kies(d::profiellijnSamenstellen);
    EXPECT_EQ(script.unusedSteps(), 0u);
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_EQ(script.shown()[1],
              "Profiellijn samenstellen: Deze locaties zijn niet op de profiellijn gezet, omdat "
              "hun coordinatensysteem afwijkt van dat van de profiellijn (RD):\n\n"
              "B38E0123 (NONE)");
    const kzlClass_Profiel& profiel = *frame->GetDocument().GetProfielRoot()->GetProfiel();
    EXPECT_EQ(profiel.GetProfiellijn()->GetProfielLocaties().GetCount(), 2u);
}

// A profile of the sample borehole, a sounding and a well log, the last two
// added through Profiel > Locaties toevoegen..., on A4 landscape paper
// chosen in "Pagina-instelling": printed on the one page its drawing
// needs, every location's name whole on it, no page blank, no word over
// another: the names of the sounding and the well, side by side, stand apart.
TEST_F(RapportAfdrukTest, AThreeLocationProfilePrintsOnThePagesItsDrawingNeeds) {
    Start();
    CChildFrame* frame = MaakDrieLocaties();
    ASSERT_TRUE(frame);
    const platform::Size papier = frame->GetDocument().GetPapierGrootte();
    EXPECT_EQ(papier.cx, 29700);
    EXPECT_EQ(papier.cy, 21000);
    saveScreenshot(Frame(), "talvenor_drie_locaties");

    const std::vector<PdfPagina> paginas = DrukAf("drie_locaties.pdf");
    EXPECT_EQ(paginas.size(), 1u);
    std::string tekst;
    for (const PdfPagina& pagina : paginas) {
        EXPECT_GT(pagina.breedte, pagina.hoogte);
        EXPECT_GT(pagina.woorden.size(), 10u) << "a page blank or with a fragment only:\n"
                                              << pagina.tekst;
        // A word that runs off its page was cut there.
        for (const PdfWoord& woord : pagina.woorden)
            EXPECT_TRUE(woord.links >= 0 && woord.boven >= 0 && woord.rechts <= pagina.breedte &&
                        woord.onder <= pagina.hoogte)
                << woord.tekst;
        // Neighbouring names keep apart, and off the axes' labels.
        EXPECT_EQ(Overlappend(pagina), std::vector<std::string>{}) << pagina.tekst;
        tekst += pagina.tekst;
    }
    for (const char* naam : {"B38E0123", "CPTU17.8 + 83BITE", "ANY ET AL OIL WELL #12"})
        EXPECT_NE(tekst.find(naam), std::string::npos) << naam << "\n" << tekst;
}

// The level TEXTs of a drawing that one of the names given runs into, as
// "a over b", and "no a" for a name the drawing lacks. A TEXT fits between
// its insertion and alignment points, its height upwards.
const char* const namenOverTekstScript =
    "import sys, ezdxf\n"
    "namen = sys.argv[2:]\n"
    "T = [t for t in ezdxf.readfile(sys.argv[1]).modelspace().query('TEXT')\n"
    "     if abs(t.dxf.rotation) < 1e-6]\n"
    "def kader(t):\n"
    "    x0, x1 = t.dxf.insert.x, t.dxf.align_point.x\n"
    "    return min(x0, x1), t.dxf.insert.y, max(x0, x1), t.dxf.insert.y + t.dxf.height\n"
    "for n in namen:\n"
    "    if not any(t.dxf.text == n for t in T): print('no', n)\n"
    "for a in T:\n"
    "    if a.dxf.text not in namen: continue\n"
    "    ka = kader(a)\n"
    "    for b in T:\n"
    "        kb = kader(b)\n"
    "        if b is not a and min(ka[2], kb[2]) - max(ka[0], kb[0]) > 0 and \\\n"
    "                min(ka[3], kb[3]) - max(ka[1], kb[1]) > 0:\n"
    "            print(a.dxf.text, 'over', b.dxf.text)\n";

// The same profile exported through Beeld > "Exporteren als DXF...": the
// names stand apart as on paper, off every other level text.
TEST_F(RapportAfdrukTest, TheNamesOfAThreeLocationProfileStandApartInItsDxf) {
    Start();
    ASSERT_TRUE(MaakDrieLocaties());
    TekenInDetail("talvenor_drie_locaties_dxf");
    const std::filesystem::path dxf = folder.file("drie_locaties.dxf");
    ExporteerDxf(dxf);
    ASSERT_TRUE(std::filesystem::exists(dxf));
    const stille_start::EzdxfUitkomst uitkomst = stille_start::VoerEzdxfUit(
        namenOverTekstScript, dxf, {"B38E0123", "CPTU17.8 + 83BITE", "ANY ET AL OIL WELL #12"});
    EXPECT_EQ(uitkomst.code, 0) << uitkomst.fouten;
    EXPECT_EQ(uitkomst.uitvoer, "");
}

// The sample borehole and a well log on one line, printed on A4 landscape:
// no word of a page runs into another, neither the columns' headings into
// the depth axis's labels nor a location's name into the axis.
TEST_F(RapportAfdrukTest, APrintedBoreholeAndWellProfileHasNoTextOverAnother) {
    Start();
    CChildFrame* frame = MaakBoring();
    ASSERT_TRUE(frame);
    // The well log's report says its readings lie in a small part of its column.
    VoegLocatiesToe("LAS 2.0 (boorgatmetingen)", lasBestand, 1);
    StelProfiellijnSamen();
    ASSERT_EQ(frame->GetDocument()
                  .GetProfielRoot()
                  ->GetProfiel()
                  ->GetProfiellijn()
                  ->GetProfielLocaties()
                  .GetCount(),
              2u);
    KiesA4Liggend();
    const std::vector<PdfPagina> paginas = DrukAf("boring_en_put.pdf");
    ASSERT_FALSE(paginas.empty());
    for (const PdfPagina& pagina : paginas)
        EXPECT_EQ(Overlappend(pagina), std::vector<std::string>{}) << pagina.tekst;
}

// Paper chosen in "Pagina-instelling" shows on the paper page: its width
// and height in millimetres, landscape as chosen.
TEST_F(RapportAfdrukTest, ThePaperPageShowsThePaperChosenInPaginaInstelling) {
    Start();
    ASSERT_TRUE(MaakBoring());
    const auto [breedte, hoogte] = KiesA4Liggend();
    EXPECT_EQ(breedte, "297");
    EXPECT_EQ(hoogte, "210");
}

// Setting up the page, by the profile's settings and by Bestand, says
// nothing on the terminal.
TEST_F(RapportAfdrukTest, SettingUpThePageWritesNothingToTheTerminal) {
    Start();
    ASSERT_TRUE(MaakBoring());
    QtMeldingen meldingen;
    KiesA4Liggend();
    ModalScript script;
    script.act([](QWidget* venster) { static_cast<QDialog*>(venster)->accept(); });
    Kies(c::printerInstellingen);
    EXPECT_EQ(script.shown(), (std::vector<std::string>{dlg_PaginaInstelling::titel}));
    EXPECT_EQ(meldingen.Teksten(), std::vector<std::string>{});
}

} // namespace
