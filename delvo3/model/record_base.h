#pragma once

#include "delvo3/model/linked_list.h"

#include <string>

namespace delvo3 {

// Base of every container record (boreholes, column groups, columns, data
// files) and of the attribute sets of a description method. Owns its children.
template <class T> class cGegevensLijst {
public:
    cGegevensLijst() = default;
    cGegevensLijst(const cGegevensLijst&) = delete;
    cGegevensLijst& operator=(const cGegevensLijst&) = delete;
    ~cGegevensLijst() { DeleteElements(m_Kinderen); }

    std::string GetKopGegevens() const { return m_sKopGegevens; }

    int SetKopGegevens(std::string kopGegevens) {
        m_sKopGegevens = std::move(kopGegevens);
        m_bGroepLedenTekst = false;
        return 1;
    }

    // Lets the members of a group attribute be checked as a text of their own.
    void SetGroepLedenTekst(const std::string& tekst, const std::string& code) {
        m_sKopGegevens = " " + code + "=1 " + tekst + " ";
        m_bGroepLedenTekst = true;
    }

    cLijst<T> m_Kinderen;
    std::string m_sKopGegevens;
    bool m_bGroepLedenTekst = false;
    int m_nStatus = 0;
    bool m_bOk = true;
};

} // namespace delvo3
