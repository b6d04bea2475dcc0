/*
 * Reads the sample method from its plain and its enciphered file and tests it in two ways. One
 * group of tests looks at the model itself, mostly through a text dump of every level that is
 * compared with an expected text. The other builds boreholes in memory, gives them header texts
 * and layers, and compares the reports of the method's rules. The tests share only the file paths
 * and the helper functions: each makes its own sink and method, and the method is declared before
 * the boreholes that point to it.
 */
#include "delvo3/description/description_method.h"
#include "delvo3/model/borehole.h"
#include "delvo3/model/column.h"
#include "delvo3/model/column_group.h"
#include "delvo3/model/layer.h"

#include "platform/recording_message_sink.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

namespace delvo3 {
namespace {

const std::string kPlain = std::string(SUITE_METHODS_DIR) + "/boorbeschrijving.abm";
const std::string kEnciphered =
    std::string(SUITE_METHODS_DIR) + "/boorbeschrijving-versleuteld.abm";

// Writes one line for the attribute and then calls itself for its members with two more blanks of
// indentation, so PNR stands two places to the right of its group PRJ. Both the value type and the
// rule set are dereferenced without a test, so an attribute without rules still needs a rule set,
// with count 0.
void dumpKenmerk(std::ostream& uit, const cKenmerk& kenmerk, const std::string& inspringing) {
    const cWaardeType& type = *kenmerk.GetWaardeType();
    uit << inspringing << kenmerk.GetCode() << " type " << type.m_nType;
    // The length is printed for free text only, so a type such as XCO's goes straight from its
    // number to its occurrences.
    if (type.m_nType == kVrijeTekst) {
        uit << " max " << type.m_nMaxLengte;
    }
    if (type.m_Items.GetCount() > 0) {
        uit << " {";
        // These collections count from 1 up to and including GetCount(). The blank goes before
        // every code but the first, which gives {VELD LAB} without a blank at either end.
        for (int k = 1; k <= type.m_Items.GetCount(); ++k) {
            uit << (k > 1 ? " " : "") << type.m_Items.GetAt(k)->m_sCode;
        }
        uit << "}";
    }
    // A shared list prints its codes as well as this word: KL2 shows the same eight codes as KL,
    // followed by "gedeeld".
    if (kenmerk.m_bGedeeld) {
        uit << " gedeeld";
    }
    uit << " " << kenmerk.m_nMinVoorkomens << "," << kenmerk.m_nMaxVoorkomens << " "
        << kenmerk.GetXPath() << " regels " << kenmerk.m_pVoorwaarden->m_Regels.GetCount() << "\n";
    for (int k = 1; k <= kenmerk.m_Leden.GetCount(); ++k) {
        dumpKenmerk(uit, *kenmerk.m_Leden.GetAt(k), inspringing + "  ");
    }
}

// Works for all four levels, because the method, a column group, a column and a layer are each
// passed here as a cKenmerkSet. The quotes around name and key keep an empty one visible, as in
// the layer lines that start with laag ''.
void dumpSet(std::ostream& uit, const std::string& kop, const cKenmerkSet& set,
             const std::string& inspringing) {
    uit << inspringing << kop << " '" << set.GetNaam() << "' sleutel '" << set.m_sSleutel << "'\n";
    for (int k = 1; k <= set.m_Kinderen.GetCount(); ++k) {
        dumpKenmerk(uit, *set.m_Kinderen.GetAt(k), inspringing + "  ");
    }
}

// Every level with its attributes: code, value type (free-text length, list
// codes, shared), occurrences, XPath and number of rules.
std::string dump(const cBeschrijvingsMethode& methode) {
    std::ostringstream uit;
    uit << "opmaak '" << methode.m_sOpmaak << "'\n";
    // The method itself is the attribute set of the object level, so it is passed whole.
    dumpSet(uit, "object", methode, "");
    for (int k = 1; k <= methode.m_KolomGroepen.GetCount(); ++k) {
        const cKolomGroepKenmerken& groep = *methode.m_KolomGroepen.GetAt(k);
        // The flags print as 1 and 0 because the stream is not set to boolalpha; the expected text
        // relies on that.
        uit << "kolomgroep repeterend " << groep.m_bRepeterend << " sublagen " << groep.m_bSubLagen
            << " koppeling '" << groep.m_sKoppelNaam << "'\n";
        dumpSet(uit, "groep", groep, "  ");
        // Column and layer attributes are reached through the group, in the order group, column,
        // layer; the expected text has its blocks in the same order.
        dumpSet(uit, "kolom", *groep.GetKolomKenmerken(), "  ");
        dumpSet(uit, "laag", *groep.GetKolomKenmerken()->GetLaagKenmerken(), "  ");
    }
    return uit.str();
}

// Written from the file by hand.
const std::string kVerwachteDump = R"(opmaak 'boorstaat-a4-staand'
object 'Boorbeschrijving NEN 5104' sleutel 'BNR'
  0 type 0 1,1 set/pointSurvey regels 0
  BNR type 6 max 12 1,1 borehole/identification/text() regels 1
  XCO type 3 0,1 location/x/text() regels 1
  YCO type 3 0,1 location/y/text() regels 1
  MA type 3 0,1 borehole/surfaceLevel/text() regels 1
  OD type 4 1,1 borehole/baseDepth/text() regels 1
  DAT type 5 0,1 borehole/drillDate/@ regels 0
  STRT type 9 0,1 borehole/start/@ regels 0
  BM type 6 max 30 0,1 borehole/driller/text() regels 0
  BMT type 7 {HAND EDEL PULS SONI MECH} 0,1 borehole/@method regels 0
  PRJ type 11 0,1 project regels 0
    PNR type 2 1,1 @number regels 0
    PNM type 6 max 60 0,1 text() regels 0
  OPM type 6 max 200 0,5 remark/text() regels 0
kolomgroep repeterend 1 sublagen 1 koppeling ''
  groep 'Lithologie' sleutel ''
    0 type 0 1,1 borehole[position()=1] regels 0
    NORM type 7 {NEN5104 ISO14688} 0,1 @lithoNorm regels 1
  kolom 'Lithologie' sleutel 'LBS'
    0 type 0 1,1 lithoDescr regels 0
    LBS type 7 {VELD LAB} 1,1 @kind regels 1
    BSR type 6 max 30 0,1 describer/text() regels 0
    BSD type 5 0,1 descrDate/@ regels 0
  laag '' sleutel 'LDO'
    0 type 0 1,1 lithoInterval regels 0
    1 type 0 0,1 subInterval regels 0
    LDO type 4 1,1 baseDepth/text() regels 2
    GS type 7 {G Z L K V} 1,1 soilType/text() regels 1
    ZM type 7 {ZUF ZZF ZMF ZMG ZZG ZUG} 0,1 sandMedian/text() regels 1
    KL type 7 {BR GR ZW GE OR GN WI RO} 0,1 colour/text() regels 0
    KL2 type 7 {BR GR ZW GE OR GN WI RO} gedeeld 0,1 secondColour/text() regels 1
    KA type 7 {KA0 KA1 KA2} 0,1 lime/text() regels 0
    BIJM type 11 0,3 admix regels 0
      SRT type 7 {ZAND SILT KLEI HUMUS GRIND SCHELP} 1,1 @kind regels 0
      MATE type 7 {ZW MA ST ZST} 1,1 @degree regels 0
    LAMI type 7 {DUN DIK} 0,1 lamination/text() regels 1
    GEOL type 6 max 80 0,1 interpretation/text() regels 1
    OPM type 6 max 200 0,3 remark/text() regels 0
kolomgroep repeterend 0 sublagen 0 koppeling ''
  groep 'Lithostratigrafie' sleutel ''
    0 type 0 1,1 borehole/lithostratDescr regels 0
    INTP type 6 max 30 0,1 interpreter/text() regels 0
  kolom 'Lithostratigrafie' sleutel ''
    0 type 0 1,1 . regels 0
  laag '' sleutel 'SDO'
    0 type 0 1,1 lithostratInterval regels 0
    SDO type 4 1,1 baseDepth/text() regels 2
    FORM type 7 {AAOP NA NI EC BX KR UR DR PE} 1,1 unit/text() regels 0
kolomgroep repeterend 1 sublagen 0 koppeling ''
  groep 'Filters' sleutel ''
    0 type 0 1,1 borehole/well regels 0
    PBT type 7 {PVC HDPE STAAL} 0,1 @tubeMaterial regels 1
  kolom 'Filters' sleutel 'NRB'
    0 type 0 1,1 piezometer regels 0
    NRB type 2 1,1 @nr regels 1
    BPB type 3 0,1 referenceLevel/text() regels 1
  laag '' sleutel 'BOD'
    0 type 0 1,1 piezometerComponent regels 0
    BOD type 4 1,1 baseDepth/text() regels 2
    CMP type 7 {STB FLT ZV DOP} 1,1 @kind regels 1
kolomgroep repeterend 0 sublagen 0 koppeling ''
  groep 'Monsters' sleutel ''
    0 type 0 1,1 borehole/sampling regels 0
  kolom 'Monsters' sleutel ''
    0 type 0 1,1 . regels 0
  laag '' sleutel 'MOD'
    0 type 0 1,1 sample regels 0
    MOD type 4 1,1 baseDepth/text() regels 1
    MBD type 4 1,1 topDepth/text() regels 1
    MNR type 6 max 10 0,1 @code regels 1
    MTP type 7 {GER ONG} 0,1 @kind regels 0
)";

// A change in the sample method file or in the dump format needs the same change in
// kVerwachteDump, as the two texts are compared character by character. The dump is also printed,
// so the whole text is in the test output when the comparison fails.
TEST(SampleMethod, DumpOfLevelsAndAttributesMatchesTheFile) {
    platform::RecordingMessageSink meldingen;
    const cBeschrijvingsMethode methode(kPlain, meldingen);
    ASSERT_TRUE(methode.m_bOk) << methode.m_nStatus << " " << methode.m_sFoutContext;
    const std::string gedumpt = dump(methode);
    std::cout << gedumpt;
    EXPECT_EQ(gedumpt, kVerwachteDump);
    EXPECT_TRUE(meldingen.boxes().empty());
}

// The dump holds no attribute names, rule texts or free descriptions, so equal dumps alone would
// not show that those came through. The three expectations after it take one sample of each.
TEST(SampleMethod, PlainAndEncipheredReadToTheSameModel) {
    platform::RecordingMessageSink meldingen;
    const cBeschrijvingsMethode plat(kPlain, meldingen);
    const cBeschrijvingsMethode versleuteld(kEnciphered, meldingen);
    ASSERT_TRUE(versleuteld.m_bOk) << versleuteld.m_nStatus << " " << versleuteld.m_sFoutContext;
    EXPECT_EQ(dump(versleuteld), dump(plat));
    // The name holds ö as the single byte F6, its Latin-1 code, not as the two bytes of UTF-8. The
    // escape stops before the r because r is no hexadecimal digit; a following letter from a to f
    // would be read as part of it.
    EXPECT_EQ(versleuteld.GetKenmerkNaam("XCO"), "X-co\xf6rdinaat");
    EXPECT_EQ(versleuteld.GetKenmerkVoorwaarde("LDO"), plat.GetKenmerkVoorwaarde("LDO"));
    EXPECT_EQ(versleuteld.GetKenmerkTekst("BNR", 1), "het boornummer");
}

TEST(SampleMethod, ValueListsConditionsAndSharedDomainsAsWritten) {
    platform::RecordingMessageSink meldingen;
    const cBeschrijvingsMethode methode(kPlain, meldingen);
    const cLaagKenmerken& laag =
        *methode.FindKolomGroep("Lithologie")->GetKolomKenmerken()->GetLaagKenmerken();
    const cKenmerk& zm = *laag.ZoekKenmerk("ZM");
    EXPECT_EQ(zm.GetWaardeType()->m_Items.GetAt(1)->m_sOmschrijving, "uiterst fijn, 63-105 \xb5m");
    // The rules of one attribute come back as one text, parted by ";" and closed by ".". These two
    // are the "regels 2" of LDO in the dump.
    EXPECT_EQ(
        laag.GetKenmerkVoorwaarde("LDO"),
        "if ($LAAG_VORIGE^LDO) LDO>LAAG_VORIGE^LDO "
        "'De onderdiepte moet groter zijn dan die van de vorige laag';"
        "if ($OBJECT^OD) LDO[OBJECT^OD 'De laag reikt dieper dan de einddiepte van de boring'.");
    // Compares pointers, not contents: KL2 refers to the very value type object of KL, so a change
    // to the one shows in the other.
    EXPECT_EQ(laag.ZoekKenmerk("KL2")->GetWaardeType(), laag.ZoekKenmerk("KL")->GetWaardeType());
    // A member of a group is also found under the code of its group, a point and its own code.
    EXPECT_TRUE(laag.IsKenmerk("BIJM.SRT"));
    EXPECT_EQ(methode.GetKenmerkType("PRJ.PNR"), kGeheelPositief);

    const cVoorwaarde& regel = *methode.ZoekKenmerk("BNR")->m_pVoorwaarden->m_Regels.GetAt(1);
    EXPECT_EQ(regel.m_sConsequentie, "@FORMAT \"HIIHIIII@#2>0 @AND #2<63\" ");
    // B38E0123 fits the pattern HIIHIIII character for character, and both places of #2 come out
    // as 38. The result is an expression that still has to be evaluated, not a verdict.
    EXPECT_EQ(cVoorwaarde::CheckFormat("'B38E0123'", "\"HIIHIIII@#2>0 @AND #2<63\""),
              "(1 & (38>0 @AND 38<63))");
}

TEST(SampleMethod, ChecksABoreholeFilledInByIt) {
    platform::RecordingMessageSink meldingen;
    cBeschrijvingsMethode methode(kPlain, meldingen);
    ASSERT_TRUE(methode.m_bOk);
    cBoring boring("'B38E0123'", &methode);
    ASSERT_TRUE(boring.m_bOk);
    // The number of the borehole is given to the constructor, in quotes, and is not repeated in
    // the header text.
    boring.m_sKopGegevens = " XCO=155000 YCO=463000 MA=1.2 OD=5";
    EXPECT_EQ(boring.CheckKopGegevens(), "");
    EXPECT_EQ(boring.m_nStatus, 0);

    // YCO and MA can be left out because they have a minimum of 0. OD=0 breaks the rule since the
    // depth must be greater than 0, not equal to it.
    boring.m_sKopGegevens = " XCO=155000 OD=0";
    EXPECT_NE(boring.CheckKopGegevens().find("De einddiepte moet groter zijn dan 0"),
              std::string::npos);
}

// A column of the named group in the borehole (made when the group repeats),
// holding layers keyed by depth with the given texts.
cKolom* kolomMetLagen(cBoring& boring, const std::string& groepNaam,
                      std::initializer_list<std::pair<const char*, const char*>> lagen) {
    cKolomGroep* groep = boring.FindKolomGroep(groepNaam);
    // Only a group that was missing gets a column here. A group that the borehole already has must
    // therefore have its column 1, or the loop below would have no column to add layers to.
    if (groep == nullptr) {
        groep = new cKolomGroep(
            groepNaam, boring.GetBeschrijvingsMethode()->FindKolomGroep(groepNaam), &boring);
        boring.AddKolomGroep(groep);
        groep->AddKolom(new cKolom("1", groep->GetDefinitie()->GetKolomKenmerken(), groep));
    }
    cKolom* kolom = groep->GetKolom(1);
    for (const auto& [sleutel, tekst] : lagen) {
        // Layers are added in the order of the list. The tests count on that when they take
        // GetLaag(2) as the second pair given and expect it to be compared with the first.
        auto* laag = new cLaag(sleutel, kolom->GetDefinitie()->GetLaagKenmerken(), kolom);
        laag->SetKopGegevens(tekst);
        kolom->AddLaag(laag);
    }
    return kolom;
}

// Joins the reports of the layers from the first to the last, so the result is empty only when no
// layer has anything to report.
std::string laagRapporten(const cKolom& kolom) {
    std::string rapport;
    for (int k = 1; k <= kolom.GetAantalLagen(); ++k) {
        rapport += kolom.GetLaag(k)->CheckKopGegevens();
    }
    return rapport;
}

// Depth keys are written with a point, as the program writes them.
TEST(SampleMethod, DepthRulesPassLayersInDepthOrderFromTheFirstOn) {
    platform::RecordingMessageSink meldingen;
    cBeschrijvingsMethode methode(kPlain, meldingen);
    ASSERT_TRUE(methode.m_bOk);
    // The groups differ in the code that holds the depth: LDO, SDO and BOD. The texts leave that
    // code out, so the depth has to come from the key of the layer.
    const struct {
        const char* groep;
        const char* tekst;
    } gevallen[] = {
        {"Lithologie", " GS=K KL=GR"},
        {"Lithostratigrafie", " FORM=NA"},
        {"Filters", " CMP=FLT"},
    };
    for (const auto& geval : gevallen) {
        // A new borehole for each case keeps the layers of one case out of the next.
        cBoring boring("'B38E0123'", &methode);
        const cKolom* kolom =
            kolomMetLagen(boring, geval.groep,
                          {{"0.5", geval.tekst}, {"1.0", geval.tekst}, {"1.5", geval.tekst}});
        EXPECT_EQ(laagRapporten(*kolom), "") << geval.groep;
    }
}

// The rule compares with the layer above whenever that layer's text gives a
// depth.
TEST(SampleMethod, DepthRuleReportsALayerNotDeeperThanTheDepthAbove) {
    platform::RecordingMessageSink meldingen;
    cBeschrijvingsMethode methode(kPlain, meldingen);
    ASSERT_TRUE(methode.m_bOk);
    // The upper layer has key 0.5 but gives LDO=2 in its text, and the rule goes by that 2. So 1.5
    // is reported although it is deeper than 0.5, 2 is reported because equal is not deeper, and
    // 3.0 passes.
    const struct {
        const char* sleutel;
        bool gemeld;
    } gevallen[] = {{"1.5", true}, {"2", true}, {"3.0", false}};
    for (const auto& geval : gevallen) {
        cBoring boring("'B38E0123'", &methode);
        const cKolom* kolom =
            kolomMetLagen(boring, "Lithologie", {{"0.5", " GS=K LDO=2"}, {geval.sleutel, " GS=K"}});
        const std::string rapport = kolom->GetLaag(2)->CheckKopGegevens();
        // Searches for the one message instead of comparing the whole report, so the outcome does
        // not depend on what else the layer reports.
        EXPECT_EQ(rapport.find("De onderdiepte moet groter zijn dan die van de vorige laag") !=
                      std::string::npos,
                  geval.gemeld)
            << geval.sleutel << ": " << rapport;
    }
}

// Every rule of the method that compares decimals, with depths and values
// written with a point (keys, values read from a file) or a comma (typed).
TEST(SampleMethod, RulesCompareDecimalsAsWholeNumbers) {
    platform::RecordingMessageSink meldingen;
    cBeschrijvingsMethode methode(kPlain, meldingen);
    ASSERT_TRUE(methode.m_bOk);
    // Equality is tried on both sides of the rules: a sample with its top at 0.5 and its base at
    // 0.5 is refused, while a base of 2.3 in a borehole of depth 2.3 is accepted. The value
    // 000,200 must count as 0.2, which is above 0.6.
    const struct {
        const char* object;
        const char* groep;
        const char* sleutel;
        const char* laag;
        const char* melding; // empty: the rule holds
    } gevallen[] = {
        {" OD=0.5", "", "", "", ""},
        {" OD=0,5", "", "", "", ""},
        {" OD=0.0", "", "", "", "De einddiepte moet groter zijn dan 0"},
        {" OD=5 XCO=155000.123456789012", "", "", "", ""},
        {" OD=5", "Monsters", "0.6", " MBD=0.2", ""},
        {" OD=5", "Monsters", "2.5", " MBD=2.0", ""},
        {" OD=5", "Monsters", "0.6", " MBD=000,200", ""},
        {" OD=5", "Monsters", "0.5", " MBD=0.5", "De bovendiepte moet boven de onderdiepte"},
        {" OD=5", "Monsters", "2.0", " MBD=2.5", "De bovendiepte moet boven de onderdiepte"},
        {" OD=2.3", "Monsters", "2.5", " MBD=2.0", "Het monster ligt dieper dan de einddiepte"},
        {" OD=2.3", "Monsters", "2.3", " MBD=2.0", ""},
    };
    for (const auto& geval : gevallen) {
        cBoring boring("'B38E0123'", &methode);
        boring.m_sKopGegevens = geval.object;
        std::string rapport = boring.CheckKopGegevens();
        // Cases without a group name test the header of the borehole alone; the others add the
        // report of a single layer to it.
        if (*geval.groep != '\0') {
            const cKolom* kolom = kolomMetLagen(boring, geval.groep, {{geval.sleutel, geval.laag}});
            rapport += laagRapporten(*kolom);
        }
        // A case without a message demands an empty report, so a failure of an unrelated rule
        // shows up too. A case with a message only demands that it occurs somewhere.
        if (*geval.melding == '\0') {
            EXPECT_EQ(rapport, "") << geval.object << geval.laag;
        } else {
            EXPECT_NE(rapport.find(geval.melding), std::string::npos)
                << geval.object << geval.laag << ": " << rapport;
        }
    }
    // The top of a well's tube against the borehole's ground level.
    for (const auto& [bovenkant, gemeld] :
         {std::pair{" BPB=3.5", true}, std::pair{" BPB=3.25", false}}) {
        // With the ground level at 1.25, a tube top at 3.5 lies 2.25 m above it and is reported. A
        // top at 3.25 lies exactly 2 m above it and is not.
        cBoring boring("'B38E0123'", &methode);
        boring.m_sKopGegevens = " OD=5 MA=1.25";
        // The empty list adds no layers; the call is used for the column that it makes, whose own
        // header text is then checked.
        cKolom* kolom = kolomMetLagen(boring, "Filters", {});
        kolom->SetKopGegevens(bovenkant);
        const std::string rapport = kolom->CheckKopGegevens();
        EXPECT_EQ(rapport.find("meer dan 2 m boven maaiveld") != std::string::npos, gemeld)
            << bovenkant << ": " << rapport;
    }
    // A layer compares with the depth the layer above gives in its text.
    for (const char* boven : {" GS=K LDO=0.4", " GS=K LDO=0,4"}) {
        cBoring boring("'B38E0123'", &methode);
        // Both spellings of the upper depth must read as 0.4, so that the layer at 0.5 counts as
        // deeper. Only the second layer is checked, since it is the one with a layer above it.
        const cKolom* kolom =
            kolomMetLagen(boring, "Lithologie", {{"0.4", boven}, {"0.5", " GS=K"}});
        EXPECT_EQ(kolom->GetLaag(2)->CheckKopGegevens(), "") << boven;
    }
}

} // namespace
} // namespace delvo3
