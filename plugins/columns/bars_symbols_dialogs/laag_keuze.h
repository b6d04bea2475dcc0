#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The entries of a bars or symbols column as the entry part of its property
// dialog shows and changes them.
class LaagEigenschappenKolom {
public:
    virtual ~LaagEigenschappenKolom();
    // The column data's header text; empty without column data.
    virtual std::string KopTekst() const = 0;
    virtual std::size_t AantalLagen() const = 0;
    // Code, " (", level, ")", " - ", the unit name given, and for a bar
    // " (", lane, ")".
    virtual std::string LijstTekst(std::size_t laag, const std::string& eenheidNaam) const = 0;
    // The attribute text as read from the data.
    virtual std::string GemetenTekst(std::size_t laag) const = 0;
    virtual std::string EenheidNaam(std::size_t laag) const = 0;
    virtual bool IsZichtbaar(std::size_t laag) const = 0;
    virtual void SetZichtbaar(std::size_t laag, bool zichtbaar) = 0;
    // The unit name as typed becomes current and measured value.
    virtual void PasEenheidNaamToe(std::size_t laag, const std::string& naam) = 0;
    // "&Zet": the unit name becomes current (not measured) and the entry
    // finds its legend unit again.
    virtual void Zet(std::size_t laag, const std::string& naam) = 0;
};

// The entry part of the dialog: which entry is selected, what its controls
// show, and what the user did to the entries. Those edits reach the column
// only on OK, in the order they were made; a dialog left otherwise leaves
// the column as it was.
class LaagKeuze {
public:
    // The first entry is selected when there is one.
    LaagKeuze(LaagEigenschappenKolom& kolom, bool gewijzigd);

    std::vector<std::string> LijstTeksten() const;
    std::optional<std::size_t> Gekozen() const { return m_Gekozen; }
    // "&Zet" and "Laag verbergen" are enabled only with entries.
    bool HeeftLagen() const { return m_Kolom.AantalLagen() > 0; }
    std::string KopTekst() const { return m_Kolom.KopTekst(); }
    // The selected entry's controls: data, unit name and "Laag verbergen".
    std::string Data() const;
    std::string EenheidNaam() const;
    bool IsVerborgen() const;

    // A changed selection: keeps the unit name typed for the selected
    // entry, then selects the row (none for none).
    void Kies(std::optional<std::size_t> rij, const std::string& getypt);
    // "&Zet" with the unit name typed.
    void Zet(const std::string& getypt);
    // "Laag verbergen".
    void Verberg(bool verborgen);
    // Any other control was used.
    void Wijzig() { m_bGewijzigd = true; }
    bool IsGewijzigd() const { return m_bGewijzigd; }
    // OK: the unit name typed for the selected entry, then every edit of
    // the entries applied to the column.
    void PasToe(const std::string& getypt);

private:
    std::string EenheidNaam(std::size_t laag) const;
    void BewaarNaam(const std::string& getypt);

    LaagEigenschappenKolom& m_Kolom;
    std::optional<std::size_t> m_Gekozen;
    bool m_bGewijzigd;
    std::vector<std::function<void(LaagEigenschappenKolom&)>> m_Bewerkingen;
    // What the entries show until OK.
    std::map<std::size_t, std::string> m_Namen;
    std::map<std::size_t, bool> m_Zichtbaar;
};
