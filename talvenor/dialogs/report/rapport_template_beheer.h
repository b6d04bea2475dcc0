#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/message_sink.h"

class kzlClass_BoorstaatTemplate;
class kzlClass_Definities;
class kzlClass_SetManager;

// The report templates of the program database's table boorstaattemplate,
// listed by name (sorted here, byte by byte, whatever the database's
// collation) and managed: new, copy, edit and delete, each written at once
// in its own transaction. The registry's list of report templates follows a
// change only after the database took it.
class RapportTemplateBeheer {
public:
    struct Rij {
        long id = 0;
        std::string naam;
    };
    // Edits a working copy (the report settings); true when confirmed.
    using Bewerk = std::function<bool(kzlClass_BoorstaatTemplate&)>;
    // Asks a name; none on Cancel.
    using NaamVraag = std::function<std::optional<std::string>()>;

    RapportTemplateBeheer(kzlClass_SetManager& database, kzlClass_Definities& definities,
                          platform::MessageSink& meldingen);

    void Vul();
    const std::vector<Rij>& GetRijen() const { return m_Rijen; }
    // The first row whose name begins with the preset, case ignored; -1 for none.
    int ZoekRij(const std::string& preset) const;

    // A new template as a copy of the one named "Standaard" (the built-in
    // default when the registry has none), or of the row's; then edited.
    // The row of the new template; -1 when nothing was made.
    int Nieuw(const NaamVraag& vraagNaam, const Bewerk& bewerk);
    int Kopieer(std::size_t rij, const NaamVraag& vraagNaam, const Bewerk& bewerk);
    // Edits the row's template and stores it when confirmed.
    bool Wijzig(std::size_t rij, const Bewerk& bewerk);
    // After asking; a template still in use is told and kept.
    bool Verwijder(std::size_t rij);

private:
    int NieuweTemplate(const std::string& bron, const NaamVraag& vraagNaam, const Bewerk& bewerk);
    // A name that is not blank and not in use, asked until given or cancelled.
    std::optional<std::string> VraagNieuweNaam(const NaamVraag& vraagNaam);

    kzlClass_SetManager& m_Database;
    kzlClass_Definities& m_Definities;
    platform::MessageSink& m_Meldingen;
    std::vector<Rij> m_Rijen;
};
