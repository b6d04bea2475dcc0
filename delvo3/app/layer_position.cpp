/*
 * Places layers in a column by their key and compares keys as depths or as text. The search stops
 * at the first layer that does not lie before the key, so it counts on the layers being in order
 * already.
 */
#include "delvo3/app/layer_position.h"

#include "delvo3/model/borehole.h"
#include "delvo3/model/column.h"
#include "delvo3/model/layer.h"

#include "framework/helpers/text_helpers.h"

#include <algorithm>

namespace delvo3 {

namespace {

bool IsDiepte(const std::string& sleutel) {
    const std::string kaal = TrimStr(sleutel);
    return !kaal.empty() && !IsQuoteSleutel(kaal);
}

} // namespace

int DieptePositie(const cKolom& kolom, const std::string& sleutel) {
    const double diepte = DiepteVanSleutel(sleutel);
    int positie = 1;
    for (; positie <= kolom.GetAantalLagen(); ++positie) {
        const cLaag& laag = *kolom.GetLaag(positie);
        // The existing layer's flag picks the comparison, not the form of the new key.
        const bool ervoor = laag.m_bQuoteSleutel ? laag.GetSleutel() < sleutel
                                                 : DiepteVanSleutel(laag.GetSleutel()) < diepte;
        // At equal depth the new layer goes first: 20 added to 10 and 20 gets position 2.
        if (!ervoor) {
            break;
        }
    }
    return positie;
}

void VoegInOpDiepte(cKolom& kolom, cLaag* laag) {
    const int positie = DieptePositie(kolom, laag->GetSleutel());
    // Past the last layer, Insert gets 0 for the end of the column.
    kolom.m_Kinderen.Insert(positie > kolom.GetAantalLagen() ? 0 : positie, laag);
}

bool IsVrijeDiepte(const cKolom& kolom, const std::string& sleutel, const cLaag* behalve) {
    for (int l = 1; l <= kolom.GetAantalLagen(); ++l) {
        const cLaag* laag = kolom.GetLaag(l);
        if (laag == behalve) {
            continue;
        }
        const bool getallen = IsDiepte(sleutel) && IsDiepte(laag->GetSleutel());
        // One quoted or empty key is enough to compare both as text.
        if (getallen ? DiepteVanSleutel(laag->GetSleutel()) == DiepteVanSleutel(sleutel)
                     : laag->GetSleutel() == sleutel) {
            return false;
        }
    }
    return true;
}

double DiepsteDiepte(const cKolom* kolom) {
    // A null or empty column gives 0, as do depths that are all negative.
    double diepste = 0;
    for (int l = 1; kolom != nullptr && l <= kolom->GetAantalLagen(); ++l) {
        diepste = std::max(diepste, DiepteVanSleutel(kolom->GetLaag(l)->GetSleutel()));
    }
    return diepste;
}

} // namespace delvo3
