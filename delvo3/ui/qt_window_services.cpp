/*
 * Carries out the window services with modal dialogs and platform calls. The choosing methods
 * build a dialog over m_pVenster, run it and hand back plain values, so callers never touch a
 * widget. Starting a program or opening a document turns a ProcessError into a return code or into
 * silence.
 */
#include "delvo3/ui/qt_window_services.h"

#include "delvo3/ui/error_overview_dialog.h"
#include "delvo3/ui/info_dialog.h"
#include "delvo3/ui/method_choice_dialog.h"
#include "delvo3/ui/modules_dialog.h"

#include "platform/paths.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/qt_text.h"

namespace delvo3 {

// The message sink has its own parent window, so it is replaced together with the pointer;
// otherwise messages would still appear over the former window.
void QtWindowServices::SetVenster(QWidget* venster) {
    m_pVenster = venster;
    m_Meldingen = platform::ui::MessageBoxSink(venster);
}

// The result of exec is not used: the caller gets whatever the dialog left in m_sMethode, however
// it was closed.
std::string QtWindowServices::kiesMethode(const std::vector<std::string>& namen) {
    cKeuzeBeschrijvingsmethodeDlg dialoog(m_pVenster);
    for (const std::string& naam : namen) {
        dialoog.AddMethod(naam);
    }
    dialoog.exec();
    return dialoog.m_sMethode;
}

std::optional<std::string> QtWindowServices::kiesOpslaan(const std::string& filter,
                                                         const std::string& extensie,
                                                         const std::string& startPad) {
    return platform::ui::chooseFileToSave(m_pVenster, "Opslaan als", filter, extensie, startPad);
}

std::vector<std::string> QtWindowServices::kiesOpenen(const std::string& titel,
                                                      const std::string& filter,
                                                      const std::string& startPad) {
    return platform::ui::chooseFilesToOpen(m_pVenster, titel, filter, startPad);
}

void QtWindowServices::toonFoutenoverzicht(const std::string& titel, const std::string& tekst) {
    cFoutenoverzichtDlg dialoog(titel, tekst, m_pVenster);
    dialoog.exec();
}

void QtWindowServices::toonInfo() {
    cInfoDlg dialoog(m_pVenster);
    dialoog.exec();
}

// Only an accepted dialog gives a choice; closing it in another way gives nullopt, so the caller
// can tell a cancel from a module.
std::optional<ModuleKeuze> QtWindowServices::kiesModule(const cInstellingen& instellingen) {
    cModulesDlg dialoog(&instellingen, m_pVenster);
    if (dialoog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return ModuleKeuze{dialoog.m_sModule, dialoog.m_bParameters};
}

// Returns 0 once the program has started, otherwise the error code carried by the ProcessError.
// Other exceptions pass on to the caller.
int QtWindowServices::startProgramma(const platform::Command& opdracht) {
    try {
        platform::Process::start(opdracht);
        return 0;
    } catch (const platform::ProcessError& fout) {
        return fout.error();
    }
}

void QtWindowServices::openDocument(const std::string& pad) {
    try {
        platform::openWithDesktop(platform::toNativePath(pad));
    } catch (const platform::ProcessError&) {
        // The help command does not look at the result.
    }
}

} // namespace delvo3
