#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "plugins/templates/common/template_user_interface.h"

class kzlClass_Locatie;
class kzlClass_LocatieKaart;
class ReadingFrame;

// A data definition the reading needs: the name it is looked up by, the name
// its question shows and the question's caption.
struct DefinitieVraag {
    std::string naam;
    std::string getoondeNaam;
    std::string titel;
};

// What the reading shows while it runs: the texts of the reading window's
// fields and its progress bar.
class ReadingView {
public:
    virtual ~ReadingView() = default;
    virtual void ZetTekst(int veld, const std::string& tekst) = 0;
    virtual void ZetVoortgang(int bereik, int positie) = 0;
    virtual void Verversen() = 0;
};

// The part of a template's reading that differs per template: the data
// definitions it needs and its objects, read one at a time.
class ReadingSteps {
public:
    virtual ~ReadingSteps() = default;
    // The reading window's class, named in the message about a missing map.
    virtual std::string VensterNaam() const = 0;
    // The label of the source field until the reading sets it.
    virtual std::string BronLabel() const { return "Bestand"; }
    virtual std::vector<DefinitieVraag> Definities() const = 0;
    // Prepares the objects (the frame's definitions are chosen by now); the
    // error text when they cannot be had.
    virtual std::optional<std::string> Open(ReadingFrame& frame) = 0;
    virtual int AantalObjecten() const = 0;
    virtual void LeesObject(int index, ReadingFrame& frame) = 0;
    // The report shown at the end: the objects left out or not read, and
    // why; empty when there is nothing to tell.
    virtual std::string Verslag() const = 0;
    // What a batch job must see of the report, on one line: what was read
    // but draws nothing, and what is drawn without the rows or values that
    // lie beyond the drawing. Empty when there is nothing such.
    virtual std::string Afsluitregel() const { return {}; }
};

// The frame every template's reading runs in: the checks before reading (the
// location map, each data definition, asking for an alternative when one is
// missing), then one object per step, so that a window can give the event
// loop a turn between objects and honour a cancel there, and a report at the
// end of the objects left out. A process without windows runs it all at once
// with the default answers (Voer).
class ReadingFrame {
public:
    // Fields of the reading window; the source field's label is set like a field.
    static constexpr int veldBronLabel = 223;
    static constexpr int veldBron = 205;
    static constexpr int veldObjectId = 206;
    static constexpr int veldDiepte = 207;
    static constexpr int veldActie = 215;
    static constexpr int veldDetail = 216;

    // Status until the checks have passed: the reading ended in its start.
    static constexpr std::int32_t statusNietGestart = -2;
    // The objects could not be had, or not one of them could be read.
    static constexpr std::int32_t statusFout = 2;

    // Map and definitions are borrowed; either may be null.
    ReadingFrame(kzlClass_LocatieKaart* kaart, const DatadefinitieLijst* definities,
                 ReadingSteps& stappen);

    // The checks; false when the reading cannot start (status stays -2).
    bool Start(TemplateUserInterface& ui);
    // Opens the objects; false, with the error shown and status 2, when they
    // cannot be had.
    bool Open();
    // Reads the next object; false when none is left, the status then set.
    bool Stap();
    // Asks whether to stop; on Yes the status becomes 1 and nothing more is read.
    bool VraagAnnuleren();
    // Shows the report when there is one.
    void ToonVerslag() const;
    // Without a window: the checks, every object, the report; the status.
    std::int32_t Voer(TemplateUserInterface& ui);

    std::int32_t GetStatus() const { return m_Status; }
    bool IsGeannuleerd() const { return m_bGeannuleerd; }
    void SetWeergave(ReadingView* weergave) { m_pWeergave = weergave; }

    // For the steps.
    kzlClass_LocatieKaart& Kaart() const { return *m_pKaart; }
    std::string BronLabel() const { return m_Stappen.BronLabel(); }
    // Who is asked, from Start on.
    TemplateUserInterface& Ui() const { return *m_pUi; }
    // The definition chosen for the steps' definition of that index.
    kzlClass_Datadefinitie* Definitie(std::size_t index) const;
    // The location for this identification: a new one appended to the map
    // and given the id, or the one already there emptied when the user wants
    // it overwritten; null when the user keeps the one there.
    kzlClass_Locatie* LocatieVoor(const std::string& id);
    // The object being read could not be read (the steps list it in their
    // report); when not one object could be read the status becomes 2.
    void Mislukt() { ++m_Mislukt; }
    // Nothing more can be read (the source went away): the reason is shown,
    // no further object is read and the status becomes 2.
    void Afbreken(const std::string& reden);
    void ZetTekst(int veld, const std::string& tekst);
    void Verversen();

private:
    kzlClass_Datadefinitie* ZoekDatadefinitie(const std::string& naam) const;
    // The map's first location with the id, from an index of its locations
    // that follows the locations appended since it was made.
    kzlClass_Locatie* ZoekLocatie(const std::string& id);
    bool ControleerDatadefinitie(const DefinitieVraag& vraag);

    kzlClass_LocatieKaart* m_pKaart;
    const DatadefinitieLijst* m_pDefinities;
    ReadingSteps& m_Stappen;
    TemplateUserInterface* m_pUi = nullptr;
    ReadingView* m_pWeergave = nullptr;
    std::vector<kzlClass_Datadefinitie*> m_Gekozen;
    std::unordered_map<std::string, kzlClass_Locatie*> m_LocatieIndex;
    std::size_t m_Geindexeerd = 0;
    std::int32_t m_Status = statusNietGestart;
    bool m_bGeannuleerd = false;
    bool m_bAfgebroken = false;
    int m_Volgende = 0;
    int m_Aantal = 0;
    int m_Mislukt = 0;
};
