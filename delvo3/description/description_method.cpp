/*
 * Ties the lifetime of a description method to its file: construction stores the path and reads
 * everything at once, destruction frees the column groups. The lookups work on the filled list
 * with positions from 1, and a separate function derives the path of the help text.
 */
#include "delvo3/description/description_method.h"

#include "framework/helpers/text_helpers.h"
#include "platform/file_status.h"
#include "platform/paths.h"

namespace delvo3 {

namespace {

constexpr std::string_view kMethodeExtensie = ".ABM";
constexpr std::string_view kHelpExtensies[] = {".rtf", ".RTF"};

} // namespace

std::string HelpPadVan(const std::string& pad) {
    if (ToUpper(platform::extensionOf(pad)) != kMethodeExtensie) {
        return {};
    }
    // The extension was compared without regard to case, but its length is fixed, so cutting by
    // length works for ".abm" too.
    const std::string stam = pad.substr(0, pad.size() - kMethodeExtensie.size());
    for (auto extensie : kHelpExtensies) {
        const std::string help = stam + std::string(extensie);
        if (platform::fileExists(platform::toNativePath(help))) {
            return help;
        }
    }
    return {};
}

cBeschrijvingsMethode::cBeschrijvingsMethode(std::string pad, platform::MessageSink& meldingen)
    : m_sPad(std::move(pad)) {
    // The read takes the path from the member, which is set by now.
    Read(meldingen);
}

cBeschrijvingsMethode::~cBeschrijvingsMethode() {
    DeleteElements(m_KolomGroepen);
}

cKolomGroepKenmerken* cBeschrijvingsMethode::FindKolomGroep(const std::string& naam) const {
    // Searching from the end makes the last of several groups with one name win. The list keeps
    // ownership of the result.
    for (int k = m_KolomGroepen.GetCount(); k >= 1; --k) {
        cKolomGroepKenmerken* groep = m_KolomGroepen.GetAt(k);
        if (groep->GetNaam() == naam) {
            return groep;
        }
    }
    return nullptr;
}

std::string cBeschrijvingsMethode::GetKolomGroepNaam(int index) const {
    if (index < 1 || index > m_KolomGroepen.GetCount()) {
        return {};
    }
    return m_KolomGroepen.GetAt(index)->GetNaam();
}

} // namespace delvo3
