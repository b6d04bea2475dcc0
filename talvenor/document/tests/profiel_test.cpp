/*
 * Checks how a profile takes its start values from the default template, how it finds and creates
 * its parts, and how it comes back from an archive. Most archive tests store a whole root and load
 * the bytes into a second root built on the same definitions. While loading, the profile compares
 * the stored database identity and definition versions with the present ones. The receiving
 * profile must therefore have its database identity before the load. Flags such as GetBijwerken
 * and GetAndereDatabase then show the outcome.
 */
#include "talvenor/document/profiel.h"

#include <algorithm>
#include <typeinfo>

#include "framework/graphic_primitives.h"
#include "framework/kolom_data.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/datainterpretatie.h"
#include "talvenor/document/definitie_koppeling.h"
#include "talvenor/document/gridlijn_weergave.h"
#include "talvenor/document/kolom_weergave.h"
#include "talvenor/document/locatie_record.h"
#include "talvenor/document/profiel_root.h"
#include "talvenor/document/profiel_tekening.h"
#include "talvenor/document/rorudoz.h"
#include "talvenor/document/rorudoz_engine.h"
#include "talvenor/document/tests/profiel_test_support.h"
#include "tools/testsupport/archive_bytes.h"

namespace {

using archive_bytes::Bytes;
using archive_bytes::operator+;

// Returns -1 when the column data or its value is missing, so a test fails on the comparison and
// not on an empty list. The value is held as a 32-bit integer, although its data type is named
// "unsigned long int".
std::int32_t YSchaal(kzlClass_Profiel& profiel) {
    const kzlClass_KolomData* data = profiel.ZoekKolomData(kzlClass_Profiel::ySchaalNaam);
    if (!data || data->GetAttribuutWaarden().IsEmpty())
        return -1;
    return std::get<std::int32_t>(data->GetAttribuutWaarden().GetElements().front()->GetWaarde());
}

// Tells whether the part is a direct child of the sheet. It compares addresses and says nothing
// about the type of the part.
bool IsKind(kzlClass_ProfielTekening& tekening, const kzlClass_GrafischeComponent* deel) {
    const auto& kinderen = tekening.GetObjectList()->GetElements();
    return std::find(kinderen.begin(), kinderen.end(), deel) != kinderen.end();
}

Bytes Opgeslagen(kzlClass_ProfielRoot& root) {
    return archive_bytes::Store(root);
}

TEST_F(ProfielTest, WithoutDefaultTemplateSaysSoAndKeepsDefaultSettings) {
    definities.SetStandaardTemplate("bestaat niet");
    // The box appears in the constructor, so it has to be announced before the profile is made.
    expectBoxes(1);
    kzlClass_Profiel profiel(&definities, diensten);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Fout: Standaard template niet gevonden!"});
    std::int32_t schaal = 0;
    profiel.GetDocIni().GetParameter(INI_X_AS_SCALE, &schaal);
    EXPECT_EQ(schaal, 30000);
}

TEST_F(ProfielTest, CopiesTheDefaultTemplateAndLaysTheBackgroundOnItsInnerRectangle) {
    // Differs from the built-in 30000, so finding 5000 in the profile proves that the template was
    // copied.
    standaard().SetParameter(INI_X_AS_SCALE, 5000);
    kzlClass_Profiel profiel(&definities, diensten);
    std::int32_t schaal = 0;
    profiel.GetDocIni().GetParameter(INI_X_AS_SCALE, &schaal);
    EXPECT_EQ(schaal, 5000);
    platform::Rect binnen;
    standaard().GetRect(INI_PROFILE_INNER_RECT, &binnen);
    EXPECT_EQ(profiel.GetAchtergrondRect(), binnen);
    EXPECT_TRUE(messages.boxes().empty());
    // A new profile scales both axes automatically, wants an update and counts as belonging to
    // another database until a load decides otherwise.
    EXPECT_TRUE(profiel.GetAutomatischeSchaalX());
    EXPECT_TRUE(profiel.GetAutomatischeSchaalY());
    EXPECT_TRUE(profiel.GetBijwerken());
    EXPECT_TRUE(profiel.GetAndereDatabase());
    EXPECT_EQ(profiel.GetLaagsteHoogte(), 1000);
    ASSERT_TRUE(profiel.GetGridlijn1());
    ASSERT_TRUE(profiel.GetGridlijn2());
}

TEST_F(ProfielTest, YScaleDataTakesTheVerticalScaleOr200) {
    // A scale of 0 is not usable and is replaced by 200; the other values pass unchanged.
    const struct { std::int32_t parameter, schaal; } cases[] = {{150, 150}, {1000, 1000}, {0, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameter);
        standaard().SetParameter(INI_Y_AS_SCALE, c.parameter);
        kzlClass_Profiel profiel(&definities, diensten);
        // The constructor makes this column data itself; nothing in the test adds it.
        ASSERT_EQ(profiel.GetKolomDataLijst().GetCount(), 1u);
        kzlClass_KolomData* data = profiel.GetKolomDataLijst().GetElements().front();
        EXPECT_EQ(data->GetNaam(), "Y-SCALE");
        EXPECT_EQ(data->GetDataType(), "unsigned long int");
        const kzlClass_AttribuutWaarde& waarde = *data->GetAttribuutWaarden().GetElements().front();
        EXPECT_EQ(waarde.GetCode(), 1000000);
        EXPECT_EQ(waarde.GetDataType(), "unsigned long int");
        EXPECT_EQ(YSchaal(profiel), c.schaal);
    }
}

TEST_F(ProfielTest, FindsColumnDataByTheExactName) {
    kzlClass_Profiel profiel(&definities, diensten);
    EXPECT_TRUE(profiel.ZoekKolomData("Y-SCALE"));
    EXPECT_FALSE(profiel.ZoekKolomData("y-scale"));
    // Blanks are not trimmed, so a trailing one already makes it another name.
    EXPECT_FALSE(profiel.ZoekKolomData("Y-SCALE "));
}

TEST_F(ProfielTest, MakesTheElementsOfItsListsAndPlainObjectsForUnknownTypes) {
    kzlClass_Profiel profiel(&definities, diensten);
    // The last two types are not known to the profile. They give a plain object and not null, so
    // the caller can count on getting an element.
    const struct {
        long type;
        const std::type_info& klasse;
    } cases[] = {
        {90, typeid(kzlClass_KolomData)},
        {100, typeid(kzlClass_KolomWeergave)},
        {132, typeid(kzlClass_DefinitieKoppeling)},
        {160, typeid(kzlClass_LocatieRecord)},
        {240, typeid(kzlClass_GridlijnWeergave)},
        {130, typeid(kzlClass_Object)},
        {0, typeid(kzlClass_Object)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        std::unique_ptr<kzlClass_Object> element = profiel.CreateElement(c.type);
        ASSERT_TRUE(element);
        // Compares the exact class, so an element of a derived class would fail too.
        EXPECT_EQ(typeid(*element), c.klasse);
    }
}

TEST_F(ProfielTest, ANewLineRebuildsBothGridLinesOnIt) {
    kzlClass_Profiel profiel(&definities, diensten);
    const kzlClass_GridlijnWeergave* oud = profiel.GetGridlijn1();
    auto lijn = std::make_unique<kzlClass_Profiellijn>();
    // Kept because the profile takes over the line in the next step and leaves the unique pointer
    // empty.
    kzlClass_Profiellijn* nieuw = lijn.get();
    profiel.SetProfiellijn(std::move(lijn));
    EXPECT_EQ(profiel.GetProfiellijn(), nieuw);
    EXPECT_NE(profiel.GetGridlijn1(), oud);
    // The rebuilt grid line has to refer to the same profile as before.
    EXPECT_EQ(profiel.GetGridlijn1()->GetProfiel(), &profiel);
    EXPECT_EQ(profiel.GetGridlijn1()->GetResolutie(), 1000);
}

TEST_F(ProfielTest, SavesAndLoadsASmallProfile) {
    kzlClass_ProfielRoot bron(&definities, diensten);
    kzlClass_Profiel& profiel = *bron.GetProfiel();
    profiel.SetDatabaseId("DB-1");
    // The two axes get different values, so exchanging them in the archive would show.
    profiel.SetAutomatischeSchaal(false, true);
    profiel.SetDetailModus(1);
    profiel.MaakYSchaalKolom();
    const Bytes bytes = Opgeslagen(bron);

    kzlClass_ProfielRoot gelezen(&definities, diensten);
    kzlClass_Profiel& kopie = *gelezen.GetProfiel();
    // Set before the load, because the comparison with the stored identity happens during it.
    kopie.SetDatabaseId("DB-1");
    archive_bytes::Load(gelezen, bytes);
    EXPECT_FALSE(kopie.GetAutomatischeSchaalX());
    EXPECT_TRUE(kopie.GetAutomatischeSchaalY());
    EXPECT_EQ(kopie.GetDetailModus(), 1);
    EXPECT_FALSE(kopie.GetAndereDatabase());
    EXPECT_FALSE(kopie.GetBijwerken());
    EXPECT_FALSE(kopie.IsSerialiseren());
    ASSERT_EQ(kopie.GetLosseKolommen().GetCount(), 1u);
    kzlClass_KolomWeergave* kolom = kopie.GetLosseKolommen().GetElements().front();
    EXPECT_EQ(kolom->GetProgId(), kzlClass_Profiel::ySchaalProgId);
    ASSERT_EQ(kolom->GetAantalRorudozEngines(), 1);
    // The engine must point to the column data in the copy's own list and not to that of the
    // source profile.
    EXPECT_EQ(kolom->GetRorudozEngines().GetElements().front()->GetKolomData(),
              kopie.ZoekKolomData("Y-SCALE"));
    EXPECT_EQ(YSchaal(kopie), YSchaal(profiel));
    // Loading also has to hang the column and both grid lines under the new sheet. The casts give
    // the list one common element type.
    for (const kzlClass_GrafischeComponent* deel :
         {static_cast<kzlClass_GrafischeComponent*>(kolom),
          static_cast<kzlClass_GrafischeComponent*>(kopie.GetGridlijn1()),
          static_cast<kzlClass_GrafischeComponent*>(kopie.GetGridlijn2())})
        EXPECT_TRUE(IsKind(*gelezen.GetTekening(), deel));
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(ProfielTest, AnotherDatabaseIdentityIsReportedAfterLoading) {
    kzlClass_ProfielRoot bron(&definities, diensten);
    bron.GetProfiel()->SetDatabaseId("DB-1");
    const Bytes bytes = Opgeslagen(bron);
    const struct {
        std::string huidig;
        bool andere;
    } cases[] = {{"DB-1", false}, {"DB-2", true}, {"db-1", true}, {"", true}};
    // The identity is compared exactly: another case makes it a different database, and so does an
    // empty one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.huidig);
        kzlClass_ProfielRoot gelezen(&definities, diensten);
        gelezen.GetProfiel()->SetDatabaseId(c.huidig);
        archive_bytes::Load(gelezen, bytes);
        EXPECT_EQ(gelezen.GetProfiel()->GetAndereDatabase(), c.andere);
        // Another database alone does not ask for a recalculation.
        EXPECT_FALSE(gelezen.GetProfiel()->GetBijwerken());
    }
}

TEST_F(ProfielTest, ChangedDefinitionsAskForARecalculationWhateverTheDatabase) {
    auto definitie = std::make_unique<kzlClass_Datadefinitie>();
    definitie->SetNaam("BORING");
    definitie->SetVersie(1);
    auto interpretatie = std::make_unique<kzlClass_Datainterpretatie>();
    interpretatie->SetNaam("LAGEN");
    // The definition takes over the interpretation. The list of interpretations below gets only
    // the plain pointer.
    kzlClass_Datainterpretatie* lagen = definitie->AddDataInterpretatie(std::move(interpretatie));
    definities.GetDataInterpretaties().Add(lagen);
    kzlClass_Datadefinitie* boring = definitie.get();
    definities.GetDatadefinities().Add(std::move(definitie));
    auto legenda = std::make_unique<kzlClass_Rorudoz>();
    legenda->SetNaam("NEN");
    kzlClass_Rorudoz* nen = legenda.get();
    definities.GetRorudozLijst().Add(std::move(legenda));

    kzlClass_ProfielRoot bron(&definities, diensten);
    auto koppeling = std::make_unique<kzlClass_DefinitieKoppeling>(boring);
    koppeling->GetInterpretatieKoppelingen().Add(
        std::make_unique<kzlClass_InterpretatieKoppeling>(lagen, nen, 800));
    bron.GetProfiel()->GetKoppelingen().Add(std::move(koppeling));
    bron.GetProfiel()->SetDatabaseId("DB-1");
    // Stored while the definition has version 1, which the cases below are compared with.
    const Bytes bytes = Opgeslagen(bron);

    const struct {
        long versie;
        bool veranderd;
    } cases[] = {{1, false}, {2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.versie);
        // Changes the definition that is shared by both roots, as if it had been altered after
        // saving.
        boring->SetVersie(c.versie);
        // Boxes add up over the cases, so the earlier number is subtracted from the check below.
        const std::size_t eerder = messages.boxes().size();
        if (c.veranderd)
            expectBoxes(1);
        kzlClass_ProfielRoot gelezen(&definities, diensten);
        // Differs from the stored DB-1 in both cases, to show which of the two reports wins.
        gelezen.GetProfiel()->SetDatabaseId("DB-2");
        archive_bytes::Load(gelezen, bytes);
        EXPECT_EQ(gelezen.GetProfiel()->GetBijwerken(), c.veranderd);
        // Changed definitions take precedence: the profile then asks for an update and no longer
        // reports the other database.
        EXPECT_EQ(gelezen.GetProfiel()->GetAndereDatabase(), !c.veranderd);
        ASSERT_EQ(messages.boxes().size(), eerder + (c.veranderd ? 1 : 0));
        if (c.veranderd) {
            EXPECT_EQ(
                messages.boxes().back().text,
                "De definities in de database zijn Veranderd.\nHet profiel wordt herberekend...");
            EXPECT_EQ(messages.boxes().back().icon, platform::Icon::Information);
        }
    }
}

TEST_F(ProfielTest, ZeroLooseColumnsWriteASingleZeroForTheirEngines) {
    kzlClass_Profiel profiel(&definities, diensten);
    const Bytes alles = archive_bytes::Store(profiel);
    const Bytes kolomData = archive_bytes::Store(profiel.GetKolomDataLijst());
    // Finds the stored column data within the whole profile, because the length of what comes
    // before it is not fixed here. The number of engines follows directly after it.
    const auto na = std::search(alles.begin(), alles.end(), kolomData.begin(), kolomData.end());
    ASSERT_NE(na, alles.end());
    const auto engines = na + static_cast<std::ptrdiff_t>(kolomData.size());
    // Nine bytes are read below, four for the number of engines and five for the empty list.
    ASSERT_GE(alles.end() - engines, 9);
    // No engines, then the empty list of loose columns.
    EXPECT_EQ(Bytes(engines, engines + 9), archive_bytes::dword(0) + archive_bytes::emptyList());
}

TEST_F(ProfielTest, ALooseEngineWhoseColumnDataIsMissingLoadsWithoutIt) {
    kzlClass_ProfielRoot bron(&definities, diensten);
    kzlClass_Profiel& profiel = *bron.GetProfiel();
    profiel.MaakYSchaalKolom();
    kzlClass_KolomData* data = profiel.ZoekKolomData("Y-SCALE");
    ASSERT_TRUE(profiel.GetKolomDataLijst().Remove(data));
    // Removing takes the data out of the list without deleting it. The engine still refers to it
    // while the root is saved, so it is kept alive here.
    std::unique_ptr<kzlClass_KolomData> buitenDeLijst(data);
    const Bytes bytes = Opgeslagen(bron);
    // Goes back into the list, so that it lives as long as the engine that refers to it.
    profiel.GetKolomDataLijst().Add(std::move(buitenDeLijst));

    kzlClass_ProfielRoot gelezen(&definities, diensten);
    archive_bytes::Load(gelezen, bytes);
    kzlClass_Profiel& kopie = *gelezen.GetProfiel();
    // The new profile made its own Y-SCALE data in its constructor. The load has to replace that
    // list with the stored, empty one.
    EXPECT_TRUE(kopie.GetKolomDataLijst().IsEmpty());
    ASSERT_EQ(kopie.GetLosseKolommen().GetCount(), 1u);
    const kzlClass_KolomWeergave& kolom = *kopie.GetLosseKolommen().GetElements().front();
    ASSERT_EQ(kolom.GetAantalRorudozEngines(), 1);
    // The missing data gives a null pointer, and the column and its engine are loaded all the
    // same.
    EXPECT_EQ(kolom.GetRorudozEngines().GetElements().front()->GetKolomData(), nullptr);
}

TEST_F(ProfielTest, ADamagedFileFailsWithTheArchiveError) {
    kzlClass_ProfielRoot bron(&definities, diensten);
    bron.GetProfiel()->MaakYSchaalKolom();
    Bytes bytes = Opgeslagen(bron);
    // Half of the bytes makes the archive end in the middle of the data.
    bytes.resize(bytes.size() / 2);
    kzlClass_ProfielRoot gelezen(&definities, diensten);
    EXPECT_THROW(archive_bytes::Load(gelezen, bytes), platform::ArchiveError);
    // The mark that loading is going on has to be taken away even when the load ends with an
    // exception.
    EXPECT_FALSE(gelezen.GetProfiel()->IsSerialiseren());
}

} // namespace
