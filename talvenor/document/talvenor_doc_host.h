#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/message_sink.h"

class CTalvenorDoc;
class kzlClass_BoorstaatTemplate;
class kzlClass_Definities;
class kzlClass_DocIni;
class kzlClass_LocatieKaart;
class kzlClass_Profiel;
class kzlClass_Template;

// The settings wizard over a profile's template settings: the one seam for
// every call that opens it, through TalvenorDocHost::MaakSetupWizard.
// CTalvenorDoc runs it over a new profile (wizard style, when the template
// asks for it) and over the one-location profile; the menu commands
// "Pagina-instelling..." and "Profielinstellingen..."
// (CTalvenorDoc::OpenInstellingenWizard) and the sheet's "Eigenschappen..."
// (kzlClass_ProfielTekening::OnEigenschappen,
// kzlClass_ProfielRoot::OpenInstellingenWizard) show it as a settings sheet
// through OpenProfielInstellingen.
class SetupWizard {
public:
    virtual ~SetupWizard();
    // Whether the wizard has pages to show.
    virtual bool PreparePages() = 0;
    // Runs it modally, with the wizard style or as a settings sheet; true on Finish.
    virtual bool Voer(bool wizardStijl) = 0;
    // Writes the pages' choices into the template settings; false when they
    // could not be stored.
    virtual bool StoreSettings() = 0;
    // The paper page's choice; papierVanSchaal fits the paper to the content.
    virtual std::int32_t GetPapierKeuze() const = 0;

    static constexpr std::int32_t papierVanSchaal = 2;
};

struct SetupWizardOpdracht {
    kzlClass_DocIni* instellingen = nullptr;
    // The registry's default template.
    const kzlClass_DocIni* bronTemplate = nullptr;
    kzlClass_Definities* definities = nullptr;
    kzlClass_Profiel* profiel = nullptr;
    bool nieuwProfiel = false;
    // The settings sheet's caption; empty for a new profile's wizard.
    std::string titel;
};

// What the profile document needs of the application around it: the main
// frame with its registry and choice dialogs, the views and the editing
// dialogs. The program hands one in its TalvenorServices; without it every
// choice is cancelled, every dialog ends with Cancel and every notification
// is dropped, and boxes go to the framework's message sink.
class TalvenorDocHost {
public:
    virtual ~TalvenorDocHost();

    // --- main frame ---
    virtual kzlClass_Definities* GetDefinities() { return nullptr; }
    // The program database's identity, which new profiles carry.
    virtual std::string GetDatabaseId() { return {}; }
    // The application runs without windows (silent start).
    virtual bool IsStil() { return false; }
    virtual void ZetActiefDocument(CTalvenorDoc*) {}
    // The explorer panel shows this document; null: none.
    virtual void ZetVerkennerDocument(CTalvenorDoc*) {}
    virtual void ToonDocumentInspecteur() {}
    // The data-source choice dialog (keuzeNieuwProfiel or keuzeToevoegen);
    // null when none was chosen.
    virtual kzlClass_Template* KiesDatabron(int keuze) {
        (void)keuze;
        return nullptr;
    }
    // The profile-template choice dialog; null on Cancel.
    virtual const kzlClass_DocIni* KiesProfielTemplate(kzlClass_Definities&) { return nullptr; }
    // Null: no wizard, as one without pages.
    virtual std::unique_ptr<SetupWizard> MaakSetupWizard(const SetupWizardOpdracht&) {
        return nullptr;
    }
    // The main frame's "save current template" and "save as report template" commands.
    virtual void BewaarHuidigeTemplate(kzlClass_DocIni&) {}
    virtual void BewaarRapportTemplate(kzlClass_BoorstaatTemplate*) {}
    // A box of the document; by default only logged (a document without a
    // host sends its boxes to the framework's services instead).
    virtual int ToonMelding(const std::string& text, const std::string& caption,
                            platform::Icon icon);
    virtual void ToonWachtCursor(bool wachten) { (void)wachten; }
    virtual void VernieuwHoofdvenster() {}

    // --- views ---
    virtual void UpdateAllViews(CTalvenorDoc&, std::intptr_t hint) { (void)hint; }
    // The active child frame shows its single-location tab.
    virtual bool ToontEnkeleLocatie() { return false; }
    // Forwards a Rapport menu command to the active child frame's report view.
    virtual void RapportCommando(CTalvenorDoc&, int command) { (void)command; }

    // --- editing dialogs; true on OK ---
    virtual bool LocatiekaartOverzicht(kzlClass_LocatieKaart&) { return false; }
    // True when the template's column settings changed, OK or not: the
    // dialog writes its values at once.
    virtual bool KolomInstellingen(kzlClass_DocIni&, kzlClass_Definities&) { return false; }
    virtual bool ProfiellijnSamenstellen(CTalvenorDoc&) { return false; }

    // Arguments of KiesDatabron.
    static constexpr int keuzeNieuwProfiel = 0;
    static constexpr int keuzeToevoegen = 1;
};

// Shows the host's wait cursor for its lifetime.
class WachtCursor {
public:
    explicit WachtCursor(TalvenorDocHost& host) : m_Host(host) { m_Host.ToonWachtCursor(true); }
    ~WachtCursor() { m_Host.ToonWachtCursor(false); }
    WachtCursor(const WachtCursor&) = delete;
    WachtCursor& operator=(const WachtCursor&) = delete;

private:
    TalvenorDocHost& m_Host;
};
