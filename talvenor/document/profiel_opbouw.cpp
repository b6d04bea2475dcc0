// Building and recalculating a profile: the Y-scale column, one location
// record per profile location, the automatic scales, the reference line and
// fitting the paper to the content.
#include "talvenor/document/profiel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "framework/attribuut_waarde.h"
#include "framework/contracts/kolom_weergave_interface.h"
#include "framework/display_pattern.h"
#include "framework/graphic_primitives.h"
#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"
#include "framework/kolom_data.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/datainterpretatie.h"
#include "talvenor/document/definitie_koppeling.h"
#include "talvenor/document/definities.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/gridlijn_weergave.h"
#include "talvenor/document/interpretatie_koppeling.h"
#include "talvenor/document/kolom_weergave.h"
#include "talvenor/document/locatie.h"
#include "talvenor/document/locatie_record.h"
#include "talvenor/document/main_window_messages.h"
#include "talvenor/document/posities_langs_lijn.h"
#include "talvenor/document/profiel_locatie.h"
#include "talvenor/document/profiel_maten.h"
#include "talvenor/document/profiel_tekening.h"
#include "talvenor/document/profiel_voortgang.h"
#include "talvenor/document/profiellijn.h"
#include "talvenor/document/rorudoz_engine.h"
#include "talvenor/document/talvenor_services.h"

namespace {

constexpr const char* losseKolommenActie = "Inhoud van de losse kolomweergaven bijwerken...";
constexpr const char* locatiesActie = "Inhoud van de locaties bijwerken...";

// Y-axis choices (802) that lay out the locations once more before the scales.
constexpr std::int32_t ySchaalVooraf1 = 1;
constexpr std::int32_t ySchaalVooraf2 = 3;
// Paper choice (800) that fits the paper to the content.
constexpr std::int32_t papierPassend = 2;
// Paper and margins while the content is measured, and the outer margins after.
constexpr std::int32_t onbeperktPapier = 0x7FFFFFFF;
constexpr std::int32_t onbeperktGebruikersPapier = 0x7FFFFFF5;
constexpr std::int32_t passendeBuitenMarge = 20;
// Column-header and object-number settings of a template that lacks them.
constexpr std::int32_t standaardKolomkopOrientatie = 1;
constexpr std::int32_t standaardObjectnummerOrientatie = 3;
constexpr const char* ySchaalWaardeType = "int";

// Paper y runs upwards: the upper edge is the larger y, whichever way a
// rectangle was normalised.
std::int32_t Boven(const platform::Rect& rect) {
    return std::max(rect.top, rect.bottom);
}

std::int32_t Onder(const platform::Rect& rect) {
    return std::min(rect.top, rect.bottom);
}

// A paper y above the upper edge comes just below it, one below the lower
// edge just above that.
std::int32_t Afgekapt(std::int32_t y, std::int32_t boven, std::int32_t onder) {
    // The result lies strictly inside for a value that was outside, while the edges themselves
    // pass unchanged. Between 1000 and 200, a y of 1200 becomes 999, a y of 50 becomes 201, and
    // 1000 stays 1000.
    if (y > boven) {
        return boven - 1;
    }
    if (y < onder) {
        return onder + 1;
    }
    return y;
}

// The rectangle with its left edge left and its top edge above its bottom,
// as the template gives it and the layout reads it.
platform::Rect YOmhoog(const platform::Rect& rect) {
    // A rectangle with left 5, top 10, right 1 and bottom 40 comes out as left 1, top 40, right 5
    // and bottom 10.
    return {std::min(rect.left, rect.right), Boven(rect), std::max(rect.left, rect.right),
            Onder(rect)};
}

// The first engine of a column; a loose column holds only one.
kzlClass_RorudozEngine* LosseEngine(kzlClass_KolomWeergave& kolom) {
    // The iterator belongs to the column, so calling this from within a loop over the same
    // column's engines makes that loop lose its place. The callers test the result for null.
    kolom.ResetEngineIterator();
    return kolom.GetNextRorudozEngine();
}

std::string EigenaarTekst(const kzlClass_KolomWeergave& kolom) {
    const kzlClass_Locatie* eigenaar = kolom.GetLocatieRecord();
    return " (" + (eigenaar ? eigenaar->GetId() : std::string()) + ")";
}

// The column's registered component name; a column built for a location
// record has none of its own and goes by its interpretation's component.
std::string ComponentNaam(kzlClass_KolomWeergave& kolom) {
    if (!kolom.GetNaam().empty()) {
        return kolom.GetNaam();
    }
    kzlClass_RorudozEngine* engine = LosseEngine(kolom);
    // The name is found through engine, coupling and interpretation in turn. A null at any step
    // carries through to the end and gives an empty name.
    const kzlClass_InterpretatieKoppeling* link =
        engine ? engine->GetInterpretatieKoppeling() : nullptr;
    const kzlClass_Datainterpretatie* interpretatie = link ? link->GetDatainterpretatie() : nullptr;
    return interpretatie ? interpretatie->GetComponentNaam() : std::string();
}

// The top and bottom of a profile location in world coordinates, and on paper.
struct Plaats {
    std::int32_t afstand = 0;
    std::int32_t maaiveld = 0;
    // Measured from the ground level, not from the datum: the bottom lies at onderdiepte -
    // maaiveld below the datum.
    std::int32_t onderdiepte = 0;
    platform::Point boven;
    platform::Point onder;
};

} // namespace

// The building steps as static functions. Being nested, the class reaches the profile's private
// members, and it keeps no state: what the steps share, such as the scales, the update flag and
// the records, lives in the profile. They depend on their order. Records are laid out first, the x
// scale then measures their widths, and the y scale follows and lays the records out again at the
// new scales.
class kzlClass_Profiel::Opbouw {
public:
    static void ZetYSchaalWaarde(kzlClass_KolomData& data, std::int32_t code, std::int32_t schaal);
    static void ZetRechthoeken(kzlClass_Profiel& profiel);
    static bool IsYSchaalKolom(kzlClass_KolomWeergave& kolom);
    // The first loose column whose engine shows the Y-scale column data.
    static kzlClass_KolomWeergave* ZoekYSchaalKolom(const kzlClass_Profiel& profiel);
    static void LosseKolommenBijwerken(kzlClass_Profiel& profiel);
    static void AutomatischeXSchaal(kzlClass_Profiel& profiel);
    static void AutomatischeYSchaal(kzlClass_Profiel& profiel);
    // How far the records' columns draw below their data (the scales of curves).
    static std::int32_t Onderband(const kzlClass_Profiel& profiel);
    // The paper y of a record's data bottom, kept inside the background.
    static std::int32_t DataOnder(const kzlClass_Profiel& profiel, const Plaats& plaats);
    // Where the depth axis ends: with the automatic depth scale at the
    // deepest data, so that the room kept for the curves' scales below it
    // holds no axis, ticks or cross lines; else at the background's bottom.
    static std::int32_t AsOnder(const kzlClass_Profiel& profiel);
    static void LocatieInhoudBijwerken(kzlClass_Profiel& profiel);
    static Plaats BepaalPlaats(const kzlClass_Profiel& profiel,
                               const kzlClass_ProfielLocatie& punt);
    static void ZetTekstInstellingen(const kzlClass_Profiel& profiel,
                                     kzlClass_LocatieRecord& record);
    // A new record for the profile location before the cursor's record;
    // null when the location lies outside the background.
    static kzlClass_LocatieRecord* NieuwRecord(kzlClass_Profiel& profiel,
                                               kzlClass_ProfielLocatie& punt,
                                               kzlClass_LocatieRecord* cursor);
    // False when the record was taken out and deleted.
    static bool RecordBijwerken(kzlClass_Profiel& profiel, kzlClass_LocatieRecord& record,
                                const kzlClass_ProfielLocatie& punt, bool magVerwijderen);
    static void RecordVerwijderen(kzlClass_Profiel& profiel, kzlClass_LocatieRecord* record);
    static kzlClass_DefinitieKoppeling* ZoekKoppeling(const kzlClass_Profiel& profiel,
                                                      const kzlClass_Datadefinitie& definitie);
};

void kzlClass_Profiel::Opbouw::ZetYSchaalWaarde(kzlClass_KolomData& data, std::int32_t code,
                                                std::int32_t schaal) {
    // The old attributes go first, so that the new code and scale are the single value the data
    // holds.
    data.RemoveAlleAttributen();
    auto waarde = std::make_unique<kzlClass_AttribuutWaarde>(code, schaal);
    waarde->SetDataType(ySchaalWaardeType);
    waarde->SetDataType(data.GetDataType());
    data.AddAttribuut(std::move(waarde));
}

void kzlClass_Profiel::Opbouw::ZetRechthoeken(kzlClass_Profiel& profiel) {
    // The sheet may be absent, but the background is used without a test and has to exist before
    // any layout step runs.
    if (profiel.m_pTekening) {
        profiel.m_pTekening->setBoundRect(YOmhoog(profiel.GetTemplateRect(INI_PROFILE_OUTER_RECT)));
    }
    profiel.m_pAchtergrond->setBoundRect(YOmhoog(profiel.GetTemplateRect(INI_PROFILE_INNER_RECT)));
}

bool kzlClass_Profiel::Opbouw::IsYSchaalKolom(kzlClass_KolomWeergave& kolom) {
    kzlClass_RorudozEngine* engine = LosseEngine(kolom);
    // The column is recognised by the name of the data its first engine shows. A column without an
    // engine or without data simply does not match.
    return engine && engine->GetKolomData() && engine->GetKolomData()->GetNaam() == ySchaalNaam;
}

kzlClass_KolomWeergave*
kzlClass_Profiel::Opbouw::ZoekYSchaalKolom(const kzlClass_Profiel& profiel) {
    for (kzlClass_KolomWeergave* kolom : *profiel.m_pLosseKolommen) {
        if (IsYSchaalKolom(*kolom)) {
            return kolom;
        }
    }
    return nullptr;
}

void kzlClass_Profiel::Opbouw::LosseKolommenBijwerken(kzlClass_Profiel& profiel) {
    const auto voortgang =
        MaakProfielVoortgang(profiel.m_Services.progress, profiel.m_bBijwerken,
                             static_cast<int>(profiel.m_pLosseKolommen->GetCount()));
    for (kzlClass_KolomWeergave* kolom : *profiel.m_pLosseKolommen) {
        voortgang->setAction(losseKolommenActie + EigenaarTekst(*kolom));
        voortgang->step();
        // The update flag is read here but not cleared. AllesBijwerken calls this before it
        // handles the records, so that columns and records see the same flag, and clears it at the
        // end.
        kolom->SetStatus(profiel.m_bBijwerken ? 1 : 0);
    }
}

void kzlClass_Profiel::Opbouw::AutomatischeXSchaal(kzlClass_Profiel& profiel) {
    const auto& punten = profiel.m_pProfiellijn->GetProfielLocaties();
    // One point has no length to scale, so the x scale in the settings then stays as it is.
    if (!profiel.m_bAutomatischeSchaalX || punten.GetCount() < 2) {
        return;
    }
    std::int64_t bezet = 0;
    // A record extends to the right from its location's x, so the last one needs room past the end
    // of the line. With a nonzero setting the widths of all records are taken off the room,
    // otherwise that of the first alone: three records of 400 count as 1200 or as 400. The widths
    // come from BouwKolommen, so the records must have been laid out before.
    if (profiel.GetParameter(INI_X_AS_DISTURBANCE) != 0) {
        for (const kzlClass_LocatieRecord* record : *profiel.m_pLocatieRecords) {
            bezet += record->GetBoundRect().width();
        }
    } else if (!profiel.m_pLocatieRecords->IsEmpty()) {
        bezet = (*profiel.m_pLocatieRecords->begin())->GetBoundRect().width();
    }
    const kzlClass_ProfielLocatie& laatste = **std::prev(punten.end());
    const std::int32_t lengte =
        profiel
            .AfstandLangsLijn(laatste.GetX(), laatste.GetY(),
                              profiel_maten::DiepsteOnderdiepte(laatste), laatste.GetMaaiveld())
            .first;
    // A line of 100000 on a background 20000 wide, with its left edge at the x origin and 1000
    // taken by records, leaves 19000. 100000 * 100 / 19000 is 526.3, which is rounded up to 527.
    profiel.m_pDocIni->SetParameter(
        INI_X_AS_SCALE, profiel_maten::AutomatischeXSchaal(lengte, profiel.GetAchtergrondRect(),
                                                           profiel.m_XOorsprong, bezet));
}

void kzlClass_Profiel::Opbouw::AutomatischeYSchaal(kzlClass_Profiel& profiel) {
    const auto& punten = profiel.m_pProfiellijn->GetProfielLocaties();
    const platform::Rect achtergrond = profiel.GetAchtergrondRect();
    if (profiel.m_bAutomatischeSchaalY && !punten.IsEmpty()) {
        // Both maxima start at the lowest value, so that points lying wholly below or above the
        // datum still count with their true, possibly negative, figures.
        std::int64_t top = INT64_MIN;
        std::int64_t bereik = INT64_MIN;
        for (const kzlClass_ProfielLocatie* punt : punten) {
            // The top of its data: a tube top above the ground counts.
            top = std::max<std::int64_t>(top, profiel_maten::HoogsteBovenkant(*punt));
            // The depth below the datum, not below the ground: an end depth of 10000 under a
            // ground level of 2000 reaches 8000. The subtraction is done in 64 bits because both
            // values may use the full 32-bit range.
            bereik = std::max<std::int64_t>(bereik,
                                            std::int64_t(profiel_maten::DiepsteOnderdiepte(*punt)) -
                                                punt->GetMaaiveld());
        }
        if (kzlClass_KolomData* data = profiel.ZoekKolomData(ySchaalNaam)) {
            // The datum stands where the reference level puts it: at its own
            // place, or where the content's top meets the background's top.
            const ReferentieBereik referentie = profiel.BepaalReferentieBereik();
            const std::optional<std::int32_t> vastNiveau =
                referentie.VastePlaats() ? std::optional(profiel.VastReferentieniveau())
                                         : std::nullopt;
            // Take a background from 20000 down to 0, a band of 500 below the data, a top of 2000
            // and a reach of 8000. The floor is 0 + 500 + 500 = 1000. Without a fixed place the
            // height of 10000 must fit in 19000, which gives scale 53. With the datum fixed at
            // 15000, only the 8000 below it must fit in 14000, which gives 58. Onderband measures
            // the records as they stand, so it has to run before they are laid out again.
            const profiel_maten::YSchaalWaarde waarde =
                profiel_maten::AutomatischeYSchaal(vastNiveau ? top : referentie.a, bereik,
                                                   vastNiveau, achtergrond, Onderband(profiel));
            ZetYSchaalWaarde(*data, waarde.code, waarde.schaal);
        }
        // The reference level depends on the scale: the records are placed
        // against the one of the new scale, so a ground above the datum
        // stays at the top of the background.
        profiel.BerekenReferentieniveau();
        // This second layout is needed for the scale alone: with the flag off, the loose columns
        // get status 0 and no progress is shown.
        profiel.m_bBijwerken = false;
        profiel.AllesBijwerken();
    }
    // This part also runs with a fixed scale or without points: the column keeps its left and
    // right edges and takes the height of the current background.
    if (kzlClass_KolomWeergave* kolom = ZoekYSchaalKolom(profiel)) {
        const platform::Rect rect = kolom->getBoundRect();
        kolom->setBoundRect({rect.left, Boven(achtergrond), rect.right, Onder(achtergrond)});
        kolom->SetStatus(0);
    }
}

std::int32_t kzlClass_Profiel::Opbouw::Onderband(const kzlClass_Profiel& profiel) {
    std::int32_t band = 0;
    PositiesInGebruik posities(profiel.m_pPosities, profiel.MaakPosities());
    // The records are finished at this point, so all their positions are frozen before any
    // distance is asked for. Otherwise the distances would not be tied to the layout being
    // measured.
    posities->Bevries(profiel.m_pLocatieRecords->GetCount());
    for (const kzlClass_LocatieRecord* record : *profiel.m_pLocatieRecords) {
        if (const kzlClass_ProfielLocatie* punt = record->GetLocatie()) {
            const std::int64_t onder = DataOnder(profiel, BepaalPlaats(profiel, *punt));
            // Paper y runs upwards, so a record that draws below its data has the smaller bottom:
            // data ending at 3000 and a record ending at 2400 give a band of 600. A record that
            // ends above its data gives a negative value, which loses to the starting 0.
            band = std::max(band, profiel_maten::NaarInt(onder - record->GetBoundRect().bottom));
        }
    }
    return band;
}

std::int32_t kzlClass_Profiel::Opbouw::DataOnder(const kzlClass_Profiel& profiel,
                                                 const Plaats& plaats) {
    const platform::Rect achtergrond = profiel.GetAchtergrondRect();
    // The depth below the datum is worked out in 64 bits and clamped before it goes to paper.
    // RecordBijwerken uses the same function for a record's bottom edge, so measuring and drawing
    // agree.
    return Afgekapt(profiel.DiepteNaarPapier(
                        profiel_maten::NaarInt(std::int64_t(plaats.onderdiepte) - plaats.maaiveld)),
                    Boven(achtergrond), Onder(achtergrond));
}

std::int32_t kzlClass_Profiel::Opbouw::AsOnder(const kzlClass_Profiel& profiel) {
    const std::int32_t onder = Onder(profiel.GetAchtergrondRect());
    if (!profiel.m_bAutomatischeSchaalY || profiel.m_pLocatieRecords->IsEmpty())
        return onder;
    // Starts at the upper edge and sinks to the deepest data, since a smaller y is lower on paper.
    // With data ending at 5000 and 3200 above a background bottom of 1000, the axis ends at 3200.
    std::int32_t data = Boven(profiel.GetAchtergrondRect());
    PositiesInGebruik posities(profiel.m_pPosities, profiel.MaakPosities());
    posities->Bevries(profiel.m_pLocatieRecords->GetCount());
    for (const kzlClass_LocatieRecord* record : *profiel.m_pLocatieRecords)
        if (const kzlClass_ProfielLocatie* punt = record->GetLocatie())
            data = std::min(data, DataOnder(profiel, BepaalPlaats(profiel, *punt)));
    return std::max(onder, data);
}

void kzlClass_Profiel::Opbouw::LocatieInhoudBijwerken(kzlClass_Profiel& profiel) {
    // After AllesBijwerken, only an automatic scale can have changed what the records show. With
    // both scales fixed their content still holds and this pass is skipped.
    if (profiel.m_bAutomatischeSchaalX || profiel.m_bAutomatischeSchaalY) {
        profiel.BerekenReferentieniveau();
        const bool tonen = profiel.m_bBijwerken && !profiel.m_pLocatieRecords->IsEmpty();
        const auto voortgang =
            MaakProfielVoortgang(profiel.m_Services.progress, tonen,
                                 static_cast<int>(profiel.m_pLocatieRecords->GetCount()));
        if (tonen) {
            voortgang->setAction(locatiesActie);
        }
        for (kzlClass_LocatieRecord* record : *profiel.m_pLocatieRecords) {
            voortgang->step();
            record->Herbereken(profiel.m_bBijwerken);
            profiel.m_bBijwerken = false;
        }
    }
    if (profiel.m_pProfiellijn->GetProfielLocaties().GetCount() >= 2) {
        profiel.m_pGridlijn1->ClearPoints();
        profiel.m_pGridlijn2->ClearPoints();
        for (kzlClass_GridlijnWeergave* gridlijn : *profiel.m_pGridlijnen) {
            gridlijn->ClearPoints();
        }
    }
}

Plaats kzlClass_Profiel::Opbouw::BepaalPlaats(const kzlClass_Profiel& profiel,
                                              const kzlClass_ProfielLocatie& punt) {
    Plaats plaats;
    plaats.maaiveld = punt.GetMaaiveld();
    plaats.onderdiepte = profiel_maten::DiepsteOnderdiepte(punt);
    plaats.afstand =
        profiel.AfstandLangsLijn(punt.GetX(), punt.GetY(), plaats.onderdiepte, plaats.maaiveld)
            .first;
    // World y counts downwards from the datum while a ground level counts upwards, hence the minus
    // sign. With a ground level of 2000 and an end depth of 10000, the top lies at -2000 and the
    // bottom at 8000. The x of both points comes from the same distance along the line.
    profiel.WereldNaarPapier(plaats.afstand, -plaats.maaiveld, plaats.boven);
    profiel.WereldNaarPapier(
        plaats.afstand, profiel_maten::NaarInt(std::int64_t(plaats.onderdiepte) - plaats.maaiveld),
        plaats.onder);
    return plaats;
}

void kzlClass_Profiel::Opbouw::ZetTekstInstellingen(const kzlClass_Profiel& profiel,
                                                    kzlClass_LocatieRecord& record) {
    const kzlClass_DocIni& docIni = *profiel.m_pDocIni;
    auto parameter = [&docIni](int code, std::int32_t standaard) {
        // The default is filled in beforehand, so it stands when GetParameter does not supply a
        // value.
        std::int32_t waarde = standaard;
        docIni.GetParameter(code, &waarde);
        return waarde;
    };
    platform::LogicalFont font;
    record.SetKolomkopWeergeven(parameter(INI_SHOW_KOLOMKOPPEN, 0) != 0);
    record.SetKolomkopOrientatie(
        parameter(INI_KOLOMKOPPEN_ORIENTATIE, standaardKolomkopOrientatie));
    // Without a font in the settings the record keeps the one it has. The font variable is shared
    // with the object numbers below, where it is likewise used after a successful read.
    if (docIni.GetFontParameter(INI_KOLOMKOPPEN_FONT, &font)) {
        record.SetKolomkopFont(font);
    }
    record.SetObjectnummerWeergeven(parameter(INI_SHOW_OBJECTNUMMERS, 0) != 0);
    record.SetObjectnummerOrientatie(
        parameter(INI_OBJECTNUMMERS_ORIENTATIE, standaardObjectnummerOrientatie));
    if (docIni.GetFontParameter(INI_OBJECTNUMMERS_FONT, &font)) {
        record.SetObjectnummerFont(font);
    }
}

kzlClass_LocatieRecord* kzlClass_Profiel::Opbouw::NieuwRecord(kzlClass_Profiel& profiel,
                                                              kzlClass_ProfielLocatie& punt,
                                                              kzlClass_LocatieRecord* cursor) {
    const Plaats plaats = BepaalPlaats(profiel, punt);
    const platform::Rect achtergrond = profiel.GetAchtergrondRect();
    const std::int32_t boven = Boven(achtergrond);
    const std::int32_t onder = Onder(achtergrond);
    const std::int32_t x = plaats.onder.x;
    // With an automatic x scale a location outside the background is accepted: the scale is
    // computed later from the points and records, and may bring it inside. Refusing it here would
    // leave it without a record.
    if ((x < achtergrond.left || x > achtergrond.right) && !profiel.m_bAutomatischeSchaalX) {
        return nullptr;
    }
    auto binnen = [&](platform::Point p) {
        return p.x >= achtergrond.left && p.x <= achtergrond.right && p.y <= boven && p.y >= onder;
    };
    // The rectangle starts without width. RecordBijwerken gives it one after the columns have been
    // built.
    platform::Rect rect{x, plaats.boven.y, x, plaats.onder.y};
    if (!(binnen(plaats.boven) && binnen(plaats.onder)) && !profiel.m_bAutomatischeSchaalY) {
        // The ground level lies below the background's lower edge, so nothing of this location
        // would show. In the other cases the part outside is cut off: on a background from 1000
        // down to 200, a record from 1200 to 50 becomes 999 to 201.
        if (plaats.boven.y < onder) {
            return nullptr;
        }
        rect.top = Afgekapt(rect.top, boven, onder);
        rect.bottom = Afgekapt(rect.bottom, boven, onder);
    }
    auto record = std::make_unique<kzlClass_LocatieRecord>(&punt, &profiel, rect);
    record->SetDetailModus(profiel.m_DetailModus);
    record->AttachGlobalPatern(profiel.m_pGlobaalPatroon.get());
    record->setPaternToGlobal();
    // The record list takes ownership, and the plain pointer is what the sheet and the caller work
    // with. The sheet inserts it before the same cursor, so that both lists keep the same order.
    kzlClass_LocatieRecord* nieuw =
        profiel.m_pLocatieRecords->InsertBefore(cursor, std::move(record));
    if (profiel.m_pTekening) {
        profiel.m_pTekening->GetObjectList()->InsertBefore(cursor, nieuw);
    }
    return nieuw;
}

void kzlClass_Profiel::Opbouw::RecordVerwijderen(kzlClass_Profiel& profiel,
                                                 kzlClass_LocatieRecord* record) {
    // The sheet holds a plain pointer, so it must drop the record before the list lets it go. The
    // caller may not use the record afterwards.
    if (profiel.m_pTekening) {
        profiel.m_pTekening->RemoveObject(record);
    }
    profiel.m_pLocatieRecords->Release(record);
}

bool kzlClass_Profiel::Opbouw::RecordBijwerken(kzlClass_Profiel& profiel,
                                               kzlClass_LocatieRecord& record,
                                               const kzlClass_ProfielLocatie& punt,
                                               bool magVerwijderen) {
    const Plaats plaats = BepaalPlaats(profiel, punt);
    const platform::Rect achtergrond = profiel.GetAchtergrondRect();
    const bool buitenX = plaats.onder.x < achtergrond.left || plaats.onder.x > achtergrond.right;
    if (buitenX && !profiel.m_bAutomatischeSchaalX) {
        // A record that was just made is passed with magVerwijderen false, because AllesBijwerken
        // counts it as done straight afterwards. For an existing record, false as the result tells
        // the caller that its reference is dead.
        if (magVerwijderen) {
            RecordVerwijderen(profiel, &record);
            return false;
        }
        return true;
    }
    // Unlike a location beyond the sides, one whose ground lies below the background keeps its
    // record, untouched, and it still counts as done.
    if (plaats.boven.y < Onder(achtergrond) && !profiel.m_bAutomatischeSchaalY) {
        return true;
    }
    // The columns determine the width, so they are built before it is read. The width is then
    // carried over to the new place: at x 3000 a record 400 wide runs from 3000 to 3400.
    // Recalculating comes last, when the rectangle is final.
    record.BouwKolommen(*profiel.m_pKoppelingen, *profiel.m_pDocIni, profiel.m_pDefinities);
    const std::int32_t breedte = record.GetBoundRect().width();
    const std::int32_t top = Afgekapt(profiel.DiepteNaarPapier(-plaats.maaiveld),
                                      Boven(achtergrond), Onder(achtergrond));
    const std::int32_t bottom = DataOnder(profiel, plaats);
    record.SetBoundRect({plaats.onder.x, top,
                         profiel_maten::NaarInt(std::int64_t(plaats.onder.x) + breedte), bottom});
    record.Herbereken(profiel.m_bBijwerken);
    return true;
}

kzlClass_DefinitieKoppeling*
kzlClass_Profiel::Opbouw::ZoekKoppeling(const kzlClass_Profiel& profiel,
                                        const kzlClass_Datadefinitie& definitie) {
    const std::string sleutel = KeyText(definitie.GetNaam());
    kzlClass_DefinitieKoppeling* gevonden = nullptr;
    for (kzlClass_DefinitieKoppeling* koppeling : *profiel.m_pKoppelingen) {
        const kzlClass_Datadefinitie* eigen = koppeling->GetDataDefinitie();
        if (eigen && KeyText(eigen->GetNaam()) == sleutel) {
            // The search runs on after a match, so among couplings with the same name the last one
            // wins. Names are compared through KeyText on both sides.
            gevonden = koppeling;
        }
    }
    return gevonden;
}

void kzlClass_Profiel::Herbereken() {
    // While the profile is being serialised, its loose columns and column data are left in place.
    // The same test below keeps a second Y-scale column from being made.
    if (!m_bSerialiseren) {
        VerwijderLosseKolommenEnKolomData();
        InitKolomData();
    }
    Opbouw::ZetRechthoeken(*this);
    // The old records go before the layout starts, so that AllesBijwerken builds them anew from
    // the points instead of updating them.
    VerwijderLocatieRecords();
    MaakGridlijnen();
    for (kzlClass_GridlijnWeergave* gridlijn : {m_pGridlijn1.get(), m_pGridlijn2.get()}) {
        gridlijn->AttachGlobalPatern(m_pGlobaalPatroon.get());
        gridlijn->setPaternToGlobal();
    }
    if (!m_bSerialiseren) {
        // Must come before BijwerkenKolommen, which looks this column up to give it its height and
        // its scale rectangle.
        MaakYSchaalKolom();
    }
    BijwerkenKolommen();
    if (m_bSelecteerEerste) {
        SelecteerEerste();
    }
}

void kzlClass_Profiel::BijwerkenKolommen() {
    Opbouw::ZetRechthoeken(*this);
    // Both flags are read from the settings again at each layout, which also restores them after
    // PapierAanpassen has switched them off for measuring.
    m_bAutomatischeSchaalX = GetParameter(INI_X_SCALE_AUTOMATIC) != 0;
    m_bAutomatischeSchaalY = GetParameter(INI_Y_SCALE_AUTOMATIC) != 0;
    // Taken at the start, because LocatieInhoudBijwerken clears the points of this grid line
    // further on.
    m_LaagsteHoogte = m_pGridlijn1->GetLowestHeight();
    m_HoogsteHoogte = m_pGridlijn1->GetHighestHeight();
    BerekenReferentieniveau();

    const std::int32_t yKeuze = GetParameter(INI_WIZ_YSCHAALINSTELLING_KEUZE);
    if (yKeuze == ySchaalVooraf1 || yKeuze == ySchaalVooraf2) {
        // AllesBijwerken clears the flag. It is put aside and restored around this extra layout,
        // so that the main pass below still runs as the update that was asked for.
        const bool bijwerken = m_bBijwerken;
        m_bBijwerken = false;
        AllesBijwerken();
        m_bBijwerken = bijwerken;
    }
    Opbouw::LosseKolommenBijwerken(*this);
    // From here the order matters. This layout gives the records their widths, from which the x
    // scale is computed; the y scale then measures how far they draw below their data and lays
    // them out again with both new scales. The records' content is recalculated last.
    AllesBijwerken();
    Opbouw::AutomatischeXSchaal(*this);
    Opbouw::AutomatischeYSchaal(*this);
    Opbouw::LocatieInhoudBijwerken(*this);

    const platform::Rect achtergrond = GetAchtergrondRect();
    for (kzlClass_KolomWeergave* kolom : *m_pLosseKolommen) {
        if (!Opbouw::IsYSchaalKolom(*kolom)) {
            continue;
        }
        if (IKolomWeergave* component = kolom->GetComponent()) {
            // Wider than the background by one column width on either side. Its lower end comes
            // from AsOnder, which reads the records and therefore needs them in their final state.
            platform::Rect bereik{achtergrond.left - ySchaalKolomBreedte, Boven(achtergrond),
                                  achtergrond.right + ySchaalKolomBreedte, Opbouw::AsOnder(*this)};
            component->setObj(kolom_weergave::set_tag::scaleRect, &bereik);
        }
        // AllesBijwerken may have emptied the sheet, so the column is put on it again here.
        AanTekening(kolom);
    }
}

// Walks the points and the records side by side. klaar counts the finished records at the front
// and is therefore also the index of the cursor. With points A, B, C and records A, C: A is
// updated and the cursor moves to C; B gets a new record before C while the cursor stays; C then
// matches and is updated at index 2.
void kzlClass_Profiel::AllesBijwerken() {
    Opbouw::LosseKolommenBijwerken(*this);
    auto& records = *m_pLocatieRecords;
    const std::vector<kzlClass_ProfielLocatie*> punten =
        m_pProfiellijn->GetProfielLocaties().GetElements();
    if (punten.size() < records.GetCount()) {
        // Fewer points than records: every record is built again. The sheet
        // loses all its parts; the Y-scale column returns with the layout.
        if (m_pTekening) {
            // The sheet is emptied while the records it points to still exist.
            m_pTekening->GetObjectList()->RemoveAll();
        }
        records.RemoveAll();
    }
    // Determined after the possible clearing, so a layout that starts without records does not ask
    // for a progress display.
    const bool tonen = m_bBijwerken && !records.IsEmpty();
    const auto voortgang =
        MaakProfielVoortgang(m_Services.progress, tonen, static_cast<int>(records.GetCount()));
    if (tonen) {
        voortgang->setAction(locatiesActie);
    }

    kzlClass_LocatieRecord* cursor = records.IsEmpty() ? nullptr : *records.begin();
    // The records before the cursor are done: their positions are kept.
    PositiesInGebruik posities(m_pPosities, MaakPosities());
    std::size_t klaar = 0;
    for (kzlClass_ProfielLocatie* punt : punten) {
        posities->Bevries(klaar);
        if (m_bBijwerken) {
            voortgang->step();
            if (cursor) {
                voortgang->setAction(" (" + punt->GetLocatieNamen() + ")");
            }
        }
        if (cursor) {
            Opbouw::ZetTekstInstellingen(*this, *cursor);
        }
        // A record belongs to a point by identity, not by name or position, so another point
        // object with equal values still gets a record of its own.
        if (!cursor || cursor->GetLocatie() != punt) {
            if (kzlClass_LocatieRecord* nieuw = Opbouw::NieuwRecord(*this, *punt, cursor)) {
                // The text settings are in place before RecordBijwerken builds the columns and
                // recalculates, so the new record is laid out with them from the start.
                Opbouw::ZetTekstInstellingen(*this, *nieuw);
                Opbouw::RecordBijwerken(*this, *nieuw, *punt, false);
                ++klaar;
                continue;
            }
        }
        if (cursor) {
            // The next record is fetched first, because the update may delete the current one. In
            // that case klaar stays put: with the cursor at index 1, deleting it moves the record
            // from index 2 to 1, which is again klaar.
            kzlClass_LocatieRecord* volgende =
                klaar + 1 < records.GetCount() ? records.GetAt(klaar + 1) : nullptr;
            if (Opbouw::RecordBijwerken(*this, *cursor, *punt, true))
                ++klaar;
            cursor = volgende;
        }
    }
    // The update has been used up: later layouts in the same run pass false on to the columns and
    // records.
    m_bBijwerken = false;
    // What is left over stands behind the finished records, so it is taken off the end until there
    // is at most one record per point.
    while (records.GetCount() > punten.size()) {
        Opbouw::RecordVerwijderen(*this, *std::prev(records.end()));
    }
}

bool kzlClass_Profiel::PapierAanpassen() {
    kzlClass_DocIni& docIni = *m_pDocIni;
    // The content is measured on paper that sets practically no limit and has no outer margins, so
    // that it takes its natural size. These are the real settings, not a copy, so the measures
    // below must overwrite them before the next layout.
    docIni.SetParameter(INI_X_SIZE, onbeperktPapier);
    docIni.SetParameter(INI_Y_SIZE, onbeperktPapier);
    docIni.SetParameter(INI_USER_X_SIZE, onbeperktGebruikersPapier);
    docIni.SetParameter(INI_USER_Y_SIZE, onbeperktGebruikersPapier);
    for (int code : {INI_OUTER_LEFT_MARGE, INI_OUTER_RIGHT_MARGE, INI_OUTER_TOP_MARGE,
                     INI_OUTER_BOTTOM_MARGE}) {
        docIni.SetParameter(code, 0);
    }
    // An automatic scale would stretch the content over the huge paper instead of measuring it at
    // the scale in the settings.
    m_bAutomatischeSchaalX = false;
    m_bAutomatischeSchaalY = false;

    const platform::Rect inhoud = BerekenInhoudRect();
    constexpr int binnenMarges[] = {INI_INNER_LEFT_MARGE, INI_INNER_RIGHT_MARGE,
                                    INI_INNER_TOP_MARGE, INI_INNER_BOTTOM_MARGE};
    std::array<std::int32_t, 4> marge = {};
    for (int i = 0; i < 4; ++i) {
        marge[i] = GetParameter(binnenMarges[i]);
    }
    const std::int32_t kop = GetParameter(PROFIEL_HEADER_HEIGHT);
    const std::int32_t voet = GetParameter(PROFIEL_FOOTER_HEIGHT);

    // Content of 18000 by 25000 with inner margins 500, 500, 300 and 200, a header of 1000 and a
    // footer of 800 gives paper of 19000 by 27300.
    const platform::Size papier = profiel_maten::PassendPapier(inhoud, marge, kop, voet);
    docIni.SetParameter(INI_X_SIZE, papier.cx);
    docIni.SetParameter(INI_USER_X_SIZE, papier.cx);
    docIni.SetParameter(INI_Y_SIZE, papier.cy);
    docIni.SetParameter(INI_USER_Y_SIZE, papier.cy);
    for (int code : {INI_OUTER_LEFT_MARGE, INI_OUTER_RIGHT_MARGE, INI_OUTER_TOP_MARGE,
                     INI_OUTER_BOTTOM_MARGE}) {
        docIni.SetParameter(code, passendeBuitenMarge);
    }
    for (int i = 0; i < 4; ++i) {
        docIni.SetParameter(binnenMarges[i], marge[i]);
    }
    PostToMainWindow(m_Services.mainWindow, main_window_message::profielGewijzigd, 0, 0);
    return true;
}

void kzlClass_Profiel::InstellingenToepassen(bool bijwerken) {
    // The paper is fitted before the layout, so that BijwerkenKolommen takes its rectangles from
    // the new size.
    if (GetParameter(INI_WIZ_PAPIERINSTELLING_KEUZE) == papierPassend) {
        PapierAanpassen();
    }
    // Has to precede BijwerkenKolommen, whose layout uses up the update flag. Without it the
    // profile is only laid out again.
    if (bijwerken) {
        SetBijwerken();
    }
    BijwerkenKolommen();
    PostToMainWindow(m_Services.mainWindow, main_window_message::profielGewijzigd, 0, 0);
}

void kzlClass_Profiel::SetYSchaalInstellingen(std::int32_t code, std::int32_t schaal) {
    kzlClass_KolomData* data = ZoekKolomData(ySchaalNaam);
    if (data) {
        Opbouw::ZetYSchaalWaarde(*data, code, schaal);
    }
    // The value has been stored by now, even when there is no column to show it.
    kzlClass_KolomWeergave* kolom = Opbouw::ZoekYSchaalKolom(*this);
    if (!kolom) {
        return;
    }
    const platform::Rect achtergrond = GetAchtergrondRect();
    const platform::Rect rect = kolom->getBoundRect();
    kolom->setBoundRect({rect.left, Boven(achtergrond), rect.right, Onder(achtergrond)});
    if (kzlClass_RorudozEngine* engine = LosseEngine(*kolom)) {
        // The engine the column already holds is bound to the data that carry the new value and
        // then handed back to the column, before the status is set.
        engine->SetKolomData(data);
        engine->SetAlleenKolomData(true);
        kolom->AddRorudozEngine(engine, false);
    }
    kolom->SetStatus(0);
}

void kzlClass_Profiel::ComponentInstellingenToepassen() {
    auto toepassen = [this](kzlClass_KolomWeergave& kolom) {
        // The settings are looked up by component name. A column whose component has no list in
        // the settings keeps what it has.
        if (const auto* regels = m_pDocIni->ZoekComponentParameterLijst(ComponentNaam(kolom))) {
            kolom.SetInstellingen(*regels);
        }
    };
    for (kzlClass_KolomWeergave* kolom : *m_pLosseKolommen) {
        toepassen(*kolom);
    }
    for (kzlClass_LocatieRecord* record : *m_pLocatieRecords) {
        for (kzlClass_KolomWeergave* kolom : record->GetKolomLijst()) {
            toepassen(*kolom);
        }
    }
}

// Turns the stored lines into couplings between definitions, interpretations and legends. The
// legend lines do the work; the definition lines are read only to be written back as applied.
// Couplings are added or given a new width, and those the lines do not mention stay as they are.
void kzlClass_Profiel::KoppelingenToepassen(kzlClass_DocIni& instellingen) {
    kzlClass_DocIni::Regels definitieRegels;
    kzlClass_DocIni::Regels legendaRegels;
    instellingen.GetLijst(DEF_INTERPRET_KOPPELING, definitieRegels);
    instellingen.GetLijst(INTERPRET_RORUDOZ_KOPPELING, legendaRegels);

    for (const std::string& regel : legendaRegels) {
        // The extra tabs make sure that a line with missing fields still yields three parts, the
        // absent ones empty. A line with KLEI, KLEUR and 25 sets a width of 25; without the 25 the
        // interpretation's own width is used.
        std::string rest = regel + "\t\t\t";
        const std::string interpretatieNaam = ToUpper(sGetNextPart(rest, "\t"));
        const std::string legendaNaam = ToUpper(sGetNextPart(rest, "\t"));
        const std::string breedteTekst = TrimStr(sGetNextPart(rest, "\t"));

        kzlClass_Datainterpretatie* interpretatie =
            m_pDefinities->ZoekDatainterpretatie(interpretatieNaam, std::string());
        kzlClass_Rorudoz* legenda = m_pDefinities->ZoekRorudoz(legendaNaam, std::string());
        // A line naming an unknown interpretation or legend is passed over, and the lines after it
        // still count.
        if (!interpretatie || !legenda) {
            continue;
        }
        kzlClass_Datadefinitie* definitie =
            m_pDefinities->ZoekDatainterpretatieInDefinitie(interpretatieNaam);
        if (!definitie) {
            continue;
        }
        kzlClass_DefinitieKoppeling* koppeling = Opbouw::ZoekKoppeling(*this, *definitie);
        // An existing coupling is reused, so several lines for one definition end up in the same
        // coupling. A new one is owned by the list.
        if (!koppeling) {
            koppeling =
                m_pKoppelingen->Add(std::make_unique<kzlClass_DefinitieKoppeling>(definitie));
        }
        const long breedte =
            breedteTekst.empty() ? interpretatie->GetKolomBreedte() : StrToInt(breedteTekst);
        kzlClass_InterpretatieKoppeling* link = koppeling->ZoekKoppeling(interpretatie, legenda);
        if (!link) {
            link = koppeling->GetInterpretatieKoppelingen().Add(
                std::make_unique<kzlClass_InterpretatieKoppeling>(interpretatie, legenda, breedte));
        }
        // Also done for a link that already existed, so the width in the line replaces the old
        // one; when a pair occurs twice, the last line decides.
        link->SetKolomBreedte(breedte);
    }
    // The lists are stored as they were read, including any lines that were passed over, in the
    // same settings object they came from.
    instellingen.SetLijst(DEF_INTERPRET_KOPPELING_TOEGEPAST, definitieRegels);
    instellingen.SetLijst(INTERPRET_RORUDOZ_KOPPELING_TOEGEPAST, legendaRegels);
}
