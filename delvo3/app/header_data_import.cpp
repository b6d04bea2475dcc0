/*
 * Copies the values of a CSV table into the header data of the objects that its rows name by key.
 * The import first groups the rows by object, then builds the new header text of each object
 * aside, and writes these texts only at the end. One value that the data file cannot keep
 * therefore stops the whole import, while a bad date or a repeated key costs just the rows
 * concerned. VerslagTekst turns the collected report into the message for the user.
 */
#include "delvo3/app/header_data_import.h"

#include "delvo3/app/csv_table.h"
#include "delvo3/description/date_value.h"
#include "delvo3/description/description_method.h"
#include "delvo3/description/header_data_value.h"
#include "delvo3/description/value_checks.h"
#include "delvo3/model/data_file.h"
#include "delvo3/model/storable_values.h"

#include "framework/helpers/text_helpers.h"

#include <algorithm>
#include <map>
#include <optional>

namespace delvo3 {

namespace {

std::string Code(const std::string& naam) {
    return TrimStr(ToUpper(naam));
}

// Names are normalised but m_sSleutel is compared as it stands, so it has to be in upper case to
// match. With -1 as column, GetWaarde reads each key as empty.
int SleutelKolom(const cCSVTabel& tabel, const cBeschrijvingsMethode& methode) {
    for (int k = 0; k < tabel.GetAantalKolommen(); ++k) {
        if (Code(tabel.GetKolomNaam(k)) == methode.m_sSleutel) {
            return k;
        }
    }
    return -1;
}

// The header-data form of a cell's value; nothing for a date that is none
// of the forms the typed header data accept.
std::optional<std::string> Waarde(std::string waarde, int type) {
    // A quoted cell may span several lines; its breaks become blanks in the header data.
    waarde = ReplaceStr(ReplaceStr(waarde, "\r", " "), "\n", " ");
    if (type == kDatum || type == kDatumTijd) {
        return LeesGetypteDatum(ReplaceStr(ReplaceStr(waarde, "'", ""), "\"", ""),
                                type == kDatumTijd);
    }
    // The cell's own quotes come off before QuoteKopWaarde sees the value. Without the length test
    // a lone quote would count as a pair and vanish.
    if (type == kVrijeTekst && waarde.size() >= 2 && waarde.front() == '\'' &&
        waarde.back() == '\'') {
        waarde = waarde.substr(1, waarde.size() - 2);
    }
    return QuoteKopWaarde(waarde, type);
}

// The first message of a report, without its hint.
std::string Melding(const std::string& rapport) {
    // An empty report stays empty, which the import reads as no objection; without a tab or line
    // break the whole text is kept.
    return rapport.substr(0, rapport.find_first_of("\t\n"));
}

std::vector<std::string> Regels(const std::string& tekst) {
    std::vector<std::string> regels;
    for (std::size_t begin = 0; begin < tekst.size();) {
        // A last line without a break ends at the text size; a break at the very end adds no empty
        // line.
        const auto einde = std::min(tekst.find('\n', begin), tekst.size());
        regels.push_back(tekst.substr(begin, einde - begin));
        begin = einde + 1;
    }
    return regels;
}

} // namespace

std::string ControleerKopRij(const cCSVTabel& tabel, const cBeschrijvingsMethode& methode) {
    std::string onbekend;
    // An unknown empty column name adds no text to onbekend, so this flag has to record it.
    bool metOnbekend = false;
    bool metSleutel = false;
    for (int k = 0; k < tabel.GetAantalKolommen(); ++k) {
        const std::string code = Code(tabel.GetKolomNaam(k));
        metSleutel = metSleutel || code == methode.m_sSleutel;
        if (!methode.IsKenmerk(code)) {
            onbekend += (metOnbekend ? "," : "") + code;
            metOnbekend = true;
        }
    }
    // A missing key column is reported ahead of unknown codes, which then go unmentioned.
    if (!metSleutel) {
        return "Sleutel kenmerk '" + methode.m_sSleutel + "' ontbreekt in import bestand.";
    }
    if (metOnbekend) {
        return "Ongeldige kenmerkcodes aangetroffen:\n'" + onbekend + "'";
    }
    return {};
}

cBoring* ZoekImportObject(cBestand& bestand, const std::string& sleutel) {
    const cBeschrijvingsMethode* methode = bestand.GetBeschrijvingsMethode();
    const bool quote =
        methode != nullptr && methode->GetKenmerkType(methode->m_sSleutel) == kVrijeTekst;
    const std::string kaal = TrimStr(sleutel);
    if (kaal.empty()) {
        return nullptr;
    }
    // The key as written wins over its upper-case form: for a free-text key, b1 looks for 'b1'
    // first and then for 'B1'.
    for (const std::string& vorm : {kaal, ToUpper(kaal)}) {
        if (cBoring* object = bestand.FindBoring(quote ? "'" + vorm + "'" : vorm)) {
            return object;
        }
    }
    return nullptr;
}

std::vector<std::string> ImportSleutels(const cCSVTabel& tabel,
                                        const cBeschrijvingsMethode& methode) {
    // Rows with an empty key get an entry too, so the index in the list equals the row number.
    std::vector<std::string> sleutels;
    const int kolom = SleutelKolom(tabel, methode);
    for (int rij = 0; rij < tabel.GetAantalRijen(); ++rij) {
        sleutels.push_back(TrimStr(tabel.GetWaarde(rij, kolom)));
    }
    return sleutels;
}

KopImportVerslag ImporteerKopGegevens(const cCSVTabel& tabel, cBestand& bestand,
                                      const cBeschrijvingsMethode& methode) {
    KopImportVerslag verslag;
    // Held back until all rows are checked, because nothing may be written when one value cannot
    // be kept.
    std::vector<std::pair<cBoring*, std::string>> nieuw;
    const int sleutelKolom = SleutelKolom(tabel, methode);
    // Two rows for one object ("b1" and "B1", or a key twice): which row's
    // values it should hold is not for the import to choose.
    std::map<const cBoring*, std::vector<int>> rijenPerObject;
    // Needs its own pass: the first of two rows for one object must already be known as a
    // duplicate when it is handled.
    for (int rij = 0; rij < tabel.GetAantalRijen(); ++rij) {
        if (const cBoring* object =
                ZoekImportObject(bestand, TrimStr(tabel.GetWaarde(rij, sleutelKolom)))) {
            rijenPerObject[object].push_back(rij);
        }
    }
    for (int rij = 0; rij < tabel.GetAantalRijen(); ++rij) {
        const std::string sleutel = TrimStr(tabel.GetWaarde(rij, sleutelKolom));
        cBoring* object = ZoekImportObject(bestand, sleutel);
        if (object == nullptr) {
            verslag.overgeslagen.push_back(sleutel);
            continue;
        }
        if (const std::vector<int>& rijen = rijenPerObject[object]; rijen.size() > 1) {
            // The first row reports for the whole group, for example "'b1': regels 2, 5"; the
            // later ones are passed over in silence.
            if (rijen.front() == rij) {
                std::string regels;
                for (const int r : rijen) {
                    regels += (regels.empty() ? "" : ", ") + std::to_string(tabel.GetRegel(r));
                }
                verslag.dubbel.push_back("'" + sleutel + "': regels " + regels);
            }
            continue;
        }
        // Starts from the present header data, so attributes that the file does not name keep
        // their values.
        std::string kop = object->GetKopGegevens();
        bool geweigerd = false;
        for (int k = 0; k < tabel.GetAantalKolommen(); ++k) {
            const std::string code = Code(tabel.GetKolomNaam(k));
            const std::string waarde = TrimStr(tabel.GetWaarde(rij, k));
            // An empty cell leaves the old value in place rather than clearing it, and the key
            // itself is not rewritten.
            if (k == sleutelKolom || waarde.empty()) {
                continue;
            }
            const int type = methode.GetKenmerkType(code);
            const std::optional<std::string> gezet = Waarde(waarde, type);
            // A date in a form the typed header data accept is still checked
            // as the header window checks it: no 31 February, no 25:61.
            const std::string fout =
                !gezet ? std::string(type == kDatum ? " is geen datum (dd/mm/jjjj)"
                                                    : " is geen datum en tijd (dd/mm/jjjj-uu:mm)")
                       : Melding(OnmogelijkeDatums(
                             methode, methode.SetKenmerkWaarde(std::string(), code, *gezet)));
            // The value was checked alone, in an otherwise empty header text, so the message
            // concerns this cell and not what the object already held.
            if (!fout.empty()) {
                verslag.geweigerd.push_back("Regel " + std::to_string(tabel.GetRegel(rij)) + ", '" +
                                            sleutel + "': " + code + "=\"" + waarde + "\"" +
                                            (gezet ? ": " : "") + fout);
                // The remaining cells are still examined, so one run reports each bad date in the
                // row. A value there that cannot be kept also still blocks the import.
                geweigerd = true;
                continue;
            }
            for (const std::string& regel : Regels(OnbewaarbareWaarden(
                     methode, " " + methode.SetKenmerkWaarde(std::string(), code, *gezet) + " "))) {
                verslag.onbewaarbaar.push_back(sleutel + ": " + regel);
            }
            kop = methode.SetKenmerkWaarde(kop, code, *gezet);
        }
        if (geweigerd) {
            continue;
        }
        // Objects whose text comes out the same are left alone and not counted, so importing
        // values already present reports 0.
        if (kop != object->GetKopGegevens()) {
            nieuw.emplace_back(object, kop);
        }
    }
    if (verslag.onbewaarbaar.empty()) {
        for (const auto& [object, kop] : nieuw) {
            object->SetKopGegevens(kop);
            ++verslag.bijgewerkt;
        }
    }
    return verslag;
}

std::string VerslagTekst(const KopImportVerslag& verslag) {
    // Nothing was written in this case, so the other lists are left out of the message.
    if (!verslag.onbewaarbaar.empty()) {
        std::string tekst =
            "Er is niets ge\xEFmporteerd: het bestand kan deze waarden niet bewaren.";
        for (const std::string& regel : verslag.onbewaarbaar) {
            tekst += "\n" + regel;
        }
        return tekst;
    }
    std::string tekst =
        "Kopgegevens bijgewerkt van " + std::to_string(verslag.bijgewerkt) + " object(en).";
    if (!verslag.geweigerd.empty()) {
        tekst += "\nNiet ge\xEFmporteerd, de regel heeft een onleesbare of onmogelijke datum:";
        for (const std::string& regel : verslag.geweigerd) {
            tekst += "\n" + regel;
        }
    }
    if (!verslag.dubbel.empty()) {
        tekst += "\nNiet ge\xEFmporteerd, meer dan een regel noemt hetzelfde object:";
        for (const std::string& regel : verslag.dubbel) {
            tekst += "\n" + regel;
        }
    }
    if (!verslag.overgeslagen.empty()) {
        tekst += "\nOvergeslagen: " + std::to_string(verslag.overgeslagen.size()) +
                 " regel(s) zonder object in het bestand:";
        // Lists one entry for each row, so a key that occurs twice without an object appears
        // twice, and an empty key as ''.
        for (const std::string& sleutel : verslag.overgeslagen) {
            tekst += "\n'" + sleutel + "'";
        }
    }
    return tekst;
}

} // namespace delvo3
