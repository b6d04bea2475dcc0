#pragma once

#include "delvo3/app/default_header_data.h"

#include "platform/message_sink.h"
#include "platform/progress.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace delvo3 {

class cBeschrijvingsMethode;
class cBestand;
class cSessies;
class cXMLBestand;
class DeferredSaveScheduler;

inline constexpr std::string_view kIniBestandsNaam = "DELVO3.INI";
// The copy of the previous initialisation file; one spelling, written and removed alike.
inline constexpr std::string_view kIniReserveExtensie = ".BAK";
// The lock a run holds while it rewrites the initialisation file.
inline constexpr std::string_view kIniSlotExtensie = ".lock";
// The error code after a text data file was converted: the new XML file follows it.
inline constexpr std::string_view kXmlOmgezet = "XML:";
inline constexpr int kMinBackupInterval = 1;
inline constexpr int kMaxBackupInterval = 60;

// Moves every borehole of `van` to the end of `naar`, in order.
void VerplaatsBoringen(cBestand& van, cBestand& naar);

// What the initialisation file keeps besides the open files.
struct cIniWaarden {
    std::string m_sStandaardKopGegevens;
    std::string m_sBoorstaatProfiel;
    std::string m_sXmlTemplate = "template.xml";
    std::string m_sHelpBestand;
    std::string m_sFoutenBestand;
    std::int32_t m_nBackupInterval = 10;
    bool m_bAutomatischeBackup = true;
    bool m_bVolgordeWaarschuwing = false;
    bool m_bLangeBestandsNaam = false;
    bool m_bBackupGeforceerd = false;
    std::string m_sStandaardBestandsNaam;
    std::string m_sStandaardPad;
    bool m_bAutoSelect = false;
    bool m_bAutoKenmerk = false;
    bool m_bDirecteControle = false;
    std::vector<std::string> m_Modules;
    std::vector<cStandaardKopGegevens> m_StandaardKopGegevens;
    std::array<std::string, 4> m_Recent;
    // Every method path the file lists, loaded or not, so that a method that
    // fails once (a drive briefly away) stays listed.
    std::vector<std::string> m_MethodePaden;
};

// Delvo3's settings: everything its initialisation file keeps, the loaded
// description methods, the open data files with the operations that open,
// save, convert and close them, and the error state that the error-text file
// turns into a message. Window code reads and writes the option fields directly.
// Several runs may share the file: each write takes from the file what
// others changed since this run read it, and writes back only what this run
// changed over that.
class cInstellingen : public cIniWaarden {
public:
    // An empty path means DELVO3.INI in the current directory. Reads the file.
    cInstellingen(const std::string& pad, platform::MessageSink& meldingen);
    cInstellingen(const cInstellingen&) = delete;
    cInstellingen& operator=(const cInstellingen&) = delete;
    ~cInstellingen();

    // Writes the whole file, keeping the previous one as path + ".BAK", under
    // a lock (path + ".lock") from reading what is there to the renaming.
    void Write();
    void Read();
    // Re-reads the single-value keys and the default header-data sets.
    void ReadKeys();

    std::string GetIniPath() const { return m_sIniPad; }
    const std::string& GetOpenFiles() const { return m_sOpenBestanden; }
    void ClearOpenFiles() { m_sOpenBestanden.clear(); }
    void SetOpenFiles(std::string tekst) { m_sOpenBestanden = std::move(tekst); }
    void AddOpenFile(const std::string& pad);
    // Removes the entry of exactly this path; writes the file in any case.
    void RemoveOpenFile(const std::string& pad);
    // Entry k (1..4); empty otherwise.
    std::string GetRecentFile(int k) const;
    void AddRecentFile(const std::string& pad);
    int GetBackupInterval() const { return m_nBackupInterval; }
    std::string GetBoreholeLogProfile() const { return m_sBoorstaatProfiel; }
    // The command of the module of exactly this name; empty when none.
    std::string GetModuleCommand(const std::string& naam) const;
    cBeschrijvingsMethode* FindMethod(const std::string& naam) const;
    const std::vector<std::unique_ptr<cBeschrijvingsMethode>>& GetMethods() const {
        return m_Methoden;
    }

    // Opening, saving and converting data files; each leaves the error state
    // for LookupErrorText when it fails.
    bool NewDataFile(const std::string& pad, const std::string& methodeNaam);
    // False also after converting a text data file: the error code is then
    // "XML:" + the path of the new XML file.
    bool OpenFile(const std::string& pad, const std::string& methodeNaam);
    // Opens a text data file (naam), read from itself or from a copy of it
    // (pad: its work copy or backup), in the text format as it is: nothing is
    // converted or written. For the restart after a crash, which must make no
    // file the user did not ask for. Read from a copy, it holds changes.
    bool OpenTextFileAsIs(const std::string& pad, const std::string& naam);
    // The XML form of a loaded text data file, saved once under the given
    // name (the caller chose one that replaces nothing unasked).
    std::unique_ptr<cXMLBestand> ConvertToXml(const cBestand& tekstBestand,
                                              cBeschrijvingsMethode* methode,
                                              const std::string& xmlNaam);
    cBeschrijvingsMethode* FindMethodOfFile(const std::string& pad);
    bool CloseFile(const std::string& pad);
    bool SaveFile(const std::string& pad);
    // Saves the open file under the new name, in the text format when that
    // name ends in ".dlv", else in XML; a failure leaves the file open as it
    // was. The old name's work copy goes.
    bool SaveFileAs(const std::string& nieuwPad, const std::string& oudPad);
    cBestand* GetFile(const std::string& pad);
    // False when an open file is that file, by this or any other name.
    bool IsFileClosed(const std::string& pad);
    // What Delvo reads the file as, by whatever name: "beschrijvingsmethode",
    // "XML template", "initialisatiebestand" or "foutenbestand"; empty for
    // any other file. A data file saved there would take its place.
    std::string GetProgrammaBestand(const std::string& pad) const;
    int GetAantalBestanden() const { return static_cast<int>(m_Bestanden.size()); }
    // The name under which the newest open file is kept; empty when none is open.
    std::string GetLaatstGeopend() const;
    // Where the open files schedule their work copies (the window's timer).
    void SetUitstel(DeferredSaveScheduler* planner) { m_pPlanner = planner; }
    // Where the files tell of a work copy they could not write; the boxes
    // of the settings object when none is given.
    void SetWerkMeldingen(platform::MessageSink* meldingen) { m_pWerkMeldingen = meldingen; }
    // Where opening, converting and saving files tell how far they are; the
    // open files too.
    void SetVoortgang(platform::Progress* voortgang);

    // "[prefix|]code[$substitution]": the prefix and the message of the code.
    std::string GetErrorText(const std::string& tekst);
    // The message of the current error state from the error-text file.
    std::string LookupErrorText();

    std::string m_sDetails;
    std::string m_sVervanging;
    std::string m_sFoutCode;
    std::int32_t m_nStatus = 0;
    // The failed operation has shown its own message already.
    bool m_bFoutGemeld = false;

private:
    void ReadMethoden();
    void ReadModulesEnOpenBestanden();
    // Takes what another run wrote into the file since this run read it,
    // wherever this run changed nothing; what this run changed stays.
    void NeemAndereWijzigingenOver();
    void WriteRegels(class cSchrijfBestand& schrijver) const;
    // Clears the error state and sets the details, as every file operation starts.
    void BeginOperatie(const std::string& details);
    // Saves the file; a failure leaves the error state.
    bool Bewaar(cBestand& bestand);
    // Writes the file's records in the text format under the path and puts
    // that file in its place; a failure leaves the file as it was.
    bool BewaarAlsTekst(std::unique_ptr<cBestand>& bestand, const std::string& pad);
    // The same in XML, from the template, for a text-format file.
    bool BewaarAlsXml(std::unique_ptr<cBestand>& bestand, const std::string& pad);
    // False (code 1.001.26) when the user does not accept what converting the
    // text-format file to XML leaves out.
    bool MagOmzetten(const cBestand& tekstBestand);
    // False, after a box naming them, when the file read holds a key twice
    // or a key with the separator of the composite key.
    bool SleutelsBruikbaar(const cBestand& bestand);
    // False, after a box, for a name the initialisation file cannot keep on one line.
    bool NaamBruikbaar(const std::string& pad);
    // True when the text format holds every value of the file as the window
    // shows it, or the user, told which dates it fills in and which values
    // it loses or changes, accepts that.
    bool MagAlsTekstBewaren(cBestand& bestand, const std::string& tekstPad);
    // What of an XML file's document would not come back from the text
    // format: each value, with its borehole and path, as the user reads it;
    // past kTekstVerliesRegels of them one line counts the rest and names
    // their paths.
    std::vector<std::string> TekstVerlies(cXMLBestand& bron);
    static constexpr std::size_t kTekstVerliesRegels = 20;
    // The records' characters that Windows-1252, and so the text format, lacks.
    static std::vector<std::string> OnbewaardeTekens(const cBestand& bestand);
    std::vector<std::unique_ptr<cBestand>>::iterator Zoek(const std::string& pad);
    // Whether an open file is that file, by this or any other name.
    bool IsGeopend(const std::string& pad) const;

    platform::MessageSink& m_Meldingen;
    DeferredSaveScheduler* m_pPlanner = nullptr;
    platform::MessageSink* m_pWerkMeldingen = nullptr;
    platform::MessageSink* WerkMeldingen() {
        return m_pWerkMeldingen != nullptr ? m_pWerkMeldingen : &m_Meldingen;
    }
    platform::Progress* m_pVoortgang = nullptr;
    std::string m_sIniPad;
    // This run among the others on the same initialisation file.
    std::unique_ptr<cSessies> m_pSessies;
    // Another program held the initialisation file's lock the last time it
    // was to be written: the change waits for the next write.
    bool m_bIniBezet = false;
    // This run's open files; the file lists those of the other runs too.
    std::string m_sOpenBestanden;
    // The file as this run last read or wrote it: a value that differs from
    // it is one this run changed.
    cIniWaarden m_Gelezen;
    // Recent files this run added since it last wrote the file, oldest first.
    std::vector<std::string> m_NieuwRecent;
    std::vector<std::unique_ptr<cBeschrijvingsMethode>> m_Methoden;
    std::vector<std::unique_ptr<cBestand>> m_Bestanden;
};

} // namespace delvo3
