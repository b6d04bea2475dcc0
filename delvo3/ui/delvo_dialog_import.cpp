// The main dialog's import of header data from a CSV file.
#include "delvo3/app/csv_table.h"
#include "delvo3/app/header_data_import.h"
#include "delvo3/app/settings.h"
#include "delvo3/description/description_method.h"
#include "delvo3/model/data_file.h"
#include "delvo3/model/program_title.h"
#include "delvo3/ui/delvo_dialog.h"
#include "delvo3/ui/header_data_import_dialog.h"
#include "delvo3/ui/list_texts.h"

#include "framework/helpers/text_helpers.h"

#include <set>

namespace delvo3 {

namespace {

// Pairs of label and pattern divided by |, closed by a double ||, as in MFC file dialogs.
const std::string kFilterCsv = "Kopgegevens bestanden (.csv)|*.csv|Alle bestanden (*.*)|*.*||";

} // namespace

// Reads and checks the CSV file, shows which keys and objects match, and imports only once the
// user accepts that overview. A return before that point leaves the file unmarked and starts no
// save.
void CDelvoDlg::OnImportHeaderData() {
    cBestand* bestand = GetCurrentFile();
    // The file's own method: an object need not be selected.
    const cBeschrijvingsMethode* methode =
        bestand != nullptr ? bestand->GetBeschrijvingsMethode() : nullptr;
    if (methode == nullptr) {
        return;
    }
    const std::vector<std::string> paden = m_Diensten.kiesOpenen(
        "Kopgegevens importeren", kFilterCsv, m_pInstellingen->m_sStandaardPad + "*.csv");
    if (paden.empty()) {
        return;
    }
    const auto melding = [this](const std::string& tekst, platform::Icon icoon) {
        m_Diensten.meldingen().show(tekst, std::string(ProgramTitle), platform::Buttons::Ok, icoon);
    };
    cCSVTabel tabel(paden.front());
    std::string fout;
    // If Read fails, fout holds its message and the header row is not looked at. Otherwise fout
    // takes the outcome of ControleerKopRij, where an empty text means accepted.
    if (!tabel.Read(&fout) || !(fout = ControleerKopRij(tabel, *methode)).empty()) {
        melding(fout, platform::Icon::Error);
        return;
    }
    cKopgegevensImportDlg::Lijst importLijst;
    std::set<const cBoring*> gevonden;
    for (const std::string& sleutel : ImportSleutels(tabel, *methode)) {
        const cBoring* object = ZoekImportObject(*bestand, sleutel);
        // A key without an object puts a null pointer in the set. The loop over the file's objects
        // never looks that up, so it marks nothing.
        gevonden.insert(object);
        importLijst.emplace_back(sleutel, object != nullptr);
    }
    cKopgegevensImportDlg::Lijst bestandLijst;
    for (int k = 1; k <= bestand->m_Kinderen.GetCount(); ++k) {
        const cBoring* object = bestand->m_Kinderen.GetAt(k);
        bestandLijst.emplace_back(ZonderQuotes(object->GetSleutel(), object->m_bQuoteSleutel),
                                  gevonden.count(object) != 0);
    }
    cKopgegevensImportDlg overzicht(this);
    overzicht.SetLijsten(bestandLijst, importLijst);
    if (overzicht.exec() != QDialog::Accepted) {
        return;
    }
    const KopImportVerslag verslag = ImporteerKopGegevens(tabel, *bestand, *methode);
    // This way out skips the changed flag, the save and the refresh.
    if (!verslag.onbewaarbaar.empty()) {
        melding(VerslagTekst(verslag), platform::Icon::Error);
        return;
    }
    // Rows refused for their dates, and nothing else taken: nothing changed.
    if (verslag.bijgewerkt > 0 || verslag.geweigerd.empty()) {
        bestand->m_bGewijzigd = true;
    }
    // The two conditions differ: with 0 rows updated and 0 refused the file is marked as changed
    // but no save starts here; with 0 updated and 2 refused neither happens.
    if (verslag.bijgewerkt > 0) {
        bestand->StartDeferredSave();
    }
    OnSelchangeObjectList();
    melding(VerslagTekst(verslag),
            verslag.geweigerd.empty() ? platform::Icon::Information : platform::Icon::Warning);
}

} // namespace delvo3
