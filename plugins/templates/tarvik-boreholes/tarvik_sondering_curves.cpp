/*
 * Turns the traces of one sounding into a single text column with a layer for each measuring
 * point. First the depth trace is found, then the headers of all traces are gathered, and then the
 * rows of values are walked in order of depth. The link between headers and values is the sequence
 * number: the trace with number n has its values in column VAL_n of con_trace_value. The deepest
 * point ends up in object.onderdiepte, from which the header's last item is written.
 */
#include "plugins/templates/tarvik-boreholes/tarvik_sondering_curves.h"

#include "framework/helpers/conversion_helpers.h"
#include "plugins/templates/common/append_code.h"
#include "plugins/templates/common/reading_frame.h"
#include "plugins/templates/tarvik-boreholes/tarvik_codes.h"
#include "plugins/templates/tarvik-boreholes/tarvik_kop.h"
#include "plugins/templates/tarvik-common/tarvik_query.h"

#include <algorithm>
#include <vector>

namespace {

// The position gives the code: trace code c stands at index c - eersteKanaal, so code 4 is WRGT at
// index 2. Inserting a name halfway shifts every code after it.
constexpr const char* kanalen[] = {
    "CONUS", "PLKL",   "WRGT",   "WTR1", "WTR2", "WTR3", "HELLING0", "HELLING1", "HELLING2", "TVD",
    "TIJD",  "CORCON", "NETCON", "BQ",   "CWG",  "VG",   "IWTR",     "TVG",      "EVG"};
constexpr int eersteKanaal = 2;

// One trace header; volgnummer is the n of its value column VAL_n.
struct Spoor {
    int volgnummer = 0;
    std::string kanaal;
    std::string eenheid;
};

// Gives the sequence number of the first trace with this name, by test result and then by number.
// The name in the database is put in capitals before comparing, so naam has to be in capitals too.
// The caller takes a result below 1 as not found.
int DiepteSpoor(kzlClass_SetManager& verbinding, const std::string& id, const char* naam) {
    TarvikQuery spoor(verbinding,
                      "SELECT th.sequence_nr   FROM con_trace_hdr th, con_tst_result res, "
                      "ref_con_trace rct  WHERE res.tst_result_dbk = th.tst_result_dbk  AND "
                      "th.trace_cd = rct.trace_cd  AND res.pentr_tst_dbk = " +
                          TarvikLiteral(id) + "  AND upper(rct.trace_nm) = '" + naam +
                          "'  ORDER BY th.tst_result_dbk ASC, th.sequence_nr ASC");
    Eis(spoor, "con_trace_hdr");
    return StrToInt(spoor.Tekst(0L));
}

} // namespace

std::string TarvikKanaal(const std::string& traceCode) {
    const int code = StrToInt(traceCode);
    const int aantal = static_cast<int>(std::size(kanalen));
    // Comparing with the number written back lets only plain numbers through: "07" gives 7, which
    // is written "7", so "07" is returned as it is. The same goes for "1" and "21", which lie
    // outside the table.
    if (traceCode == IntToStr(code) && code >= eersteKanaal && code < eersteKanaal + aantal)
        return kanalen[code - eersteKanaal];
    return traceCode;
}

void LeesSonderingCurves(kzlClass_SetManager& verbinding, TarvikObject& object, ReadingFrame& kader,
                         std::string& verslag) {
    kader.ZetTekst(ReadingFrame::veldActie, "Lezen sondering kop...");
    kader.ZetTekst(ReadingFrame::veldDiepte, "");
    kader.Verversen();
    TarvikKolom kolom;
    kolom.naam = "sonderingcurves";
    kolom.nummer = 1;
    kolom.dataSoort = 2;
    kolom.definitie = tarvik_definitie::sonderingCurve;
    kader.ZetTekst(ReadingFrame::veldActie, "Lezen sondering curves...");
    kader.Verversen();

    int diepteSpoor = DiepteSpoor(verbinding, object.id, "DIEPTE");
    if (diepteSpoor < 1)
        diepteSpoor = DiepteSpoor(verbinding, object.id, "SONDEERLENGTE");
    // Without a depth there is nothing to key the layers by, so no values are read. The empty
    // column and END_DEPTH below are still added.
    if (diepteSpoor < 1) {
        verslag += "Sondering '" + object.id +
                   "' bevat geen dieptegegevens.\r\nSondering wordt overgeslagen.\r\n";
        kader.ZetTekst(ReadingFrame::veldActie, "");
    } else {
        std::vector<Spoor> sporen;
        {
            // The braces end this query before the one for the values is opened.
            TarvikQuery koppen(
                verbinding,
                "SELECT th.sequence_nr, th.trace_cd, rct.trace_nm, rct.uom_cd  FROM "
                "con_trace_hdr th, con_tst_result res, ref_con_trace rct  WHERE "
                "res.tst_result_dbk = th.tst_result_dbk  AND th.trace_cd = rct.trace_cd  AND "
                "res.pentr_tst_dbk = " +
                    TarvikLiteral(object.id) +
                    "  ORDER BY th.tst_result_dbk ASC, th.sequence_nr ASC");
            Eis(koppen, "con_trace_hdr");
            for (; !koppen.Eind(); koppen.Volgende())
                sporen.push_back({koppen.Geheel("sequence_nr"),
                                  TarvikKanaal(koppen.Tekst("trace_cd")), koppen.Tekst("uom_cd")});
        }
        const std::string diepteKolom = "VAL_" + IntToStr(diepteSpoor);
        TarvikQuery waarden(verbinding,
                            "SELECT tv.* FROM con_trace_value tv, con_tst_result res  WHERE "
                            "res.tst_result_dbk = tv.tst_result_dbk  AND res.pentr_tst_dbk = " +
                                TarvikLiteral(object.id) + "  ORDER BY tv." + diepteKolom + " ASC");
        Eis(waarden, "con_trace_value");
        int rij = 0;
        for (; !waarden.Eind(); waarden.Volgende()) {
            TarvikLaag punt;
            punt.diepte = TarvikGeheel(waarden.Tekst(diepteKolom));
            // Taking the maximum keeps a bottom depth that was already in the object if it lies
            // deeper than the points.
            object.onderdiepte = std::max(object.onderdiepte, punt.diepte);
            kader.ZetTekst(ReadingFrame::veldDiepte, waarden.Tekst(diepteKolom));
            // Refreshes at the first row and then once every rijenPerVerversing rows. That number
            // has to be above 1, as a remainder of 1 never occurs otherwise.
            if (++rij % rijenPerVerversing == 1)
                kader.Verversen();
            for (const Spoor& spoor : sporen)
                if (spoor.volgnummer != diepteSpoor)
                    AppendCode(spoor.kanaal, waarden.Tekst("VAL_" + IntToStr(spoor.volgnummer)),
                               punt.tekst, false);
            kolom.lagen.push_back(std::move(punt));
        }
        std::string eenheden;
        // The units do include the depth trace, for example "1:m;CONUS:MPa;PLKL:MPa;21:-", where
        // trace code 1 keeps its number for lack of a channel name.
        for (const Spoor& spoor : sporen)
            eenheden += (eenheden.empty() ? "" : ";") + spoor.kanaal + ":" + spoor.eenheid;
        AppendCode("UNITS", "\"" + eenheden + "\"", kolom.kop, false);
        kader.ZetTekst(ReadingFrame::veldActie, "");
    }
    object.kolommen.push_back(std::move(kolom));
    // Has to follow the loop over the rows, which settles the bottom depth.
    AppendCode("END_DEPTH", IntToStr(object.onderdiepte), object.kop, false);
}
