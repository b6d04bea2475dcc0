/*
 * Keeps a laid-out report in step with the document and hands its pages to the zooming view. A
 * change of selection arrives through OnUpdate or OnActivateView, SyncLocatie turns it into one
 * location, and OpmaakRapport lays that out and passes the page count and size on. While m_Gekozen
 * holds locations the selection is ignored and m_pLocatie stays null, which is how OpmaakRapport
 * tells the two modes apart. The location pointers are not owned, so removed locations must be
 * dropped before the next layout reads them.
 */
#include "talvenor/views/report/rapport_view.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>

#include "platform/painter/painter_device_context.h"
#include "talvenor/dialogs/report/dlg_locatie_selectie.h"
#include "talvenor/dialogs/report/rapport_instellingen.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/locatie.h"
#include "talvenor/document/locatie_kaart.h"
#include "talvenor/document/locatie_record.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_locatie.h"
#include "talvenor/document/profiel_root.h"
#include "talvenor/document/talvenor_doc.h"
#include "talvenor/views/profiel/talvenor_view_frame.h"
#include "talvenor/views/report/rapport_voortgang.h"

namespace {

// Null when the document has no profile root; callers must test the result before using it.
kzlClass_Profiel* Profiel(const CTalvenorDoc& document) {
    kzlClass_ProfielRoot* root = document.GetProfielRoot();
    return root ? root->GetProfiel() : nullptr;
}

// A place in the profile may hold several locations; the first one stands for it. A missing or
// empty place gives null, which makes the report empty.
kzlClass_Locatie* EersteLocatie(const kzlClass_ProfielLocatie* punt) {
    if (!punt || punt->GetAantalLocaties() == 0)
        return nullptr;
    return punt->GetLocaties().GetAt(0);
}

} // namespace

CRapportView::CRapportView(CTalvenorDoc& document, TalvenorViewFrame& frame, QWidget* parent)
    : CZoomingView(parent), m_Document(document), m_Frame(frame), m_Opmaak(nullptr) {}

// Called again before each layout, so that the layout works with the template the document holds
// at that moment. Without settings the template becomes null.
void CRapportView::ZetTemplate() {
    const kzlClass_DocIni* instellingen = m_Document.GetDocIni();
    m_Opmaak.SetTemplate(instellingen ? instellingen->GetBoorstaatTemplate() : nullptr);
}

void CRapportView::OnInitialUpdate() {
    CZoomingView::OnInitialUpdate();
    ZetTemplate();
    // The count is set first, then the total size is taken and the width fitted; OpmaakRapport
    // keeps the same order.
    m_Papier.aantal = 0;
    m_sizeTotaal = GetTotaleGrootte();
    OnFitWidth();
    ToonStatusTeksten();
}

void CRapportView::ToonStatusTeksten() {
    // The panes belong to the view shown.
    if (!isVisible())
        return;
    m_Frame.SetStatusTekst(status_pane::papierPositie, "Mouse position (paper): (--,--) mm");
    m_Frame.SetStatusTekst(status_pane::wereldPositie, "Mouse position (x,y,z): (--,--,--) m");
    m_Frame.SetStatusTekst(status_pane::schaal, "Schaal: niet beschikbaar");
}

void CRapportView::showEvent(QShowEvent* event) {
    CZoomingView::showEvent(event);
    ToonStatusTeksten();
}

void CRapportView::resizeEvent(QResizeEvent* event) {
    CZoomingView::resizeEvent(event);
    ToonStatusTeksten();
}

void CRapportView::OnActivateView() {
    // A selection made while the view was hidden may already be in m_pLocatie without having been
    // laid out. SyncLocatie then sees no change, and the OpmaakRapport below catches up. If
    // SyncLocatie did lay out, that second call returns at once.
    SyncLocatie();
    m_Frame.ZetActiefDocument(m_Document);
    OpmaakRapport(false);
}

void CRapportView::OnUpdate(std::intptr_t hint, kzlClass_Object*) {
    // Goes before SyncLocatie: if the last chosen location is gone, the view is following the
    // selection again by the time SyncLocatie tests for it.
    VergeetVerwijderdeLocaties();
    if (hint == hintSelectie)
        SyncLocatie();
}

void CRapportView::VergeetVerwijderdeLocaties() {
    if (m_Gekozen.empty() && !m_pLocatie && !m_pLaatsteLocatie)
        return;
    const kzlClass_LocatieKaart* kaart = m_Document.GetLocatieKaart();
    // Without a map this list stays empty, so every remembered location counts as removed.
    std::vector<kzlClass_Locatie*> bestaand;
    if (kaart)
        bestaand.assign(kaart->GetLocaties().begin(), kaart->GetLocaties().end());
    // Compares addresses only. The pointer may refer to a location that no longer exists, so it
    // must not be dereferenced here.
    const auto verwijderd = [&bestaand](const kzlClass_Locatie* locatie) {
        return std::find(bestaand.begin(), bestaand.end(), locatie) == bestaand.end();
    };
    const bool locatieWeg = m_pLocatie && verwijderd(m_pLocatie);
    const bool laatsteWeg = m_pLaatsteLocatie && verwijderd(m_pLaatsteLocatie);
    // Keeps the chosen order: with A, B, C chosen and B removed, the list becomes A, C once the
    // tail is erased.
    const auto weg = std::remove_if(m_Gekozen.begin(), m_Gekozen.end(), verwijderd);
    if (weg == m_Gekozen.end() && !locatieWeg && !laatsteWeg)
        return;
    m_Gekozen.erase(weg, m_Gekozen.end());
    // The report keeps no page of a location that is gone; with no chosen
    // location left it goes back to following the selection.
    if (locatieWeg || m_Gekozen.empty())
        m_pLocatie = nullptr;
    // Cleared even when still present, as the forced layout below sets it anew.
    m_pLaatsteLocatie = nullptr;
    OpmaakRapport(true);
}

void CRapportView::SyncLocatie() {
    const kzlClass_Profiel* profiel = Profiel(m_Document);
    if (!profiel)
        return;
    // Stays null when the selected object is neither a location nor a record; the report then
    // empties instead of showing the previous location.
    kzlClass_Locatie* kandidaat = nullptr;
    if (kzlClass_Object* gekozen = profiel->GetGeselecteerdObject()) {
        if (auto* locatie = dynamic_cast<kzlClass_Locatie*>(gekozen))
            kandidaat = locatie;
        else if (auto* record = dynamic_cast<kzlClass_LocatieRecord*>(gekozen))
            kandidaat = EersteLocatie(record->GetLocatie());
    } else {
        kandidaat = EersteLocatie(profiel->GetGeselecteerdeLocatie());
    }
    // Chosen locations win over the selection, so in that mode m_pLocatie is left null.
    if (kandidaat == m_pLocatie || IsMeerdereLocaties())
        return;
    m_pLocatie = kandidaat;
    // Does nothing while the view is hidden, but m_pLocatie then differs from m_pLaatsteLocatie,
    // and that difference triggers the layout on activation.
    OpmaakRapport(false);
}

void CRapportView::OpmaakRapport(bool geforceerd) {
    if (!geforceerd && (!isVisible() || m_pLocatie == m_pLaatsteLocatie))
        return;
    // Recorded before the layout starts: the progress dialog handles events in between, and an
    // unforced call arriving then finds both pointers equal and returns.
    m_pLaatsteLocatie = m_pLocatie;
    ZetTemplate();
    const kzlClass_Profiel* profiel = Profiel(m_Document);
    m_Opmaak.SetDefinities(profiel ? profiel->GetDefinities() : nullptr);
    m_Opmaak.SetPapier(GetPapier().breedte, GetPapier().hoogte);

    // Measured as on the screen.
    QImage beeld(1, 1, QImage::Format_RGB32);
    // Nothing is painted on this one-pixel image; it only gives the layout a device context to
    // measure text with. It is declared before the painter so that it outlives it.
    QPainter schilder(&beeld);
    platform::PainterDeviceContext dc(schilder);
    if (m_pLocatie) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_Opmaak.Opmaak(dc, {m_pLocatie});
        QGuiApplication::restoreOverrideCursor();
    } else {
        // Several locations show their progress and may be cancelled; the
        // locations done stay in the report.
        RapportVoortgang voortgang(m_Gekozen.size(), this);
        // Stap returns false after a cancel, which ends the layout. The result is not needed,
        // because the pages already made are shown either way.
        m_Opmaak.Opmaak(dc, m_Gekozen, [&voortgang](std::size_t nummer, const std::string& id) {
            return voortgang.Stap(nummer, id);
        });
    }
    schilder.end();

    m_Papier.aantal = static_cast<std::int32_t>(m_Opmaak.GetAantalPaginas());
    m_sizeTotaal = GetTotaleGrootte();
    OnFitWidth();
    viewport()->update();
}

void CRapportView::ZetMeerdereLocaties(std::vector<kzlClass_Locatie*> locaties, bool nieuwePagina) {
    // A null m_pLocatie sends OpmaakRapport to the chosen locations. The layout is forced because
    // the last location may be null as well, which would look like no change.
    m_pLocatie = nullptr;
    m_Gekozen = std::move(locaties);
    m_Opmaak.SetNieuwePaginaPerLocatie(nieuwePagina);
    OpmaakRapport(true);
}

void CRapportView::StopMeerdereLocaties() {
    m_pLaatsteLocatie = m_pLocatie;
    m_Gekozen.clear();
    OpmaakRapport(true);
}

void CRapportView::OnMeerdereLocaties() {
    if (IsMeerdereLocaties()) {
        StopMeerdereLocaties();
        return;
    }
    dlg_LocatieSelectie dialoog(this);
    dialoog.SetDocument(m_Document);
    if (dialoog.exec() == QDialog::Accepted)
        ZetMeerdereLocaties(dialoog.GetLocaties(), dialoog.GetNieuwePagina());
}

void CRapportView::OnRapportInstellingen() {
    // Fetches the template first, so that the dialog edits the one the document holds now and not
    // the one of the last layout.
    ZetTemplate();
    kzlClass_BoorstaatTemplate* templ = m_Opmaak.GetTemplate();
    const kzlClass_Profiel* profiel = Profiel(m_Document);
    kzlClass_Definities* definities = profiel ? profiel->GetDefinities() : nullptr;
    if (!templ || !definities)
        return;
    // The template is the document's, stored in its file.
    if (m_Document.Bewerk([&] { WijzigRapportInstellingen(*templ, *definities, this); }))
        OpmaakRapport(true);
}

void CRapportView::DrawPage(platform::DeviceContext& dc, int pagina, platform::Point linksBoven) {
    m_Opmaak.DrawPage(dc, static_cast<std::size_t>(pagina), linksBoven);
}
