#pragma once

#include "delvo3/description/attribute.h"
#include "delvo3/model/record_base.h"

#include "platform/message_sink.h"

#include <memory>
#include <string>

namespace delvo3 {

class cLeesBestand;
class cRecord;

// The attribute definitions of one level of a description method, in file
// order (members of group attributes are held by their group). Codes are
// compared exactly. Lookups by code take "plain" codes, and where said also
// dotted ones: group code "." member code.
class cKenmerkSet : public cGegevensLijst<cKenmerk> {
public:
    cKenmerkSet() { m_bOk = false; }

    // A plain code exists only as an attribute of the set itself, a dotted
    // one as a member of a group attribute of the set.
    bool IsKenmerk(const std::string& code) const;
    // Plain or dotted; -1 when unknown.
    int GetKenmerkType(const std::string& code) const;
    // For free text the maximum length, 0 for other types, -1 when unknown.
    int GetMaxLengte(const std::string& code) const;
    std::string GetKenmerkNaam(const std::string& code) const;
    std::string GetKenmerkTekst(const std::string& code, int nummer) const;
    std::string GetKenmerkVoorwaarde(const std::string& code) const;
    std::string GetKenmerkXPath(const std::string& code) const;
    std::string GetKenmerkOmschrijving(const std::string& code) const;
    std::string GetNaam() const { return m_sNaam; }

    // The first attribute in file order with the code, or else the first member
    // with it of a group attribute met on the way; none when absent.
    const cKenmerk* ZoekKenmerk(const std::string& code) const;

    // The header-data text as text (header_data_text.cpp). Codes "0" and "1"
    // are never moved; members go inside their group's brackets.
    std::string FormatKenmerkTekst(const std::string& tekst) const;
    // Code plain or dotted (group "." member).
    std::string SetKenmerkWaarde(std::string tekst, const std::string& code,
                                 const std::string& waarde) const;
    std::string SetGroepLidWaarde(std::string tekst, const std::string& groep,
                                  const std::string& lid, const std::string& waarde) const;
    // "minimum,maximum"; empty for an unknown code.
    std::string GetAantalVoorkomens(const std::string& code) const;
    static std::string MaskeerQuotes(std::string tekst);
    static int GetTokenLengte(const std::string& tekst);
    static int FindToekenning(const std::string& tekst, const std::string& code);

    // The checks of header-data texts (value_checks.cpp). The full check may
    // write rule assignments into the record's text; it leaves the status and
    // error context in the set and returns the report, or the coded error
    // text when the status is not 0.
    std::string CheckKopGegevens(const std::string& sleutelTekst, std::string& recordTekst,
                                 int aantalKinderen, int niveau, const cRecord* record,
                                 bool groepLedenTekst);
    std::string CheckKenmerkTekst(const std::string& tekst) const;
    std::string CheckKenmerkWaarde(const std::string& code, const std::string& waarde) const;
    std::string CheckToekenning(const std::string& code) const;
    std::string CheckGroepVoorkomens(std::string tekst) const;
    std::string CheckAantalVoorkomens(const std::string& tekst) const;

    // Reads one attribute block, the reader standing behind "[KENMERK] ";
    // returns the status (0 when the attribute was added).
    int ReadKenmerk(cLeesBestand& lezer, platform::MessageSink& meldingen);

    std::string m_sSleutel;
    std::string m_sFoutContext;
    std::string m_sNaam;
    std::string m_sOpmaak;

protected:
    // Reads attribute blocks up to the stop tag while reading succeeds.
    void ReadKenmerken(cLeesBestand& lezer, const std::string& stopTag,
                       platform::MessageSink& meldingen);
    // Takes over a failed child's status and error context.
    void NeemFoutOver(const cKenmerkSet& kind);
    // An attribute of the set itself (members not included).
    cKenmerk* EigenKenmerk(const std::string& code) const;

private:
    // Applies the ":=" messages of the rules to both texts; gives the other lines.
    std::string PasToekenningenToe(const std::string& meldingen, std::string& n,
                                   std::string& recordTekst) const;
};

class cLaagKenmerken : public cKenmerkSet {
public:
    bool Read(cLeesBestand& lezer, platform::MessageSink& meldingen);
};

class cKolomKenmerken : public cKenmerkSet {
public:
    cLaagKenmerken* GetLaagKenmerken() const { return m_pLaagKenmerken.get(); }
    // Reads the column section, the layer section and "[EINDE KOLOMGROEP]".
    bool Read(const std::string& groepRegel, cLeesBestand& lezer, bool repeterend,
              platform::MessageSink& meldingen);

    std::unique_ptr<cLaagKenmerken> m_pLaagKenmerken;
};

class cKolomGroepKenmerken : public cKenmerkSet {
public:
    cKolomKenmerken* GetKolomKenmerken() const { return m_pKolomKenmerken.get(); }
    // Given the "[KOLOMGROEP]" line: name, optionally "," and the linked group.
    bool Read(const std::string& groepRegel, cLeesBestand& lezer, platform::MessageSink& meldingen);

    std::unique_ptr<cKolomKenmerken> m_pKolomKenmerken;
    bool m_bRepeterend = false;
    bool m_bSubLagen = false;
    std::string m_sKoppelNaam;
};

} // namespace delvo3
