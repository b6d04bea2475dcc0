/*
 * Finds attributes by code and answers questions about their type, length, name and texts.
 * EigenKenmerk sees the set's own attributes, ZoekKenmerk their members too, and a dotted code is
 * first split and then resolved as group and member. The lookups change nothing in the set; an
 * unknown code gives -1, false, null or an empty string, depending on the return type.
 */
#include "delvo3/description/attribute_set.h"

namespace delvo3 {

namespace {

constexpr int kOnbekend = -1;

struct GestippeldeCode {
    std::string groep;
    std::string lid;
};

// Splits at the first point, so "A.B.C" gives "A" and "B.C". Without a point it returns false and
// leaves delen as it was.
bool splitsGestippeld(const std::string& code, GestippeldeCode& delen) {
    const auto punt = code.find('.');
    if (punt == std::string::npos) {
        return false;
    }
    delen = {code.substr(0, punt), code.substr(punt + 1)};
    return true;
}

const cKenmerk* lidMetCode(const cKenmerk& groep, const std::string& code) {
    for (int k = 1; k <= groep.m_Leden.GetCount(); ++k) {
        const cKenmerk* lid = groep.m_Leden.GetAt(k);
        if (lid->GetCode() == code) {
            return lid;
        }
    }
    return nullptr;
}

} // namespace

cKenmerk* cKenmerkSet::EigenKenmerk(const std::string& code) const {
    for (int k = 1; k <= m_Kinderen.GetCount(); ++k) {
        cKenmerk* kenmerk = m_Kinderen.GetAt(k);
        if (kenmerk->GetCode() == code) {
            return kenmerk;
        }
    }
    return nullptr;
}

// Members are searched directly after their group, so a member of an early group wins from a later
// attribute of the set with the same code.
const cKenmerk* cKenmerkSet::ZoekKenmerk(const std::string& code) const {
    for (int k = 1; k <= m_Kinderen.GetCount(); ++k) {
        const cKenmerk* kenmerk = m_Kinderen.GetAt(k);
        if (kenmerk->GetCode() == code) {
            return kenmerk;
        }
        if (const cKenmerk* lid = lidMetCode(*kenmerk, code)) {
            return lid;
        }
    }
    return nullptr;
}

bool cKenmerkSet::IsKenmerk(const std::string& code) const {
    GestippeldeCode delen;
    // A plain code is not looked for among members here, unlike in GetKenmerkType: for a member
    // "L" of group "G", "G.L" is an attribute and "L" is not.
    if (!splitsGestippeld(code, delen)) {
        return EigenKenmerk(code) != nullptr;
    }
    const cKenmerk* groep = EigenKenmerk(delen.groep);
    return groep != nullptr && lidMetCode(*groep, delen.lid) != nullptr;
}

int cKenmerkSet::GetKenmerkType(const std::string& code) const {
    GestippeldeCode delen;
    const cKenmerk* kenmerk = nullptr;
    if (splitsGestippeld(code, delen)) {
        const cKenmerk* groep = EigenKenmerk(delen.groep);
        kenmerk = groep != nullptr ? lidMetCode(*groep, delen.lid) : nullptr;
    } else {
        // This lookup includes members, so a plain member code has a type even where IsKenmerk
        // says false.
        kenmerk = ZoekKenmerk(code);
    }
    if (kenmerk == nullptr || kenmerk->GetWaardeType() == nullptr) {
        return kOnbekend;
    }
    return kenmerk->GetWaardeType()->m_nType;
}

int cKenmerkSet::GetMaxLengte(const std::string& code) const {
    const cKenmerk* kenmerk = ZoekKenmerk(code);
    if (kenmerk == nullptr || kenmerk->GetWaardeType() == nullptr) {
        return kOnbekend;
    }
    const cWaardeType& type = *kenmerk->GetWaardeType();
    // 0 means that no maximum applies to this type, which callers must keep apart from -1 for an
    // unknown code or a missing value type.
    return type.m_nType == kVrijeTekst ? type.m_nMaxLengte : 0;
}

std::string cKenmerkSet::GetKenmerkNaam(const std::string& code) const {
    const cKenmerk* kenmerk = ZoekKenmerk(code);
    return kenmerk != nullptr ? kenmerk->GetNaam() : std::string();
}

std::string cKenmerkSet::GetKenmerkTekst(const std::string& code, int nummer) const {
    const cKenmerk* kenmerk = ZoekKenmerk(code);
    return kenmerk != nullptr ? kenmerk->GetTekst(nummer) : std::string();
}

std::string cKenmerkSet::GetKenmerkVoorwaarde(const std::string& code) const {
    const cKenmerk* kenmerk = ZoekKenmerk(code);
    return kenmerk != nullptr ? kenmerk->GetVoorwaarde() : std::string();
}

std::string cKenmerkSet::GetKenmerkXPath(const std::string& code) const {
    const cKenmerk* kenmerk = ZoekKenmerk(code);
    return kenmerk != nullptr ? kenmerk->GetXPath() : std::string();
}

std::string cKenmerkSet::GetKenmerkOmschrijving(const std::string& code) const {
    const cKenmerk* kenmerk = ZoekKenmerk(code);
    return kenmerk != nullptr ? kenmerk->GetOmschrijving() : std::string();
}

void cKenmerkSet::NeemFoutOver(const cKenmerkSet& kind) {
    // Clearing m_bOk along with the copied status makes the parent count as failed too, with the
    // child's context for the message.
    m_nStatus = kind.m_nStatus;
    m_sFoutContext = kind.m_sFoutContext;
    m_bOk = false;
}

} // namespace delvo3
