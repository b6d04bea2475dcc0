/*
 * Examines the input part of a silent start's profile text and words what is wrong with it. The
 * functions keep no state: each parses the text again and looks at the file system at that moment,
 * so answers can change between calls. Most build on DeelInvoer, which splits off the first field,
 * and on IsBestand, which decides whether that field is a file. Texts from elsewhere pass through
 * EenRegel before they go into a line.
 */
#include "talvenor/shell/app/stille_profieltekst.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include <sys/stat.h>

#include "framework/helpers/text_helpers.h"
#include "platform/paths.h"
#include "talvenor/document/definities.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/start_tekst.h"
#include "talvenor/document/template_naam.h"

namespace stille_profieltekst {
namespace {

// The input's first field, as a file template takes it, and the rest.
struct Invoer {
    std::string eerste;
    // What follows the first comma, not trimmed; the callers trim it where they need a path.
    std::string rest;
};

Invoer DeelInvoer(const std::string& profielTekst) {
    Invoer invoer;
    invoer.rest = StartTekst::Ontleed(profielTekst).invoertekst;
    // sGetNextPart takes the field off the string it is given, so rest must be filled first:
    // "a.gef,x,y" leaves "a.gef" in eerste and "x,y" in rest.
    invoer.eerste = TrimStr(sGetNextPart(invoer.rest, ","));
    return invoer;
}

// Links are followed. An empty path, a folder and a path that cannot be examined all give false,
// without an exception.
bool IsBestand(const std::string& pad) {
    std::error_code fout;
    return !pad.empty() && std::filesystem::is_regular_file(platform::toNativePath(pad), fout);
}

// 0, or why the path cannot be looked at (ENOENT: nothing there).
int Onbereikbaar(const std::string& pad, struct stat& status) {
    // The path is examined without being opened, so a pipe does not block here. The status is only
    // filled in when the result is 0.
    return ::stat(platform::toNativePath(pad).c_str(), &status) == 0 ? 0 : errno;
}

// The longest start of the input, up to a comma, that names a file: a name
// with a comma in it, which the start text splits. Empty when none does.
std::string NaamMetKomma(const std::string& profielTekst) {
    const std::string invoer = StartTekst::Ontleed(profielTekst).invoertekst;
    std::string gevonden;
    // Starts at the first comma but tests from the second on, as the part before the first is
    // already the first field. For "a,b.gef,x" it tries "a,b.gef" and then the whole text; the
    // last hit is kept, which is the longest.
    for (std::size_t komma = invoer.find(','); komma != std::string::npos;) {
        komma = invoer.find(',', komma + 1);
        if (std::string deel = TrimStr(invoer.substr(0, komma)); IsBestand(deel))
            gevonden = std::move(deel);
    }
    return gevonden;
}

// Each break character becomes a blank, so CR LF gives two; those at the ends are trimmed away.
std::string EenRegel(std::string tekst) {
    for (char& teken : tekst)
        if (teken == '\r' || teken == '\n')
            teken = ' ';
    return TrimStr(tekst);
}

} // namespace

std::string OnbekendeTemplate(kzlClass_Definities& definities, const std::string& profielTekst) {
    const StartTekst start = StartTekst::Ontleed(profielTekst);
    bool profielTemplateBekend = false;
    // Only the name from the definitions is put in capitals, so a match depends on Ontleed giving
    // the start text's template name in capitals.
    for (const auto& instellingen : definities.GetDocInis())
        profielTemplateBekend |= ToUpper(instellingen->GetNaam()) == start.profielTemplate;
    if (!profielTemplateBekend)
        return "het profiel template \"" + start.profielTemplate + "\" bestaat niet";
    if (!template_naam::Zoek(definities, start.importTemplate))
        return "het import template \"" + start.importTemplate + "\" bestaat niet";
    return "";
}

std::string NietGelezenInvoer(const std::string& profielTekst) {
    const Invoer invoer = DeelInvoer(profielTekst);
    // When the first field is no file there is nothing to tell here: it may be a login, and a
    // missing file is told by InvoerFout.
    if (!IsBestand(invoer.eerste))
        return "";
    // One field after the file is accepted unless it is a file itself: "a.gef,x" passes, while
    // "a.gef,x,y" and "a.gef,b.gef" (with b.gef present) are told.
    if (invoer.rest.find(',') == std::string::npos && !IsBestand(TrimStr(invoer.rest)))
        return "";
    return "alleen \"" + invoer.eerste + "\" is ingelezen; de rest van de invoer (\"" +
           invoer.rest + "\") is niet gelezen";
}

std::string OnleesbareInvoer(const std::string& profielTekst) {
    const Invoer invoer = DeelInvoer(profielTekst);
    if (invoer.eerste.empty())
        return "";
    const std::string naam = "de invoer \"" + invoer.eerste + "\"";
    struct stat status {};
    // A name that is not there is left to InvoerFout, which can also tell of a comma in the name.
    // Other errors, such as a folder that may not be entered, are told with the system's own text.
    if (const int reden = Onbereikbaar(invoer.eerste, status); reden == ENOENT)
        return "";
    else if (reden != 0)
        return naam + " kan niet bereikt worden: " + std::strerror(reden);
    if (S_ISDIR(status.st_mode))
        return naam + " is niet ingelezen: het is een map";
    if (!S_ISREG(status.st_mode))
        return naam + " is niet ingelezen: het is geen gewoon bestand";
    return "";
}

std::vector<std::string> InvoerBestanden(const std::string& profielTekst) {
    std::vector<std::string> bestanden;
    std::string rest = StartTekst::Ontleed(profielTekst).invoertekst;
    // Each turn takes one field off rest, which ends the loop. Fields that are no regular file,
    // such as a filler "x", are passed over.
    while (!rest.empty())
        if (std::string veld = TrimStr(sGetNextPart(rest, ",")); IsBestand(veld))
            bestanden.push_back(std::move(veld));
    return bestanden;
}

bool IsInvoer(const std::string& profielTekst, const std::string& uitvoer) {
    for (const std::string& invoer : InvoerBestanden(profielTekst)) {
        std::error_code fout;
        // Compares the files themselves and not their names, so a link or a relative path to the
        // input is recognised. An output that does not exist yet gives an error, which counts as a
        // different file.
        if (std::filesystem::equivalent(platform::toNativePath(invoer),
                                        platform::toNativePath(uitvoer), fout))
            return true;
    }
    return false;
}

// The causes are tried from the most to the least certain: the import's own message, no input, no
// such file, a missing comma. The bare closing line remains when none of them applies.
std::string InvoerFout(const std::string& profielTekst, const std::string& laatsteMelding) {
    const Invoer invoer = DeelInvoer(profielTekst);
    const std::string naam = "de invoer \"" + invoer.eerste + "\"";
    // A database template's input is a login, not a file to name; a message
    // that names the file does not need it named again.
    if (!laatsteMelding.empty())
        return (IsBestand(invoer.eerste) && laatsteMelding.find(invoer.eerste) == std::string::npos
                    ? naam
                    : std::string("de invoer")) +
               " is niet ingelezen: " + EenRegel(laatsteMelding);
    if (invoer.eerste.empty())
        return "er is geen invoer gegeven";
    if (!IsBestand(invoer.eerste)) {
        if (const std::string metKomma = NaamMetKomma(profielTekst); !metKomma.empty())
            return naam + " bestaat niet: een naam in een starttekst kan geen komma bevatten (\"" +
                   metKomma + "\" is bij de komma gesplitst)";
        return naam + " bestaat niet";
    }
    // A file template takes its file from before the input's first comma.
    if (StartTekst::Ontleed(profielTekst).invoertekst.find(',') == std::string::npos)
        return naam + " is niet ingelezen: na de bestandsnaam ontbreekt een komma (\"" +
               invoer.eerste + ",x\")";
    return naam + " is niet ingelezen";
}

bool NoemtNietsGetekend(const std::string& melding, const std::string& profielTekst) {
    // "Van deze GEF bestanden is niets getekend: <file>: <reason>; ..."
    constexpr const char* nietsGetekend = "is niets getekend: ";
    const Invoer invoer = DeelInvoer(profielTekst);
    // The name must follow the phrase directly, so only the first file listed there is matched.
    // The colon after it keeps "a.gef" from matching "a.gef2".
    return IsBestand(invoer.eerste) &&
           melding.find(nietsGetekend + invoer.eerste + ":") != std::string::npos;
}

std::string NietsGetekend(const std::string& profielTekst, const std::string& reden) {
    const Invoer invoer = DeelInvoer(profielTekst);
    // The field is only quoted when it is a file, so that a login does not end up in the line.
    const std::string naam =
        IsBestand(invoer.eerste) ? "de invoer \"" + invoer.eerste + "\"" : "de invoer";
    return "er is niets getekend van " + naam + ": " +
           (reden.empty() ? "er staat geen locatie met metingen of lagen in" : EenRegel(reden));
}

} // namespace stille_profieltekst
