// No record, save or work copy takes the place of another: repeated keys,
// work copies beside a file, two windows on one initialisation file, and
// values of zero.
#include "delvo3/ui/tests/typed_session.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>

#include "platform/file_lock.h"
#include "platform/file_size_limit.h"

#include <gtest/gtest.h>

#include <chrono>

#include <sys/resource.h>

namespace delvo3 {
namespace {

using namespace delvo3::test;

std::string XmlBestand(const std::string& boringen) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!--Delvo VDT: " + kMethodeNaam +
           "-->\n<set>\n" + boringen + "</set>\n";
}

std::string XmlBoring(const std::string& nummer, const std::string& x,
                      const std::string& rest = "") {
    return "<pointSurvey><location><x>" + x +
           "</x><y>463000</y></location><borehole>"
           "<identification>" +
           nummer + "</identification>" + rest + "</borehole></pointSurvey>\n";
}

std::string XmlLaag(const std::string& diepte, const std::string& grond) {
    return "<lithoInterval><baseDepth>" + diepte + "</baseDepth><soilType>" + grond +
           "</soilType></lithoInterval>";
}

std::string DlvBoring(const std::string& nummer, const std::string& kop) {
    return "[BOORNUMMER] '" + nummer + "'\n[KOPGEGEVENS] CONSISTENTIE=1  BNR='" + nummer + "' " +
           kop + "\n[EINDE BOORNUMMER] '" + nummer + "'\n\n";
}

std::string DlvBestand(const std::string& boringen) {
    return "DELVO 3.3 bestand\n\n[ALGEMEEN]\n\t[VERSIE] 3.5 (Delvo 2007)\n"
           "\t[BESCHRIJVINGSMETHODE] " +
           kMethodeNaam + "\n[EINDE ALGEMEEN]\n\n\n" + boringen;
}

// Files may not grow past the size while it stands, as under "ulimit -f".
class Bestandsgrens {
public:
    explicit Bestandsgrens(std::size_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_oud);
        const rlimit grens{static_cast<rlim_t>(bytes), m_oud.rlim_max};
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &grens), 0);
    }
    ~Bestandsgrens() { ::setrlimit(RLIMIT_FSIZE, &m_oud); }
    Bestandsgrens(const Bestandsgrens&) = delete;
    Bestandsgrens& operator=(const Bestandsgrens&) = delete;

private:
    rlimit m_oud{};
};

class NothingOverwritten : public TypedValues {
protected:
    std::string Pad(const std::string& naam) const { return (map.path() / naam).string(); }
    std::string Lees(const std::string& naam) const {
        return testsupport::TemporaryFolder::read(Pad(naam));
    }
    static bool Bevat(const std::string& tekst, const std::string& deel) {
        return tekst.find(deel) != std::string::npos;
    }

    void Open(CDelvoDlg& venster, const std::string& pad) {
        diensten.m_Openen.push_back({pad});
        venster.OnFileOpen();
    }

    // A start on the initialisation file after a crash: one box says the
    // last run did not end as it should, and is answered.
    std::unique_ptr<CDelvoDlg> StartNaCrash(ScriptedWindowServices& nieuweDiensten) {
        nieuweDiensten.m_Meldingen.script(platform::AnswerOk);
        auto venster = std::make_unique<CDelvoDlg>(iniPad, nieuweDiensten);
        venster->Startup();
        const auto& boxen = nieuweDiensten.m_Meldingen.boxes();
        EXPECT_EQ(boxen.size(), 1U);
        EXPECT_TRUE(!boxen.empty() && Bevat(boxen[0].text, "niet correct afgesloten"));
        return venster;
    }

    // The header texts of every borehole, by key, blanks made single.
    static std::map<std::string, std::string> Koppen(const cBestand& bestand) {
        std::map<std::string, std::string> koppen;
        for (int b = 1; b <= bestand.m_Kinderen.GetCount(); ++b) {
            std::string enkel;
            for (const char c : bestand.m_Kinderen.GetAt(b)->GetKopGegevens()) {
                if (c != ' ' || (!enkel.empty() && enkel.back() != ' ')) {
                    enkel += c;
                }
            }
            while (!enkel.empty() && enkel.back() == ' ') {
                enkel.pop_back();
            }
            koppen[bestand.m_Kinderen.GetAt(b)->GetSleutel()] = enkel;
        }
        return koppen;
    }

    // Each file, opened again in the window, holds the header texts expected of it.
    static void VerwachtBijOpenen(
        CDelvoDlg& venster, ScriptedWindowServices& diensten,
        const std::vector<std::pair<std::string, std::map<std::string, std::string>>>& bestanden) {
        for (const auto& [naam, verwacht] : bestanden) {
            diensten.m_Openen.push_back({naam});
            venster.OnFileOpen();
            ASSERT_EQ(venster.GetOpenFileCount(), 1);
            EXPECT_EQ(Koppen(*venster.GetCurrentFile()), verwacht) << naam;
            venster.OnFileClose();
        }
    }
};

// A key read twice would give one record's values to the other, in the
// window and in every save, and one with a comma would never be written:
// such a file is refused, naming the keys, and neither it nor the work copy
// beside it is touched.
TEST_F(NothingOverwritten, RepeatedKeysAreRefusedNamingThem) {
    const std::string veld = "<lithoDescr kind=\"VELD\"><describer>A</describer>";
    const struct {
        const char* naam;
        std::string inhoud;
        const char* sleutel;
    } gevallen[] = {
        {"boringen.xml",
         XmlBestand(XmlBoring("B1", "1") + XmlBoring("B2", "2") + XmlBoring("B1", "3")),
         "boring 'B1'"},
        {"lagen.xml",
         XmlBestand(XmlBoring("B1", "1",
                              veld + XmlLaag("1.5", "Z") + XmlLaag("1.5", "K") + "</lithoDescr>")),
         "boring 'B1', kolom Lithologie VELD, laag 1.5"},
        {"kolommen.xml",
         XmlBestand(XmlBoring("B1", "1",
                              veld + XmlLaag("1", "Z") + "</lithoDescr>" +
                                  "<lithoDescr kind=\"VELD\"><describer>B</describer>" +
                                  XmlLaag("2", "K") + "</lithoDescr>")),
         "boring 'B1', kolom Lithologie VELD"},
        {"boringen.dlv", DlvBestand(DlvBoring("B1", "MA=1") + DlvBoring("B1", "MA=2")),
         "boring 'B1'"},
        // A key with the separator of the composite key: what is changed
        // under it would be looked for under another key and never written.
        {"komma.xml", XmlBestand(XmlBoring("B,1", "1")), "boring 'B,1'"},
        {"kolomkomma.xml",
         XmlBestand(XmlBoring("B1", "1",
                              "<lithoDescr kind=\"A,B\"><describer>A</describer>" +
                                  XmlLaag("1", "Z") + "</lithoDescr>")),
         "boring 'B1', kolom Lithologie A,B"},
        {"laagkomma.xml",
         XmlBestand(XmlBoring("B1", "1", veld + XmlLaag("1,5", "Z") + "</lithoDescr>")),
         "boring 'B1', kolom Lithologie VELD, laag 1,5"},
        {"komma.dlv", DlvBestand(DlvBoring("B,2", "MA=1")), "boring 'B,2'"},
    };
    CDelvoDlg venster(iniPad, diensten);
    AlsProgramma(venster, [&] {
        for (const auto& geval : gevallen) {
            SCOPED_TRACE(geval.naam);
            const std::string pad = map.write(geval.naam, geval.inhoud).string();
            // A work copy another run left is offered first, however old.
            const std::string werk = map.write(std::string(geval.naam) + ".WERK", "werk").string();
            fs::last_write_time(werk, fs::last_write_time(pad) - std::chrono::hours(1));
            const std::size_t voor = diensten.m_Meldingen.boxes().size();
            diensten.m_Meldingen.script(platform::AnswerNo);
            diensten.m_Meldingen.script(platform::AnswerOk);
            Open(venster, pad);
            EXPECT_EQ(venster.GetOpenFileCount(), 0);
            ASSERT_EQ(diensten.m_Meldingen.boxes().size(), voor + 2);
            EXPECT_TRUE(Bevat(diensten.m_Meldingen.boxes()[voor].text, werk));
            const std::string tekst = diensten.m_Meldingen.boxes().back().text;
            EXPECT_TRUE(Bevat(tekst, "wordt niet geopend")) << tekst;
            EXPECT_TRUE(Bevat(tekst, std::string("\n") + geval.sleutel + "\n")) << tekst;
            EXPECT_EQ(Lees(geval.naam), geval.inhoud);
            EXPECT_EQ(testsupport::TemporaryFolder::read(werk), "werk");
        }
    });
    EXPECT_FALSE(fs::exists(Pad("boringen (2).xml")));
    EXPECT_FALSE(fs::exists(Pad("boringen.xml.WERK.BAK")));
    EXPECT_FALSE(fs::exists(Pad("komma.xml.WERK.BAK")));
}

// A work copy another run left beside a file is offered when it is newer,
// and stays until the run that took it over saves or closes.
TEST_F(NothingOverwritten, WorkCopyBesideAFileIsOfferedAndKept) {
    const std::string pad = map.write("x.xml", XmlBestand(XmlBoring("B1", "1"))).string();
    const std::string werkInhoud = XmlBestand(XmlBoring("B1", "1") + XmlBoring("B2", "2"));
    const std::string werk = map.write("x.xml.WERK", werkInhoud).string();
    fs::last_write_time(pad, fs::last_write_time(werk) - std::chrono::hours(1));
    auto venster = Start();

    diensten.m_Meldingen.script(platform::AnswerNo);
    Open(*venster, pad);
    ASSERT_EQ(venster->GetOpenFileCount(), 1);
    ASSERT_EQ(diensten.m_Meldingen.boxes().size(), 1U);
    EXPECT_TRUE(Bevat(diensten.m_Meldingen.boxes()[0].text, werk));
    EXPECT_EQ(venster->GetCurrentFile()->m_Kinderen.GetCount(), 1);
    venster->OnFileClose();
    ASSERT_EQ(venster->GetOpenFileCount(), 0);
    EXPECT_EQ(Lees("x.xml.WERK"), werkInhoud);

    diensten.m_Meldingen.script(platform::AnswerYes);
    Open(*venster, pad);
    ASSERT_EQ(venster->GetOpenFileCount(), 1);
    EXPECT_EQ(venster->GetCurrentFile()->GetBestandsNaam(), pad);
    EXPECT_EQ(venster->GetCurrentFile()->m_Kinderen.GetCount(), 2);
    venster->OnFileSave();
    EXPECT_FALSE(fs::exists(werk));
    venster->OnFileClose();
    Open(*venster, pad);
    ASSERT_EQ(venster->GetOpenFileCount(), 1);
    EXPECT_EQ(Koppen(*venster->GetCurrentFile()).size(), 2U);
    EXPECT_EQ(diensten.m_Meldingen.boxes().size(), 2U);
}

// A start on the hour, at midnight and at half past midnight keeps its hour
// and minutes, typed and converted from the text format; a day that is no
// number is shown as the file holds it.
TEST_F(NothingOverwritten, ZeroHoursAndMinutesAreWritten) {
    auto venster = Start();
    const std::string pad = NieuwBestand(*venster, "tijd.xml");
    Object(*venster, "B1", "STRT=05/11/2003-07:00");
    Object(*venster, "B2", "STRT=05/11/2003-00:30");
    Object(*venster, "B3", "STRT=05/11/2003-00:00");
    const auto getypt = Koppen(*venster->GetCurrentFile());
    Heropen(*venster, pad);
    const std::string xml = Lees("tijd.xml");
    for (const char* deel :
         {R"(Hour="7" Minute="0")", R"(Hour="0" Minute="30")", R"(Hour="0" Minute="0")"}) {
        EXPECT_TRUE(Bevat(xml, deel)) << deel << " in\n" << xml;
    }
    EXPECT_EQ(Koppen(*venster->GetCurrentFile()), getypt);
    EXPECT_TRUE(Bevat(getypt.at("'B3'"), "STRT=05/11/2003-00:00")) << getypt.at("'B3'");

    const std::string tekst =
        map.write("tijd2.dlv", DlvBestand(DlvBoring("B4", "STRT=05/11/2003-00:00"))).string();
    diensten.m_Meldingen.script(platform::AnswerOk);
    Open(*venster, tekst);
    ASSERT_EQ(venster->GetOpenFileCount(), 2);
    const std::string verslag = diensten.m_Meldingen.boxes().back().text;
    EXPECT_TRUE(Bevat(verslag, "1 boring gelezen")) << verslag;
    EXPECT_TRUE(Bevat(verslag, "geen eindmarkering")) << verslag;
    EXPECT_TRUE(Bevat(Lees("tijd2.xml"), R"(Hour="0" Minute="0")")) << Lees("tijd2.xml");
    EXPECT_TRUE(Bevat(Koppen(*venster->GetCurrentFile()).at("'B4'"), "STRT=05/11/2003-00:00"));

    Open(*venster, map.write("dag.xml", XmlBestand(XmlBoring("B5", "1",
                                                             "<drillDate Day=\"x\" Month=\"11\" "
                                                             "Year=\"2003\"/>")))
                       .string());
    ASSERT_EQ(venster->GetOpenFileCount(), 3);
    const std::string kop = Koppen(*venster->GetCurrentFile()).at("'B5'");
    EXPECT_TRUE(Bevat(kop, "DAT=x/11/2003")) << kop;
}

// Two windows on one initialisation file: the second reports no crash of the
// first, a save over a file the other saved meanwhile asks first, the
// second's clean exit leaves the first's files listed, and a crash of the
// first is recovered by the next start.
TEST_F(NothingOverwritten, TwoWindowsKeepTheirOwnFiles) {
    auto eerste = Start();
    const std::string pad = NieuwBestand(*eerste, "t.xml");
    Object(*eerste, "B1", "MA=1");
    eerste->OnFileSave();

    ScriptedWindowServices tweedeDiensten;
    auto tweede = std::make_unique<CDelvoDlg>(iniPad, tweedeDiensten);
    tweede->Startup();
    EXPECT_TRUE(tweedeDiensten.m_Meldingen.boxes().empty());
    EXPECT_EQ(tweede->GetOpenFileCount(), 0);
    // The first's work copy is its own: not offered to the second.
    Object(*eerste, "B2", "MA=2");
    diensten.m_Klok.advance(std::chrono::seconds(3));
    ASSERT_TRUE(fs::exists(pad + ".WERK"));
    tweedeDiensten.m_Openen.push_back({pad});
    tweede->OnFileOpen();
    ASSERT_EQ(tweede->GetOpenFileCount(), 1);
    EXPECT_TRUE(tweedeDiensten.m_Meldingen.boxes().empty());

    eerste->OnFileSave();
    {
        ModalScript script;
        script.act(Typ("B3")).act(Vul("MA=3"));
        tweede->OnAddObject();
    }
    tweedeDiensten.m_Meldingen.script(platform::AnswerNo);
    tweede->OnFileSave();
    ASSERT_EQ(tweedeDiensten.m_Meldingen.boxes().size(), 1U);
    EXPECT_TRUE(Bevat(tweedeDiensten.m_Meldingen.boxes()[0].text, "is gewijzigd sinds"));
    EXPECT_TRUE(Bevat(Lees("t.xml"), "<identification>B2</identification>"));
    EXPECT_FALSE(Bevat(Lees("t.xml"), "<identification>B3</identification>"));

    // Closed without saving, and ended cleanly.
    tweedeDiensten.m_Meldingen.script(platform::AnswerNo);
    tweede->OnFileClose();
    ASSERT_EQ(tweede->GetOpenFileCount(), 0);
    tweede.reset();
    const std::string ini = testsupport::TemporaryFolder::read(iniPad);
    EXPECT_TRUE(Bevat(ini.substr(ini.find("[OPEN BESTANDEN]")), "\t" + pad)) << ini;

    // The first ends without closing its file, as a crash leaves it: its
    // work copy stays (an ending window would remove it).
    Object(*eerste, "B4", "MA=4");
    diensten.m_Klok.advance(std::chrono::seconds(3));
    const std::string werk = Lees("t.xml.WERK");
    eerste.reset();
    map.write("t.xml.WERK", werk);

    ScriptedWindowServices derdeDiensten;
    const auto derdeVenster = StartNaCrash(derdeDiensten);
    ASSERT_FALSE(HasFailure());
    CDelvoDlg& derde = *derdeVenster;
    ASSERT_EQ(derde.GetOpenFileCount(), 1);
    const auto koppen = Koppen(*derde.GetCurrentFile());
    for (const char* sleutel : {"'B1'", "'B2'", "'B4'"}) {
        EXPECT_TRUE(koppen.contains(sleutel)) << sleutel;
    }
}

// Two runs with one file open each keep their work in a work copy of their
// own: neither overwrites nor removes the other's, and after a crash of
// either the next start recovers what that run had, while the other goes on.
TEST_F(NothingOverwritten, TwoRunsKeepTheirOwnWorkCopies) {
    const std::string pad = map.write("x.xml", XmlBestand(XmlBoring("B1", "1"))).string();
    // The work copy beside the file that holds the borehole; empty when none does.
    const auto werkMet = [this](const std::string& sleutel) {
        for (const auto& item : fs::directory_iterator(map.path())) {
            const std::string naam = item.path().filename().string();
            if (naam.starts_with("x.xml.") && naam != "x.xml" &&
                Bevat(Lees(naam), "<identification>" + sleutel + "</identification>")) {
                return naam;
            }
        }
        return std::string();
    };
    auto eerste = Start();
    Open(*eerste, pad);
    auto tweedeDiensten = std::make_unique<ScriptedWindowServices>();
    auto tweede = std::make_unique<CDelvoDlg>(iniPad, *tweedeDiensten);
    tweede->Startup();
    tweedeDiensten->m_Openen.push_back({pad});
    tweede->OnFileOpen();
    ASSERT_EQ(tweede->GetOpenFileCount(), 1);

    Object(*eerste, "B2", "MA=2");
    diensten.m_Klok.advance(std::chrono::seconds(3));
    Object(*tweede, "B3", "MA=3");
    tweedeDiensten->m_Klok.advance(std::chrono::seconds(3));
    const std::string werkEerste = werkMet("B2");
    const std::string werkTweede = werkMet("B3");
    ASSERT_FALSE(werkEerste.empty());
    ASSERT_FALSE(werkTweede.empty());
    EXPECT_NE(werkEerste, werkTweede);
    EXPECT_FALSE(Bevat(Lees(werkTweede), "<identification>B2</identification>"));

    // The first ends as a crash leaves it: its work copy stays (an ending
    // window removes its own).
    const std::string inhoudEerste = Lees(werkEerste);
    eerste.reset();
    map.write(werkEerste, inhoudEerste);
    const std::string inhoudTweede = Lees(werkTweede);
    EXPECT_TRUE(Bevat(inhoudTweede, "<identification>B3</identification>"));

    ScriptedWindowServices derdeDiensten;
    const auto derdeVenster = StartNaCrash(derdeDiensten);
    ASSERT_FALSE(HasFailure());
    CDelvoDlg& derde = *derdeVenster;
    ASSERT_EQ(derde.GetOpenFileCount(), 1);
    EXPECT_EQ(derde.GetCurrentFile()->GetBestandsNaam(), pad);
    auto koppen = Koppen(*derde.GetCurrentFile());
    EXPECT_TRUE(koppen.contains("'B2'"));
    EXPECT_FALSE(koppen.contains("'B3'"));
    EXPECT_EQ(Lees(werkTweede), inhoudTweede);

    // The second crashes too: the next start takes its work, and leaves the
    // one the third took over.
    tweede.reset();
    tweedeDiensten.reset();
    map.write(werkTweede, inhoudTweede);
    ScriptedWindowServices vierdeDiensten;
    vierdeDiensten.m_Meldingen.script(platform::AnswerOk);
    CDelvoDlg vierde(iniPad, vierdeDiensten);
    vierde.Startup();
    ASSERT_EQ(vierde.GetOpenFileCount(), 1);
    koppen = Koppen(*vierde.GetCurrentFile());
    EXPECT_TRUE(koppen.contains("'B3'"));
    EXPECT_FALSE(koppen.contains("'B2'"));
    EXPECT_EQ(Lees(werkEerste), inhoudEerste);
    EXPECT_EQ(Lees("x.xml"), XmlBestand(XmlBoring("B1", "1")));
}

// A work copy left beside a file that the user chose not to open is no
// crash of the window that has the file open: a second start reports none
// and opens nothing.
TEST_F(NothingOverwritten, DeclinedWorkCopyIsNoCrashOfARunningWindow) {
    const std::string pad = map.write("x.xml", XmlBestand(XmlBoring("B1", "1"))).string();
    const std::string werk = map.write("x.xml.WERK", XmlBestand(XmlBoring("B2", "2"))).string();
    fs::last_write_time(pad, fs::last_write_time(werk) - std::chrono::hours(1));
    auto eerste = Start();
    diensten.m_Meldingen.script(platform::AnswerNo);
    Open(*eerste, pad);
    ASSERT_EQ(eerste->GetOpenFileCount(), 1);

    ScriptedWindowServices tweedeDiensten;
    CDelvoDlg tweede(iniPad, tweedeDiensten);
    tweede.Startup();
    EXPECT_TRUE(tweedeDiensten.m_Meldingen.boxes().empty());
    EXPECT_EQ(tweede.GetOpenFileCount(), 0);
    EXPECT_EQ(Lees("x.xml.WERK"), XmlBestand(XmlBoring("B2", "2")));
}

// A work copy that cannot be written is told after the dialog in which the
// user types has closed, once, and what was typed meanwhile stays.
TEST_F(NothingOverwritten, FailedWorkCopyIsToldAfterTheDialog) {
    platform::reportFileSizeLimitAsWriteError();
    auto venster = Start();
    const std::string pad = NieuwBestand(*venster, "vol.xml");
    std::size_t tijdensDialoog = 99;
    ModalScript script;
    script.act(Typ("B1")).act([&](QWidget* modal) {
        {
            // No work copy fits.
            const Bestandsgrens grens(16);
            diensten.m_Klok.advance(std::chrono::seconds(3));
        }
        tijdensDialoog = diensten.m_Meldingen.boxes().size();
        Vul("MA=1.25 OD=3.75")(modal);
    });
    diensten.m_Meldingen.script(platform::AnswerOk);
    venster->OnAddObject();
    EXPECT_EQ(tijdensDialoog, 0U);
    ASSERT_EQ(diensten.m_Meldingen.boxes().size(), 1U);
    const std::string tekst = diensten.m_Meldingen.boxes()[0].text;
    EXPECT_TRUE(Bevat(tekst, "kon niet worden geschreven")) << tekst;
    EXPECT_FALSE(Bevat(tekst, "Het vorige werkbestand is bewaard")) << tekst;
    EXPECT_FALSE(Bevat(tekst, "Code =")) << tekst;
    // The check writes the numbers back with a decimal comma.
    const std::string kop = venster->GetCurrentObject()->GetKopGegevens();
    EXPECT_TRUE(Bevat(kop, "MA=1,25 OD=003,750")) << kop;
    venster->OnFileSave();
    Heropen(*venster, pad);
    EXPECT_EQ(Koppen(*venster->GetCurrentFile()).at("'B1'"), "MA=1,25 OD=003,750");
}

// A save that would make the file larger than the system allows says so in
// Dutch, naming the file; the file on disk stays as it was and the changes
// stay in the window, to be saved once the limit is gone.
TEST_F(NothingOverwritten, SaveOfAFileTooLargeIsToldInDutch) {
    // As the program does when it starts.
    platform::reportFileSizeLimitAsWriteError();
    std::string boringen;
    for (int b = 1; b <= 40; ++b) {
        boringen += XmlBoring("B" + std::to_string(b), std::to_string(b));
    }
    const std::string inhoud = XmlBestand(boringen);
    const std::string pad = map.write("groot.xml", inhoud).string();
    auto venster = Start();
    Open(*venster, pad);
    ASSERT_EQ(venster->GetOpenFileCount(), 1);
    Object(*venster, "B41", "MA=41");
    const auto getypt = Koppen(*venster->GetCurrentFile());
    diensten.m_Meldingen.script(platform::AnswerOk);
    {
        const Bestandsgrens grens(inhoud.size() + 16);
        venster->OnFileSave();
    }
    EXPECT_EQ(Lees("groot.xml"), inhoud);
    ASSERT_EQ(diensten.m_Meldingen.boxes().size(), 1U);
    const std::string tekst = diensten.m_Meldingen.boxes()[0].text;
    EXPECT_TRUE(Bevat(tekst, "Het bestand " + pad + " kan niet worden opgeslagen")) << tekst;
    EXPECT_TRUE(Bevat(tekst, "groter")) << tekst;
    EXPECT_TRUE(Bevat(tekst, "Het bestand op schijf is niet gewijzigd")) << tekst;
    EXPECT_FALSE(Bevat(tekst, "Error")) << tekst;
    EXPECT_FALSE(Bevat(tekst, "Code")) << tekst;
    EXPECT_TRUE(venster->GetCurrentFile()->m_bGewijzigd);

    Heropen(*venster, pad);
    EXPECT_EQ(Koppen(*venster->GetCurrentFile()), getypt);
}

// Pasting takes the clipboard's plain text, whatever other form another
// program offers with it.
TEST_F(NothingOverwritten, PasteTakesPlainTextOnly) {
    auto venster = Start();
    NieuwBestand(*venster, "plak.xml");
    std::string geplakt;
    ModalScript script;
    script.act(Typ("B1")).act([&](QWidget* modal) {
        auto* tekst = modal->findChild<QPlainTextEdit*>();
        ASSERT_NE(tekst, nullptr);
        tekst->clear();
        auto* mime = new QMimeData;
        mime->setData("text/markdown", "*MA=1.25*");
        mime->setText("*MA=1.25*");
        QGuiApplication::clipboard()->setMimeData(mime);
        tekst->setFocus();
        Toets(*tekst, Qt::Key_V, Qt::ControlModifier);
        geplakt = tekst->toPlainText().toStdString();
        Vul("MA=1.25")(modal);
    });
    venster->OnAddObject();
    EXPECT_EQ(geplakt, "*MA=1.25*");
}

// A name the initialisation file cannot keep on one line is refused on opening.
TEST_F(NothingOverwritten, NameWithLineFeedIsRefused) {
    auto venster = Start();
    const std::string pad = map.write("a\nb.xml", XmlBestand(XmlBoring("B1", "1"))).string();
    diensten.m_Meldingen.script(platform::AnswerOk);
    Open(*venster, pad);
    EXPECT_EQ(venster->GetOpenFileCount(), 0);
    ASSERT_EQ(diensten.m_Meldingen.boxes().size(), 1U);
    EXPECT_TRUE(Bevat(diensten.m_Meldingen.boxes()[0].text, "regelovergang"));
    EXPECT_FALSE(Bevat(testsupport::TemporaryFolder::read(iniPad), "a\nb.xml"));
}

// Deleting an object names it.
TEST_F(NothingOverwritten, DeleteNamesTheObject) {
    auto venster = Start();
    NieuwBestand(*venster, "weg.xml");
    Object(*venster, "B7", "MA=1");
    diensten.m_Meldingen.script(platform::AnswerNo);
    venster->OnDeleteObject();
    ASSERT_EQ(diensten.m_Meldingen.boxes().size(), 1U);
    EXPECT_EQ(diensten.m_Meldingen.boxes()[0].text, "Object B7 verwijderen?");
}

// Runs P and Q have one file open; Q's work copy is written, P saves a
// borehole of its own, Q is killed. The next start, run as the program
// runs, reopens Q's work and says the file changed since; saving it over
// the file asks first, so P's borehole stays, and Q's goes elsewhere.
TEST_F(NothingOverwritten, RecoveredWorkKeepsTheVersionItsRunRead) {
    const std::string pad = map.write("x.xml", XmlBestand(XmlBoring("B1", "1"))).string();
    auto p = Start();
    Open(*p, pad);
    auto qDiensten = std::make_unique<ScriptedWindowServices>();
    auto q = std::make_unique<CDelvoDlg>(iniPad, *qDiensten);
    q->Startup();
    qDiensten->m_Openen.push_back({pad});
    q->OnFileOpen();
    ASSERT_EQ(q->GetOpenFileCount(), 1);
    Object(*q, "B3", "MA=3");
    qDiensten->m_Klok.advance(std::chrono::seconds(3));
    const auto vanQ = Koppen(*q->GetCurrentFile());
    Object(*p, "B2", "MA=2");
    p->OnFileSave();
    const auto vanP = Koppen(*p->GetCurrentFile());
    p->OnFileClose();
    ASSERT_EQ(p->GetOpenFileCount(), 0);
    p.reset();
    Crash(q);
    qDiensten.reset();

    ScriptedWindowServices nieuw;
    nieuw.m_Meldingen.script(platform::AnswerOk);
    nieuw.m_Meldingen.script(platform::AnswerOk);
    CDelvoDlg venster(iniPad, nieuw);
    AlsProgramma(venster, [&] {
        ASSERT_EQ(venster.GetOpenFileCount(), 1);
        EXPECT_EQ(Koppen(*venster.GetCurrentFile()), vanQ);
        const auto& boxen = nieuw.m_Meldingen.boxes();
        ASSERT_EQ(boxen.size(), 2U);
        EXPECT_TRUE(Bevat(boxen[0].text, "niet correct afgesloten"));
        EXPECT_TRUE(Bevat(boxen[1].text, "Het bestand " + pad + " is op schijf gewijzigd"))
            << boxen[1].text;

        nieuw.m_Meldingen.script(platform::AnswerNo);
        venster.OnFileSave();
        ASSERT_EQ(boxen.size(), 3U);
        EXPECT_TRUE(Bevat(boxen[2].text, "is gewijzigd sinds")) << boxen[2].text;
        EXPECT_TRUE(venster.GetCurrentFile()->m_bGewijzigd);
        nieuw.m_Opslaan.push_back(Pad("q.xml"));
        venster.OnFileSaveAs();
        venster.OnFileCloseAll();
        VerwachtBijOpenen(venster, nieuw, {{pad, vanP}, {Pad("q.xml"), vanQ}});
        EXPECT_EQ(boxen.size(), 3U) << boxen.back().text;
    });
}

// Runs A and B crash with one file open, each with its own work copy. The
// next start reopens the newest and names the other; once the file is
// saved, reopening it still offers the other, whose save then asks first.
TEST_F(NothingOverwritten, EveryAbandonedWorkCopyIsOffered) {
    const std::string pad = map.write("x.xml", XmlBestand(XmlBoring("B1", "1"))).string();
    auto a = Start();
    Open(*a, pad);
    Object(*a, "B2", "MA=2");
    diensten.m_Klok.advance(std::chrono::seconds(3));
    auto bDiensten = std::make_unique<ScriptedWindowServices>();
    auto b = std::make_unique<CDelvoDlg>(iniPad, *bDiensten);
    b->Startup();
    bDiensten->m_Openen.push_back({pad});
    b->OnFileOpen();
    ASSERT_EQ(b->GetOpenFileCount(), 1);
    Object(*b, "B3", "MA=3");
    bDiensten->m_Klok.advance(std::chrono::seconds(3));
    const std::vector<std::map<std::string, std::string>> werk = {Koppen(*a->GetCurrentFile()),
                                                                  Koppen(*b->GetCurrentFile())};
    Crash(a);
    Crash(b);
    bDiensten.reset();

    ScriptedWindowServices nieuw;
    nieuw.m_Meldingen.script(platform::AnswerOk);
    nieuw.m_Meldingen.script(platform::AnswerOk);
    CDelvoDlg venster(iniPad, nieuw);
    AlsProgramma(venster, [&] {
        const auto& boxen = nieuw.m_Meldingen.boxes();
        ASSERT_EQ(venster.GetOpenFileCount(), 1);
        ASSERT_EQ(boxen.size(), 2U);
        EXPECT_TRUE(Bevat(boxen[0].text, "niet correct afgesloten"));
        const auto eerste = Koppen(*venster.GetCurrentFile());
        ASSERT_TRUE(eerste == werk[0] || eerste == werk[1]);
        const auto tweede = eerste == werk[0] ? werk[1] : werk[0];
        EXPECT_TRUE(Bevat(boxen[1].text, pad + ".WERK")) << boxen[1].text;

        // Saved: the other copy is older than the file now, and still offered.
        venster.OnFileSave();
        venster.OnFileClose();
        nieuw.m_Meldingen.script(platform::AnswerYes);
        nieuw.m_Openen.push_back({pad});
        venster.OnFileOpen();
        ASSERT_EQ(boxen.size(), 3U);
        EXPECT_TRUE(Bevat(boxen[2].text, "daarna nog gewijzigd")) << boxen[2].text;
        ASSERT_EQ(venster.GetOpenFileCount(), 1);
        EXPECT_EQ(Koppen(*venster.GetCurrentFile()), tweede);
        nieuw.m_Meldingen.script(platform::AnswerNo);
        venster.OnFileSave();
        ASSERT_EQ(boxen.size(), 4U);
        EXPECT_TRUE(Bevat(boxen[3].text, "is gewijzigd sinds")) << boxen[3].text;
        nieuw.m_Opslaan.push_back(Pad("y.xml"));
        venster.OnFileSaveAs();
        venster.OnFileClose();
        VerwachtBijOpenen(venster, nieuw, {{pad, eerste}, {Pad("y.xml"), tweede}});
        EXPECT_EQ(boxen.size(), 4U) << boxen.back().text;
    });
}

// The program's window is itself a modal dialog: a work copy that cannot
// be written is told once the dialog the user is in has closed, also there.
TEST_F(NothingOverwritten, FailedWorkCopyIsToldWhileTheWindowRunsAsTheProgram) {
    platform::reportFileSizeLimitAsWriteError();
    CDelvoDlg venster(iniPad, diensten);
    AlsProgramma(venster, [&] {
        const std::string pad = NieuwBestand(venster, "vol.xml");
        ModalScript script;
        script.act(Typ("B1")).act([&](QWidget* modal) {
            {
                const Bestandsgrens grens(16);
                diensten.m_Klok.advance(std::chrono::seconds(3));
            }
            Vul("MA=1.25")(modal);
        });
        diensten.m_Meldingen.script(platform::AnswerOk);
        venster.OnAddObject();
        ASSERT_TRUE(WachtTot([this] { return !diensten.m_Meldingen.boxes().empty(); }));
        const std::string tekst = diensten.m_Meldingen.boxes()[0].text;
        EXPECT_TRUE(Bevat(tekst, "kon niet worden geschreven")) << tekst;
        const auto getypt = Koppen(*venster.GetCurrentFile());
        Heropen(venster, pad);
        EXPECT_EQ(Koppen(*venster.GetCurrentFile()), getypt);
        EXPECT_EQ(diensten.m_Meldingen.boxes().size(), 1U);
    });
}

// "Opslaan als" onto another file that cannot take the save leaves that
// file as it was, says so, and keeps the work in the window.
TEST_F(NothingOverwritten, FailedSaveAsLeavesTheTargetAsItWas) {
    platform::reportFileSizeLimitAsWriteError();
    std::string boringen;
    for (int b = 1; b <= 40; ++b) {
        boringen += XmlBoring("B" + std::to_string(b), std::to_string(b));
    }
    const std::string inhoud = XmlBestand(boringen);
    const std::string pad = map.write("groot.xml", inhoud).string();
    const std::string doelInhoud = XmlBestand(XmlBoring("D1", "9"));
    const std::string doel = map.write("doel.xml", doelInhoud).string();
    CDelvoDlg venster(iniPad, diensten);
    AlsProgramma(venster, [&] {
        Open(venster, pad);
        ASSERT_EQ(venster.GetOpenFileCount(), 1);
        Object(venster, "B41", "MA=41");
        const auto getypt = Koppen(*venster.GetCurrentFile());
        // After the failure the name is asked again: cancelled.
        diensten.m_Opslaan.push_back(doel);
        diensten.m_Opslaan.push_back(std::nullopt);
        diensten.m_Meldingen.script(platform::AnswerOk);
        {
            const Bestandsgrens grens(inhoud.size() + 16);
            venster.OnFileSaveAs();
        }
        EXPECT_EQ(Lees("doel.xml"), doelInhoud);
        EXPECT_EQ(Lees("groot.xml"), inhoud);
        ASSERT_EQ(diensten.m_Meldingen.boxes().size(), 1U);
        const std::string tekst = diensten.m_Meldingen.boxes()[0].text;
        EXPECT_TRUE(Bevat(tekst, "Het bestand " + doel + " kan niet worden opgeslagen")) << tekst;
        EXPECT_TRUE(Bevat(tekst, "Het bestand op schijf is niet gewijzigd")) << tekst;
        EXPECT_EQ(venster.GetCurrentFile()->GetBestandsNaam(), pad);
        EXPECT_TRUE(venster.GetCurrentFile()->m_bGewijzigd);
        Heropen(venster, pad);
        EXPECT_EQ(Koppen(*venster.GetCurrentFile()), getypt);
    });
}

// A member of an attribute group typed outside its group would show and be
// gone after saving: Controleer names it and OK refuses it; inside its
// group it is kept.
TEST_F(NothingOverwritten, GroupMemberOutsideItsGroupIsRefused) {
    CDelvoDlg venster(iniPad, diensten);
    AlsProgramma(venster, [&] {
        const std::string pad = NieuwBestand(venster, "prj.xml");
        std::vector<std::string> gecontroleerd;
        ModalScript script;
        script.act(Typ("B1")).act([&](QWidget* modal) {
            auto* dialoog = qobject_cast<cEditKopGegevensDlg*>(modal);
            ASSERT_NE(dialoog, nullptr);
            dialoog->SetTekst("PNM='abc'");
            dialoog->Controleer();
            gecontroleerd = dialoog->GetMeldingen();
            EXPECT_FALSE(dialoog->Sluit(1));
            dialoog->SetTekst("PRJ=[PNR=7 PNM='abc']");
            EXPECT_TRUE(dialoog->Sluit(1));
        });
        diensten.m_Meldingen.script(platform::AnswerOk);
        venster.OnAddObject();
        EXPECT_TRUE(Bevat(Samen(gecontroleerd), "hoort bij de kenmerkgroep PRJ"))
            << Samen(gecontroleerd);
        ASSERT_EQ(diensten.m_Meldingen.boxes().size(), 1U);
        EXPECT_TRUE(Bevat(diensten.m_Meldingen.boxes()[0].text, "\"PNM='abc'\" hoort bij de "
                                                                "kenmerkgroep PRJ"))
            << diensten.m_Meldingen.boxes()[0].text;
        const auto getypt = Koppen(*venster.GetCurrentFile());
        EXPECT_TRUE(Bevat(getypt.at("'B1'"), "PNM='abc'")) << getypt.at("'B1'");
        Heropen(venster, pad);
        EXPECT_EQ(Koppen(*venster.GetCurrentFile()), getypt);
    });
}

// Another program holding the initialisation file's lock (a run stopped
// while it wrote) leaves the window working: after a bounded wait it says
// which file is locked, and the change is written once the lock is free.
TEST_F(NothingOverwritten, HeldInitialisationFileLockIsWaitedForOnlyAWhile) {
    const std::string pad = map.write("x.xml", XmlBestand(XmlBoring("B1", "1"))).string();
    CDelvoDlg venster(iniPad, diensten);
    AlsProgramma(venster, [&] {
        const auto& boxen = diensten.m_Meldingen.boxes();
        {
            const platform::FileLock ander(iniPad + ".lock", std::chrono::milliseconds(0));
            ASSERT_TRUE(ander.held());
            diensten.m_Meldingen.script(platform::AnswerOk);
            Open(venster, pad);
            ASSERT_EQ(venster.GetOpenFileCount(), 1);
            ASSERT_EQ(boxen.size(), 1U);
            EXPECT_TRUE(Bevat(boxen[0].text, iniPad + ".lock")) << boxen[0].text;
            EXPECT_FALSE(Bevat(testsupport::TemporaryFolder::read(iniPad), pad));
            Object(venster, "B2", "MA=2");
            venster.OnFileSave();
            EXPECT_EQ(boxen.size(), 1U);
        }
        const auto getypt = Koppen(*venster.GetCurrentFile());
        venster.OnFileClose();
        const std::string ini = testsupport::TemporaryFolder::read(iniPad);
        EXPECT_TRUE(Bevat(ini, "[MRU 1] " + pad + "\r\n")) << ini;
        Open(venster, pad);
        ASSERT_EQ(venster.GetOpenFileCount(), 1);
        EXPECT_EQ(Koppen(*venster.GetCurrentFile()), getypt);
        EXPECT_EQ(boxen.size(), 1U);
    });
}

} // namespace
} // namespace delvo3
