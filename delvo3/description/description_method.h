#pragma once

#include "delvo3/description/attribute_set.h"
#include "delvo3/model/linked_list.h"

#include "platform/message_sink.h"

#include <string>

namespace delvo3 {

// A description method read from its .abm file: the object level's attribute
// set with, per column group, the group, column and layer levels. After
// construction m_bOk tells whether it is usable, m_nStatus and m_sFoutContext
// why not. Boxes about faulty conditions go to the message sink.
class cBeschrijvingsMethode : public cKenmerkSet {
public:
    cBeschrijvingsMethode(std::string pad, platform::MessageSink& meldingen);
    ~cBeschrijvingsMethode();

    // The last definition with exactly this name; none when absent.
    cKolomGroepKenmerken* FindKolomGroep(const std::string& naam) const;
    // 1-based in file order; empty outside 1..count.
    std::string GetKolomGroepNaam(int index) const;

    std::string m_sPad;
    // The rich-text help beside the .abm file; empty when there is none.
    std::string m_sHelpPad;
    cLijst<cKolomGroepKenmerken> m_KolomGroepen;

private:
    void Read(platform::MessageSink& meldingen);
};

// The help text of a description method: its path with the .abm extension
// (in any case) swapped for .rtf or .RTF, whichever exists; empty otherwise.
std::string HelpPadVan(const std::string& pad);

} // namespace delvo3
