#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/templates/gef/gef_context.h"
#include "plugins/templates/gef/sondix_user_interface.h"

class kzlClass_Datadefinitie;
class kzlClass_KolomData;
class kzlClass_LocatieKaart;

// What the reading shows while it runs: the texts of the reading window's
// fields and its progress bar. Reading runs on the user-interface thread
// without a turn of the event loop, so the window is repainted on request.
class SonderingWeergave {
public:
    virtual ~SonderingWeergave() = default;
    virtual void ZetTekst(int veld, const std::string& tekst) = 0;
    virtual void ZetVoortgang(int bereik, int positie) = 0;
    virtual void StapVoortgang() = 0;
    virtual void Verversen() = 0;
};

// The reading behind the Sondix template's reading window: every chosen GEF
// file, in order, becomes one sounding location in the location map, with its
// header data and one column data "sonderingcurves" holding a record per
// scan. A file the GEF reader rejects gives no location; it is listed in the
// report shown at the end, and so is every file read with errors or warnings.
class SonderingLezer {
public:
    // Fields of the reading window.
    static constexpr int veldObjectId = 206;
    static constexpr int veldDiepte = 207;
    static constexpr int veldActie = 215;
    static constexpr int veldToegevoegd = 216;

    // Status until the reading has run: it ended in its start.
    static constexpr std::int32_t statusNietGestart = -2;

    // The data definitions of the location and of its curves.
    static constexpr const char* sonderingDefinitie = "SONDERING";
    static constexpr const char* curveDefinitie = "SDS 3.2 SONDERINGCURVE";
    static constexpr const char* kolomNaam = "sonderingcurves";

    // Map and definitions are borrowed; either may be null.
    SonderingLezer(kzlClass_LocatieKaart* kaart, const DatadefinitieLijst* definities,
                   std::vector<std::string> bestanden);

    // The checks before reading: the location map, then the two data
    // definitions (asking for an alternative when one is missing). False when
    // the reading cannot start; the status then stays statusNietGestart.
    bool Start(SondixUserInterface& ui);
    // Reads every file; status 0.
    void LeesBestanden();
    // Without a window: the checks, every file, the report; the status.
    std::int32_t Voer(SondixUserInterface& ui);
    // The user's cancel before reading: status 1.
    void Annuleer();

    bool IsGeannuleerd() const { return m_bGeannuleerd; }
    std::int32_t GetStatus() const { return m_Status; }
    void SetWeergave(SonderingWeergave* weergave) { m_pWeergave = weergave; }

    // The report shown at the end: the files not read, one line each with the
    // reason, then the files read with errors or warnings, each followed by
    // them; empty when every file was read without either.
    std::string GetVerslag() const;
    // Shows the report when it is not empty.
    void ToonVerslag(platform::MessageSink& sink) const;

    // The channel code of a column: the CPT code of its quantity number, else
    // its name without blanks in upper case.
    static std::string KanaalNaam(int grootheid, const std::string& kolomNaam);

private:
    kzlClass_Datadefinitie* ZoekDatadefinitie(const std::string& naam) const;
    bool ControleerDatadefinitie(SondixUserInterface& ui, const std::string& naam,
                                 const std::string& getoondeNaam,
                                 kzlClass_Datadefinitie*& gekozen) const;
    void LeesGEFBestand(const std::string& pad, int index);
    std::string MaakKopgegevens(gef_context& gef);
    void VoegKopgegevenToe(const std::string& code, const std::string& waarde, std::string& tekst);
    void LeesCurves(gef_context& gef, kzlClass_KolomData& kolomData);
    std::string EenhedenTekst(gef_context& gef) const;
    std::string RijTekst(gef_context& gef, int scan) const;
    void ZetTekst(int veld, const std::string& tekst);
    void Verversen();

    kzlClass_LocatieKaart* m_pKaart;
    const DatadefinitieLijst* m_pDefinities;
    std::vector<std::string> m_Bestanden;
    kzlClass_Datadefinitie* m_pSonderingDefinitie = nullptr;
    kzlClass_Datadefinitie* m_pCurveDefinitie = nullptr;
    SonderingWeergave* m_pWeergave = nullptr;
    std::int32_t m_Status = statusNietGestart;
    bool m_bGeannuleerd = false;
    std::string m_NietIngelezen;
    std::string m_MetMeldingen;
};
