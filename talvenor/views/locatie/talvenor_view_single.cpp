/*
 * Keeps a one-location sheet in step with the profile's selection. Activation and the selection
 * hint both end in ToonGeselecteerdeLocatie, which asks Doel for the location and has the document
 * build or clear the sheet. The remembered selection object decides whether a rebuild is needed,
 * and the empty flag keeps objects from being drawn meanwhile.
 */
#include "talvenor/views/locatie/talvenor_view_single.h"

#include <QMouseEvent>

#include "talvenor/document/doc_ini.h"
#include "talvenor/document/locatie.h"
#include "talvenor/document/locatie_record.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_locatie.h"
#include "talvenor/document/profiel_root.h"
#include "talvenor/document/talvenor_doc.h"

namespace {

kzlClass_Locatie* EersteLocatie(const kzlClass_ProfielLocatie* punt) {
    if (!punt || punt->GetAantalLocaties() == 0)
        return nullptr;
    return punt->GetLocaties().GetAt(0);
}

} // namespace

CTalvenorViewSingle::CTalvenorViewSingle(CTalvenorDoc& document, TalvenorViewFrame& frame,
                                         QWidget* parent)
    : CTalvenorView(document, frame, parent) {
    SetSchaalModus(beginSchaalModus);
}

const std::vector<kzlClass_GrafischeComponent*>& CTalvenorViewSingle::Tekenlijst() const {
    return GetDocument().GetEnkeleLocatieObjecten();
}

platform::Size CTalvenorViewSingle::Papier() const {
    return GetDocument().GetActievePapierGrootte();
}

kzlClass_ProfielRoot* CTalvenorViewSingle::Root() const {
    return GetDocument().GetActieveRoot();
}

kzlClass_DocIni* CTalvenorViewSingle::DocIni() const {
    return GetDocument().GetActieveDocIni();
}

// The out parameter identifies the selection and can differ from the result: for a record it is
// the record, while the result is that record's first location.
kzlClass_Locatie* CTalvenorViewSingle::Doel(const kzlClass_Object*& object) const {
    object = nullptr;
    kzlClass_ProfielRoot* root = GetDocument().GetProfielRoot();
    const kzlClass_Profiel* profiel = root ? root->GetProfiel() : nullptr;
    if (!profiel)
        return nullptr;
    if (kzlClass_Object* gekozen = profiel->GetGeselecteerdObject()) {
        object = gekozen;
        if (auto* locatie = dynamic_cast<kzlClass_Locatie*>(gekozen))
            return locatie;
        if (auto* record = dynamic_cast<kzlClass_LocatieRecord*>(gekozen))
            return EersteLocatie(record->GetLocatie());
        // Another kind of object names no location, and the selected profile location is not
        // consulted instead.
        return nullptr;
    }
    kzlClass_Locatie* locatie = EersteLocatie(profiel->GetGeselecteerdeLocatie());
    object = locatie;
    return locatie;
}

void CTalvenorViewSingle::ToonGeselecteerdeLocatie() {
    const kzlClass_Object* object = nullptr;
    kzlClass_Locatie* locatie = Doel(object);
    if (locatie && object == m_pGetoondObject)
        return;
    if (!locatie) {
        if (m_pGetoondObject) {
            m_pGetoondObject = nullptr;
            m_bLeeg = true;
            GetDocument().RuimEnkeleLocatieOp();
            viewport()->update();
        }
        return;
    }
    m_pGetoondObject = object;
    // Objects stay undrawn until the new list is built and laid out.
    m_bLeeg = true;
    GetDocument().BouwEnkeleLocatie(*locatie);
    // A stored scale of 150 is used as it is, 0 or less becomes 102, and without a stored value
    // the current mode stays.
    std::int32_t modus = 0;
    if (kzlClass_DocIni* docIni = DocIni(); docIni && docIni->GetParameter(INI_SCALE, &modus))
        SetSchaalModus(modus > 0 ? modus : beginSchaalModus);
    OnInitialUpdate();
    OnTimer(timerNieuwProfiel);
    m_bLeeg = false;
    viewport()->update();
}

void CTalvenorViewSingle::OnActivateView() {
    CTalvenorView::OnActivateView();
    // Forgetting the shown object defeats the early return, so an unchanged selection is built
    // again.
    m_pGetoondObject = nullptr;
    ToonGeselecteerdeLocatie();
}

void CTalvenorViewSingle::OnUpdate(std::intptr_t hint, kzlClass_Object* object) {
    if (hint != hintVerkennerSelectie) {
        CTalvenorView::OnUpdate(hint, object);
        return;
    }
    // A selection naming the location shown keeps it on screen.
    if (isVisible())
        ToonGeselecteerdeLocatie();
}

// Accepted without calling the base class, so a press selects nothing and does not travel on to
// the parent widget.
void CTalvenorViewSingle::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void CTalvenorViewSingle::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}
