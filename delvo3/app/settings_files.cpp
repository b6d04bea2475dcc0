/*
 * Creates, opens, converts, saves and closes the data files that cInstellingen holds in
 * m_Bestanden. An operation clears the error state, checks what it was given, asks the user where
 * data would be lost or replaced, and only after success updates the open object's place in the
 * list. XML is the working form: opening a text file through OpenFile writes an XML file beside it
 * and reports that file's name in the error code, while OpenTextFileAsIs keeps the text form.
 * SaveFileAs changes form by putting a new object in the slot of the old one. Failures show in
 * m_sFoutCode, m_nStatus or m_bFoutGemeld, so a caller has to look at the three together.
 */
#include "delvo3/app/settings.h"

#include "delvo3/description/attribute_set.h"
#include "delvo3/description/description_method.h"
#include "delvo3/model/column.h"
#include "delvo3/model/column_group.h"
#include "delvo3/model/dlv_file.h"
#include "delvo3/model/layer.h"
#include "delvo3/model/program_title.h"
#include "delvo3/model/progress_steps.h"
#include "delvo3/model/save_failure.h"
#include "delvo3/model/text_reader.h"
#include "delvo3/model/xml_file.h"

#include "platform/file_status.h"
#include "platform/file_version.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/xml/error.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace delvo3 {

namespace {

// Codes put into m_sFoutCode. kOmzettenAfgebroken differs from the others: it stands for a user
// who declined a conversion or cancelled the choice of a name, not for an operation that went
// wrong.
constexpr std::string_view kFoutNietGemaakt = "1.001.2";
constexpr std::string_view kFoutNietOpenBijSluiten = "1.001.3";
constexpr std::string_view kFoutNietOpen = "1.001.5";
constexpr std::string_view kFoutGeenMethodenBestand = "1.001.6";
constexpr std::string_view kFoutOnbekendeMethode = "1.001.7";
constexpr std::string_view kFoutGeenXml = "1.001.8";
constexpr std::string_view kFoutNieuwXml = "1.001.9";
constexpr std::string_view kFoutMethodeNietGeladen = "1.001.10";
constexpr std::string_view kFoutGeenMethodeTag = "1.001.11";
constexpr std::string_view kFoutLegeMethodeNaam = "1.001.12";
constexpr std::string_view kFoutNietTeLezen = "1.001.25";
constexpr std::string_view kOmzettenAfgebroken = "1.001.26";
constexpr std::string_view kBezigMetOmzetten = "Bezig met omzetten naar XML...";

// Anders is a name with neither extension. OpenFile then tries the name with ".xml" behind it, and
// SaveFileAs writes such a name as XML, because it only tests for Tekst.
enum class Formaat { Tekst, Xml, Anders };

// Only the tail of the path is put in upper case, so the ending has to be given in upper case. The
// path must be longer than the ending: "a.dlv" ends in ".DLV", a bare ".dlv" does not.
bool EindigtOp(const std::string& pad, std::string_view einde) {
    return pad.size() > einde.size() &&
           platform::toUpper(std::string_view(pad).substr(pad.size() - einde.size())) == einde;
}

// By the name, of a work copy by its data file's name.
Formaat FormaatVan(const std::string& pad) {
    const std::string naam = BestandVanWerkbestand(pad).value_or(pad);
    if (EindigtOp(naam, ".DLV")) {
        return Formaat::Tekst;
    }
    if (EindigtOp(naam, ".XML")) {
        return Formaat::Xml;
    }
    return Formaat::Anders;
}

// Compares the files on disk rather than the names, so links and other spellings of one path count
// as the same file. The error_code form makes a path that does not exist answer false instead of
// throwing. The test for empty is there because the settings compared with may hold no path.
bool IsZelfdeBestand(const std::string& pad, const std::string& ander) {
    std::error_code fout;
    return !ander.empty() && std::filesystem::equivalent(platform::toNativePath(pad),
                                                         platform::toNativePath(ander), fout);
}

// What converting the text file to the method's XML form would leave out:
// groups the method does not define, and the further columns of a group that
// holds one column only.
std::string OmzetVerlies(const cBestand& bestand, cBeschrijvingsMethode& methode) {
    // Gathers one line for each loss, in step with what ConvertToXml leaves out; a change in
    // either has to be made in both. A group with 3 columns whose definition does not repeat gives
    // a line saying 3, and ConvertToXml then copies min(1, 3) = 1 column. An empty result means
    // nothing is lost.
    std::string verlies;
    for (int b = 1; b <= bestand.m_Kinderen.GetCount(); ++b) {
        const cBoring* boring = bestand.m_Kinderen.GetAt(b);
        for (int g = 1; g <= boring->m_Kinderen.GetCount(); ++g) {
            const cKolomGroep* groep = boring->m_Kinderen.GetAt(g);
            const cKolomGroepKenmerken* definitie = methode.FindKolomGroep(groep->GetSleutel());
            if (definitie == nullptr) {
                verlies += "Boring " + boring->GetSleutel() + ": kolomgroep " +
                           groep->GetSleutel() + " komt in de beschrijvingsmethode niet voor.\n";
            } else if (!definitie->m_bRepeterend && groep->GetAantalKolommen() > 1) {
                verlies += "Boring " + boring->GetSleutel() + ": kolomgroep " +
                           groep->GetSleutel() + " heeft " +
                           std::to_string(groep->GetAantalKolommen()) +
                           " kolommen; alleen de eerste wordt overgenomen.\n";
            }
        }
    }
    return verlies;
}

// A file beside the path whose name differs from the path's only in case;
// empty when there is none.
std::string AndersGeschreven(const std::string& pad) {
    // The folder and the name found are joined without a separator, so folderOf has to leave one
    // at its end. A folder that cannot be opened gives an empty range, and so the same answer as a
    // folder without such a file.
    const std::string naam = platform::fileNameOf(pad);
    const std::string map = platform::folderOf(pad);
    std::error_code fout;
    for (const auto& item : std::filesystem::directory_iterator(
             map.empty() ? std::filesystem::path(".") : platform::toNativePath(map), fout)) {
        const std::string ander = platform::toPathText(item.path().filename());
        // The exact name is passed over because IsVrij tests that one itself: for "put.xml" a
        // "PUT.XML" is reported here, "put.xml" is not.
        if (ander != naam && platform::toUpper(ander) == platform::toUpper(naam)) {
            return map + ander;
        }
    }
    return {};
}

// Both tests are needed: where the file system tells case apart, fileExists on "put.xml" does not
// see "PUT.XML", though the two would collide once copied to a system that does not.
bool IsVrij(const std::string& pad) {
    return !platform::fileExists(platform::toNativePath(pad)) && AndersGeschreven(pad).empty();
}

// The XML form of a text-format file's name, in the case its extension has.
std::string XmlNaamVan(const std::string& tekstPad) {
    // Cuts the last three characters and puts x, m and l back one by one. As pad grows, its size
    // is the position of the old letter whose case is taken over: "Put.DLV" becomes "Put.XML" and
    // "put.Dlv" becomes "put.Xml". The name must have at least three characters.
    std::string pad = tekstPad.substr(0, tekstPad.size() - 3);
    for (const char teken : std::string_view("xml")) {
        const char oud = tekstPad[pad.size()];
        pad += oud >= 'A' && oud <= 'Z' ? static_cast<char>(teken - 'a' + 'A') : teken;
    }
    return pad;
}

// The path itself, or when a file of that name exists (or one whose name
// differs only in case) and the user does not want the path written, or it
// may not be replaced at all, the first free "name (n).xml" beside it; empty
// on Cancel.
std::string XmlNaam(const std::string& pad, bool vervangbaar, platform::MessageSink& meldingen) {
    if (IsVrij(pad)) {
        return pad;
    }
    // A path that may not be replaced skips the question and goes straight to the numbered names.
    // On Yes the path comes back although a file is there, so the save that follows replaces that
    // file without asking again.
    if (vervangbaar) {
        const std::string vraag =
            platform::fileExists(platform::toNativePath(pad))
                ? "Het bestand " + pad + " bestaat al.\n\nWilt u het overschrijven?"
                : "Naast " + AndersGeschreven(pad) +
                      " komt dan een bestand waarvan de naam alleen in hoofd- en kleine letters "
                      "verschilt: " +
                      pad + ".\n\nWilt u dat bestand toch schrijven?";
        const int antwoord = meldingen.show(
            vraag + " Bij 'Nee' wordt een nieuwe naam gekozen.", std::string(ProgramTitle),
            platform::Buttons::YesNoCancel, platform::Icon::Question);
        if (antwoord == platform::AnswerYes) {
            return pad;
        }
        if (antwoord != platform::AnswerNo) {
            return {};
        }
    }
    // Splits off the four characters of ".xml" and sets the number before them, keeping the case
    // of the extension: "put.XML" gives "put (2).XML", then "put (3).XML", until IsVrij accepts
    // one. Counting starts at 2, as the unnumbered name counts as the first.
    const std::string stam = pad.substr(0, pad.size() - 4);
    for (int n = 2;; ++n) {
        const std::string kandidaat =
            stam + " (" + std::to_string(n) + ")" + pad.substr(stam.size());
        if (IsVrij(kandidaat)) {
            return kandidaat;
        }
    }
}

} // namespace

// Asks only when OmzetVerlies finds something; a conversion without loss goes on silently. The
// file must have a description method, since the pointer is followed without a test. Any answer
// but OK refuses, and here a code is set rather than m_bFoutGemeld.
bool cInstellingen::MagOmzetten(const cBestand& tekstBestand) {
    const std::string verlies = OmzetVerlies(tekstBestand, *tekstBestand.GetBeschrijvingsMethode());
    if (!verlies.empty() &&
        m_Meldingen.show("Bij het omzetten van " + tekstBestand.GetBestandsNaam() +
                             " naar XML gaat het volgende verloren:\n\n" + verlies,
                         std::string(ProgramTitle), platform::Buttons::OkCancel,
                         platform::Icon::Warning) != platform::AnswerOk) {
        m_sFoutCode = kOmzettenAfgebroken;
        return false;
    }
    return true;
}

bool cInstellingen::NaamBruikbaar(const std::string& pad) {
    if (pad.find_first_of("\n\r") == std::string::npos) {
        return true;
    }
    // The initialisation file keeps one name a line: such a name would come
    // back as two, and a start after a crash could not reopen the file.
    m_Meldingen.show("De naam van het bestand bevat een regelovergang:\n\n" + pad + "\n\n" +
                         std::string(ProgramTitle) +
                         " kan zo'n bestand niet openen of opslaan. Geef het bestand een naam "
                         "zonder regelovergang.",
                     std::string(ProgramTitle), platform::Buttons::Ok, platform::Icon::Error);
    m_bFoutGemeld = true;
    return false;
}

// Collects both kinds of unusable keys before telling, so that one box names everything to be
// mended. The comma matters because records are addressed by keys joined with it, as in
// ConvertToXml: a column key "1,2" would read as a column 1 with a layer 2.
bool cInstellingen::SleutelsBruikbaar(const cBestand& bestand) {
    // Keeps the box to a readable height: of 25 keys it lists 20 and then says "en nog 5
    // sleutel(s)".
    const auto lijst = [](const std::vector<std::string>& sleutels) {
        constexpr std::size_t kGetoond = 20;
        std::string regels;
        for (std::size_t i = 0; i < sleutels.size() && i < kGetoond; ++i) {
            regels += sleutels[i] + "\n";
        }
        if (sleutels.size() > kGetoond) {
            regels += "en nog " + std::to_string(sleutels.size() - kGetoond) + " sleutel(s)\n";
        }
        return regels;
    };
    const std::vector<std::string> herhaald = HerhaaldeSleutels(bestand);
    const std::vector<std::string> metScheiding = SleutelsMetScheiding(bestand);
    if (herhaald.empty() && metScheiding.empty()) {
        return true;
    }
    std::string tekst = "Het bestand " + bestand.GetBestandsNaam() + " wordt niet geopend.\n\n";
    if (!herhaald.empty()) {
        tekst += "Deze sleutels komen er meer dan eens in voor, en de ene zou dan de gegevens van "
                 "de andere krijgen:\n\n" +
                 lijst(herhaald) + "\nMaak de sleutels eerst uniek.\n\n";
    }
    if (!metScheiding.empty()) {
        tekst += std::string("Deze sleutels bevatten een komma, die in ") +
                 std::string(ProgramTitle) +
                 " sleutels van elkaar scheidt; wat u eronder wijzigt, zou niet worden "
                 "opgeslagen:\n\n" +
                 lijst(metScheiding) + "\nHaal de komma eerst uit deze sleutels.\n\n";
    }
    m_Meldingen.show(tekst + "Het bestand is niet gewijzigd.", std::string(ProgramTitle),
                     platform::Buttons::Ok, platform::Icon::Error);
    m_bFoutGemeld = true;
    return false;
}

// What is checked depends on the object, not on its name. An XML file is asked for its incomplete
// dates and for what its document would lose; a text-format file only for characters the format
// lacks. When both lists are empty no question is shown.
bool cInstellingen::MagAlsTekstBewaren(cBestand& bestand, const std::string& tekstPad) {
    auto* xml = dynamic_cast<cXMLBestand*>(&bestand);
    const std::vector<std::string> datums =
        xml != nullptr ? xml->GetOnvolledigeDatums() : std::vector<std::string>();
    std::vector<std::string> verlies;
    // A check that fails must not pass for a check that found nothing: the exception turns into a
    // line of its own in the list, so the user is still asked before the save goes on.
    try {
        verlies = xml != nullptr ? TekstVerlies(*xml) : OnbewaardeTekens(bestand);
    } catch (const platform::xml::Error&) {
        verlies = {"De omzetting kon niet vooraf worden nagegaan."};
    }
    if (datums.empty() && verlies.empty()) {
        return true;
    }
    // This limit holds for the dates: 23 of them give 20 lines and "en nog 3 datum(s)". The values
    // from TekstVerlies are written out without it further down, since that list is already
    // shortened by its own limit.
    constexpr std::size_t kGetoond = 20;
    const auto lijst = [](const std::vector<std::string>& regels, const std::string& voor,
                          const char* rest) {
        std::string tekst;
        for (std::size_t i = 0; i < regels.size() && i < kGetoond; ++i) {
            tekst += voor + regels[i] + "\n";
        }
        if (regels.size() > kGetoond) {
            tekst += "en nog " + std::to_string(regels.size() - kGetoond) + rest + "\n";
        }
        return tekst;
    };
    std::string vraag;
    if (!datums.empty()) {
        vraag += "Een .dlv-bestand kan geen onvolledige datums bewaren. In " + tekstPad +
                 " worden deze datums aangevuld zoals ze getoond worden (ontbrekende dag en "
                 "maand 01, jaar 1900, tijd 00:00):\n\n" +
                 lijst(datums, "Boring ", " datum(s)") + "\n";
    }
    if (!verlies.empty()) {
        std::string regels;
        for (const std::string& regel : verlies) {
            regels += regel + "\n";
        }
        vraag += "Een .dlv-bestand kan deze waarden niet bewaren; in " + tekstPad +
                 " gaan ze verloren of veranderen:\n\n" + regels + "\n";
    }
    if (m_Meldingen.show(vraag + "Toch opslaan?", std::string(ProgramTitle),
                         platform::Buttons::OkCancel,
                         platform::Icon::Warning) == platform::AnswerOk) {
        return true;
    }
    // The user chose; nothing more to tell.
    m_bFoutGemeld = true;
    return false;
}

// Wipes what the operation before left behind, so a message has to be fetched before the next
// call. That goes for plain questions too: GetFile and IsFileClosed also come through here.
// FindMethodOfFile calls it again inside OpenFile and OpenTextFileAsIs, which is why those two set
// no code before that call.
void cInstellingen::BeginOperatie(const std::string& details) {
    m_sFoutCode.clear();
    m_nStatus = 0;
    m_sVervanging.clear();
    m_sDetails = details;
    m_bFoutGemeld = false;
}

// Writes the object to the path that GetBestandsNaam gives, so a caller that wants another path
// must set the name first. On failure the user has already been told, by mayOverwrite, by the file
// object or by the box below, and therefore only m_bFoutGemeld is set and no code.
bool cInstellingen::Bewaar(cBestand& bestand) {
    // Another program or window may have written the file since it was read.
    const auto gelezen = bestand.GetGelezenVersie();
    // A file without a remembered version has nothing to compare with, and goes to Save without a
    // question.
    if (gelezen && !platform::mayOverwrite(platform::toNativePath(bestand.GetBestandsNaam()),
                                           *gelezen, m_Meldingen)) {
        m_bFoutGemeld = true;
        return false;
    }
    if (bestand.Save() == 1) {
        // Remembers the version just written. Without this the next save would take this run's own
        // write for one by another program and ask about it.
        bestand.OnthoudVersie();
        // The file holds all now: a work copy would be taken for unsaved
        // changes at the start after a crash.
        bestand.VergeetWerkbestand();
        return true;
    }
    // The XML form shows its own message; the text form's is told here.
    if (FormaatVan(bestand.GetBestandsNaam()) != Formaat::Xml) {
        m_Meldingen.show(OpslaanMisluktTekst(bestand.GetBestandsNaam(), bestand.GetSchrijfFout()),
                         std::string(ProgramTitle), platform::Buttons::Ok, platform::Icon::Error);
    }
    m_bFoutGemeld = true;
    return false;
}

// Matches the name letter for letter; a file opened under another spelling is not found here, only
// by IsGeopend. The iterator is lost as soon as m_Bestanden gains or loses an element, so callers
// use it before changing the list.
std::vector<std::unique_ptr<cBestand>>::iterator cInstellingen::Zoek(const std::string& pad) {
    return std::find_if(m_Bestanden.begin(), m_Bestanden.end(),
                        [&pad](const auto& bestand) { return bestand->GetBestandsNaam() == pad; });
}

// Checks from cheap to costly: the name, whether any method is loaded, the method asked for, the
// extension, and then the object itself, whose constructor reports through m_nStatus. Nothing is
// entered in the lists until all have passed, so a refusal leaves no trace but the error state.
bool cInstellingen::NewDataFile(const std::string& pad, const std::string& methodeNaam) {
    BeginOperatie(pad);
    if (!NaamBruikbaar(pad)) {
        return false;
    }
    if (m_Methoden.empty()) {
        m_sFoutCode = kFoutGeenMethodenBestand;
        return false;
    }
    cBeschrijvingsMethode* methode = FindMethod(methodeNaam);
    if (methode == nullptr) {
        m_sFoutCode = kFoutOnbekendeMethode;
        return false;
    }
    if (!EindigtOp(pad, "XML")) {
        m_sFoutCode = kFoutGeenXml;
        return false;
    }
    auto bestand = std::make_unique<cXMLBestand>(pad, methode, m_sXmlTemplate, m_Meldingen);
    bestand->SetVoortgang(m_pVoortgang);
    m_nStatus = bestand->m_nStatus;
    if (m_nStatus != 0) {
        m_sFoutCode = kFoutNieuwXml;
        return false;
    }
    // A file another program makes there meanwhile is not overwritten unasked.
    bestand->OnthoudVersie();
    bestand->SetUitstel(m_pPlanner, WerkMeldingen());
    AddOpenFile(pad);
    AddRecentFile(pad);
    m_Bestanden.push_back(std::move(bestand));
    return true;
}

// For a text file methodeNaam is not used: the file names its own method. That branch returns
// false even when it succeeds, because the text file itself is not opened. Other files are loaded
// as XML and join m_Bestanden only after loading and the key check have both succeeded.
bool cInstellingen::OpenFile(const std::string& pad, const std::string& methodeNaam) {
    BeginOperatie(pad);
    if (!NaamBruikbaar(pad)) {
        return false;
    }
    const Formaat formaat = FormaatVan(pad);
    cBeschrijvingsMethode* methode = nullptr;
    if (formaat == Formaat::Tekst) {
        methode = FindMethodOfFile(pad);
        // FindMethodOfFile sets a code whenever it returns null, so this test keeps its more
        // precise code. The null test further on then serves the lookup by methodeNaam, which sets
        // none.
        if (!m_sFoutCode.empty()) {
            return false;
        }
    } else {
        methode = FindMethod(methodeNaam);
    }
    if (methode == nullptr) {
        m_sFoutCode = kFoutNietGemaakt;
        return false;
    }
    if (formaat == Formaat::Tekst) {
        // Only a source for the conversion, gone at the end of this block. Work copies beside the
        // file are not its own and have to stay when it goes.
        cDLVBestand tekstBestand(pad, methode);
        tekstBestand.LaatWerkbestandenStaan();
        tekstBestand.SetVoortgang(m_pVoortgang);
        tekstBestand.Load();
        m_nStatus = tekstBestand.m_nStatus;
        if (m_nStatus != 0) {
            m_sVervanging = tekstBestand.GetAfgebrokenIn();
            return false;
        }
        if (!SleutelsBruikbaar(tekstBestand) || !MagOmzetten(tekstBestand)) {
            return false;
        }
        const std::string xmlPad = XmlNaamVan(pad);
        // An open file, or one read here, would be replaced behind its reader's back.
        const bool vervangbaar = !IsGeopend(xmlPad) && !IsZelfdeBestand(xmlPad, pad) &&
                                 GetProgrammaBestand(xmlPad).empty();
        const std::string naam = XmlNaam(xmlPad, vervangbaar, m_Meldingen);
        if (naam.empty()) {
            m_sFoutCode = kOmzettenAfgebroken;
            return false;
        }
        // ConvertToXml only builds the document, so it is saved here. Save is called directly
        // instead of Bewaar because XmlNaam has already settled whether a file there may be
        // replaced. An XML error from either step ends up in the same code, with its text on a
        // second line of the details.
        try {
            auto xml = ConvertToXml(tekstBestand, methode, naam);
            if (xml->Save() != 1) {
                m_sFoutCode = kFoutNieuwXml;
                return false;
            }
        } catch (const platform::xml::Error& fout) {
            m_sFoutCode = kFoutNieuwXml;
            m_sDetails = pad + "\n" + fout.what();
            return false;
        }
        // The text format has no end marker: a file cut just after a
        // borehole's end reads as whole, so the count is for the user to judge.
        const int aantal = tekstBestand.m_Kinderen.GetCount();
        m_Meldingen.show(pad + " is omgezet naar " + naam + ": " + std::to_string(aantal) +
                             (aantal == 1 ? " boring" : " boringen") +
                             " gelezen.\n\nEen .dlv-bestand heeft geen eindmarkering: is het "
                             "direct na een boring afgebroken, dan ontbreken de boringen daarna "
                             "zonder dat dat te zien is. Vergelijk het aantal met wat het bestand "
                             "zou moeten bevatten.",
                         std::string(ProgramTitle), platform::Buttons::Ok,
                         platform::Icon::Information);
        // No object has been added to m_Bestanden. The caller takes the path from behind the
        // prefix, for instance "XML:put.xml", and opens that file in a call of its own.
        m_sFoutCode = std::string(kXmlOmgezet) + naam;
        return false;
    }
    // A name without a known extension gets one: "put" is read from "put.xml". A work copy of an
    // XML file counts as Xml, so its path is used unchanged.
    const std::string naam = formaat == Formaat::Xml ? pad : pad + ".xml";
    auto bestand = std::make_unique<cXMLBestand>(naam, methode, "", m_Meldingen);
    bestand->SetVoortgang(m_pVoortgang);
    bestand->Load();
    m_nStatus = bestand->m_nStatus;
    if (m_nStatus != 0) {
        // The XML form has shown why it could not read the file.
        m_bFoutGemeld = true;
        return false;
    }
    if (!SleutelsBruikbaar(*bestand)) {
        return false;
    }
    // A work copy is opened under its data file's name, so that its tab, the
    // list of open files and saving all use that one name; until it is saved
    // it holds changes.
    const std::string canoniek = bestand->GetBestandsNaam();
    bestand->OnthoudVersie();
    // A save killed before this run left its temporary file; nothing else would remove it.
    VerwijderAchtergelatenBestanden(canoniek);
    bestand->m_bGewijzigd = canoniek != naam;
    if (canoniek != naam) {
        bestand->NeemWerkbestandOver(naam);
    }
    bestand->SetUitstel(m_pPlanner, WerkMeldingen());
    m_Bestanden.push_back(std::move(bestand));
    AddOpenFile(canoniek);
    AddRecentFile(canoniek);
    return true;
}

// Reads from pad but opens under naam; the two are equal when the file itself is read. The object
// carries pad as its name until loading and the key check have succeeded, and each failure after
// Load first tells it to leave the work copies alone, so that a failed restart does not cost the
// user the copy.
bool cInstellingen::OpenTextFileAsIs(const std::string& pad, const std::string& naam) {
    BeginOperatie(pad);
    if (!NaamBruikbaar(naam)) {
        return false;
    }
    if (FormaatVan(naam) != Formaat::Tekst) {
        m_sFoutCode = kFoutNietGemaakt;
        return false;
    }
    cBeschrijvingsMethode* methode = FindMethodOfFile(pad);
    // Covers a null method as well, since FindMethodOfFile does not return null without a code.
    if (!m_sFoutCode.empty()) {
        return false;
    }
    auto bestand = std::make_unique<cDLVBestand>(pad, methode);
    bestand->SetVoortgang(m_pVoortgang);
    bestand->Load();
    m_nStatus = bestand->m_nStatus;
    if (m_nStatus != 0) {
        m_sVervanging = bestand->GetAfgebrokenIn();
        // Its name is the file read: what lies beside it is not this object's.
        bestand->LaatWerkbestandenStaan();
        return false;
    }
    if (!SleutelsBruikbaar(*bestand)) {
        bestand->LaatWerkbestandenStaan();
        return false;
    }
    // A work copy holds changes the file itself has not.
    bestand->SetBestandsNaam(naam);
    // Comes after the renaming because Bewaar later compares this version with the file under the
    // current name. Remembered earlier, it would describe the copy that was read instead of the
    // file to be overwritten.
    bestand->OnthoudVersie();
    bestand->m_bGewijzigd = naam != pad;
    if (naam != pad) {
        bestand->NeemWerkbestandOver(pad);
    }
    VerwijderAchtergelatenBestanden(naam);
    bestand->SetUitstel(m_pPlanner, WerkMeldingen());
    m_Bestanden.push_back(std::move(bestand));
    AddOpenFile(naam);
    AddRecentFile(naam);
    return true;
}

// Copies record by record and leaves the source untouched, so a caller can drop the result after a
// failure and still have the whole file. A parent is added and announced with ChangeEvent before
// its children. The keys announced are joined with commas: borehole B1, group G, column 1 and
// layer 2 give "B1", then "B1,G,1", then "B1,G,1,2".
std::unique_ptr<cXMLBestand> cInstellingen::ConvertToXml(const cBestand& tekstBestand,
                                                         cBeschrijvingsMethode* methode,
                                                         const std::string& xmlNaam) {
    auto xml = std::make_unique<cXMLBestand>(xmlNaam, methode, m_sXmlTemplate, m_Meldingen);
    xml->SetVoortgang(m_pVoortgang);
    // The records go into the template's document; the caller saves it.
    xml->BeginMetTemplate();
    VoortgangStappen stappen(m_pVoortgang, kBezigMetOmzetten, tekstBestand.m_Kinderen.GetCount());
    for (int b = 1; b <= tekstBestand.m_Kinderen.GetCount(); ++b) {
        stappen.Stap();
        const cBoring* oudeBoring = tekstBestand.m_Kinderen.GetAt(b);
        const std::string boringSleutel = oudeBoring->GetSleutel();
        auto* boring = new cBoring(boringSleutel, methode);
        xml->AddBoring(boring);
        xml->ChangeEvent(kRecordToegevoegd, boringSleutel, "");
        boring->SetKopGegevens(oudeBoring->GetKopGegevens());
        // Walks the groups of the method and not those of the borehole. A group the method does
        // not define is therefore not met at all, which is the loss OmzetVerlies lists; a defined
        // group the borehole lacks is skipped.
        for (int d = 1; d <= methode->m_KolomGroepen.GetCount(); ++d) {
            cKolomGroepKenmerken* definitie = methode->m_KolomGroepen.GetAt(d);
            const cKolomGroep* oudeGroep = oudeBoring->FindKolomGroep(definitie->GetNaam());
            if (oudeGroep == nullptr) {
                continue;
            }
            cKolomGroep* groep = boring->FindKolomGroep(definitie->GetNaam());
            if (groep == nullptr) {
                // A group is made only when the new borehole does not have it yet. The unique_ptr
                // frees it when it did not come out well; otherwise release hands it over to the
                // borehole.
                auto nieuw = std::make_unique<cKolomGroep>(definitie->GetNaam(), definitie, boring);
                if (!nieuw->m_bOk) {
                    continue;
                }
                groep = nieuw.release();
                boring->AddKolomGroep(groep);
            }
            groep->SetKopGegevens(oudeGroep->GetKopGegevens());
            // A repeating group copies its full number of columns, another at most one: 3 becomes
            // 1, and 0 stays 0, so that the loop does not run for an empty group.
            const int aantalKolommen = definitie->m_bRepeterend
                                           ? oudeGroep->GetAantalKolommen()
                                           : std::min(1, oudeGroep->GetAantalKolommen());
            for (int k = 1; k <= aantalKolommen; ++k) {
                const cKolom* oudeKolom = oudeGroep->GetKolom(k);
                const std::string groepSleutel = boringSleutel + "," + groep->GetSleutel() + ",";
                // A group that does not repeat fills the column it already has, so no column is
                // added or announced for it; when it has none, there is nowhere to put the layers
                // and the column is skipped. For a repeating group this value is replaced by a new
                // column.
                cKolom* kolom = groep->GetKolom(1);
                if (definitie->m_bRepeterend) {
                    kolom =
                        new cKolom(oudeKolom->GetSleutel(), definitie->GetKolomKenmerken(), groep);
                    groep->AddKolom(kolom);
                    xml->ChangeEvent(kRecordToegevoegd, groepSleutel + oudeKolom->GetSleutel(), "");
                }
                if (kolom == nullptr) {
                    continue;
                }
                kolom->SetKopGegevens(oudeKolom->GetKopGegevens());
                for (int l = 1; l <= oudeKolom->GetAantalLagen(); ++l) {
                    const cLaag* oudeLaag = oudeKolom->GetLaag(l);
                    auto* laag =
                        new cLaag(oudeLaag->GetSleutel(),
                                  definitie->GetKolomKenmerken()->GetLaagKenmerken(), kolom);
                    laag->SetKopGegevens(oudeLaag->GetKopGegevens());
                    laag->SetSubLaagGegevens(oudeLaag->GetSubLaagGegevens());
                    kolom->AddLaag(laag);
                    xml->ChangeEvent(
                        kRecordToegevoegd,
                        groepSleutel + oudeKolom->GetSleutel() + "," + laag->GetSleutel(), "");
                }
            }
        }
    }
    return xml;
}

// Reads no further than the line with the method's name, without loading any records. A null
// result comes with a code that tells the cases apart: file not readable, tag not found, name
// empty, or method not loaded. It starts by clearing the error state, also when another operation
// calls it.
cBeschrijvingsMethode* cInstellingen::FindMethodOfFile(const std::string& pad) {
    BeginOperatie(pad);
    cLeesBestand lezer(pad, "", "", false);
    if (!lezer.Open()) {
        m_sFoutCode = kFoutNietTeLezen;
        return nullptr;
    }
    if (!lezer.FindTag("[BESCHRIJVINGSMETHODE]", "[EINDE BESCHRIJVINGSMETHODEN]")) {
        m_sFoutCode = kFoutGeenMethodeTag;
        return nullptr;
    }
    const std::string naam = lezer.ReadUntil('\n');
    if (naam.empty()) {
        m_sFoutCode = kFoutLegeMethodeNaam;
        return nullptr;
    }
    cBeschrijvingsMethode* methode = FindMethod(naam);
    if (methode == nullptr) {
        m_sFoutCode = kFoutMethodeNietGeladen;
    }
    return methode;
}

// Does not look at m_bGewijzigd, so unsaved changes have to be dealt with before the call. The
// object leaves the list first and is destroyed on return, after the initialisation file has been
// written without its entry.
bool cInstellingen::CloseFile(const std::string& pad) {
    BeginOperatie(pad);
    const auto gevonden = Zoek(pad);
    if (gevonden == m_Bestanden.end()) {
        m_sFoutCode = kFoutNietOpenBijSluiten;
        return false;
    }
    std::unique_ptr<cBestand> bestand = std::move(*gevonden);
    m_Bestanden.erase(gevonden);
    RemoveOpenFile(pad);
    return true;
}

// The path must be the name under which the file is open. A refusal in the question about
// text-format losses stops before anything changes; after that the path joins the recent files
// whether or not Bewaar succeeds.
bool cInstellingen::SaveFile(const std::string& pad) {
    BeginOperatie(pad);
    const auto gevonden = Zoek(pad);
    if (gevonden == m_Bestanden.end()) {
        m_sFoutCode = kFoutNietOpen;
        return false;
    }
    if (FormaatVan(pad) == Formaat::Tekst && !MagAlsTekstBewaren(**gevonden, pad)) {
        return false;
    }
    AddRecentFile(pad);
    return Bewaar(**gevonden);
}

// Text to XML and XML to text go through a new object; when the form stays the same, the object
// itself is renamed and saved. The lists of open and recent files change only once the file has
// been written, so any earlier return leaves them naming the old path.
bool cInstellingen::SaveFileAs(const std::string& nieuwPad, const std::string& oudPad) {
    BeginOperatie(oudPad);
    if (!NaamBruikbaar(nieuwPad)) {
        return false;
    }
    const auto gevonden = Zoek(oudPad);
    if (gevonden == m_Bestanden.end()) {
        m_sFoutCode = kFoutNietOpen;
        return false;
    }
    const bool naarTekst = FormaatVan(nieuwPad) == Formaat::Tekst;
    const bool vanTekst = FormaatVan(oudPad) == Formaat::Tekst;
    if (naarTekst && !vanTekst) {
        if (!BewaarAlsTekst(*gevonden, nieuwPad)) {
            return false;
        }
    } else if (!naarTekst && vanTekst) {
        if (!BewaarAlsXml(*gevonden, nieuwPad)) {
            return false;
        }
    } else {
        if (naarTekst && !MagAlsTekstBewaren(**gevonden, nieuwPad)) {
            return false;
        }
        cBestand& bestand = **gevonden;
        if (nieuwPad == oudPad || IsZelfdeBestand(nieuwPad, oudPad)) {
            // Over the file itself: asked once, here, before anything is written.
            const auto gelezen = bestand.GetGelezenVersie();
            if (gelezen &&
                !platform::mayOverwrite(platform::toNativePath(oudPad), *gelezen, m_Meldingen)) {
                m_bFoutGemeld = true;
                return false;
            }
            // Takes the file as it now stands for the version read. Bewaar makes the same
            // comparison, and would otherwise put the question the user has just answered a second
            // time.
            bestand.OnthoudVersie();
        }
        // The file under the new name is written once, whole, or left as it
        // was: no copy of the old file goes there first.
        const bool gewijzigd = bestand.m_bGewijzigd;
        // Bewaar writes to the object's own name, so the new one has to be set beforehand. That is
        // why a failure puts back both the old name and the changed flag as it was before.
        bestand.SetBestandsNaam(nieuwPad);
        if (!Bewaar(bestand)) {
            // Still the file it was, under its own name.
            bestand.SetBestandsNaam(oudPad);
            bestand.m_bGewijzigd = gewijzigd;
            return false;
        }
    }
    // The old name's work copy, when it is this file's, went with the save
    // (or with the object of the old format); one another run left stays.
    RemoveOpenFile(oudPad);
    AddOpenFile(nieuwPad);
    AddRecentFile(nieuwPad);
    return true;
}

// Takes the first borehole until none is left, which keeps their order; the raw pointer carries
// ownership from one file to the other. The two files must be different objects: with one and the
// same, the count would not go down and the loop would not end.
void VerplaatsBoringen(cBestand& van, cBestand& naar) {
    while (van.m_Kinderen.GetCount() > 0) {
        cBoring* boring = nullptr;
        van.m_Kinderen.RemoveAt(boring, 1);
        naar.AddBoring(boring);
    }
}

// Moves the boreholes instead of copying them, so the open file is empty while the text file is
// being written. A failed save must move them back before returning, or the window would be left
// with a file without records.
bool cInstellingen::BewaarAlsTekst(std::unique_ptr<cBestand>& bestand, const std::string& pad) {
    if (!MagAlsTekstBewaren(*bestand, pad)) {
        return false;
    }
    auto tekst = std::make_unique<cDLVBestand>(pad, bestand->GetBeschrijvingsMethode());
    tekst->SetVoortgang(m_pVoortgang);
    VerplaatsBoringen(*bestand, *tekst);
    if (!Bewaar(*tekst)) {
        VerplaatsBoringen(*tekst, *bestand);
        return false;
    }
    tekst->SetUitstel(m_pPlanner, WerkMeldingen());
    // The reference is the slot in m_Bestanden: the old object is destroyed here and the new one
    // takes its place in the list. Pointers from GetFile to the old object are no longer valid.
    bestand = std::move(tekst);
    return true;
}

// Unlike BewaarAlsTekst this works on a copy from ConvertToXml, so there is nothing to move back:
// an XML error or a failed save just drops the copy, and the slot keeps the text-format file.
bool cInstellingen::BewaarAlsXml(std::unique_ptr<cBestand>& bestand, const std::string& pad) {
    if (!MagOmzetten(*bestand)) {
        return false;
    }
    std::unique_ptr<cXMLBestand> xml;
    try {
        xml = ConvertToXml(*bestand, bestand->GetBeschrijvingsMethode(), pad);
    } catch (const platform::xml::Error& fout) {
        m_sFoutCode = kFoutNieuwXml;
        m_sDetails = pad + "\n" + fout.what();
        return false;
    }
    if (!Bewaar(*xml)) {
        return false;
    }
    xml->SetUitstel(m_pPlanner, WerkMeldingen());
    bestand = std::move(xml);
    return true;
}

// The pointer is kept here and passed on without ownership, so the progress object has to live as
// long as it is set. Files opened later get it from m_pVoortgang.
void cInstellingen::SetVoortgang(platform::Progress* voortgang) {
    m_pVoortgang = voortgang;
    for (const auto& bestand : m_Bestanden) {
        bestand->SetVoortgang(voortgang);
    }
}

// Null when no file is open under exactly this name. The object stays owned by m_Bestanden, so the
// pointer ends with CloseFile or with a SaveFileAs that changes the format.
cBestand* cInstellingen::GetFile(const std::string& pad) {
    BeginOperatie("");
    const auto gevonden = Zoek(pad);
    return gevonden == m_Bestanden.end() ? nullptr : gevonden->get();
}

// New files are added at the back, and saving under another name or in another format keeps the
// place, so the last element is the one opened last.
std::string cInstellingen::GetLaatstGeopend() const {
    return m_Bestanden.empty() ? std::string() : m_Bestanden.back()->GetBestandsNaam();
}

bool cInstellingen::IsFileClosed(const std::string& pad) {
    BeginOperatie("");
    return !IsGeopend(pad);
}

// Comparing names comes first because it also finds an open file that is not on disk, for which
// IsZelfdeBestand answers false.
bool cInstellingen::IsGeopend(const std::string& pad) const {
    return std::any_of(m_Bestanden.begin(), m_Bestanden.end(), [&pad](const auto& bestand) {
        return bestand->GetBestandsNaam() == pad ||
               IsZelfdeBestand(pad, bestand->GetBestandsNaam());
    });
}

std::string cInstellingen::GetProgrammaBestand(const std::string& pad) const {
    for (const std::string& methode : m_MethodePaden) {
        if (IsZelfdeBestand(pad, methode)) {
            return "beschrijvingsmethode";
        }
    }
    // The pairs refer to the members and copy nothing. Their order decides when one file has two
    // roles: the first match gives the name, and the methods above go before these. A setting
    // without a path matches nothing.
    const std::pair<const std::string&, const char*> bestanden[] = {
        {m_sXmlTemplate, "XML template"},
        {m_sIniPad, "initialisatiebestand"},
        {m_sFoutenBestand, "foutenbestand"},
    };
    for (const auto& [bestand, soort] : bestanden) {
        if (IsZelfdeBestand(pad, bestand)) {
            return soort;
        }
    }
    return {};
}

} // namespace delvo3
