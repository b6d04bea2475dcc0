// Borehole B38E0123 of the sample borehole file (delvo3/model/tests/data,
// the shape of the sample description method in data/methods) imported by
// the XML template through the shipped data definitions, as a profile
// imports it, and drawn with the shipped legends: its
// lithology in an SBB5 and a NEN 5104 layers column, its filter in a
// borehole-installation column and its descriptions in a text column, beside
// a depth scale; to <build>/demo/monster_boring.png for review and through
// the DXF drawing target to <build>/demo/monster_boring.dxf, which ezdxf
// must read and audit clean.
#include "plugins/columns/depthscale/y_schaal_component.h"
#include "plugins/columns/installation/boorgat_inrichting_kolom_component.h"
#include "plugins/columns/layers/lagen_kolom_component.h"
#include "plugins/columns/text/tekst_kolom_component.h"

#include "framework/dxf/tests/support/independent_readers.h"
#include "framework/dxf_writer.h"
#include "framework/framework_services.h"
#include "platform/components/component_loader.h"
#include "platform/painter/painter_device_context.h"
#include "platform/recording_device_context.h"
#include "platform/recording_progress.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/datainterpretatie.h"
#include "talvenor/document/definities.h"
#include "talvenor/document/interpretatie_koppeling.h"
#include "talvenor/document/rorudoz.h"
#include "talvenor/document/rorudoz_engine.h"
#include "talvenor/document/template.h"
#include "talvenor/shell/definities_lader.h"
#include "talvenor/shell/programma_database.h"
#include "tools/testsupport/import_steps.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/run_program.h"
#include "tools/testsupport/temporary_folder.h"

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

namespace set_tag = kolom_weergave::set_tag;

// The kind of column data the XML template gives filters and the backfill.
constexpr std::int32_t filterKolomType = 3;

// 1:50 from 2 m above the datum down: levels in millimetres below the datum,
// paper in 0.01 mm.
class Schaal : public ProfielSchaal {
public:
    static constexpr std::int32_t bovenkant = -2000;
    std::int32_t DiepteNaarPapier(std::int32_t niveau) const override {
        return -2 * (niveau - bovenkant);
    }
    std::int32_t PapierNaarDiepte(std::int32_t py) const override { return -py / 2 + bovenkant; }
    platform::Rect Tekengebied() const override { return {0, 0, 12500, -10000}; }
};

// Every box of the loaders answered and kept.
class Meldingen : public platform::MessageSink {
public:
    int show(const std::string& text, const std::string&, platform::Buttons,
             platform::Icon) override {
        teksten.push_back(text);
        return platform::AnswerOk;
    }
    std::vector<std::string> teksten;
};

// A column data bound to an interpretation of the shipped definitions and
// the shipped legend of that name.
struct Koppeling {
    Koppeling(kzlClass_Definities& definities, kzlClass_KolomData* data,
              const std::string& interpretatie, const std::string& legenda)
        : link(data && data->GetDataDefinitie()
                   ? data->GetDataDefinitie()->ZoekDataInterpretatie(interpretatie)
                   : nullptr,
               definities.ZoekRorudoz(legenda, ""), 800) {
        engine.SetInterpretatieKoppeling(&link);
        engine.SetRorudoz(link.GetRorudoz());
        engine.SetKolomData(data);
    }
    bool Compleet() const { return link.GetDatainterpretatie() && link.GetRorudoz(); }

    kzlClass_InterpretatieKoppeling link;
    kzlClass_RorudozEngine engine;
};

class MonsterBoring : public testsupport::OdbcTest {
protected:
    void SetUp() override {
        diensten.messages = &meldingen;
        definities.SetFrameworkServices(&diensten);
        platform::ComponentLoader::setProcessRegistry(SUITE_PLUGIN_REGISTRY);
        ASSERT_EQ(testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, scratch("").string()}), 0);
        kzlClass_ProgrammaDatabase database("talvenor_main", scratch("talvenor_user.db").string(),
                                            nullptr, 0, 15, 0, "", 0);
        ASSERT_EQ(database.IsConnected(), 1);
        platform::RecordingProgress progress;
        ASSERT_EQ(DefinitiesLader(definities, database).LaadAlles(progress), "");
        // Template plug-ins this test does not build may be missing; drawing says nothing.
        meldingen.teksten.clear();

        Importeer();
        ASSERT_NE(boring, nullptr);
        ASSERT_NE(lithologie, nullptr);
        ASSERT_NE(filterData, nullptr);
        sbb5 = std::make_unique<Koppeling>(definities, lithologie, "Sbb5 lithologie direct",
                                           "Sbb5 lithologie");
        nen =
            std::make_unique<Koppeling>(definities, lithologie, "NEN 5104 grondsoort", "NEN 5104");
        tekst =
            std::make_unique<Koppeling>(definities, lithologie, "Lithologie tekst", "Tekstopmaak");
        filter = std::make_unique<Koppeling>(definities, filterData, "Filterstellingen",
                                             "Boorgatinrichting");
        for (const Koppeling* koppeling : {sbb5.get(), nen.get(), tekst.get(), filter.get()})
            ASSERT_TRUE(koppeling->Compleet());

        std::string koppelingen = "SBB5 LITHOLOGIE\tBeschrijving";
        tekstKolom.setObj(kzlClass_TekstKolomWeergave::koppelingenInstelling, &koppelingen);
        Zet(sbb5Kolom, sbb5->engine, 0, 1500);
        Zet(nenKolom, nen->engine, 1700, 1500);
        Zet(filterKolom, filter->engine, 3400, 800);
        Zet(tekstKolom, tekst->engine, 4400, 6200);
        for (LagenKolom* kolom : {&sbb5Kolom, &nenKolom}) {
            std::int32_t nummers = 1;
            kolom->setObj(kzlClass_LagenKolomWeergave::volgnummersInstelling, &nummers);
        }
        schaalKolom.GetDisplay().SetProfielSchaal(&schaal);
        schaalKolom.GetDisplay().SetFrameworkServices(&diensten);
        platform::Rect schaalRect{-1200, 0, 12500, -10000};
        schaalKolom.setObj(set_tag::scaleRect, &schaalRect);
        schaalKolom.setObj(set_tag::status, nullptr);
    }
    // The sample file read silently by the XML template made by its ProgID;
    // placed in a profile, the location hangs its columns from its ground level.
    void Importeer() {
        kzlClass_Template xml("XML.TalvenorTemplate.1");
        ASSERT_NE(xml.GetComponent(), nullptr) << xml.GetFoutmelding();
        kzlClass_DocIni instellingen;
        const TemplateImport::Stappen stappen = templatetest::ImportSteps(
            SAMPLE_BOREHOLES, kaart, definities.GetDatadefinities(), instellingen);
        TemplateInitObj record;
        const bool gelezen = TemplateImport::Voer(*xml.GetComponent(), record, stappen).ok;
        TemplateImport::GeefContextVrij(*xml.GetComponent(), record);
        ASSERT_TRUE(gelezen);
        boring = kaart.ZoekLocatie("B38E0123");
        if (!boring)
            return;
        boring->SetGeprojecteerdMaaiveld(boring->GetMaaiveld(), true);
        for (kzlClass_KolomData* data : boring->GetKolomDataLijst()) {
            if (data->GetNaam() == "LITHOLOGIE")
                lithologie = data;
            else if (data->GetKolomType() == filterKolomType && data->GetNaam() != "OMSTORTING")
                filterData = data;
        }
    }
    template <class Component>
    void Zet(Component& kolom, kzlClass_RorudozEngine& engine, std::int32_t links,
             std::int32_t breedte) {
        kolom.GetDisplay().SetProfielSchaal(&schaal);
        kolom.GetDisplay().SetFrameworkServices(&diensten);
        const platform::Rect rect{links, 0, links + breedte, -10000};
        kolom.setBoundRect(rect);
        kolom.setObj(set_tag::detailMode, nullptr);
        kolom.setObj(set_tag::widthSetting, &breedte);
        kolom.setObj(set_tag::legendEngine, &engine);
        std::int32_t herlees = 1;
        kolom.setObj(set_tag::status, &herlees);
        kolom.setBoundRect(rect);
    }

    std::vector<IKolomWeergave*> Kolommen() {
        return {&schaalKolom, &sbb5Kolom, &nenKolom, &filterKolom, &tekstKolom};
    }
    void Draw(platform::DeviceContext& dc) {
        for (IKolomWeergave* kolom : Kolommen())
            kolom->Draw(&dc, nullptr);
    }

    Meldingen meldingen;
    FrameworkServices diensten;
    kzlClass_Definities definities;
    kzlClass_LocatieKaart kaart;
    kzlClass_Locatie* boring = nullptr;
    kzlClass_KolomData* lithologie = nullptr;
    kzlClass_KolomData* filterData = nullptr;
    Schaal schaal;
    std::unique_ptr<Koppeling> sbb5;
    std::unique_ptr<Koppeling> nen;
    std::unique_ptr<Koppeling> tekst;
    std::unique_ptr<Koppeling> filter;
    YSchaalKolomInterface schaalKolom;
    LagenKolom sbb5Kolom;
    LagenKolom nenKolom;
    BoorgatInrichtingKolom filterKolom;
    TekstKolom tekstKolom;
};

std::filesystem::path DemoFolder() {
    const std::filesystem::path folder = COLUMNS_DEMO_DIR;
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

TEST_F(MonsterBoring, ReadsTheLayersAndTheFilterThroughTheShippedDataObjects) {
    EXPECT_EQ(kaart.GetLocaties().GetCount(), 2u);
    EXPECT_EQ(boring->GetMaaiveld(), 1250);
    EXPECT_EQ(boring->GetAbsoluteOnderdiepte(), 3500);
    const auto& lagen = lithologie->GetAttribuutWaarden();
    ASSERT_EQ(lagen.GetCount(), 2u);
    EXPECT_EQ(lagen.GetAt(0)->GetCode(), 800);
    EXPECT_EQ(lagen.GetAt(0)->GetWaardeTekst(),
              "BIJM=[MATE=ZW SRT=HUMUS],[SRT=KLEI] GD=Z GEOL=dekzand KL=BR LDO=800 ZMK=ZMF");
    EXPECT_EQ(lagen.GetAt(1)->GetCode(), 3500);
    // The method gives the filter's depths below ground level: that is its
    // reference level.
    EXPECT_EQ(filterData->GetMaaiveld(), 1250);
    ASSERT_EQ(filterData->GetAantalAttributen(), 2u);
    EXPECT_EQ(filterData->GetAttribuutWaarden().GetAt(0)->GetCode(), 2000);
    EXPECT_EQ(filterData->GetAttribuutWaarden().GetAt(1)->GetCode(), 3000);
    EXPECT_EQ(filterData->GetAttribuutWaarden().GetAt(1)->GetWaardeTekst(), "BOD=3000 CMP=FLT");
}

TEST_F(MonsterBoring, KeysTheLayersByTheShippedLegends) {
    const auto& sbb5Lagen = sbb5Kolom.GetDisplay().GetLagen();
    const auto& nenLagen = nenKolom.GetDisplay().GetLagen();
    ASSERT_EQ(sbb5Lagen.GetCount(), 2u);
    ASSERT_EQ(nenLagen.GetCount(), 2u);
    // SBB5 keyed from the layer's own codes, NEN 5104 from its soil type.
    EXPECT_EQ(sbb5Lagen.GetAt(0)->GetSleutel(), "Z_ZMF");
    EXPECT_TRUE(sbb5Lagen.GetAt(0)->IsDirect());
    EXPECT_EQ(nenLagen.GetAt(0)->GetSleutel(), "Z");
    EXPECT_EQ(nenLagen.GetAt(1)->GetSleutel(), "V");
    for (const auto* lagen : {&sbb5Lagen, &nenLagen}) {
        ASSERT_TRUE(lagen->GetAt(0)->GetWeergavePatroon());
        EXPECT_TRUE(lagen->GetAt(0)->GetWeergavePatroon()->HeeftComponent());
    }
    // Surface at 1.25 m above the datum, the sand to 0.8 m below it.
    EXPECT_EQ(sbb5Lagen.GetAt(0)->getBoundRect().top, schaal.DiepteNaarPapier(-1250));
    EXPECT_EQ(sbb5Lagen.GetAt(0)->getBoundRect().bottom, schaal.DiepteNaarPapier(800 - 1250));
    EXPECT_NE(sbb5Lagen.GetAt(0)->GetWeergavePatroon(), nenLagen.GetAt(0)->GetWeergavePatroon());

    ASSERT_EQ(filterKolom.GetDisplay().GetBuizen().GetCount(), 1u);
    const auto& segmenten = filterKolom.GetDisplay().GetBuizen().GetAt(0)->GetLagen();
    ASSERT_EQ(segmenten.GetCount(), 2u);
    EXPECT_EQ(segmenten.GetAt(0)->GetSleutel(), "STB");
    EXPECT_EQ(segmenten.GetAt(1)->GetSleutel(), "FLT");
    // Depths below ground level at 1.25 m above the datum, as the file gives
    // them: the filter from 2 m to 3 m below ground, 0.75 m to 1.75 m below
    // the datum.
    EXPECT_EQ(segmenten.GetAt(1)->getBoundRect().top, schaal.DiepteNaarPapier(2000 - 1250));
    EXPECT_EQ(segmenten.GetAt(1)->getBoundRect().bottom, schaal.DiepteNaarPapier(3000 - 1250));

    const auto& teksten = tekstKolom.GetDisplay().GetLagen();
    ASSERT_EQ(teksten.GetCount(), 2u);
    EXPECT_NE(teksten.GetAt(0)->GetTekst().find("dekzand"), std::string::npos);
}

TEST_F(MonsterBoring, DrawsToAnImageForReview) {
    static int argc = 1;
    static char name[] = "monster_boring";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    QImage image(1000, 820, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        platform::PainterDeviceContext dc(image);
        dc.setMapMode(platform::MapMode::anisotropic);
        dc.setWindowOrigin({-2000, 300});
        dc.setWindowExtent({15000, 12300});
        dc.setViewportExtent({1000, -820});
        Draw(dc);
    }
    const std::filesystem::path file = DemoFolder() / "monster_boring.png";
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "PNG"));
    EXPECT_GT(std::filesystem::file_size(file), 5000u);
    EXPECT_TRUE(meldingen.teksten.empty()) << meldingen.teksten.front();
}

TEST_F(MonsterBoring, DrawsToDxfThatEzdxfAuditsClean) {
    platform::RecordingDeviceContext measuring;
    const std::filesystem::path file = DemoFolder() / "monster_boring.dxf";
    kzlClass_DXFWriter writer(file.string(), measuring);
    for (IKolomWeergave* kolom : Kolommen())
        kolom->setObj(set_tag::dxfOn, nullptr);
    Draw(writer);
    ASSERT_TRUE(writer.Save());
    EXPECT_EQ(independent_readers::ezdxfCheck(file, {}), 0);
    const auto counts = independent_readers::dxflibCounts(file);
    EXPECT_GT(counts.at("LINE"), 20);
    EXPECT_GE(counts.at("TEXT"), 6);
    // The text column's descriptions are in the drawing, line by line.
    const std::string dxf = testsupport::TemporaryFolder::read(file);
    EXPECT_NE(dxf.find("dekzand"), std::string::npos);
    EXPECT_TRUE(meldingen.teksten.empty()) << meldingen.teksten.front();
}
