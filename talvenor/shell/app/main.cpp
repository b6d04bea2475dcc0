#include <QApplication>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/program_start.h"
#include "platform/settings_store.h"
#include "platform/ui/dutch_texts.h"
#include "platform/ui/silent_run.h"
#include "talvenor/shell/app/start_opties.h"
#include "talvenor/shell/app/talvenor_app.h"
#include "talvenor/shell/app/talvenor_instellingen.h"

// talvenor [-s OUT PROFILETEXT... | -o FILE | /m | PROFILETEXT...]
int main(int argc, char* argv[]) {
    platform::startProgram();
    const TalvenorStartOpties gelezen = TalvenorStartOpties::Lees({argv + 1, argv + argc});
    // Before any window: a caller without a display learns what it left out.
    if (!gelezen.m_strGebruiksfout.empty()) {
        std::cerr << "talvenor: " << gelezen.m_strGebruiksfout << std::endl;
        return CTalvenorApp::gebruiksfout;
    }
    CTalvenorApp::StilleBewaking bewaking =
        CTalvenorApp::BewaakStilleStart(gelezen, CTalvenorApp::GeinstalleerdLogBestand());
    CTalvenorApp::BereidPlatformVoor(gelezen);
    QApplication applicatie(argc, argv);
    platform::ui::useDutchQtTexts(applicatie);
    // The Qt application took its own options out of the vector.
    const TalvenorStartOpties opties = TalvenorStartOpties::Lees({argv + 1, argv + argc});
    if (opties.m_bSilent)
        platform::ui::markSilentRun(applicatie);
    platform::IniSettingsStore instellingen =
        platform::IniSettingsStore::forApplication(talvenor_instellingen::applicatie);
    CTalvenorApp talvenor(opties, CTalvenorApp::GeinstalleerdeOmgeving(instellingen));
    talvenor.NeemBewakingOver(std::move(bewaking));
    if (!talvenor.InitInstance())
        return 1;
    return talvenor.Voer();
}
