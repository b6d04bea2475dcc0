#pragma once

#include <cstdint>
#include <string>

class CTalvenorDoc;
class kzlClass_Object;

namespace platform {
class SettingsStore;
}

// The status-bar panes of the child frame that the views write.
namespace status_pane {
inline constexpr int schaal = 0;
inline constexpr int papierPositie = 1;
inline constexpr int wereldPositie = 2;
} // namespace status_pane

// What a profile view asks of the child frame and the application around
// it. The child frame implements it; tests script it.
class TalvenorViewFrame {
public:
    virtual ~TalvenorViewFrame();

    // Sets the text of a status-bar pane (status_pane).
    virtual void SetStatusTekst(int pane, const std::string& tekst) = 0;
    // The application was started silently, and the output text of that start.
    virtual bool IsStil() const = 0;
    virtual std::string GetStilleUitvoer() const = 0;
    // The per-user settings the view reads its workspace margins from; null: defaults.
    virtual const platform::SettingsStore* GetInstellingen() const { return nullptr; }
    // The view was activated: the main frame learns the active document.
    virtual void ZetActiefDocument(CTalvenorDoc& document) { (void)document; }
    // Sends the hint to every view of the document, the sender included.
    virtual void UpdateAllViews(std::intptr_t hint, kzlClass_Object* object) = 0;
    // After the silent start's DXF export: the file, whether it was written
    // and, when not, the system's reason (empty when none is known). A failed
    // write makes the silent run fail.
    virtual void StilleExportKlaar(const std::string& bestand, bool gelukt,
                                   const std::string& reden) = 0;
};
