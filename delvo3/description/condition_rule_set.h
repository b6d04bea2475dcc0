#pragma once

#include "delvo3/description/condition_rule.h"
#include "delvo3/model/linked_list.h"

#include "platform/message_sink.h"

#include <string>

namespace delvo3 {

// A condition text without any "." (the "." ends the rules).
inline constexpr int kVoorwaardeZonderPunt = -78;

// The rules of one attribute's condition text: rules separated by ";", ended
// by the first "."; "{...}" is a comment.
class cVoorwaarden {
public:
    // No rules; boxes of a later Reset go to the log of silent runs.
    cVoorwaarden();
    cVoorwaarden(const std::string& voorwaarde, const std::string& code,
                 platform::MessageSink& meldingen);
    cVoorwaarden(const cVoorwaarden&) = delete;
    cVoorwaarden& operator=(const cVoorwaarden&) = delete;
    ~cVoorwaarden();

    void Reset(const std::string& voorwaarde, const std::string& code);
    // Runs every rule while the status stays 0 (condition_evaluation.cpp);
    // gives the messages of the broken ones.
    std::string CheckAll(const std::string& tekst);

    std::string m_sTokenTekst;
    int m_nNiveau = 0;
    const cRecord* m_pRecord = nullptr;
    int m_nAantalKinderen = 0;
    std::string m_sFoutContext;
    int m_nStatus = 0;
    std::string m_sVoorwaarde;
    std::string m_sCode;
    cLijst<cVoorwaarde> m_Regels;

private:
    platform::MessageSink* m_pMeldingen;
};

} // namespace delvo3
