#pragma once

#include "framework/framework_services.h"
#include "talvenor/document/profiel_voortgang.h"

class DocumentRepair;
class MainWindowMessages;
class ProfielTekeningMenus;
class TalvenorDocHost;

// What Talvenor's model asks of the program around it. The program builds
// one at start-up, keeps it for its life and hands it to the registry (its
// repair), the documents and, through them, their profiles; tests build
// theirs with scripted parts. Every part is borrowed and may be left empty:
// then nobody answers, as in a silent run.
struct TalvenorServices {
    // Main frame, choice dialogs, the settings wizard, views and editing
    // dialogs; empty: every choice is cancelled and boxes go to the
    // framework's services below.
    TalvenorDocHost* host = nullptr;
    // Whom the registry asks for a definition a document names but it lacks.
    DocumentRepair* repair = nullptr;
    // The progress bars of profile building; empty: nobody watches.
    ProfielVoortgangMaker progress;
    // What the profile posts to the main window; empty: nothing is posted.
    MainWindowMessages* mainWindow = nullptr;
    // The profile sheet's context menus, shown by the views; empty: no menu.
    ProfielTekeningMenus* sheetMenus = nullptr;
    // The boxes and drawing log of the framework, the document model, the
    // definitions registry and loaders, and the plug-ins (see
    // FrameworkServices); the document's own boxes come here without a host.
    FrameworkServices framework;

    // The host, or the one that cancels everything.
    TalvenorDocHost& Host() const;
};
