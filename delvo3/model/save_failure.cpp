/*
 * Turns the errno value of a failed write into Dutch text for the user. SchrijfReden gives a
 * clause without capital or full stop, which OpslaanMisluktTekst places between the file's name
 * and its closing sentence.
 */
#include "delvo3/model/save_failure.h"

#include <cerrno>

namespace delvo3 {

std::string SchrijfReden(int systeemFout) {
    switch (systeemFout) {
    case ENOSPC:
    case EDQUOT:
        return "er is op de schijf geen ruimte meer";
    case EFBIG:
        return "het bestand zou groter worden dan op die plek is toegestaan (een grens aan de "
               "grootte van bestanden)";
    case EACCES:
    case EPERM:
    case EROFS:
        return "u mag in die map niet schrijven";
    case ENOENT:
    case ENOTDIR:
        return "de map bestaat niet (meer)";
    case EIO:
        return "de schijf gaf een fout bij het schrijven";
    case ENOMEM:
        return "er is niet genoeg geheugen";
    case ENAMETOOLONG:
        return "de naam is te lang";
    case EISDIR:
        return "op die plek staat een map";
    // Zero is no error number, so this text mentions none.
    case 0:
        return "het schrijven is mislukt om een onbekende reden";
    default:
        return "het systeem weigerde het schrijven (foutnummer " + std::to_string(systeemFout) +
               ")";
    }
}

std::string OpslaanMisluktTekst(const std::string& pad, int systeemFout) {
    // The closing sentence is fixed text: call this only when the failed save has left the
    // existing file untouched.
    return "Het bestand " + pad + " kan niet worden opgeslagen: " + SchrijfReden(systeemFout) +
           ".\n\nHet bestand op schijf is niet gewijzigd.";
}

} // namespace delvo3
