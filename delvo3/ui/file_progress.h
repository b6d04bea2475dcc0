#pragma once

#include "delvo3/ui/progress_dialog.h"

#include "platform/progress.h"

#include <QElapsedTimer>

#include <chrono>
#include <functional>

namespace delvo3 {

// Opening, converting and saving a data file in a progress window of its
// own. The window shows once the work has taken a while, so small files show
// none, and goes at the last step. Meanwhile the program's windows are kept
// painted: events are handled, but no input, and the hold keeps timed work
// (the autosave, deferred saves) from starting in the middle.
class cBestandVoortgang : public platform::Progress {
public:
    explicit cBestandVoortgang(std::function<void(bool)> houd);

    void setSteps(int stappen) override;
    void setAction(const std::string& tekst) override;
    void step() override;

    // How long the work runs before the window shows, and how long it waits
    // between two updates of the window.
    void SetToonNa(std::chrono::milliseconds wachttijd) { m_ToonNa = wachttijd; }
    void SetBijwerkenNa(std::chrono::milliseconds wachttijd) { m_BijwerkenNa = wachttijd; }
    cVoortgangDlg& Venster() { return m_Venster; }

private:
    void Bijwerken();

    cVoortgangDlg m_Venster;
    std::function<void(bool)> m_Houd;
    std::chrono::milliseconds m_ToonNa{500};
    // Often enough for the windows to follow, seldom enough to cost nothing.
    std::chrono::milliseconds m_BijwerkenNa{50};
    QElapsedTimer m_Begin;
    QElapsedTimer m_Bijgewerkt;
    int m_nStappen = 0;
    int m_nPositie = 0;
};

} // namespace delvo3
