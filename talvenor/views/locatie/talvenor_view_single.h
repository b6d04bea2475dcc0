#pragma once

#include "talvenor/views/profiel/talvenor_view.h"

class kzlClass_Locatie;

// The view of the tab "Enkele Locatie": the location selected in the profile
// on a sheet of its own. The document builds a one-location profile for it,
// which this view draws as the cross-section view draws the profile; it
// has no click selection. Until a location is shown only the background is
// drawn.
class CTalvenorViewSingle : public CTalvenorView {
    Q_OBJECT
public:
    // Page width, as the view starts.
    static constexpr std::int32_t beginSchaalModus = 102;

    CTalvenorViewSingle(CTalvenorDoc& document, TalvenorViewFrame& frame,
                        QWidget* parent = nullptr);

    // Builds the one-location profile for the selection when it names
    // another location than the one shown; clears it without a selection.
    void ToonGeselecteerdeLocatie();
    // Every activation builds the profile again for the current selection.
    void OnActivateView() override;
    // Hint 1027 (a new selection) shows it while the view is visible.
    void OnUpdate(std::intptr_t hint, kzlClass_Object* object = nullptr) override;

    const kzlClass_Object* GetGetoondObject() const { return m_pGetoondObject; }
    bool IsLeeg() const { return m_bLeeg; }

protected:
    const std::vector<kzlClass_GrafischeComponent*>& Tekenlijst() const override;
    platform::Size Papier() const override;
    kzlClass_ProfielRoot* Root() const override;
    kzlClass_DocIni* DocIni() const override;
    bool TekentObjecten() const override { return !m_bLeeg; }
    // The silent start's drawing is the cross section's.
    bool SchrijftStilleDxf() const override { return false; }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The selected object (a location record or a location), else the
    // first location of the selected profile location; null for none.
    kzlClass_Locatie* Doel(const kzlClass_Object*& object) const;

    const kzlClass_Object* m_pGetoondObject = nullptr;
    bool m_bLeeg = true;
};
