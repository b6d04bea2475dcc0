#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plugins/templates/common/reading_frame.h"

class kzlClass_KolomData;
class kzlClass_ProfielLocatie;
class kzlClass_SetManager;
class TarvikQuery;

// The reading behind TarvikSondering's reading window: one sounding of the
// Tarvik database, from its normal environment (spa_location,
// cpt_cone_pentr_tst, cpt_trace_value) or, when that does not know the
// identifier, from its import environment (cpt_cone_pentr_tst_imp,
// cpt_trace_value_imp, cpt_trace_imp). It becomes a profile location, a
// location with its header data and one column "sonderingcurves" with a
// record per measurement. An identifier neither knows cannot be read.
class TarvikSonderingLezer : public ReadingSteps {
public:
    TarvikSonderingLezer(kzlClass_SetManager& verbinding, std::string id);

    std::string VensterNaam() const override { return "dlg_GetSonderingData"; }
    std::vector<DefinitieVraag> Definities() const override;
    std::optional<std::string> Open(ReadingFrame& kader) override;
    int AantalObjecten() const override { return 1; }
    void LeesObject(int index, ReadingFrame& kader) override;
    std::string Verslag() const override { return {}; }

    // The units of the measurements: channel:unit entries joined with ";".
    std::string EenhedenTekst();

private:
    enum class Omgeving { normaal, import };

    bool IsNormaleSondering();
    bool IsImportSondering();
    std::string LeesLocatie(kzlClass_ProfielLocatie* punt);
    std::string LeesImportLocatie(kzlClass_ProfielLocatie* punt);
    void LeesNummerEnDiepte(const TarvikQuery& rij, std::string& kop);
    void LeesCurves(kzlClass_KolomData& kolomData);
    void VoegKopgegevenToe(const std::string& code, const std::string& waarde, std::string& tekst);
    void Melding(const std::string& tabel);
    void Tekst(int veld, const std::string& tekst);

    kzlClass_SetManager& m_Verbinding;
    std::string m_Id;
    Omgeving m_Omgeving = Omgeving::normaal;
    ReadingFrame* m_pKader = nullptr;
    std::string m_Identificatie;
    std::int32_t m_X = 0;
    std::int32_t m_Y = 0;
    std::int32_t m_Maaiveld = 0;
    std::int32_t m_Onderdiepte = 0;
};
