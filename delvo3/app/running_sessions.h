#pragma once

#include <string>
#include <vector>

namespace delvo3 {

// The runs of Delvo3 on one initialisation file, each with the data files it
// has open. A run keeps its list in a file of its own beside the
// initialisation file ("DELVO3.INI.sessie-<pid>-<n>") and holds a lock on a
// second one (".lock") while it runs; a list whose lock nobody holds is that
// of a run that ended without closing its files. So one run's clean exit
// leaves another's files listed, and a start recovers only what ended.
// Without room for these files (a read-only folder) a run keeps no list and
// sees the others' only.
class cSessies {
public:
    explicit cSessies(const std::string& iniPad);
    cSessies(const cSessies&) = delete;
    cSessies& operator=(const cSessies&) = delete;
    // This run's list and lock go when it lists no file; otherwise the list
    // stays as after a crash.
    ~cSessies();

    // This run's open files, as the list now stands.
    void Bewaar(const std::vector<std::string>& open);
    // The files listed by other runs: by every run still going, and, unless
    // only the running ones are asked, by runs that ended without closing
    // them and whose files no start has taken over yet.
    std::vector<std::string> VanAnderen(bool alleenLopende) const;
    // Takes over the lists of runs that ended without closing their files:
    // their files are removed, the caller reopens what they listed.
    void NeemAfgebrokenOver();

private:
    struct Ander {
        std::string lijst;
        bool lopend;
    };
    std::vector<Ander> Anderen() const;

    std::string m_sIniPad;
    std::string m_sLijst;
    std::string m_sEigenNaam;
    int m_nSlot = -1;
    bool m_bLeeg = true;
};

// The entries of an open-files text ("\t" + path + "\n" each), in order.
std::vector<std::string> OpenBestandenVan(const std::string& tekst);

} // namespace delvo3
