/*
 * Splits the start text at its first two commas; sGetNextPart shortens tekst each time, so the
 * order of the calls matters.
 */
#include "talvenor/document/start_tekst.h"

#include "framework/helpers/text_helpers.h"

StartTekst StartTekst::Ontleed(std::string tekst) {
    StartTekst start;
    start.profielTemplate = ToUpper(TrimStr(sGetNextPart(tekst, ",")));
    start.importTemplate = ToUpper(TrimStr(sGetNextPart(tekst, ",")));
    start.invoertekst = std::move(tekst);
    return start;
}
